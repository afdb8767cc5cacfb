// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string>

#include "calcul_longueurs.h"

namespace razu {

// Writes a length in metres as feet and inches to the nearest eighth of an
// inch, the international foot being 0.3048 m exactly: `66' 0 1/8"`,
// `20' 9 1/2"`, `5' 3"`. The double's exact value is rounded once, an exact
// half away from zero; the inches stay below 12, the fraction is reduced and
// left out when it is zero, a negative length keeps its sign in front and
// one that rounds to zero has none (`0' 0"`). "NAN", "INF" and "-INF" as
// FormatLength writes them.
std::string FormatFeetInches(double metres);

// The lengths of one calculation in feet and inches, in the order of the
// window's labels.
LongueurTexts FormatQuantitiesInFeet(const Quantities& quantities);

} // namespace razu
