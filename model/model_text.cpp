// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "model_text.h"

#include <array>
#include <cmath>

#include "fixed_decimal.h"

namespace razu::model {

namespace {

// Writes a model's result as a table for people or as one line of JSON. Both forms, and the SVG
// drawing, use the same small formatters, which fix the number of decimals for each quantity, so a
// figure reads the same wherever it appears. Missing figures become words or a dash in the table
// and null in JSON.
std::string Padded(std::string text, std::size_t width)
{
    // A text already as wide as the column is returned whole, never cut. The width counts bytes.
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string GroundText(const Ground& ground)
{
    switch (ground.kind) {
    case Ground::Kind::FreeSpace:
        return "free space (no ground)";
    case Ground::Kind::Perfect:
        return "a perfect ground";
    case Ground::Kind::Real:
        break;
    }
    // Three decimals are needed for the poor ground, whose 0.001 S/m would otherwise show as zero.
    // The whole-number permittivity suits the values in kGrounds.
    return std::string(ground.name) + " ground (relative permittivity " +
           FixedDecimal(ground.relativePermittivity, 0) + ", conductivity " +
           FixedDecimal(ground.conductivity, 3) + " S/m)";
}

} // namespace

// An edge beyond the sweep carries the sweep's end, so it is worded as a limit: a band open at the
// low side reads "below 6900 - 7200".
std::string SwrBandText(const Figures& figures)
{
    if (!figures.swr2Band)
        return "none";
    const BandEdge& low = (*figures.swr2Band)[0];
    const BandEdge& high = (*figures.swr2Band)[1];
    return (low.beyondSweep ? "below " : "") + KHz(low.khz) + " - " +
           (high.beyondSweep ? "above " : "") + KHz(high.khz);
}

namespace {

// JSON's null or the text.
std::string OrNull(const std::optional<std::string>& text)
{
    return text ? *text : "null";
}

std::string JsonDbi(const std::optional<double>& dbi)
{
    return dbi ? FixedDecimal(*dbi, 1) : "null";
}

// The figures go in without quotes. FixedDecimal's output is a valid JSON number as it stands,
// with a digit before the stop and no plus sign.
std::string JsonBlock(const Figures& f)
{
    std::string band = "null";
    if (f.swr2Band) {
        // JSON has no "below" or "above" here: an edge outside the sweep becomes null while the
        // other keeps its number, as in [null, 7200]. A missing band is a single null instead of a
        // pair.
        const auto edge = [](const BandEdge& e) { return e.beyondSweep ? "null" : KHz(e.khz); };
        band = "[" + edge((*f.swr2Band)[0]) + ", " + edge((*f.swr2Band)[1]) + "]";
    }
    return "{\"feed_ohms\": [" + Ohms(f.feedOhms.real()) + ", " + Ohms(f.feedOhms.imag()) +
           "], \"swr_50\": " + SwrText(f.swr) +
           ", \"resonance_khz\": " + OrNull(f.resonanceKHz ? std::optional(KHz(*f.resonanceKHz)) : std::nullopt) +
           ", \"resonance_ohms\": " +
           OrNull(f.resonanceOhms ? std::optional(Ohms(*f.resonanceOhms)) : std::nullopt) +
           ", \"swr2_band_khz\": " + band + ", \"gain_dbi\": {\"zenith\": " + JsonDbi(f.gains.zenith) +
           ", \"across_45\": " + JsonDbi(f.gains.across45) + ", \"along_45\": " + JsonDbi(f.gains.along45) +
           ", \"across_30\": " + JsonDbi(f.gains.across30) + ", \"along_30\": " + JsonDbi(f.gains.along30) +
           "}}";
}

// A JSON string of a text that holds no quote, backslash or control.
std::string JsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        // Control characters are dropped, not escaped. The cast matters where char is signed: the
        // bytes of non-ASCII UTF-8 would be negative and be dropped as well.
        if (static_cast<unsigned char>(c) >= 0x20)
            quoted += c;
    }
    return quoted + "\"";
}

} // namespace

std::string Ohms(double value)
{
    return FixedDecimal(value, 0);
}

std::string Impedance(std::complex<double> ohms)
{
    // The sign comes from the rounded text, not from the value. A reactance of -12.4 gives " -
    // j12", while -0.3 rounds to "0" and gives " + j0".
    const std::string x = Ohms(ohms.imag());
    return Ohms(ohms.real()) + (x.front() == '-' ? " - j" + x.substr(1) : " + j" + x);
}

// One decimal can hide which side of the 2:1 limit a value is on: 2.04 is written "2.0".
std::string SwrText(double swr)
{
    return FixedDecimal(swr, 1);
}

std::string Dbi(const std::optional<double>& dbi)
{
    return dbi ? FixedDecimal(*dbi, 1) : "none";
}

