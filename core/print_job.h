// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

namespace razu {

// One page on the printer object of the Qt or the Windows window (BeginDoc,
// EndDoc; the page prints through the browser): the job is begun, the page
// drawn, and the job always ended, also when drawing fails; the error that
// reaches the user is the first one.
template <class Printer, class DrawPage>
void PrintOnePage(Printer& printer, DrawPage&& drawPage)
{
    printer.BeginDoc();
    try {
        drawPage();
    } catch (...) {
        try {
            printer.EndDoc();
        } catch (...) {
        }
        throw;
    }
    printer.EndDoc();
}

} // namespace razu
