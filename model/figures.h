// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <array>
#include <complex>
#include <optional>
#include <vector>

#include "nec_deck.h"

namespace razu::model {

// The feed impedance at one frequency.
struct ImpedancePoint
{
    double mhz = 0;
    std::complex<double> ohms;
};

// The total gain in one direction, none where the antenna radiates nothing
// (below the horizon over a ground, which nec2c marks -999.99).
struct PatternPoint
{
    double thetaDegrees = 0; // from the zenith
    double phiDegrees = 0;   // 0 across the wire, 90 along it
    std::optional<double> dbi;
};

// What the engine's reports gave for one antenna: every impedance computed,
// in no particular order, and the pattern at the frequency asked.
struct EngineFigures
{
    std::vector<ImpedancePoint> impedances;
    std::vector<PatternPoint> pattern;
};

// The reference impedance of the standing-wave ratio.
inline constexpr double kReferenceOhms = 50;

double Swr(std::complex<double> ohms);

// A frequency, or the sweep's end when the edge lies beyond it.
struct BandEdge
{
    double khz = 0;
    bool beyondSweep = false;
};

struct Gains
{
    std::optional<double> zenith, across45, along45, across30, along30;
};

// The model's figures for one antenna at one frequency.
struct Figures
{
    std::complex<double> feedOhms;
    double swr = 0;
    // Where the reactance crosses zero going up, nearest the frequency,
    // and the resistance there; none when it does not in the sweep.
    std::optional<double> resonanceKHz;
    std::optional<double> resonanceOhms;
    // The 2:1 band around the lowest SWR, none when the SWR stays above 2.
    std::optional<std::array<BandEdge, 2>> swr2Band;
    Gains gains;
    // The curve the plot draws: every swept frequency (kHz) and its SWR.
    std::vector<std::array<double, 2>> swrCurve;
    // Total gain from the zenith (index 0) to the horizon, each
    // kPatternStepDegrees, across and along the wire.
    std::array<std::optional<double>, kPatternPoints> across{}, along{};
};

// The sweep's points sorted by frequency, the same frequency once.
std::vector<ImpedancePoint> SortedImpedances(std::vector<ImpedancePoint> points);

// The brackets [i, i+1] of sorted points worth a finer sweep: where the
// reactance changes sign nearest the frequency and where the SWR crosses 2
// around its lowest point.
std::vector<std::size_t> BracketsToRefine(const std::vector<ImpedancePoint>& sorted,
                                          double frequencyMHz);

// The figures at the frequency from the engine's figures; ModelError when
// they lack the frequency itself or a direction of the pattern.
Figures FiguresAt(double frequencyMHz, const EngineFigures& engine);

} // namespace razu::model
