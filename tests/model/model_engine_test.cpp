// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The model run by nec2c, checked against what is known of antennas
// independently of RAZU's code: a half-wave dipole in free space, a dipole
// just above a perfect ground, a real ground against none, and RAZU's
// antenna against a deck written by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "antenna_model.h"
#include "engine.h"
#include "nec_deck.h"
#include "nec_report.h"

namespace {

using namespace razu::model;

ModelResult Model(std::int32_t khz, const Ground& ground, double lowerWireHeight = 1)
{
    ModelSettings settings;
    settings.ground = ground;
    settings.lowerWireHeightM = lowerWireHeight;
    return RunModel(PlanModel(khz, settings), RunEngine);
}

// A thin half-wave dipole in free space resonates a few per cent below
// its half wavelength with about 73 ohms: RAZU's fed wire, 0.475
// wavelength, resonates a little above the frequency, near 73 ohms.
class FreeSpaceDipoleTest : public testing::TestWithParam<std::int32_t>
{
};

TEST_P(FreeSpaceDipoleTest, SeventyThreeOhmsAtResonance)
{
    const Figures figures = Model(GetParam(), razu::model::kGrounds[0]).figures[kWithoutLowerWire];
    ASSERT_TRUE(figures.resonanceKHz);
    EXPECT_GT(*figures.resonanceKHz, GetParam());
    EXPECT_LT(*figures.resonanceKHz, GetParam() * 1.04);
    EXPECT_NEAR(*figures.resonanceOhms, 73, 4);
    // Its gain broadside, at "zenith" in free space: 2.15 dBi.
    ASSERT_TRUE(figures.gains.zenith);
    EXPECT_NEAR(*figures.gains.zenith, 2.15, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Bands, FreeSpaceDipoleTest, testing::Values(3600, 7100, 14200));

// Given a deck and its frequencies, the engine's figures.
EngineFigures RunDeck(const Antenna& antenna, const Request& request)
{
    const Segments segments = SegmentsFor(antenna, 6.9, 7.3);
    const auto reports = RunEngine({NecDeck(antenna, segments, request, "fixture")});
    return ReadNecReport(reports.at(0), RequestFrequencies(request), request.patternMHz.has_value());
}

// A dipole 0.01 wavelength above a perfect ground is nearly cancelled by
// its image: its radiation resistance is a few ohms, not 73. Were the
// ground not applied, the resistance would be free space's.
TEST(GroundApplied, LowDipoleOverAPerfectGround)
{
    const double wavelength = 299.792458 / 7.1;
    Request request;
    request.sweeps = {Sweep{7.1, 0, 1}};
    Antenna low{Wire{0.48 * wavelength, 0.01 * wavelength}, std::nullopt, 0.001, razu::model::kPerfectGround};
    const EngineFigures over = RunDeck(low, request);
    low.ground = razu::model::kGrounds[0];
    const EngineFigures free = RunDeck(low, request);
    ASSERT_EQ(over.impedances.size(), 1u);
    EXPECT_LT(over.impedances[0].ohms.real(), 6);
    EXPECT_GT(free.impedances[0].ohms.real(), 60);
}

// Sommerfeld's ground is applied: over average ground the feed impedance
// and the gain at zenith are not free space's, and the ground's gain at
// zenith lies between free space's and a perfect ground's 6 dB more.
TEST(GroundApplied, SommerfeldDiffersFromFreeSpace)
{
    const ModelResult free = Model(7100, razu::model::kGrounds[0]);
    const ModelResult average = Model(7100, razu::model::kGrounds[2]);
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire}) {
        const auto a = average.figures[variant].feedOhms, f = free.figures[variant].feedOhms;
        EXPECT_GT(std::abs(a - f), 5) << variant;
        EXPECT_GT(*average.figures[variant].gains.zenith, *free.figures[variant].gains.zenith + 1);
        EXPECT_LT(*average.figures[variant].gains.zenith, *free.figures[variant].gains.zenith + 6.1);
    }
}

// RAZU's antenna at 7100 kHz, its lower wire 2 m above average ground,
// against nec2c's run on a deck written here by hand: the wires of RAZU's
// lengths (fed wire 2 x 10.0352 m at 2 + 6.338 m, lower wire 20.1204 m at
// 2 m), 49 segments each, 1 mm radius, copper, Sommerfeld ground.
TEST(RazuAntenna, AgreesWithAHandWrittenDeck)
{
    const std::string deck = "CM hand-written\nCE\n"
                             "GW 1 49 0 -10.0352 8.338 0 10.0352 8.338 0.001\n"
                             "GW 2 49 0 -10.0602 2.0 0 10.0602 2.0 0.001\n"
                             "GE 1\nLD 5 0 0 0 5.8E7\nGN 2 0 0 0 13 0.005\n"
                             "EX 0 1 25 0 1 0\nPT -1 0 0 0\nFR 0 1 0 0 7.1 0\n"
                             "RP 0 31 2 1000 0 0 3 90\nEN\n";
    const EngineFigures hand = ReadNecReport(RunEngine({deck}).at(0), {7.1}, true);
    const Figures model = Model(7100, razu::model::kGrounds[2], 2).figures[kWithLowerWire];
    EXPECT_NEAR(model.feedOhms.real(), hand.impedances.at(0).ohms.real(), 2);
    EXPECT_NEAR(model.feedOhms.imag(), hand.impedances.at(0).ohms.imag(), 2);
    EXPECT_NEAR(*model.gains.zenith, *hand.pattern.at(0).dbi, 0.3);
    // The resonance lies where the hand deck's reactance crosses zero.
    ASSERT_TRUE(model.resonanceKHz);
    const double at = *model.resonanceKHz / 1000;
    const std::string sweep = deck.substr(0, deck.find("FR 0 1")) + "FR 0 2 0 0 " +
                              std::to_string(at - 0.002) + " 0.004\nXQ\nEN\n";
    const EngineFigures around =
        ReadNecReport(RunEngine({sweep}).at(0), {at - 0.002, at + 0.002}, false);
    EXPECT_LT(around.impedances.at(0).ohms.imag(), 0);
    EXPECT_GT(around.impedances.at(1).ohms.imag(), 0);
}

} // namespace
