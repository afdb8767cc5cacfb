// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "model_command.h"

#include <fstream>

#include "fixed_decimal.h"
#include "frequency_with_unit.h"
#include "full_stop.h"
#include "model_plot.h"
#include "model_text.h"

namespace razu::model {

namespace {

// Turns the arguments after --model into settings and frequencies, plans the frequencies, then
// writes decks or the engine's figures. The parsers report bad input by throwing UsageError, and
// RunModelCommand turns that into one message and exit status 1. Checks that involve several
// options wait until the whole list is read, so the options may come in any order.
std::string GroundNames()
{
    std::string names;
    // The first name gets no separator and the last gets " or ", which gives "free, poor, average,
    // good or sea".
    for (std::size_t i = 0; i < kGrounds.size(); ++i)
        names += (i == 0 ? "" : i + 1 == kGrounds.size() ? " or " : ", ") + std::string(kGrounds[i].name);
    return names;
}

} // namespace

double ReadDecimal(const std::string& option, const std::string& text, double lowest, double highest)
{
    // Builds the error without throwing it, so that the syntax and range failures below share one
    // message. The lower bound is shown with one decimal and the upper with none, so a finer bound
    // would appear rounded.
    const auto bad = [&] {
        return UsageError(option + " takes a number from " + FixedDecimal(lowest, 1) + " to " +
                          FixedDecimal(highest, 0) + ", not \"" + text + "\".");
    };
    std::int64_t value = 0;
    // decimals stays -1 until a separator is seen, then counts the digits after it. "2,5" ends
    // with value 25 and decimals 1, hence 25 / 10 = 2.5.
    int decimals = -1, digits = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Twelve digits in all, leading zeros included, keep value below 10^12, which fits the
            // integer and converts to a double exactly.
            if (++digits > 12 || decimals >= 6)
                throw bad();
            value = value * 10 + (c - '0');
            if (decimals >= 0)
                ++decimals;
        } else if ((c == '.' || c == ',') && decimals < 0 && digits > 0) {
            decimals = 0;
        } else {
            throw bad();
        }
    }
    // Catches what the loop lets through: an empty text, and a separator with nothing after it, as
    // in "5.".
    if (digits == 0 || decimals == 0)
        throw bad();
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Exact integers and one division: the same double everywhere.
    const double number = static_cast<double>(value) / scale;
    if (number < lowest || number > highest)
        throw bad();
    return number;
}

ModelCommand ReadModelArguments(std::span<const std::string> arguments)
{
    ModelCommand command;
    bool formatGiven = false, groundGiven = false, heightGiven = false, diameterGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A search that may start no later than position 0 is a prefix test. An argument with a
        // single dash therefore counts as a frequency and is judged when it is read as one.
        if (argument.rfind("--", 0) != 0) {
            command.frequencies.push_back(argument);
            continue;
        }
        std::string option = argument, value;
        const std::size_t equals = argument.find('=');
        const auto once = [&](bool& given) {
            if (given)
                throw UsageError(option + " is given twice.");
            given = true;
        };
        bool known = true;
        // "--ground=sea" is split at its first equals sign. "--ground sea" takes the next argument
        // and advances i, so that the loop does not read "sea" again as a frequency. The next
        // argument is taken even when it begins with two dashes.
        const auto takeValue = [&] {
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
                option = argument.substr(0, equals);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                throw UsageError(option + " needs a value.");
            }
        };
        // The name is cut before the comparisons, so both spellings reach the same branch.
        if (equals != std::string::npos)
            option = argument.substr(0, equals);
        if (option == "--ground") {
            takeValue();
            once(groundGiven);
            // The search covers kGrounds alone, so "perfect" is refused here although
            // kPerfectGround exists.
            const Ground* ground = FindGround(value);
            if (!ground)
                throw UsageError("--ground is " + GroundNames() + ", not \"" + value + "\".");
            command.settings.ground = *ground;
        } else if (option == "--lower-wire-height") {
            takeValue();
            once(heightGiven);
            command.settings.lowerWireHeightM =
                ReadDecimal(option, value, kLowestLowerWireM, kHighestLowerWireM);
        } else if (option == "--wire-diameter") {
            takeValue();
            once(diameterGiven);
            command.settings.wireDiameterMm = ReadDecimal(option, value, kThinnestWireMm, kThickestWireMm);
        } else if (option == "--format") {
            takeValue();
            once(formatGiven);
            if (value == "text")
                command.format = Format::Text;
            else if (value == "json")
                command.format = Format::Json;
            else if (value == "nec")
                command.format = Format::Nec;
            else
                throw UsageError("--format is text, json or nec, not \"" + value + "\".");
        } else if (option == "--plot") {
            takeValue();
            // The optional file name itself records that the option was given, so no separate flag
            // is needed.
            if (command.plotFile)
                throw UsageError("--plot is given twice.");
            if (value.empty())
                throw UsageError("--plot needs a file name.");
            command.plotFile = value;
        } else {
            known = false;
        }
        if (!known)
            throw UsageError("Unknown option \"" + argument + "\" of --model (see razu-calc --help).");
    }
    if (command.frequencies.empty())
        throw UsageError("--model needs a frequency.");
    if (command.plotFile && command.format == Format::Nec)
        throw UsageError("--plot draws the model's figures, which --format nec does not compute.");
    // The run opens the file anew for each plan, so a second frequency would overwrite the first
    // drawing.
    if (command.plotFile && command.frequencies.size() != 1)
        throw UsageError("--plot draws one frequency: give one.");
    return command;
}

// Nothing goes to `out` until all frequencies are planned. A failure in the later engine stage can
// still leave the results of earlier frequencies written.
int RunModelCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
                    const EngineAccess& engine)
{
    std::vector<ModelPlan> plans;
    ModelCommand command;
    try {
        command = ReadModelArguments(arguments);
        for (const std::string& text : command.frequencies) {
            const auto frequency = FrequencyKHz(text, ReadFrequencyWithUnit);
            if (!frequency)
                throw ModelError("\"" + text + "\" is no frequency to model.");
            plans.push_back(PlanModel(*frequency, command.settings));
        }
    } catch (const EConvertError& error) {
        err << WithFullStop(error.Message()) << '\n';
        return 1;
    } catch (const std::runtime_error& error) {
        err << error.what() << '\n';
        return 1;
    }

    // Returns before the engine is asked for anything, even its version, so decks can be written
    // without one.
    if (command.format == Format::Nec) {
        for (const ModelPlan& plan : plans)
            out << PlanDeck(plan, kWithLowerWire) << PlanDeck(plan, kWithoutLowerWire);
        return 0;
    }
    try {
        const std::string version = engine.version();
        for (const ModelPlan& plan : plans) {
            const ModelResult result = RunModel(plan, engine.run);
            if (command.plotFile) {
                // Binary mode keeps the line ends as they are on every platform. The plot comes
                // before the figures, so when it cannot be written this frequency prints none.
                std::ofstream file(*command.plotFile, std::ios::binary);
                file << ModelSvg(result, version);
                // A failed open or write leaves the stream in error, and flushing brings out a
                // write failure still held in the buffer.
                if (!file.flush())
                    throw UsageError("Cannot write the plot to \"" + *command.plotFile + "\".");
            }
            if (command.format == Format::Json)
                out << ModelJson(result, version);
            else
                out << (&plan == &plans.front() ? "" : "\n") << ModelText(result, version);
            // Shows a finished frequency before the next engine run begins.
            out.flush();
        }
    } catch (const std::runtime_error& error) {
        err << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace razu::model
