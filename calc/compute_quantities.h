// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The definition of ComputeQuantities, for the files that instantiate it: one
// for each arithmetic type, so that a program links only the types it uses.

#include <cstdint>
#include <limits>

#include "calcul_longueurs.h"
#include "extended.h"

namespace razu {

template <class Ext>
Quantities ComputeQuantities(std::int32_t frequencyKHz)
{
    static_assert(std::numeric_limits<Ext>::digits == 64);
    // The extended values nearest to 0.95, 0.05 and 0.15.
    static const Ext upperWireFactor = ExtendedFromBits<Ext>(0xf333333333333333u, -64);
    static const Ext lowerWireExtra = ExtendedFromBits<Ext>(0xcccccccccccccccdu, -68);
    static const Ext spacingFactor = ExtendedFromBits<Ext>(0x999999999999999au, -66);
    const auto stored = [](const Ext& value) { return StoredDouble(value); };
    const auto load = [](double value) { return ExtendedFromDouble<Ext>(value); };

    Quantities q;
    q.f = stored(Ext(frequencyKHz) / Ext(1000));
    q.d = stored(Ext(300) / load(q.f) / Ext(2) * upperWireFactor);
    q.a = stored(lowerWireExtra + load(q.d));
    // The wavelength is formed again from the stored frequency.
    q.h = stored(Ext(300) / load(q.f) * spacingFactor);
    q.s = stored(load(q.d) / Ext(2));
    return q;
}

} // namespace razu
