// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "model_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "fixed_decimal.h"
#include "model_text.h"

namespace razu::model {

namespace {

// Builds the SVG picture by joining strings, in a fixed coordinate space 960 units wide. ModelSvg
// places the elevation pattern on the left, the SWR plot on the right, the legend under both and
// the lines of ModelText at the bottom. Both plots first derive a scale from the figures of the
// two antennas together, so their curves can be compared. The plots and the legend are hidden from
// screen readers, which get the title, the description and the text instead.
constexpr int kWidth = 960;
constexpr int kPlotsHeight = 440;
constexpr int kLineHeight = 18;

// Each antenna's colour, the same in both plots; across the wire is drawn
// solid, along it dashed.
constexpr const char* kColours[2] = {"#1b5e9e", "#c2561a"};
// Indexed by Variant, as kColours is, so the order of both arrays must follow its values.
constexpr const char* kNames[2] = {"with the lower wire", "without it"};

// Coordinates go through FixedDecimal so that a locale can never put a decimal comma into the SVG,
// where a comma separates numbers.
std::string Number(double value)
{
    return FixedDecimal(value, 1);
}

// Text for XML: the few characters it reserves.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        // Working character by character keeps the ampersand of an inserted entity from being
        // escaped again.
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The attributes are added unescaped right after the closing quote of y, so they must begin with a
// space. Line supplies that space itself.
std::string Text(double x, double y, const std::string& text, const std::string& attributes = "")
{
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"" + attributes + ">" + Escaped(text) +
           "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& attributes)
{
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" +
           Number(y2) + "\" " + attributes + "/>\n";
}

// The polar plot's scale: from the floor to the top, in dBi, in 5 dB rings.
struct Scale
{
    double floor = -25, top = 10;
};

// Rounds the highest gain of both antennas up to a multiple of 5, at least 5, and sets the floor
// 35 dB lower. A highest gain of 7.2 dBi gives a scale from -25 to 10; 2 dBi gives -30 to 5. With
// no gain at all the top is 5.
Scale PatternScale(const ModelResult& result)
{
    double highest = -100;
    for (const Figures& figures : result.figures)
        for (const auto* plane : {&figures.across, &figures.along})
            for (const auto& dbi : *plane)
                if (dbi)
                    highest = std::max(highest, *dbi);
    Scale scale;
    scale.top = std::max(5.0, std::ceil(highest / 5) * 5);
    scale.floor = scale.top - 35;
    return scale;
}

// The elevation pattern: a half circle, the horizon at either side and the
// zenith at the top; each plane drawn from one horizon to the other (the
// wires are symmetric, so the far side mirrors the near one).
std::string PatternPlot(const ModelResult& result)
{
    // The centre sits on the horizon line. SVG's y grows downwards, so heights are subtracted from
    // cy.
    const double cx = 240, cy = 330, radius = 200;
    const Scale scale = PatternScale(result);
    // Maps a gain linearly to a distance from the centre. On a scale from -25 to 10, 0 dBi lies at
    // 200 x 25 / 35 = 142.9. No radiation, or a gain at or below the floor, falls on the centre,
    // and the top of the scale keeps the rest within the radius.
    const auto r = [&](const std::optional<double>& dbi) {
        if (!dbi || *dbi <= scale.floor)
            return 0.0;
        return radius * (*dbi - scale.floor) / (scale.top - scale.floor);
    };
    std::string svg = "<g aria-hidden=\"true\">\n";
    svg += Text(cx, 44, "Elevation pattern, dBi", " text-anchor=\"middle\" font-weight=\"bold\"");
    // Starts one step above the floor, whose ring would have no size. The values are whole
    // multiples of 5, which a double holds exactly, so the outermost ring is not lost to rounding.
    for (double ring = scale.floor + 5; ring <= scale.top; ring += 5) {
        const double rr = r(ring);
        // The last arc flag, 1, makes the half circle pass over the top when drawn from left to
        // right; 0 would hang it below the horizon.
        svg += "<path d=\"M " + Number(cx - rr) + " " + Number(cy) + " A " + Number(rr) + " " + Number(rr) +
               " 0 0 1 " + Number(cx + rr) + " " + Number(cy) + "\" fill=\"none\" stroke=\"#bbb\"/>\n";
        svg += Text(cx + rr, cy + 14, FixedDecimal(ring, 0), " text-anchor=\"middle\" font-size=\"10\" fill=\"#555\"");
    }
    for (int elevation = 0; elevation <= 180; elevation += 30) {
        const double a = elevation * std::numbers::pi / 180;
        svg += Line(cx, cy, cx + radius * std::cos(a), cy - radius * std::sin(a), "stroke=\"#ddd\"");
        // Past the zenith the labels count down again, so the spoke at 150 degrees reads 30.
        const int shown = elevation <= 90 ? elevation : 180 - elevation;
        svg += Text(cx + (radius + 14) * std::cos(a), cy - (radius + 14) * std::sin(a) + 4,
                    std::to_string(shown), " text-anchor=\"middle\" font-size=\"11\" fill=\"#555\"");
    }
    svg += Line(cx - radius, cy, cx + radius, cy, "stroke=\"#888\"");
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire}) {
        const Figures& figures = result.figures[variant];
        for (const bool across : {true, false}) {
            const auto& plane = across ? figures.across : figures.along;
            std::string points;
            // Elevation 0 to 180: theta 90 down to 0 on the right, then
            // back up to 90 on the left.
            for (int e = 0; e <= 180; e += kPatternStepDegrees) {
                const int theta = e <= 90 ? 90 - e : e - 90;
                // Index 0 is the zenith, so the right half reads the array backwards and the left
                // half forwards. The step must divide 90 for the curve to meet both the zenith and
                // the horizon.
                const double rr = r(plane[static_cast<std::size_t>(theta / kPatternStepDegrees)]);
                const double a = e * std::numbers::pi / 180;
                points += Number(cx + rr * std::cos(a)) + "," + Number(cy - rr * std::sin(a)) + " ";
            }
            // Takes off the trailing space; the loop has added at least the point at elevation 0.
            points.pop_back();
            svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + kColours[variant] +
                   "\" stroke-width=\"2\"" + (across ? "" : " stroke-dasharray=\"6 4\"") + "/>\n";
        }
    }
    svg += Text(cx, cy + 34, "elevation in degrees; rings every 5 dBi", " text-anchor=\"middle\" font-size=\"12\"");
    return svg + "</g>\n";
}

// The SWR against 50 ohms over the sweep, from 1 to 5, with the 2:1 line
// and the frequency marked.
std::string SwrPlot(const ModelResult& result)
{
    const double left = 560, right = 930, top = 70, bottom = 330;
    constexpr double kTopSwr = 5;
    // The frequencies where either antenna's SWR is on the plot, and a
    // step either side.
    double low = result.plan.frequencyKHz, high = low;
    for (const Figures& figures : result.figures) {
        const auto& curve = figures.swrCurve;
        for (std::size_t i = 0; i < curve.size(); ++i) {
            // A point above the limit is kept when a neighbour is within it, so that the curve
            // runs out through the top edge. SWRs of 6, 4, 3, 7, 9 keep the first four frequencies
            // and drop the last.
            const bool shown = curve[i][1] <= kTopSwr || (i > 0 && curve[i - 1][1] <= kTopSwr) ||
                               (i + 1 < curve.size() && curve[i + 1][1] <= kTopSwr);
            if (shown) {
                low = std::min(low, curve[i][0]);
                high = std::max(high, curve[i][0]);
            }
        }
    }
    // Without this, a range of a single frequency would make x divide by zero.
    if (high <= low)
        high = low + 1;
    const auto x = [&](double khz) { return left + (right - left) * (khz - low) / (high - low); };
    // SWR 1 lies on the bottom edge at 330, 2 at 265, and 5 or more on the top edge at 70.
    const auto y = [&](double swr) { return bottom - (bottom - top) * (std::min(swr, kTopSwr) - 1) / (kTopSwr - 1); };
    std::string svg = "<g aria-hidden=\"true\">\n";
    svg += Text((left + right) / 2, 44, "SWR on 50 ohms", " text-anchor=\"middle\" font-weight=\"bold\"");
    svg += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(right - left) +
           "\" height=\"" + Number(bottom - top) + "\" fill=\"none\" stroke=\"#888\"/>\n";
    for (int swr = 1; swr <= kTopSwr; ++swr) {
        svg += Line(left, y(swr), right, y(swr), swr == 2 ? "stroke=\"#2e7d32\" stroke-width=\"2\"" : "stroke=\"#ddd\"");
        svg += Text(left - 6, y(swr) + 4, std::to_string(swr), " text-anchor=\"end\" font-size=\"11\" fill=\"#555\"");
    }
    svg += Text(right - 4, y(2) - 5, "2:1", " text-anchor=\"end\" font-size=\"11\" fill=\"#2e7d32\"");
    const double f = result.plan.frequencyKHz;
    svg += Line(x(f), top, x(f), bottom, "stroke=\"#555\" stroke-dasharray=\"3 3\"");
    for (const double khz : {low, f, high})
        svg += Text(x(khz), bottom + 16, KHz(khz), " text-anchor=\"middle\" font-size=\"11\" fill=\"#555\"");
    svg += Text((left + right) / 2, bottom + 34, "frequency in kHz", " text-anchor=\"middle\" font-size=\"12\"");
    // The polylines below hold the whole sweep, including points outside low to high, and the clip
    // hides what falls beside the box. The extra unit above and below leaves the full 2-unit
    // stroke visible along the edges.
    svg += "<clipPath id=\"swr-area\"><rect x=\"" + Number(left) + "\" y=\"" + Number(top - 1) + "\" width=\"" +
           Number(right - left) + "\" height=\"" + Number(bottom - top + 2) + "\"/></clipPath>\n";
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire}) {
        std::string points;
        for (const auto& point : result.figures[variant].swrCurve)
            points += Number(x(point[0])) + "," + Number(y(point[1])) + " ";
        // Removes the trailing space, so the curve must hold at least one point.
        points.pop_back();
        svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + kColours[variant] +
               "\" stroke-width=\"2\" clip-path=\"url(#swr-area)\"/>\n";
    }
    return svg + "</g>\n";
}

