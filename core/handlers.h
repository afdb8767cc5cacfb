// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The buttons' handlers, the same in every front end, over the primitives
// the front end supplies (front_end.h). A front end's event wiring calls
// ClickShowingErrors for a click on a button; that is all it does of a
// click.

#include <cstdint>
#include <exception>
#include <optional>

#include "calcul_longueurs.h"
#include "call_showing_errors.h"
#include "form_description.h"
#include "front_end.h"

namespace razu {

// What one Calcul worked out: the frequency in kHz, and its quantities.
struct Calculation {
    std::int32_t frequencyKHz = 0;
    Quantities quantities;
};

// "Calcul": reads the frequency field, and shows each length in its label
// (LabelOf) as CalculLongueurs writes it, at the front end's decimal
// separator. Nothing changes for an empty field or zero. Throws
// EConvertError, before anything is shown, when the field holds no
// frequency. Returns what it worked out, for a front end that shows more of
// it (the page's cut list).
std::optional<Calculation> Calcul(FrontEnd& front);

// The handler of the button of that role: Calcul, or the window printing
// itself. Throws what the handler raises, and std::logic_error for a role
// that is not a button's.
void Click(WindowFrontEnd& window, Role button);

// Runs a handler through CallShowingErrors: what it raises is shown by the
// front end's error box, and nothing leaves here.
template <class Handler>
void RunShowingErrors(FrontEnd& front, Handler&& handler) noexcept
{
    CallShowingErrors(handler, [&front](const std::exception& error) { front.ShowError(error); });
}

// What a window's event wiring calls for a click on a button.
void ClickShowingErrors(WindowFrontEnd& window, Role button) noexcept;

} // namespace razu
