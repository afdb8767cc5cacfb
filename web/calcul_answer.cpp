// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "calcul_answer.h"

#include "form_description.h"
#include "form_json.h"
#include "json_quoted.h"
#include "wide_text.h"

namespace razu {

namespace {

// Builds the answer's JSON as UTF-16 by joining literal keys and punctuation with the variable
// texts, each of which goes through Quoted for its quotes and escapes. ObjectByRole writes the
// metres and the feet alike, so both objects hold the same keys in the same order.
std::u16string Quoted(std::u16string_view text)
{
    return JsonQuoted(text);
}

std::u16string Quoted(std::string_view text)
{
    return Quoted(Utf16FromWtf8(text));
}

// {"lowerWire":"...",...}, in the order of the results.
std::u16string ObjectByRole(const LongueurTexts& texts)
{
    std::u16string object = u"{";
    for (const Longueur longueur : kLongueurs) {
        // Compares values, not positions, so the commas rely on kLongueurs holding its first value
        // only once.
        if (longueur != kLongueurs.front())
            object += u',';
        object += Quoted(RoleName(LabelOf(longueur))) + u':' + Quoted(texts[longueur]);
    }
    return object + u"}";
}

} // namespace

std::u16string ResultsAnswer(const LongueurTexts& metres, const LongueurTexts& feet,
                             std::string_view frequency)
{
    return u"{\"results\":" + ObjectByRole(metres) + u",\"feet\":" + ObjectByRole(feet) +
           u",\"frequency\":" + Quoted(frequency) + u"}";
}

std::u16string ErrorAnswer(std::u16string_view errorBoxText)
{
    return u"{\"error\":" + Quoted(errorBoxText) + u"}";
}

} // namespace razu
