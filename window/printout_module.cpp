// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The printout as a module of its own, which the window program loads at its
// first print (printout_access.h).

#include <QtGlobal>

#include "print_failure.h"
#include "window_printout.h"

extern "C" Q_DECL_EXPORT void razu_print_window(QWidget& window, int windowPixelsPerInch,
                                                razu::PrintFailure& failure)
{
    razu::PrintWindowReporting(window, windowPixelsPerInch, failure);
}