// Four samples, 225 units apart, begin at x 40, 265, 490 and 715. Their dashes must match those of
// PatternPlot; the SWR curves share the colours but are solid for both antennas.
std::string Legend()
{
    std::string svg = "<g aria-hidden=\"true\" font-size=\"12\">\n";
    double x = 40;
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire}) {
        for (const bool across : {true, false}) {
            svg += Line(x, 392, x + 30, 392,
                        std::string("stroke=\"") + kColours[variant] + "\" stroke-width=\"2\"" +
                            (across ? "" : " stroke-dasharray=\"6 4\""));
            svg += Text(x + 36, 396, std::string(across ? "across, " : "along, ") + kNames[variant]);
            x += 225;
        }
    }
    return svg + "</g>\n";
}

} // namespace

std::string ModelSvg(const ModelResult& result, const std::string& engine)
{
    // The figures as text, shown under the plots and read by screen
    // readers in place of the drawing.
    const std::string text = ModelText(result, engine);
    std::vector<std::string> lines;
    // Blank lines are kept as entries, which preserves the spacing. The text must end with a
    // newline, as ModelText's does: otherwise find returns npos, end + 1 wraps to 0 and the loop
    // starts over without end.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The picture grows with the text: 16 lines give 440 + 288 + 20 = 748.
    const int height = kPlotsHeight + kLineHeight * static_cast<int>(lines.size()) + 20;
    const std::string title = "RAZU's antenna modelled at " + std::to_string(result.plan.frequencyKHz) + " kHz";
    const Figures& with = result.figures[kWithLowerWire];
    const Figures& without = result.figures[kWithoutLowerWire];
    // Uses the formatters of the text below, so the spoken summary and the table round alike.
    const std::string description =
        "Left, the elevation pattern in dBi across and along the wire; right, the SWR on 50 ohms around the "
        "frequency, with the 2:1 line. With the lower wire: feed " + Impedance(with.feedOhms) + " ohms, SWR " +
        SwrText(with.swr) + ", " + Dbi(with.gains.zenith) + " dBi at zenith. Without it: feed " +
        Impedance(without.feedOhms) + " ohms, SWR " + SwrText(without.swr) + ", " + Dbi(without.gains.zenith) +
        " dBi at zenith. The figures follow as text.";

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The label refers to the ids "title" and "desc" of the two elements that follow, so they must
    // change together.
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " + std::to_string(height) +
           "\" role=\"img\" aria-labelledby=\"title desc\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n";
    svg += "<title id=\"title\">" + Escaped(title) + "</title>\n";
    svg += "<desc id=\"desc\">" + Escaped(description) + "</desc>\n";
    // SVG paints in document order, so the background has to come before the drawing.
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += Text(kWidth / 2.0, 22, title, " text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\"");
    svg += PatternPlot(result) + SwrPlot(result) + Legend();
    svg += "<text font-family=\"DejaVu Sans Mono, monospace\" font-size=\"12\" xml:space=\"preserve\">\n";
    // SVG does not break lines at a newline, so each line gets its own position. The preserved
    // spaces and the monospaced font keep the table's columns aligned.
    for (std::size_t i = 0; i < lines.size(); ++i)
        svg += "<tspan x=\"40\" y=\"" + std::to_string(kPlotsHeight + kLineHeight * static_cast<int>(i)) + "\">" +
               Escaped(lines[i]) + "</tspan>\n";
    svg += "</text>\n</svg>\n";
    return svg;
}

} // namespace razu::model
