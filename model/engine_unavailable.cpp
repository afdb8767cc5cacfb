// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Where no engine can be run yet (Windows, WebAssembly): razu-calc --model
// says so, after checking its options as everywhere.

#include "engine.h"

namespace razu::model {

namespace {

[[noreturn]] void Unavailable()
{
    throw EngineError("The NEC-2 model is not available in this build of razu-calc yet.");
}

} // namespace

std::string EngineProgram()
{
    return "nec2c";
}

std::vector<std::string> RunEngine(const std::vector<std::string>&)
{
    Unavailable();
}

std::string EngineVersion()
{
    Unavailable();
}

} // namespace razu::model
