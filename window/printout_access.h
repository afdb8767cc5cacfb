// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// How the window reaches its printout. Qt's print support and the printing
// system's library cost start-up time and memory that most runs never use,
// so the printout is a module the program loads at its first print: from
// the program's own folder (the build tree, Windows), or else from where
// installing puts it.

#include <QStringList>

#include "print_failure.h"

class QWidget;

namespace razu {

// PrintWindow (window_printout.h) through the printout, loaded if it is not
// yet. Throws EPrinter or EOSError (printer_errors.h), as PrintWindow does,
// and EOSError when the module cannot be loaded.
void PrintWindowOnPrinter(QWidget& window, int windowPixelsPerInch);

// For programs that link the printout in (printout_linked.cpp): its entry
// point, used from then on instead of a module.
void UseLinkedPrintout(PrintWindowEntry entry);

// The module's entry point from the first of `folders` that holds the
// module. Throws EOSError when none does, or when the module found cannot
// be loaded or lacks its entry point. A module loaded stays loaded: the
// run's printer object lives in it.
PrintWindowEntry LoadPrintoutModule(const QStringList& folders);

// Where the program looks for the module, in that order.
QStringList PrintoutModuleFolders();

} // namespace razu
