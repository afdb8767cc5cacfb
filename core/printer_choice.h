// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// How the printer of a run is chosen, the same on every printing system:
// the system's default printer, looked for in the list of installed
// printers read at the first print. A printer installed since is not found
// until the program starts again.

#include <optional>
#include <vector>

#include "printer_errors.h"

namespace razu {

// Name is the printing system's text type (QString, std::wstring).
template <class Name>
class PrinterChoice {
public:
    // The chosen printer's name; empty while none is chosen.
    const Name& Chosen() const { return m_chosen; }

    // Reads the installed printers with `readInstalled` unless a reading
    // has succeeded before, then chooses `defaultName` (empty when the
    // system names no default) from them, as the list spells it; `sameName`
    // compares two names as the printing system does. Throws EPrinter when
    // there is nothing to choose, and what `readInstalled` throws.
    template <class ReadInstalled, class SameName>
    const Name& Choose(const Name& defaultName, ReadInstalled&& readInstalled, SameName&& sameName)
    {
        if (!m_installed)
            m_installed = readInstalled();
        if (defaultName == Name{})
            throw EPrinter(kNoDefaultPrinter);
        for (const Name& installed : *m_installed)
            if (sameName(installed, defaultName))
                return m_chosen = installed;
        throw EPrinter(kNoDefaultPrinter);
    }

private:
    std::optional<std::vector<Name>> m_installed;
    Name m_chosen{};
};

} // namespace razu
