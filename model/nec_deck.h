// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ground.h"

namespace razu::model {

// Raised when the wires cannot be modelled as asked: the message says why,
// in a sentence for the user.
class ModelError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A straight horizontal wire centred above the origin, along the y axis.
struct Wire
{
    double length = 0; // metres
    double height = 0; // metres above the ground (z)
};

// The wires as NEC-2 sees them: the fed wire, fed at its centre, and
// perhaps the unfed lower wire under it, all of copper of one radius.
struct Antenna
{
    Wire fed;
    std::optional<Wire> lower;
    double wireRadius = 0.001; // metres
    Ground ground;
};

// The segment count of each wire: odd, so that the fed wire's source sits
// on its centre segment.
struct Segments
{
    int fed = 0;
    int lower = 0; // 0 without a lower wire
};

// The rules NEC-2's thin-wire model holds to (its user's guide): a segment
// no longer than 0.05 wavelength, so that the current is near constant on
// it, and no shorter than 0.001 wavelength, below which the computation
// loses precision; a segment at least 8 wire radii long, so that the
// thin-wire kernel errs by under 1 %. (These two make the radius at most
// 1/160 of a wavelength, thin as the kernel needs.)
inline constexpr double kMaxSegmentWavelengths = 0.05;
inline constexpr double kMinSegmentWavelengths = 0.001;
inline constexpr double kMinSegmentRadii = 8;
// The segment length aimed at: 0.01 wavelength gives a half-wave wire 49
// segments, where finer ones moved the feed reactance by under an ohm.
inline constexpr double kTargetSegmentWavelengths = 0.01;
// Over a ground, nec2c refuses a segment whose height is under 0.001 of
// its length (it "lies in the ground plane"): a wire's segments are kept
// at most 500 times its height, twice that margin.
inline constexpr double kMaxSegmentHeights = 500;
// Each wire's segments at most: the engine's time grows with the cube of
// the count, and no wire of RAZU's needs more at a sensible height.
inline constexpr int kMaxSegments = 199;

// The segments for every frequency from lowMHz to highMHz, each wire as
// near the target as the rules allow at all of them; ModelError when no
// count keeps the rules.
Segments SegmentsFor(const Antenna& antenna, double lowMHz, double highMHz);

// Frequencies evenly stepped, as one FR card gives them.
struct Sweep
{
    double startMHz = 0;
    double stepMHz = 0;
    int count = 0;
};

// What one engine run computes: perhaps the feed impedance and the
// radiation pattern at one frequency, then the feed impedance at each
// sweep's frequencies.
struct Request
{
    std::optional<double> patternMHz;
    std::vector<Sweep> sweeps;
};

// The elevation pattern's points: theta (from zenith) from 0 to 90 degrees
// in these steps, at phi 0 (across the wire) and 90 (along it). The step
// divides 45 and 60, the elevations of the figures (45 and 30 degrees).
inline constexpr int kPatternStepDegrees = 3;
inline constexpr int kPatternPoints = 90 / kPatternStepDegrees + 1;

// Copper's conductivity, S/m.
inline constexpr double kCopperConductivity = 5.8e7;

// The NEC-2 card deck of the antenna for the request: a comment card
// saying what it is, the wires, the ground, the copper, the source on
// the fed wire's centre segment, the frequencies. Its numbers are written
// with a full stop and fixed decimals on every platform.
std::string NecDeck(const Antenna& antenna, const Segments& segments, const Request& request,
                    const std::string& comment);

} // namespace razu::model