std::string KHz(double khz)
{
    return FixedDecimal(khz, 0);
}

std::string MetresText(double metres)
{
    return FixedDecimal(metres, 2);
}

std::string ModelText(const ModelResult& result, const std::string& engine)
{
    const ModelPlan& plan = result.plan;
    const ModelSettings& s = plan.settings;
    std::string text = "Model at " + std::to_string(plan.frequencyKHz) + " kHz over " +
                       GroundText(s.ground) + ", copper wire " + FixedDecimal(s.wireDiameterMm, 2) +
                       " mm across.\n";
    // The fed wire's height is read from the plan of the antenna with the lower wire and stands
    // for both columns.
    text += "Lower wire " + MetresText(plan.lengths.a) + " m long, " + MetresText(s.lowerWireHeightM) +
            " m above the ground; fed wire " + MetresText(plan.lengths.d) + " m long, " +
            MetresText(plan.antennas[kWithLowerWire].fed.height) + " m above the ground.\n\n";

    // The widths leave two spaces after the longest label, 29 characters, and after the heading
    // "with the lower wire", 19.
    constexpr std::size_t kLabel = 31, kColumn = 21;
    const auto row = [&](const std::string& label, const std::string& with, const std::string& without) {
        std::string line = Padded(label, kLabel) + Padded(with, kColumn) + without;
        return line + "\n";
    };
    const Figures& w = result.figures[kWithLowerWire];
    const Figures& o = result.figures[kWithoutLowerWire];
    // Applies one formatter to both antennas, so the two columns of a row cannot differ in form.
    // It accepts a lambda or a plain function such as SwrBandText.
    const auto both = [&](const std::string& label, auto format) { return row(label, format(w), format(o)); };
    text += row("", "with the lower wire", "without it");
    text += both("Feed impedance (ohms)", [](const Figures& f) { return Impedance(f.feedOhms); });
    text += both("SWR on 50 ohms", [](const Figures& f) { return SwrText(f.swr); });
    text += both("Resonance (kHz)", [](const Figures& f) {
        return f.resonanceKHz ? KHz(*f.resonanceKHz) : std::string("none in the sweep");
    });
    text += both("Resistance there (ohms)", [](const Figures& f) {
        return f.resonanceOhms ? Ohms(*f.resonanceOhms) : std::string("-");
    });
    text += both("2:1 SWR band (kHz)", SwrBandText);
    text += both("Gain at zenith (dBi)", [](const Figures& f) { return Dbi(f.gains.zenith); });
    text += both("Across the wire, 45 deg (dBi)", [](const Figures& f) { return Dbi(f.gains.across45); });
    text += both("Along the wire, 45 deg (dBi)", [](const Figures& f) { return Dbi(f.gains.along45); });
    text += both("Across the wire, 30 deg (dBi)", [](const Figures& f) { return Dbi(f.gains.across30); });
    text += both("Along the wire, 30 deg (dBi)", [](const Figures& f) { return Dbi(f.gains.along30); });
    // The ground method is named for a real ground alone; free space and a perfect ground leave
    // the phrase out.
    text += "\nAssumed: bare copper wire, " +
            std::string(s.ground.kind == Ground::Kind::Real ? "flat uniform ground (Sommerfeld-Norton), "
                                                            : "") +
            "no feed line, computed by " + engine + ".\n";
    return text;
}

// The object holds no line break and ends with one, so a run over several frequencies writes one
// object to a line.
std::string ModelJson(const ModelResult& result, const std::string& engine)
{
    const ModelPlan& plan = result.plan;
    const ModelSettings& s = plan.settings;
    return "{\"frequency_khz\": " + std::to_string(plan.frequencyKHz) + ", \"ground\": {\"name\": " +
           JsonString(std::string(s.ground.name)) + ", \"relative_permittivity\": " +
           FixedDecimal(s.ground.relativePermittivity, 0) + ", \"conductivity_s_per_m\": " +
           FixedDecimal(s.ground.conductivity, 3) + "}, \"wire_diameter_mm\": " +
           FixedDecimal(s.wireDiameterMm, 2) + ", \"lower_wire_length_m\": " + MetresText(plan.lengths.a) +
           ", \"fed_wire_length_m\": " + MetresText(plan.lengths.d) +
           ", \"lower_wire_height_m\": " + MetresText(s.lowerWireHeightM) + ", \"fed_wire_height_m\": " +
           MetresText(plan.antennas[kWithLowerWire].fed.height) + ", \"engine\": " + JsonString(engine) +
           ", \"with_lower_wire\": " + JsonBlock(result.figures[kWithLowerWire]) +
           ", \"without_lower_wire\": " + JsonBlock(result.figures[kWithoutLowerWire]) + "}\n";
}

} // namespace razu::model
