// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace razu::model {

namespace {

// Two frequencies nec2c was given as the same one (its report has
// 6 significant digits of MHz at least).
bool SameFrequency(double a, double b)
{
    // The tolerance is relative: at 7.1 MHz, two values up to about 7 Hz apart count as one.
    return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

// Where the line through (x0, y0) and (x1, y1) reaches y.
double Crossing(double x0, double y0, double x1, double y1, double y)
{
    // `y0` and `y1` must differ; the callers pass brackets whose ends lie on opposite sides of
    // `y`, or one on it. From -30 at 7.0 to 10 at 7.2, zero is reached at 7.15.
    return x0 + (x1 - x0) * (y - y0) / (y1 - y0);
}

// Gives the lower index of the gap where the reactance rises through zero, the one nearest `mhz`
// if there are several, or nothing. A fall through zero is not taken. A point at exactly zero
// counts with the gap below it only, as `x0` must be negative.
std::optional<std::size_t> ResonanceBracket(const std::vector<ImpedancePoint>& sorted, double mhz)
{
    std::optional<std::size_t> best;
    double bestDistance = 0;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        const double x0 = sorted[i].ohms.imag(), x1 = sorted[i + 1].ohms.imag();
        if (!(x0 < 0 && x1 >= 0))
            continue;
        const double at = Crossing(sorted[i].mhz, x0, sorted[i + 1].mhz, x1, 0);
        if (!best || std::fabs(at - mhz) < bestDistance) {
            best = i;
            bestDistance = std::fabs(at - mhz);
        }
    }
    return best;
}

// The lowest SWR's index, and the brackets where the SWR crosses 2 on
// either side of it (none where it stays below 2 to the sweep's end).
struct Band
{
    std::size_t lowest = 0;
    std::optional<std::size_t> below, above;
};

// Walks outwards from the lowest SWR and stops at the first point of 2 or more on either side, so
// a separate dip further off is not joined to the band. The brackets mean a crossing only if the
// lowest SWR is below 2, which callers test first; they also need at least one point.
Band SwrBand(const std::vector<ImpedancePoint>& sorted)
{
    Band band;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (Swr(sorted[i].ohms) < Swr(sorted[band.lowest].ohms))
            band.lowest = i;
    // Visits `lowest - 1` down to 0, and nothing when `lowest` is 0; the index is unsigned, so it
    // is tested before it is lowered.
    for (std::size_t i = band.lowest; i-- > 0;)
        if (Swr(sorted[i].ohms) >= 2) {
            band.below = i;
            break;
        }
    for (std::size_t i = band.lowest + 1; i < sorted.size(); ++i)
        if (Swr(sorted[i].ohms) >= 2) {
            // A bracket is named by its lower point, hence i - 1 here but i on the lower side.
            band.above = i - 1;
            break;
        }
    return band;
}

// A direction missing from the pattern is an error, not an empty gain.
std::optional<double> Gain(const EngineFigures& engine, int theta, int phi)
{
    for (const PatternPoint& point : engine.pattern)
        if (point.thetaDegrees == theta && point.phiDegrees == phi)
            return point.dbi;
    throw ModelError("The engine's report lacks the gain at theta " + std::to_string(theta) +
                     ", phi " + std::to_string(phi) + ".");
}

} // namespace

double Swr(std::complex<double> ohms)
{
    // |Z - 50| / |Z + 50| with a square root, which IEEE rounds the same
    // everywhere, where hypot and complex division vary between libraries.
    const double r = ohms.real(), x = ohms.imag();
    // 100 ohms with no reactance gives 50 / 150, a third, and so an SWR of 2.
    const double reflection =
        std::sqrt(((r - kReferenceOhms) * (r - kReferenceOhms) + x * x) /
                  ((r + kReferenceOhms) * (r + kReferenceOhms) + x * x));
    return (1 + reflection) / (1 - reflection);
}

std::vector<ImpedancePoint> SortedImpedances(std::vector<ImpedancePoint> points)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const ImpedancePoint& a, const ImpedancePoint& b) { return a.mhz < b.mhz; });
    // Of points at the same frequency the first is kept. The pattern's frequency is also a step of
    // the coarse sweep, and two such points side by side would make a bracket of no width, by
    // which FiguresAt would divide.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const ImpedancePoint& a, const ImpedancePoint& b) {
                                 return SameFrequency(a.mhz, b.mhz);
                             }),
                 points.end());
    return points;
}

