// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// What a print brings back across the edge between the window and its
// printout, which the program loads as a module at the first print. No
// exception crosses that edge: a module may have a runtime of its own. The
// printout reports what it threw, and the window throws it again.

#include <string>

class QWidget;

namespace razu {

struct PrintFailure {
    enum class Kind { None, Printer, System, Other };
    Kind kind = Kind::None;
    int code = 0; // a System failure's code
    std::string text;
};

// The printout's entry point: prints `window` as PrintWindow does and
// reports in `failure` what it threw.
using PrintWindowEntry = void (*)(QWidget& window, int windowPixelsPerInch, PrintFailure& failure);

// Throws again what `failure` reports: EPrinter, EOSError, or a
// std::runtime_error for anything else. Returns when there was no failure.
void ThrowReported(const PrintFailure& failure);

} // namespace razu
