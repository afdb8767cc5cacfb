// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <exception>
#include <stdexcept>

namespace razu {

// Runs a click handler and shows whatever it raises with `show`, which
// takes the error: the one place errors reach the user, in each window and
// in the page's module. Neither Qt's nor the Windows API's event dispatch
// lets an exception through, nor may one leave the module's C interface,
// so nothing leaves here.
template <class Handler, class Show>
void CallShowingErrors(Handler&& handler, Show&& show) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        show(error);
    } catch (...) {
        show(std::runtime_error("Exception inconnue"));
    }
}

} // namespace razu
