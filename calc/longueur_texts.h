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
    // Not a length: how many there are. It stays last, so that a length
    // added above it is counted, and every array of the texts grows with it.
    Count,
};

inline constexpr std::size_t kLongueurCount = static_cast<std::size_t>(Longueur::Count);

// Every Longueur, in that order.
inline constexpr auto kLongueurs = [] {
    std::array<Longueur, kLongueurCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<Longueur>(i);
    return all;
}();

// The four result texts, by what each measures.
struct LongueurTexts
{
    std::array<std::string, kLongueurCount> texts;

    // Checked: an enumerator put after Count by mistake throws here
    // rather than reaching past the texts.
    std::string& operator[](Longueur longueur) { return texts.at(static_cast<std::size_t>(longueur)); }
    const std::string& operator[](Longueur longueur) const
    {
        return texts.at(static_cast<std::size_t>(longueur));
    }

    friend bool operator==(const LongueurTexts&, const LongueurTexts&) = default;
};

} // namespace razu
