// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The print spooler's functions, from winspool.drv loaded at the first
// print: a window that is never printed from never loads it (with the
// printer driver's helpers it brings), so the window shows sooner.

#include "windows_api.h"

#include <winspool.h>

namespace razu {

struct Spooler {
    decltype(&::GetDefaultPrinterW) GetDefaultPrinterW = nullptr;
    decltype(&::EnumPrintersW) EnumPrintersW = nullptr;
    decltype(&::OpenPrinterW) OpenPrinterW = nullptr;
    decltype(&::DocumentPropertiesW) DocumentPropertiesW = nullptr;
    decltype(&::ClosePrinter) ClosePrinter = nullptr;
};

// The spooler, loaded on the first call and kept for the run. Throws
// EOSError with the system's code when it cannot be loaded.
const Spooler& TheSpooler();

} // namespace razu
