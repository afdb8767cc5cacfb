// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <exception>
#include <stdexcept>

namespace razu {

// Runs a click handler and shows whatever it raises with `show`, which
// takes the error: the one place errors reach the user. Neither window's
// event dispatch lets an exception through, so nothing leaves here.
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
