// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

namespace razu {

// One page on a printer object of either window (BeginDoc, EndDoc): the job
// is begun, the page drawn, and the job always ended, also when drawing
// fails; the error that reaches the user is the first one.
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
