// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "antenna_model.h"

#include <cmath>

#include "fixed_decimal.h"
#include "nec_report.h"

namespace razu::model {

namespace {

// A frequency as the deck writes it, to the Hz, so that the frequencies
// read back are the ones the engine computed.
double ToHz(double mhz)
{
    return std::round(mhz * 1e6) / 1e6;
}

} // namespace

ModelPlan PlanModel(std::int32_t frequencyKHz, const ModelSettings& settings)
{
    if (frequencyKHz <= 0)
        throw ModelError("Only a frequency above 0 kHz can be modelled.");
    ModelPlan plan;
    plan.frequencyKHz = frequencyKHz;
    plan.frequencyMHz = frequencyKHz / 1000.0;
    plan.lengths = ComputeQuantities<Extended>(frequencyKHz);
    plan.settings = settings;

    // Millimetres of diameter to metres of radius: 2 mm gives 0.001.
    const double radius = settings.wireDiameterMm / 2000;
    const Wire lower{plan.lengths.a, settings.lowerWireHeightM};
    // `h` is the spacing between the wires, so raising the lower wire raises the fed one too. Both
    // variants share this fed wire at the same height; they differ only by the lower wire.
    const Wire fed{plan.lengths.d, settings.lowerWireHeightM + plan.lengths.h};
    plan.antennas[kWithLowerWire] = Antenna{fed, lower, radius, settings.ground};
    plan.antennas[kWithoutLowerWire] = Antenna{fed, std::nullopt, radius, settings.ground};

    // The integer half of 13 is 6, so the start is 0.85 of the frequency and the seventh point
    // falls on the frequency itself. At 7100 kHz: start 6.035, step 0.1775, last point 8.165 MHz.
    const double start = ToHz(plan.frequencyMHz * (1 - kCoarseStepFraction * (kCoarseSteps / 2)));
    const double step = ToHz(plan.frequencyMHz * kCoarseStepFraction);
    if (!(start > 0 && step > 0))
        throw ModelError("A frequency this low cannot be swept to the Hz.");
    plan.request.patternMHz = plan.frequencyMHz;
    plan.request.sweeps = {Sweep{start, step, kCoarseSteps}};
    // The finer sweeps stay inside the coarse one: its ends bound the rules.
    const double high = start + step * (kCoarseSteps - 1);
    // Segments are fixed once for the whole range; RunModel's finer decks copy the plan and so
    // keep them, which lets their impedances be joined to the coarse ones.
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire})
        plan.segments[variant] = SegmentsFor(plan.antennas[variant], start, high);
    return plan;
}

std::vector<double> RequestFrequencies(const Request& request)
{
    std::vector<double> frequencies;
    // The pattern's frequency comes first, ahead of the sweeps; ReadNecReport is handed this list
    // to read the report against, so the order must stay that of the deck.
    if (request.patternMHz)
        frequencies.push_back(*request.patternMHz);
    for (const Sweep& sweep : request.sweeps)
        for (int i = 0; i < sweep.count; ++i)
            frequencies.push_back(sweep.startMHz + sweep.stepMHz * i);
    return frequencies;
}

std::string PlanDeck(const ModelPlan& plan, Variant variant)
{
    const ModelSettings& s = plan.settings;
    std::string comment = "RAZU NVIS antenna, " + std::to_string(plan.frequencyKHz) + " kHz, " +
                          (variant == kWithLowerWire ? "with its lower wire" : "fed wire alone") +
                          ": ground " + std::string(s.ground.name) + ", copper wire " +
                          FixedDecimal(s.wireDiameterMm, 2) + " mm, fed wire " +
                          FixedDecimal(plan.antennas[variant].fed.height, 2) + " m up";
    if (variant == kWithLowerWire)
        comment += ", lower wire " + FixedDecimal(s.lowerWireHeightM, 2) + " m up";
    return NecDeck(plan.antennas[variant], plan.segments[variant], plan.request, comment);
}

ModelResult RunModel(const ModelPlan& plan, const EngineRunner& run)
{
    std::array<EngineFigures, 2> engine;
    // The decks go in the order of Variant's values, 0 then 1, because the reports are then
    // indexed by variant.
    const std::vector<std::string> reports =
        run({PlanDeck(plan, kWithLowerWire), PlanDeck(plan, kWithoutLowerWire)});
    if (reports.size() != 2)
        throw EngineError("The NEC-2 engine gave no report.");
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire})
        engine[variant] = ReadNecReport(reports[variant], RequestFrequencies(plan.request), true);

    // The finer sweeps, without the pattern, for the antennas that need them.
    std::vector<Variant> finer;
    // `finer`, `requests` and `decks` grow together: entry i of the three belongs to one antenna,
    // which may be either variant when only one needs refining.
    std::vector<Request> requests;
    std::vector<std::string> decks;
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire}) {
        const auto sorted = SortedImpedances(engine[variant].impedances);
        Request request;
        for (const std::size_t i : BracketsToRefine(sorted, plan.frequencyMHz)) {
            // The gap's two ends are already known, so only the four points between them are asked
            // for. From 6.9225 to 7.1 MHz the step is 0.0355 and the points are 6.958, 6.9935,
            // 7.029 and 7.0645.
            const double step = ToHz((sorted[i + 1].mhz - sorted[i].mhz) / kFineParts);
            request.sweeps.push_back(Sweep{ToHz(sorted[i].mhz + step), step, kFineParts - 1});
        }
        if (request.sweeps.empty())
            continue;
        // A copy with only the request replaced: the wires, ground and segments stay those of the
        // first run.
        ModelPlan fine = plan;
        fine.request = request;
        finer.push_back(variant);
        requests.push_back(request);
        decks.push_back(PlanDeck(fine, variant));
    }
    if (!decks.empty()) {
        const std::vector<std::string> more = run(decks);
        if (more.size() != decks.size())
            throw EngineError("The NEC-2 engine gave no report.");
        for (std::size_t i = 0; i < finer.size(); ++i) {
            const EngineFigures figures = ReadNecReport(more[i], RequestFrequencies(requests[i]), false);
            auto& impedances = engine[finer[i]].impedances;
            // Added at the end, out of frequency order; FiguresAt sorts them. The pattern read in
            // the first run stays as it was.
            impedances.insert(impedances.end(), figures.impedances.begin(), figures.impedances.end());
        }
    }
    ModelResult result{plan, {}};
    for (const Variant variant : {kWithLowerWire, kWithoutLowerWire})
        result.figures[variant] = FiguresAt(plan.frequencyMHz, engine[variant]);
    return result;
}

} // namespace razu::model
