// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <cstdint>
#include <cstdlib>

namespace razu {

// number × numerator / denominator, rounded to the nearest integer, halves
// away from zero, without overflow on the way: how the window scales its
// bounds and fonts, and how a print scales the window's image.
inline int MulDiv(int number, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t magnitude = (2 * std::llabs(product) + std::llabs(denominator))
                                   / (2 * std::llabs(std::int64_t{denominator}));
    const bool negative = (product < 0) != (denominator < 0);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace razu