std::vector<std::size_t> BracketsToRefine(const std::vector<ImpedancePoint>& sorted,
                                          double frequencyMHz)
{
    std::vector<std::size_t> brackets;
    // With fewer than two points there is no gap, and SwrBand's result could not be looked up in
    // an empty list.
    if (sorted.size() < 2)
        return brackets;
    if (const auto resonance = ResonanceBracket(sorted, frequencyMHz))
        brackets.push_back(*resonance);
    const Band band = SwrBand(sorted);
    if (Swr(sorted[band.lowest].ohms) < 2) {
        // The resonance and a band edge may share a gap, which must be swept only once.
        for (const auto edge : {band.below, band.above})
            if (edge && std::find(brackets.begin(), brackets.end(), *edge) == brackets.end())
                brackets.push_back(*edge);
    }
    std::sort(brackets.begin(), brackets.end());
    return brackets;
}

Figures FiguresAt(double frequencyMHz, const EngineFigures& engine)
{
    const std::vector<ImpedancePoint> sorted = SortedImpedances(engine.impedances);
    Figures figures;
    const auto at = std::find_if(sorted.begin(), sorted.end(), [&](const ImpedancePoint& point) {
        return SameFrequency(point.mhz, frequencyMHz);
    });
    if (at == sorted.end())
        throw ModelError("The engine's report lacks the feed impedance at the frequency.");
    figures.feedOhms = at->ohms;
    figures.swr = Swr(at->ohms);

    if (const auto i = ResonanceBracket(sorted, frequencyMHz)) {
        const ImpedancePoint& a = sorted[*i];
        const ImpedancePoint& b = sorted[*i + 1];
        const double mhz = Crossing(a.mhz, a.ohms.imag(), b.mhz, b.ohms.imag(), 0);
        figures.resonanceKHz = mhz * 1000;
        // The resistance is taken on the straight line at the same fraction of the gap as the
        // resonance: three quarters of the way from 60 to 70 ohms gives 67.5.
        figures.resonanceOhms = a.ohms.real() + (b.ohms.real() - a.ohms.real()) *
                                                    (mhz - a.mhz) / (b.mhz - a.mhz);
    }

    const Band band = SwrBand(sorted);
    if (Swr(sorted[band.lowest].ohms) < 2) {
        // Without a crossing the sweep's own end stands in, flagged true: the band reaches at
        // least that far. Otherwise the edge is interpolated: SWR 2.2 at 6.90 MHz and 1.8 at 6.94
        // give 6920 kHz.
        const auto edge = [&](std::optional<std::size_t> i, const ImpedancePoint& end) {
            if (!i)
                return BandEdge{end.mhz * 1000, true};
            const ImpedancePoint& a = sorted[*i];
            const ImpedancePoint& b = sorted[*i + 1];
            return BandEdge{Crossing(a.mhz, Swr(a.ohms), b.mhz, Swr(b.ohms), 2) * 1000, false};
        };
        figures.swr2Band = std::array{edge(band.below, sorted.front()), edge(band.above, sorted.back())};
    }

    for (const ImpedancePoint& point : sorted)
        figures.swrCurve.push_back({point.mhz * 1000, Swr(point.ohms)});

    figures.gains.zenith = Gain(engine, 0, 0);
    figures.gains.across45 = Gain(engine, 45, 0);
    figures.gains.along45 = Gain(engine, 45, 90);
    // Theta is counted from the zenith, so 30 degrees above the horizon is theta 60.
    figures.gains.across30 = Gain(engine, 60, 0);
    figures.gains.along30 = Gain(engine, 60, 90);
    // Needs the pattern to hold both cuts, phi 0 and 90, at these steps of theta; Gain throws at
    // the first one missing.
    for (int i = 0; i < kPatternPoints; ++i) {
        figures.across[static_cast<std::size_t>(i)] = Gain(engine, i * kPatternStepDegrees, 0);
        figures.along[static_cast<std::size_t>(i)] = Gain(engine, i * kPatternStepDegrees, 90);
    }
    return figures;
}

} // namespace razu::model
