// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Links the printout into the program instead of loading it at the first
// print: for programs that drive the run's printer object themselves, which
// must then be the very one "Print" uses.

#include "printout_access.h"
#include "window_printout.h"

namespace {

const bool g_linked = (razu::UseLinkedPrintout(&razu::PrintWindowReporting), true);

} // namespace
