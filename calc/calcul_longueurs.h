// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert_integer.h"
#include "extended.h"
#include "longueur_texts.h"

namespace razu {

// The stored quantities of one calculation, in metres but f (MHz).
struct Quantities
{
    double f = 0; // frequency
    double d = 0; // whole upper wire
    double a = 0; // lower wire
    double h = 0; // spacing between the wires
    double s = 0; // each half of the upper wire

    friend bool operator==(const Quantities&, const Quantities&) = default;
};

// Every quotient, product and sum in Ext, each stored quantity rounded to
// double. Defined for PortableExtended (portable_extended.h), and for long
// double where it has a 64-bit significand (kHardwareExtended).
template <class Ext>
Quantities ComputeQuantities(std::int32_t frequencyKHz);

// The four texts of one calculation, each length written by `write`: the
// half of the upper wire for both halves.
template <class Write>
LongueurTexts LongueurTextsOf(const Quantities& quantities, Write write)
{
    LongueurTexts texts;
    texts[Longueur::LowerWire] = write(quantities.a);
    texts[Longueur::Spacing] = write(quantities.h);
    texts[Longueur::LeftHalf] = write(quantities.s);
    texts[Longueur::RightHalf] = texts[Longueur::LeftHalf];
    return texts;
}

// In metres, with two decimals and the decimal separator given.
LongueurTexts FormatQuantities(const Quantities& quantities, char decimalSeparator);

// The reading of a frequency text in kHz: the window's is ConvertInteger.
using FrequencyReader = std::int32_t (*)(std::string_view text);

// The frequency a text gives, in kHz: none for an empty text or zero, which
// calculate nothing; the reader's EConvertError when the text is not a
// frequency.
inline std::optional<std::int32_t> FrequencyKHz(std::string_view frequencyText,
                                                FrequencyReader read = ConvertInteger)
{
    if (frequencyText.empty())
        return std::nullopt;
    const std::int32_t frequency = read(frequencyText);
    if (frequency == 0)
        return std::nullopt;
    return frequency;
}

// The quantities for a frequency text, as FrequencyKHz reads it.
template <class Ext>
std::optional<Quantities> CalculQuantitiesWith(std::string_view frequencyText,
                                               FrequencyReader read = ConvertInteger)
{
    const auto frequency = FrequencyKHz(frequencyText, read);
    if (!frequency)
        return std::nullopt;
    return ComputeQuantities<Ext>(*frequency);
}

inline std::optional<Quantities> CalculQuantities(std::string_view frequencyText,
                                                  FrequencyReader read = ConvertInteger)
{
    return CalculQuantitiesWith<Extended>(frequencyText, read);
}

// The lengths for a frequency text in kHz, as the window shows them. No
// texts for an empty text or zero; EConvertError when the text is not an
// integer.
template <class Ext>
std::optional<LongueurTexts> CalculLongueursWith(std::string_view frequencyText,
                                                 char decimalSeparator)
{
    const auto quantities = CalculQuantitiesWith<Ext>(frequencyText);
    if (!quantities)
        return std::nullopt;
    return FormatQuantities(*quantities, decimalSeparator);
}

inline std::optional<LongueurTexts> CalculLongueurs(std::string_view frequencyText,
                                                    char decimalSeparator)
{
    return CalculLongueursWith<Extended>(frequencyText, decimalSeparator);
}

} // namespace razu
