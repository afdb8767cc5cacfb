// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "spooler.h"

#include "system_error.h"

namespace razu {

namespace {

// Looks up the spooler's functions by name in winspool.drv and gathers them in one table, which
// TheSpooler fills on its first call and hands out by reference. A missing library or function
// leaves a null pointer, and TheSpooler throws on it before a caller can see the table.
template <typename Function>
void Find(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

Spooler Load()
{
    HMODULE module = LoadLibraryW(L"winspool.drv");
    Spooler spooler;
    if (module != nullptr) {
        Find(module, "GetDefaultPrinterW", spooler.GetDefaultPrinterW);
        Find(module, "EnumPrintersW", spooler.EnumPrintersW);
        Find(module, "OpenPrinterW", spooler.OpenPrinterW);
        Find(module, "DocumentPropertiesW", spooler.DocumentPropertiesW);
        Find(module, "ClosePrinter", spooler.ClosePrinter);
    }
    // The module is not freed, since the pointers lead into its code.
    return spooler;
}

} // namespace

const Spooler& TheSpooler()
{
    // A failed load is kept too: later calls throw again without another attempt.
    static const Spooler spooler = Load();
    if (spooler.GetDefaultPrinterW == nullptr || spooler.EnumPrintersW == nullptr || spooler.OpenPrinterW == nullptr
        || spooler.DocumentPropertiesW == nullptr || spooler.ClosePrinter == nullptr)
        ThrowSystemError(ERROR_MOD_NOT_FOUND);
    return spooler;
}

} // namespace razu
