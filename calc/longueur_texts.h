// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace razu {

// What each result text measures, in the order of the window's labels: the
// order razu-calc writes them in, and the one place that order is written.
enum class Longueur : std::size_t {
    LowerWire, // the lower wire
    Spacing,   // the spacing between the wires
    LeftHalf,  // the left half of the upper wire
    RightHalf, // the right half of the upper wire
};

// Every Longueur, in that order.
inline constexpr auto kLongueurs = [] {
    std::array<Longueur, static_cast<std::size_t>(Longueur::RightHalf) + 1> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<Longueur>(i);
    return all;
}();

// The four result texts, by what each measures.
struct LongueurTexts
{
    std::array<std::string, kLongueurs.size()> texts;

    std::string& operator[](Longueur longueur) { return texts[static_cast<std::size_t>(longueur)]; }
    const std::string& operator[](Longueur longueur) const
    {
        return texts[static_cast<std::size_t>(longueur)];
    }

    friend bool operator==(const LongueurTexts&, const LongueurTexts&) = default;
};

} // namespace razu
