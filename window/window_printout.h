// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include "print_failure.h"

class QWidget;

namespace razu {

class Printer;

// Prints the client area of `window` on one page of the run's printer: a
// picture of the window as it looks now, drawn by the window and its
// children (not copied from the screen), at the size it has on a screen of
// `windowPixelsPerInch` (the window's pixels per inch when it was built),
// with its top-left corner at the top-left corner of the printable area.
// Throws EPrinter or EOSError (printer_errors.h); the window is never
// changed.
void PrintWindow(QWidget& window, int windowPixelsPerInch);

// PrintWindow on the run's printer for the window's side of the module edge
// (print_failure.h): what it throws comes back in `failure`.
void PrintWindowReporting(QWidget& window, int windowPixelsPerInch, PrintFailure& failure) noexcept;

// The same on a given printer object instead of the run's.
void PrintWindow(Printer& printer, QWidget& window, int windowPixelsPerInch);

} // namespace razu
