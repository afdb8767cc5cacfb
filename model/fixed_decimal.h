// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string>

namespace razu::model {

// Writes a finite value with a fixed number of decimals (0 to 9) and a full
// stop before them, rounded from the double's exact value, an exact half
// away from zero; a result that rounds to zero has no sign. Integer
// arithmetic only, so that every platform writes the same bytes whatever
// its C library and locale. Raises std::invalid_argument for NaN or an
// infinity, which no figure of the model may be.
std::string FixedDecimal(double value, int decimals);

} // namespace razu::model
