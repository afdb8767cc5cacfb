// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The calculation in the software type, in a file of its own: a program
// that computes in `long double` does not link it, nor Boost with it.

#include "compute_quantities.h"
#include "portable_extended.h"

namespace razu {

template Quantities ComputeQuantities<PortableExtended>(std::int32_t);

} // namespace razu
