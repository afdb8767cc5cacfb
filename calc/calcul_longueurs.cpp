// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "calcul_longueurs.h"

#include <cfloat>

#include "compute_quantities.h"
#include "format_length.h"

namespace razu {

#if LDBL_MANT_DIG == 64
// Callers of calcul_longueurs.h see only a declaration, so they link against this instantiation;
// with any other significand width the definition's static_assert would stop the build.
template Quantities ComputeQuantities<long double>(std::int32_t);
#endif

LongueurTexts FormatQuantities(const Quantities& q, char decimalSeparator)
{
    return LongueurTextsOf(q, [decimalSeparator](double metres) {
        return FormatLength(metres, decimalSeparator) + "m";
    });
}

} // namespace razu
