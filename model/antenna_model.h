// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calcul_longueurs.h"
#include "figures.h"
#include "ground.h"
#include "nec_deck.h"

namespace razu::model {

// What the user may choose of the model; the lengths are RAZU's.
struct ModelSettings
{
    Ground ground = kGrounds[2]; // average
    double wireDiameterMm = 2;
    // The lower wire's height above the ground: 1 m, low enough to reach
    // from the ground, where the lower wire of RAZU's lengths costs no
    // gain at zenith.
    double lowerWireHeightM = 1;
};

// The two antennas compared: RAZU's, and its fed wire with no lower wire.
enum Variant : std::size_t { kWithLowerWire, kWithoutLowerWire };

// Everything about one frequency's model that is known before the engine
// runs, checked: the lengths, the wires and their segments, the sweep.
struct ModelPlan
{
    std::int32_t frequencyKHz = 0;
    double frequencyMHz = 0;
    Quantities lengths;
    ModelSettings settings;
    std::array<Antenna, 2> antennas;
    std::array<Segments, 2> segments;
    Request request;
};

// The coarse sweep: 13 frequencies from 15 % below the frequency to 15 %
// above, 2.5 % apart. RAZU's fed wire resonates 1 to 2 % above the
// frequency and its 2:1 band spans a few per cent, so the sweep holds them
// with room; each step costs a whole engine solution (and Sommerfeld's
// ground tables again), so there are few. Where the resonance or a band
// edge falls between two steps, a second run sweeps that step again in
// kFineParts parts, 0.5 % apart: the reactance and the SWR are then near
// enough straight between points that interpolating them errs by well
// under a kHz at 7 MHz.
inline constexpr int kCoarseSteps = 13;
inline constexpr double kCoarseStepFraction = 0.025;
inline constexpr int kFineParts = 5;

// The plan for a frequency in kHz: ModelError when the frequency or the
// settings cannot be modelled (not above zero, wires NEC-2 cannot model).
ModelPlan PlanModel(std::int32_t frequencyKHz, const ModelSettings& settings);

// The frequencies of a request, in the order its report gives them.
std::vector<double> RequestFrequencies(const Request& request);

// The deck of one antenna of the plan, with a comment saying what it is.
std::string PlanDeck(const ModelPlan& plan, Variant variant);

// Runs the engine on decks, each one's report in return (RunEngine).
using EngineRunner = std::function<std::vector<std::string>(const std::vector<std::string>&)>;

struct ModelResult
{
    ModelPlan plan;
    std::array<Figures, 2> figures;
};

// Runs the plan's decks (both antennas at once), then the finer sweeps
// where needed, and gives the figures.
ModelResult RunModel(const ModelPlan& plan, const EngineRunner& run);

} // namespace razu::model
