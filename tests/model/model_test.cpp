// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The model's parts that need no engine: numbers written and read, the
// report's reader on a real report and damaged copies, the segment rules,
// the figures from impedances whose answer is known, razu-calc's options.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "antenna_model.h"
#include "figures.h"
#include "fixed_decimal.h"
#include "model_command.h"
#include "model_text.h"
#include "nec_deck.h"
#include "nec_report.h"

namespace {

using namespace razu::model;

// One row: a value, the number of decimals asked, and the exact text expected, padding zeros and
// sign included.
struct Fixed
{
    double value;
    int decimals;
    std::string text;
};

class FixedDecimalTest : public testing::TestWithParam<Fixed>
{
};

TEST_P(FixedDecimalTest, Text)
{
    EXPECT_EQ(FixedDecimal(GetParam().value, GetParam().decimals), GetParam().text);
}

// 0.25 and 4.375 are exact in binary, so they are true halves. 0.05 is stored slightly above its
// decimal value, which is why -0.05 goes to -0.1 while 0.15 goes down to 0.1.
INSTANTIATE_TEST_SUITE_P(
    Values, FixedDecimalTest,
    testing::Values(
        Fixed{0.0, 0, "0"}, Fixed{-0.0, 1, "0.0"}, Fixed{48.4, 0, "48"}, Fixed{-35.31, 0, "-35"},
        // Exact halves away from zero, whatever the parity.
        Fixed{0.5, 0, "1"}, Fixed{1.5, 0, "2"}, Fixed{2.5, 0, "3"}, Fixed{-2.5, 0, "-3"},
        Fixed{0.25, 1, "0.3"}, Fixed{-0.25, 1, "-0.3"}, Fixed{4.375, 2, "4.38"},
        // The stored double decides: 0.15 and 2.675 lie just below the half.
        Fixed{0.15, 1, "0.1"}, Fixed{2.675, 2, "2.67"}, Fixed{0.35, 1, "0.3"},
        // A value that rounds to zero loses its sign.
        Fixed{-0.4, 0, "0"}, Fixed{-0.04, 1, "0.0"}, Fixed{-0.05, 1, "-0.1"},
        Fixed{std::numeric_limits<double>::denorm_min(), 2, "0.00"},
        // Carries, large values, no exponent or grouping.
        Fixed{9.96, 1, "10.0"}, Fixed{7210.5, 0, "7211"}, Fixed{1e17, 0, "100000000000000000"},
        Fixed{58000000, 0, "58000000"}, Fixed{0.001, 6, "0.001000"}, Fixed{10.035211, 6, "10.035211"}));

// A NaN or an infinity must raise an exception, so that no such text can pass for a figure.
TEST(FixedDecimal, RefusesWhatIsNoFigure)
{
    EXPECT_THROW(FixedDecimal(std::numeric_limits<double>::quiet_NaN(), 1), std::invalid_argument);
    EXPECT_THROW(FixedDecimal(std::numeric_limits<double>::infinity(), 0), std::invalid_argument);
}

// The value is compared only where read is true; the zeros in the refused rows are fillers.
struct NecNumber
{
    std::string text;
    bool read;
    double value;
};

class NecNumberTest : public testing::TestWithParam<NecNumber>
{
};

TEST_P(NecNumberTest, Value)
{
    // No row expects 12345, so a reader that reports success without storing a value is caught.
    double value = 12345;
    EXPECT_EQ(ReadNecNumber(GetParam().text, value), GetParam().read);
    if (GetParam().read) {
        // Exact equality on purpose: the text must give the same double as the literal in the row.
        // "-0.00" still matches 0, since negative and positive zero compare equal.
        EXPECT_EQ(value, GetParam().value);
    }
}

// The refused rows cover a missing mantissa or exponent, a decimal comma, trailing characters, a
// number too large for a double, and the asterisks of a field that overflowed its width.
INSTANTIATE_TEST_SUITE_P(
    Texts, NecNumberTest,
    testing::Values(NecNumber{"4.7607E+01", true, 47.607}, NecNumber{"-3.5310E+01", true, -35.31},
                    NecNumber{"-999.99", true, -999.99}, NecNumber{"1.0220E-11", true, 1.022e-11},
                    NecNumber{"90.00", true, 90}, NecNumber{"0", true, 0}, NecNumber{"-0.00", true, 0},
                    NecNumber{"", false, 0}, NecNumber{"-", false, 0}, NecNumber{".", false, 0},
                    NecNumber{"E+01", false, 0}, NecNumber{"1.0E", false, 0}, NecNumber{"nan", false, 0},
                    NecNumber{"inf", false, 0}, NecNumber{"1,5", false, 0}, NecNumber{"1.5x", false, 0},
                    NecNumber{"1E999", false, 0}, NecNumber{"4.1750E-23", true, 4.175e-23}, NecNumber{"1.2.3", false, 0},
                    NecNumber{"*********", false, 0}));

// The folder comes from a macro set by the build, and binary mode keeps the bytes as they are on
// disk. A missing file is reported but does not stop the test, since a fatal assertion cannot be
// used in a function that returns a value; the caller then works on an empty text.
std::string ReadData(const std::string& name)
{
    std::ifstream file(std::string(RAZU_MODEL_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The order matters: these are the frequencies in the order the report gives them, the modelled
// one first and then the sweep.
const std::vector<double> kFixtureFrequencies{7.1, 7.0, 7.2};

TEST(NecReport, ReadsARealReport)
{
    const EngineFigures figures = ReadNecReport(ReadData("lower_wire_7100.out"), kFixtureFrequencies, true);
    // Fatal, because the lines below index the vector and would read past its end if an impedance
    // were missing.
    ASSERT_EQ(figures.impedances.size(), 3u);
    EXPECT_EQ(figures.impedances[0].mhz, 7.1);
    // Compared exactly: the report's decimals are expected to arrive as the nearest doubles, with
    // no arithmetic in between.
    EXPECT_EQ(figures.impedances[0].ohms, std::complex<double>(47.607, -35.31));
    EXPECT_EQ(figures.impedances[1].ohms, std::complex<double>(54.376, -59.488));
    EXPECT_EQ(figures.impedances[2].ohms, std::complex<double>(42.991, -3.8942));
    // The pattern holds two cuts of kPatternPoints directions, one after the other, so adding
    // kPatternPoints to an index moves from the first cut to the same angle in the second.
    ASSERT_EQ(figures.pattern.size(), 2u * kPatternPoints);
    EXPECT_EQ(figures.pattern[0].dbi, 4.41);
    // Fifteen steps of 3 degrees from the zenith make 45 degrees.
    EXPECT_EQ(figures.pattern[kPatternPoints + 15].dbi, -1.88); // 45 degrees along
    // -999.99 at the horizon is no gain, never a figure.
    EXPECT_FALSE(figures.pattern[kPatternPoints - 1].dbi.has_value());
    EXPECT_FALSE(figures.pattern.back().dbi.has_value());
}

// A damaged copy of the real report: the text replaced, and what the
// message must say.
struct Damage
{
    std::string name;
    // An empty "from" leaves the report intact; such rows change the list of frequencies asked
    // instead.
    std::string from, to;
    std::vector<double> frequencies;
    // Only a part of the message, so that the rest of its wording may change without breaking the
    // row.
    std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Damage. Failures then show the row's name.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedReportTest : public testing::TestWithParam<Damage>
{
};

TEST_P(DamagedReportTest, FailsWithAMessage)
{
    std::string report = ReadData("lower_wire_7100.out");
    const Damage& damage = GetParam();
    if (!damage.from.empty()) {
        // Only the first occurrence is replaced, so each "from" must be long enough to hit the
        // intended place in the report.
        const std::size_t at = report.find(damage.from);
        // If the fixture changes and the text is no longer there, this stops the test with the
        // missing text; otherwise an undamaged report would be read.
        ASSERT_NE(at, std::string::npos) << damage.from;
        report.replace(at, damage.from.size(), damage.to);
    }
    try {
        ReadNecReport(report, damage.frequencies, true);
        // Reached only if the reader accepted the damage. An exception of another type is not
        // caught below, so it fails the test too.
        ADD_FAILURE() << "read without a fault";
    } catch (const ReportError& error) {
        EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos) << error.what();
    }
}

// The first two rows ask for one frequency too many or too few; the others each spoil a single
// place in the report. The lambda at the end uses the row's name as the test's name, so names must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedReportTest,
    testing::Values(
        Damage{"nothing_damaged_but_a_frequency_more_asked", "", "", {7.1, 7.0, 7.2, 7.4},
               "gives 3 frequencies of the 4 asked"},
        Damage{"a_frequency_fewer_asked", "", "", {7.1, 7.0}, "beyond the 2 asked"},
        Damage{"another_frequency", "FREQUENCY : 7.2000E+00", "FREQUENCY : 7.3000E+00",
               kFixtureFrequencies, "gives 7.3000E+00 MHz where 7.200000 MHz was asked"},
        Damage{"frequency_in_khz", "FREQUENCY : 7.0000E+00 MHz", "FREQUENCY : 7.0000E+03 kHz",
               kFixtureFrequencies, "is not a frequency in MHz"},
        Damage{"asterisks", "4.7607E+01", "*********", kFixtureFrequencies,
               "holds \"*********\" where a number belongs"},
        Damage{"nan_impedance", "5.4376E+01", "nan", kFixtureFrequencies, "where a number belongs"},
        Damage{"no_impedance", "ANTENNA INPUT PARAMETERS", "ANTENNA INPUT", kFixtureFrequencies,
               "before the last one had its input impedance"},
        Damage{"two_sources",
               "  6.7754E-03\n",
               "  6.7754E-03\n    1    26  1.0000E+00  0.0000E+00  1.3551E-02  1.0051E-02  4.7607E+01 "
               "-3.5310E+01  1.3551E-02  1.0051E-02  6.7754E-03\n",
               kFixtureFrequencies, "gives a second source"},
        Damage{"short_pattern_row", "   45.00     90.00     -1.88", "   45.00     90.00", kFixtureFrequencies,
               "is not a direction of the pattern"},
        Damage{"absurd_gain", "4.41     4.41", "4.41   999.00", kFixtureFrequencies, "gives a gain of"},
        Damage{"total_not_the_sum", "   4.41     4.41", "   4.41     1.41", kFixtureFrequencies,
               "not its polarisations' sum"},
        Damage{"gain_without_total", "-999.99     4.41     4.41", "-999.99     4.41  -999.99",
               kFixtureFrequencies, "gives no total gain"},
        Damage{"no_pattern", "RADIATION PATTERNS", "RADIATION", kFixtureFrequencies,
               "it has no radiation pattern"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// The second text stands for an engine that printed something other than a report.
TEST(NecReport, EmptyOrForeignTextIsNoReport)
{
    EXPECT_THROW(ReadNecReport("", kFixtureFrequencies, true), ReportError);
    EXPECT_THROW(ReadNecReport("Segmentation fault\n", kFixtureFrequencies, true), ReportError);
}

// The segment rules at the ends of what the model accepts: each plan's
// segments are odd and keep every rule at both ends of its sweep, found
// here again from the wires; from the highest frequency a wire allows on,
// the plan is refused with the rule that failed.
void ExpectRulesKept(const ModelPlan& plan)
{
    const Sweep& sweep = plan.request.sweeps.front();
    // A wavelength in metres is 299.792458 divided by the frequency in MHz. The last of count
    // points lies count - 1 steps from the start, so this is the top of the sweep, where the
    // wavelength is shortest.
    const double shortest = 299.792458 / (sweep.startMHz + sweep.stepMHz * (sweep.count - 1));
    const double longest = 299.792458 / sweep.startMHz;
    // The sweep has to lie on both sides of the modelled frequency, strictly.
    EXPECT_LT(sweep.startMHz, plan.frequencyMHz);
    EXPECT_GT(sweep.startMHz + sweep.stepMHz * (sweep.count - 1), plan.frequencyMHz);
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire}) {
        const Antenna& antenna = plan.antennas[variant];
        struct Segmented
        {
            Wire wire;
            int count;
        };
        // The fed wire is in both variants; the lower wire is added only where the antenna has
        // one. Each wire is paired with its own segment count, as the two may differ.
        std::vector<Segmented> wires{{antenna.fed, plan.segments[variant].fed}};
        if (antenna.lower)
            wires.push_back({*antenna.lower, plan.segments[variant].lower});
        for (const auto& [wire, count] : wires) {
            const double length = wire.length;
            // Over a ground, no longer than 500 times the wire's height.
            if (antenna.ground.kind != Ground::Kind::FreeSpace) {
                EXPECT_LE(length / count, 500 * wire.height) << plan.frequencyKHz;
            }
            // An odd count gives the wire a middle segment, where the feed belongs.
            EXPECT_EQ(count % 2, 1) << plan.frequencyKHz;
            const double segment = length / count;
            // The upper limit is set by the shortest wavelength. For a wire of 20.07 m and a sweep
            // ending at 8.165 MHz, the wavelength is 36.72 m and a segment at most 1.836 m, so
            // 10.9 segments are needed and the next odd count is 11.
            EXPECT_LE(segment, 0.05 * shortest) << plan.frequencyKHz;
            // The lower limit is set by the longest wavelength, at the sweep's start, so both ends
            // of the sweep are covered.
            EXPECT_GE(segment, 0.001 * longest) << plan.frequencyKHz;
            EXPECT_GE(segment, 8 * antenna.wireRadius) << plan.frequencyKHz;
            EXPECT_LE(count, 199) << plan.frequencyKHz;
        }
    }
}

// The parameter is the wire's diameter in millimetres. The test finds by bisection the highest
// frequency that can be planned with that wire, then checks the rules up to it and the refusal
// just past it.
class SegmentRulesTest : public testing::TestWithParam<double>
{
};

TEST_P(SegmentRulesTest, KeptToTheEnds)
{
    ModelSettings settings;
    settings.wireDiameterMm = GetParam();
    // Only a ModelError counts as a refusal; anything else thrown escapes and fails the test.
    const auto accepted = [&](std::int32_t khz) {
        try {
            PlanModel(khz, settings);
            return true;
        } catch (const ModelError&) {
            return false;
        }
    };
    // The highest frequency accepted, by halves.
    ASSERT_TRUE(accepted(7100));
    // The bisection keeps low accepted and high refused, which the two assertions establish at the
    // start. It ends with high = low + 1, and it relies on the wire being refused at every
    // frequency above the first one refused.
    std::int32_t low = 7100, high = 2'000'000'000;
    ASSERT_FALSE(accepted(high));
    while (high - low > 1) {
        // Written as a difference, since low + high could exceed the 32-bit range.
        const std::int32_t middle = low + (high - low) / 2;
        (accepted(middle) ? low : high) = middle;
    }
    // The last two values are the ones nearest the limit, where a rule off by one segment would
    // show.
    for (const std::int32_t khz : {137, 1850, 7100, low / 2, low - 1, low})
        if (khz <= low)
            ExpectRulesKept(PlanModel(khz, settings));
    // Refused from there on, for the wire's thickness.
    for (const std::int32_t khz : {high, high + 1, high * 2}) {
        try {
            PlanModel(khz, settings);
            ADD_FAILURE() << khz << " kHz planned past the rules";
        } catch (const ModelError& error) {
            // The reason matters as well as the refusal: a plan rejected for another rule would
            // mean the limit found is not the wire's thickness.
            EXPECT_NE(std::string(error.what()).find("8 wire radii"), std::string::npos) << error.what();
        }
    }
    // A half-wave wire of 8 radii a segment, 11 segments: no higher than
    // 0.475 x 300 / 88 radii MHz.
    EXPECT_LT(low, 0.475 * 300 / (88 * GetParam() / 2000) * 1000);
}

// The ends of the range that --wire-diameter takes, and its default of 2 mm. The bound checked
// above is about 32.4 GHz, 1.62 GHz and 32.4 MHz for the three.
INSTANTIATE_TEST_SUITE_P(Wires, SegmentRulesTest, testing::Values(0.1, 2.0, 100.0));

// At the low end the lower wire's height decides: the lowest frequency
// accepted keeps the rules, the next below is refused, saying why.
struct LowEnd
{
    double lowerWireHeightM;
    // The first whole kHz at which the plan is accepted; the test also plans one kHz less, so it
    // must be at least 2.
    std::int32_t lowestKHz;
};

class LowEndTest : public testing::TestWithParam<LowEnd>
{
};

TEST_P(LowEndTest, TheLowerWireTooLow)
{
    ModelSettings settings;
    settings.lowerWireHeightM = GetParam().lowerWireHeightM;
    // Planning the lowest frequency must succeed and keep the rules; together with the refusal one
    // kHz below, this pins the limit to a single kHz.
    ExpectRulesKept(PlanModel(GetParam().lowestKHz, settings));
    try {
        PlanModel(GetParam().lowestKHz - 1, settings);
        ADD_FAILURE() << "planned past the rules";
    } catch (const ModelError& error) {
        EXPECT_NE(std::string(error.what()).find("would be over 500 times as long as it is high"),
                  std::string::npos)
            << error.what();
    }
    // Free space has no ground to be near.
    settings.ground = razu::model::kGrounds[0];
    // The frequency just refused is planned again with only the ground changed, which shows that
    // the height rule alone had refused it. ExpectRulesKept leaves that rule out in free space.
    ExpectRulesKept(PlanModel(GetParam().lowestKHz - 1, settings));
}

// The lower wire, 0.5 x 300 / f km long (f in kHz, as RAZU's 0.95 x 0.5
// wavelength + 5 cm is near enough), in 199 segments of at most 500
// heights: f >= 150000 / (199 x 500 x height) kHz, about 1.5 kHz at 1 m.
INSTANTIATE_TEST_SUITE_P(Heights, LowEndTest,
                         testing::Values(LowEnd{1, 2}, LowEnd{0.1, 15}, LowEnd{0.3, 5}));

// Impedances of a series resonant circuit, R + j(wL - 1/wC), whose
// resonance and SWR band are known in closed form.
EngineFigures SeriesCircuit(double ohms, double resonanceMHz, double q, const std::vector<double>& mhz)
{
    EngineFigures figures;
    for (const double f : mhz) {
        const double detune = f / resonanceMHz - resonanceMHz / f;
        // The reactance is R x Q x detune: zero at resonance, negative below and positive above.
        // With 50 ohms, Q 10 and resonance at 7.2 MHz, 7.1 MHz has a detune of -0.02797 and a
        // reactance of -13.99 ohms.
        figures.impedances.push_back({f, {ohms, ohms * q * detune}});
    }
    // A made-up pattern in which each direction has its own gain: phi / 10 minus the index, so 0,
    // -1, -2 in the first cut and 9, 8, 7 in the second. Reading the wrong cut or angle then gives
    // a wrong number. The last point of each cut, the horizon, has no gain.
    for (const int phi : {0, 90})
        for (int i = 0; i < kPatternPoints; ++i)
            figures.pattern.push_back({static_cast<double>(i * kPatternStepDegrees), static_cast<double>(phi),
                                       i + 1 == kPatternPoints ? std::nullopt : std::optional<double>(phi / 10.0 - i)});
    return figures;
}

// Each point is computed from the start, so rounding errors do not add up. Steps(6.035, 0.1775,
// 13) runs to 8.165, twelve steps on.
std::vector<double> Steps(double from, double step, int count)
{
    std::vector<double> mhz;
    for (int i = 0; i < count; ++i)
        mhz.push_back(from + step * i);
    return mhz;
}

TEST(Figures, SeriesCircuitFromACoarseAndAFineSweep)
{
    // 50 ohms at 7.2 MHz, Q 10: the SWR is 2 where Q x detune is
    // +-1/sqrt(2), each edge a root of f^2 -+ 0.0707 x 7.2 f - 7.2^2.
    std::vector<double> mhz = Steps(6.035, 0.1775, 13);
    // From 6.7 to about 7.758 MHz, wide enough to hold both edges of the band.
    const std::vector<double> fine = Steps(6.7, 0.0071, 150);
    mhz.insert(mhz.end(), fine.begin(), fine.end());
    // The exact 7.1 goes first, then the coarse and the fine points, so the list is out of order
    // and its two sweeps overlap. FiguresAt has to find the modelled frequency and the crossings
    // in it all the same.
    mhz.insert(mhz.begin(), 7.1);
    const Figures figures = FiguresAt(7.1, SeriesCircuit(50, 7.2, 10, mhz));
    ASSERT_TRUE(figures.resonanceKHz);
    EXPECT_NEAR(*figures.resonanceKHz, 7200, 0.5);
    // The resistance is 50 ohms at every frequency of this circuit, so interpolation adds no error
    // and the tolerance can be tiny.
    EXPECT_NEAR(*figures.resonanceOhms, 50, 1e-9);
    // The distance between the band's edges, 0.509 MHz. The positive roots below are 6.950 and
    // 7.459 MHz, and their product is 7.2 squared.
    const double b = 7.2 / (10 * std::sqrt(2.0));
    const double low = (-b + std::sqrt(b * b + 4 * 7.2 * 7.2)) / 2;
    const double high = (b + std::sqrt(b * b + 4 * 7.2 * 7.2)) / 2;
    ASSERT_TRUE(figures.swr2Band);
    EXPECT_NEAR((*figures.swr2Band)[0].khz, low * 1000, 2);
    EXPECT_NEAR((*figures.swr2Band)[1].khz, high * 1000, 2);
    EXPECT_FALSE((*figures.swr2Band)[0].beyondSweep);
    const double detune = 7.1 / 7.2 - 7.2 / 7.1;
    // 500 is the 50 ohms times the Q of 10.
    EXPECT_NEAR(figures.feedOhms.imag(), 500 * detune, 1e-9);
    // Zero is the first cut's value at the zenith; the second cut would give 9.
    EXPECT_EQ(figures.gains.zenith, 0.0);
    EXPECT_EQ(figures.gains.along45, 9 - 15.0);
    // Index 20 of the first cut: 60 degrees from the zenith, so 30 above the horizon.
    EXPECT_EQ(figures.gains.across30, -20.0);
    EXPECT_FALSE(figures.across.back().has_value());
}

TEST(Figures, FinerSweepsWhereTheFiguresCross)
{
    // Coarse steps of 177.5 kHz: the resonance at 7.2 MHz between 7.1 and
    // 7.2775, the band's edges (about 6.95 and 7.46 MHz) in the brackets
    // that hold them.
    const auto sorted = SortedImpedances(SeriesCircuit(50, 7.2, 10, Steps(6.035, 0.1775, 13)).impedances);
    // An index names the bracket that starts at that point. 5 is 6.9225 to 7.1 and holds the lower
    // edge, 6 is 7.1 to 7.2775 and holds the resonance, 8 is 7.455 to 7.6325 and holds the upper
    // edge at 7.459. Bracket 7 ends just short of it and must be left out.
    const std::vector<std::size_t> expected{5, 6, 8};
    EXPECT_EQ(BracketsToRefine(sorted, 7.1), expected);
}

TEST(Figures, NoResonanceNorBandInTheSweep)
{
    // Resonant far above the sweep and 10 ohms: the SWR stays above 2.
    const Figures figures = FiguresAt(7.1, SeriesCircuit(10, 9.5, 5, Steps(6.035, 0.1775, 13)));
    // Both figures must be absent rather than taken from an end of the sweep.
    EXPECT_FALSE(figures.resonanceKHz);
    EXPECT_FALSE(figures.swr2Band);
}

TEST(Figures, ABandWiderThanTheSweepSaysSo)
{
    // With a Q of 0.5 the band would run from about 3.7 to 13.7 MHz, while the sweep covers only
    // 6.035 to 8.165.
    const Figures figures = FiguresAt(7.1, SeriesCircuit(50, 7.1, 0.5, Steps(6.035, 0.1775, 13)));
    ASSERT_TRUE(figures.swr2Band);
    EXPECT_TRUE((*figures.swr2Band)[0].beyondSweep);
    EXPECT_TRUE((*figures.swr2Band)[1].beyondSweep);
    // The text gives the sweep's own limits in kHz and says that the band goes on past them.
    EXPECT_EQ(SwrBandText(figures), "below 6035 - above 8165");
}

TEST(Figures, TheFrequencyItselfIsNeeded)
{
    // These points stop at 6.8 MHz. A frequency that is not among them must be an error, not a
    // value guessed from its neighbours.
    EXPECT_THROW(FiguresAt(7.1, SeriesCircuit(50, 7.2, 10, Steps(6.0, 0.2, 5))), ModelError);
}

struct Swr
{
    std::complex<double> ohms;
    double swr;
};

class SwrTest : public testing::TestWithParam<Swr>
{
};

TEST_P(SwrTest, AgainstFiftyOhms)
{
    // The qualified name is needed: in this namespace, plain Swr means the struct above and hides
    // the model's function.
    EXPECT_NEAR(razu::model::Swr(GetParam().ohms), GetParam().swr, 1e-12);
}

// 100 and 25 ohms both reflect a third of the wave, with opposite signs, so both give 2. The last
// row comes to about 2.618.
INSTANTIATE_TEST_SUITE_P(Loads, SwrTest,
                         testing::Values(Swr{{50, 0}, 1}, Swr{{100, 0}, 2}, Swr{{25, 0}, 2}, Swr{{150, 0}, 3},
                                         // |(j50)/(100 + j50)| = 1/sqrt(5)
                                         Swr{{50, 50}, (std::sqrt(5.0) + 1) / (std::sqrt(5.0) - 1)}));

struct Written
{
    std::complex<double> ohms;
    std::string text;
};

class ImpedanceTextTest : public testing::TestWithParam<Written>
{
};

TEST_P(ImpedanceTextTest, Text)
{
    EXPECT_EQ(Impedance(GetParam().ohms), GetParam().text);
}

// The two parts are rounded separately, halves away from zero. A reactance of -0.4 rounds to zero
// and takes the plus sign, so "- j0" must not appear.
INSTANTIATE_TEST_SUITE_P(Values, ImpedanceTextTest,
                         testing::Values(Written{{47.607, -35.31}, "48 - j35"}, Written{{70.2, -15.1}, "70 - j15"},
                                         Written{{44.7, 22.4}, "45 + j22"}, Written{{73, -0.4}, "73 + j0"},
                                         Written{{0.5, 0.5}, "1 + j1"}));

// Bad arguments of razu-calc --model: a message naming what is wrong, exit
// status 1, nothing written, and no engine run.
struct BadArguments
{
    std::string name;
    std::vector<std::string> arguments;
    std::string message;
};

class BadArgumentsTest : public testing::TestWithParam<BadArguments>
{
};

TEST_P(BadArgumentsTest, MessageAndNoEngine)
{
    bool engineRun = false;
    const EngineAccess engine{[&](const std::vector<std::string>&) {
                                  engineRun = true;
                                  return std::vector<std::string>{};
                              },
                              [&] {
                                  engineRun = true;
                                  return std::string("nec2c 1.3");
                              }};
    std::ostringstream out, err;
    EXPECT_EQ(RunModelCommand(GetParam().arguments, out, err, engine), 1);
    // Some rows put a good frequency before the bad one. Empty output shows that nothing is
    // written for the good one first.
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
    EXPECT_EQ(err.str().back(), '\n');
    EXPECT_FALSE(engineRun);
}

// The rows with a valid 7100 beside a bad frequency check that every frequency is examined before
// any result. In "thick_wire_for_the_frequency" the 100 mm wire suits 7100 kHz, and only the
// second frequency breaks the 8 radii rule.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadArgumentsTest,
    testing::Values(
        BadArguments{"no_frequency", {}, "--model needs a frequency."},
        BadArguments{"unknown_ground", {"--ground", "mud", "7100"},
                     "--ground is free, poor, average, good or sea, not \"mud\"."},
        BadArguments{"ground_without_value", {"7100", "--ground"}, "--ground needs a value."},
        BadArguments{"ground_twice", {"--ground=sea", "--ground", "good", "7100"}, "--ground is given twice."},
        BadArguments{"negative_height", {"--lower-wire-height", "-1", "7100"},
                     "--lower-wire-height takes a number from 0.1 to 100, not \"-1\"."},
        BadArguments{"absurd_height", {"--lower-wire-height=1000", "7100"}, "not \"1000\"."},
        BadArguments{"zero_height", {"--lower-wire-height=0", "7100"}, "not \"0\"."},
        BadArguments{"nan_height", {"--lower-wire-height", "nan", "7100"}, "not \"nan\"."},
        BadArguments{"huge_height", {"--lower-wire-height", "1e999", "7100"}, "not \"1e999\"."},
        BadArguments{"text_height", {"--lower-wire-height", "two", "7100"}, "not \"two\"."},
        BadArguments{"empty_height", {"--lower-wire-height=", "7100"}, "not \"\"."},
        BadArguments{"trailing_point", {"--lower-wire-height", "2.", "7100"}, "not \"2.\"."},
        BadArguments{"thick_wire", {"--wire-diameter", "150", "7100"},
                     "--wire-diameter takes a number from 0.1 to 100, not \"150\"."},
        BadArguments{"infinite_wire", {"--wire-diameter", "inf", "7100"}, "not \"inf\"."},
        BadArguments{"thick_wire_for_the_frequency", {"--wire-diameter", "100", "7100", "30000000"},
                     "8 wire radii"},
        BadArguments{"unknown_format", {"--format", "xml", "7100"}, "--format is text, json or nec, not \"xml\"."},
        BadArguments{"unknown_option", {"--groud", "sea", "7100"}, "Unknown option \"--groud\""},
        BadArguments{"plot_with_nec", {"--format", "nec", "--plot", "a.svg", "7100"}, "--format nec"},
        BadArguments{"plot_of_two", {"--plot", "a.svg", "7100", "3600"}, "--plot draws one frequency"},
        BadArguments{"text_frequency", {"7100", "abc"}, "''abc'' n'est pas une valeur entière valide."},
        BadArguments{"zero_frequency", {"0"}, "\"0\" is no frequency to model."},
        BadArguments{"negative_frequency", {"7100", "-7100"}, "Only a frequency above 0 kHz"}),
    [](const testing::TestParamInfo<BadArguments>& info) { return info.param.name; });

TEST(ModelArguments, ReadAsWritten)
{
    // Mixes both forms, "--option value" and "--option=value", puts frequencies between options,
    // and uses a decimal comma, which is accepted here although the report's numbers refuse it.
    const std::vector<std::string> arguments{"--ground", "sea", "--lower-wire-height=2,5", "--wire-diameter",
                                             "1.6",      "7.1MHz", "--format=json", "3600"};
    const ModelCommand command = ReadModelArguments(arguments);
    EXPECT_EQ(command.settings.ground.name, "sea");
    EXPECT_EQ(command.settings.lowerWireHeightM, 2.5);
    EXPECT_EQ(command.settings.wireDiameterMm, 1.6);
    EXPECT_EQ(command.format, Format::Json);
    // Frequencies stay as typed, unit included and in the order given; turning them into kHz is a
    // later step.
    EXPECT_EQ(command.frequencies, (std::vector<std::string>{"7.1MHz", "3600"}));
    // Pins the defaults, which the deck test below also relies on for its ground and its wire
    // radius.
    const ModelCommand defaults = ReadModelArguments(std::vector<std::string>{"7100"});
    EXPECT_EQ(defaults.settings.ground.name, "average");
    EXPECT_EQ(defaults.settings.lowerWireHeightM, 1);
    EXPECT_EQ(defaults.settings.wireDiameterMm, 2);
    EXPECT_EQ(defaults.format, Format::Text);
}

// Reads the deck back card by card and compares the geometry with the plan's lengths, instead of
// comparing the whole text.
TEST(ModelDeck, FedAtTheCentreOfOddSegments)
{
    ModelSettings settings;
    settings.lowerWireHeightM = 2;
    const ModelPlan plan = PlanModel(7100, settings);
    const std::string deck = PlanDeck(plan, kWithLowerWire);
    std::istringstream lines(deck);
    std::string line;
    int wires = 0;
    while (std::getline(lines, line)) {
        std::istringstream cards(line);
        std::string card;
        // The card's two-letter name comes first on its line, and lines with any other name than
        // GW are passed over.
        cards >> card;
        if (card == "GW") {
            int tag = 0, segments = 0;
            double x1, y1, z1, x2, y2, z2, radius;
            cards >> tag >> segments >> x1 >> y1 >> z1 >> x2 >> y2 >> z2 >> radius;
            ++wires;
            EXPECT_EQ(segments % 2, 1);
            // Opposite ends centre the wire on y = 0, and equal heights make it level.
            EXPECT_DOUBLE_EQ(y1, -y2);
            EXPECT_DOUBLE_EQ(z1, z2);
            // Half of the default diameter of 2 mm, in metres.
            EXPECT_DOUBLE_EQ(radius, 0.001);
            // Tag 1 is the fed wire with length d, and the other tag is the lower wire with length
            // a.
            const double length = tag == 1 ? plan.lengths.d : plan.lengths.a;
            // The deck holds rounded decimals and each end has its own rounding error, so the
            // tolerance is twice that of the single height below.
            EXPECT_NEAR(y2 - y1, length, 2e-6);
            // The setting gives the lower wire's height, and the fed wire hangs h above it: 2 +
            // 6.338 = 8.338 m at 7100 kHz.
            EXPECT_NEAR(z1, tag == 1 ? 2 + plan.lengths.h : 2, 1e-6);
            if (tag == 1) {
                // Segments are numbered from 1, so of 49 the middle one is 49 / 2 + 1 = 25, with
                // 24 on each side. The feed must follow the count written in the GW card.
                EXPECT_NE(deck.find("EX 0 1 " + std::to_string(segments / 2 + 1) + " 0 1 0\n"),
                          std::string::npos);
            }
        }
    }
    // Without this count, a deck with no GW card at all would pass, since the checks inside the
    // loop would not run.
    EXPECT_EQ(wires, 2);
    EXPECT_NE(deck.find("GN 2 0 0 0 13.000000 0.005000\n"), std::string::npos);
    // Without the lower wire the deck must not hold a second wire at all.
    EXPECT_EQ(PlanDeck(plan, kWithoutLowerWire).find("GW 2 "), std::string::npos);
}

} // namespace
