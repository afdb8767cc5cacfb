// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace razu::model {

// Raised when the engine cannot be run or fails: the message says what to
// do or what the engine said, in a sentence for the user.
class EngineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The engine program: RAZU_NEC2C's value where it is set and not empty,
// otherwise nec2c, found on the PATH.
std::string EngineProgram();

// Runs the engine on each deck, as many at once as there are decks, and
// gives each one's report. The engine never runs inside this process: it
// keeps its state in globals and ends its process on an error. Defined
// once per platform (engine_posix.cpp); EngineError when a run fails.
std::vector<std::string> RunEngine(const std::vector<std::string>& decks);

// The engine's name and version as it gives them ("nec2c 1.3"), for the
// report's assumptions; EngineError when it cannot be run.
std::string EngineVersion();

} // namespace razu::model
