// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "nec_deck.h"

#include <algorithm>
#include <cmath>

#include "fixed_decimal.h"

namespace razu::model {

namespace {

constexpr double kSpeedOfLight = 299.792458; // metres x MHz

// The smallest odd count at least `count`.
int OddAtLeast(double count)
{
    int n = static_cast<int>(std::ceil(count));
    return n % 2 == 0 ? n + 1 : n;
}

// The largest odd count at most `count`.
int OddAtMost(double count)
{
    int n = static_cast<int>(std::floor(count));
    return n % 2 == 0 ? n - 1 : n;
}

std::string Metres(double value)
{
    return FixedDecimal(value, 2);
}

int WireSegments(const char* which, const Wire& wire, const Antenna& antenna, double lowMHz, double highMHz)
{
    const double length = wire.length;
    const double radius = antenna.wireRadius;
    const double shortest = kSpeedOfLight / highMHz;
    const double longest = kSpeedOfLight / lowMHz;
    const double centre = kSpeedOfLight / ((lowMHz + highMHz) / 2);
    double longestSegment = kMaxSegmentWavelengths * shortest;
    const bool overGround = antenna.ground.kind != Ground::Kind::FreeSpace;
    const bool heightDecides = overGround && kMaxSegmentHeights * wire.height < longestSegment;
    if (heightDecides)
        longestSegment = kMaxSegmentHeights * wire.height;
    // Counts far beyond any that is run are refused before they overflow.
    const double needed = length / longestSegment;
    if (heightDecides && !(needed <= kMaxSegments))
        throw ModelError(std::string("NEC-2 cannot model the ") + which + " " + Metres(wire.height) +
                         " m above the ground at this frequency: its segments, at most " +
                         std::to_string(kMaxSegments) + ", would be over 500 times as long as it is high.");
    if (!(needed <= kMaxSegments))
        throw ModelError(std::string("The ") + which + " is too long for NEC-2 to model.");
    const int fewest = std::max(OddAtLeast(needed), 1);
    const double shortestSegment = std::max(kMinSegmentRadii * radius, kMinSegmentWavelengths * longest);
    const int most = std::min(OddAtMost(length / shortestSegment), kMaxSegments);
    if (most < fewest) {
        throw ModelError(
            std::string("NEC-2 cannot model the ") + which + " (" + Metres(length) +
            " m) at this frequency: segments of at most 0.05 wavelength would be shorter than " +
            (kMinSegmentRadii * radius >= kMinSegmentWavelengths * longest
                 ? "8 wire radii; a thinner wire or a lower frequency would do"
                 : "0.001 wavelength") +
            ".");
    }
    const int aimed = OddAtLeast(length / (kTargetSegmentWavelengths * centre));
    return std::min(std::max(aimed, fewest), most);
}

// A GW card: the wire along y from -length/2 to length/2 at its height.
std::string WireCard(int tag, int segments, const Wire& wire, double radius)
{
    const std::string half = FixedDecimal(wire.length / 2, 6);
    const std::string z = FixedDecimal(wire.height, 6);
    return "GW " + std::to_string(tag) + " " + std::to_string(segments) + " 0 -" + half + " " + z +
           " 0 " + half + " " + z + " " + FixedDecimal(radius, 6) + "\n";
}

std::string Mhz(double value)
{
    return FixedDecimal(value, 6);
}

} // namespace

Segments SegmentsFor(const Antenna& antenna, double lowMHz, double highMHz)
{
    Segments segments;
    segments.fed = WireSegments("fed wire", antenna.fed, antenna, lowMHz, highMHz);
    if (antenna.lower)
        segments.lower = WireSegments("lower wire", *antenna.lower, antenna, lowMHz, highMHz);
    return segments;
}

std::string NecDeck(const Antenna& antenna, const Segments& segments, const Request& request,
                    const std::string& comment)
{
    std::string deck = "CM " + comment + "\nCE\n";
    deck += WireCard(1, segments.fed, antenna.fed, antenna.wireRadius);
    if (antenna.lower)
        deck += WireCard(2, segments.lower, *antenna.lower, antenna.wireRadius);
    // GE 1: a ground plane is present; GE 0: free space.
    deck += antenna.ground.kind == Ground::Kind::FreeSpace ? "GE 0\n" : "GE 1\n";
    deck += "LD 5 0 0 0 " + FixedDecimal(kCopperConductivity, 0) + "\n";
    switch (antenna.ground.kind) {
    case Ground::Kind::FreeSpace:
        break;
    case Ground::Kind::Perfect:
        deck += "GN 1\n";
        break;
    case Ground::Kind::Real:
        // The Sommerfeld-Norton ground, which holds near the ground where
        // the reflection-coefficient one does not.
        deck += "GN 2 0 0 0 " + FixedDecimal(antenna.ground.relativePermittivity, 6) + " " +
                FixedDecimal(antenna.ground.conductivity, 6) + "\n";
        break;
    }
    deck += "EX 0 1 " + std::to_string(segments.fed / 2 + 1) + " 0 1 0\n";
    // The report leaves out the currents on every segment: they are not
    // read, and would be most of it.
    deck += "PT -1 0 0 0\n";
    if (request.patternMHz) {
        deck += "FR 0 1 0 0 " + Mhz(*request.patternMHz) + " 0\n";
        // Vertical, horizontal and total gain in dBi (1000), theta from
        // the zenith down, phi 0 and 90.
        deck += "RP 0 " + std::to_string(kPatternPoints) + " 2 1000 0 0 " +
                std::to_string(kPatternStepDegrees) + " 90\n";
    }
    for (const Sweep& sweep : request.sweeps) {
        deck += "FR 0 " + std::to_string(sweep.count) + " 0 0 " + Mhz(sweep.startMHz) + " " +
                Mhz(sweep.stepMHz) + "\n";
        deck += "XQ\n";
    }
    deck += "EN\n";
    return deck;
}

} // namespace razu::model
