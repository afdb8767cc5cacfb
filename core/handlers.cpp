// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "handlers.h"

#include <stdexcept>
#include <string>

#include "extended.h"

namespace razu {

std::optional<Calculation> Calcul(FrontEnd& front)
{
    // CalculLongueurs in its steps, so that the frequency and the
    // quantities it worked from are there for the caller.
    const std::optional<std::int32_t> frequency = FrequencyKHz(front.Text(Role::Frequency));
    if (!frequency)
        return std::nullopt;
    const Calculation calculation{*frequency, ComputeQuantities<Extended>(*frequency)};
    const LongueurTexts texts = FormatQuantities(calculation.quantities, front.DecimalSeparator());
    for (const Longueur longueur : kLongueurs)
        front.SetText(LabelOf(longueur), texts[longueur]);
    return calculation;
}

void Click(WindowFrontEnd& window, Role button)
{
    switch (button) {
    case Role::Calcul:
        Calcul(window);
        return;
    case Role::Print:
        window.Print();
        return;
    case Role::Picture:
    case Role::LowerWire:
    case Role::Spacing:
    case Role::LeftHalf:
    case Role::Unit:
    case Role::RightHalf:
    case Role::Frequency:
        break;
    }
    throw std::logic_error("the window's component " + std::string(kForm1[button].name)
                           + " has no click handler");
}

void ClickShowingErrors(WindowFrontEnd& window, Role button) noexcept
{
    RunShowingErrors(window, [&] { Click(window, button); });
}

} // namespace razu
