// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "antenna_model.h"

namespace razu::model {

// Raised on a bad option or value of razu-calc --model: the message says
// what is wrong, in a sentence for the user.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class Format { Text, Json, Nec };

// What razu-calc --model was asked.
struct ModelCommand
{
    ModelSettings settings;
    Format format = Format::Text;
    std::optional<std::string> plotFile;
    std::vector<std::string> frequencies; // as typed
};

// The option bounds: a lower wire from 10 cm (the wire clear of the
// grass) to 100 m (a mast's height) above the ground; a wire from 0.1 mm
// to 100 mm across (finer is not wire for an antenna, thicker is a tube:
// within it, NEC-2's segment rules decide at each frequency).
inline constexpr double kLowestLowerWireM = 0.1;
inline constexpr double kHighestLowerWireM = 100;
inline constexpr double kThinnestWireMm = 0.1;
inline constexpr double kThickestWireMm = 100;

// Reads the arguments that follow --model: UsageError on an unknown option,
// an option without its value, a value that is not a decimal number in its
// bounds, an unknown ground or format, no frequency, --plot with --format
// nec or with several frequencies.
ModelCommand ReadModelArguments(std::span<const std::string> arguments);

// Reads a decimal number of an option: digits, then perhaps a full stop or
// a comma and up to 6 more digits; no sign, no exponent. UsageError naming
// the option otherwise, or when it is outside [lowest, highest].
double ReadDecimal(const std::string& option, const std::string& text, double lowest, double highest);

// What razu-calc --model needs of the platform: the engine and its version.
struct EngineAccess
{
    EngineRunner run;
    std::function<std::string()> version;
};

// Runs razu-calc --model: every frequency read and planned before any
// engine runs, then each modelled and written to `out` in the format asked
// (the nec format only writes decks). Messages go to `err`. Returns the
// exit status: 0, or 1 after a message.
int RunModelCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
                    const EngineAccess& engine);

} // namespace razu::model
