// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "calcul_answer.h"

#include "form_description.h"
#include "form_json.h"
#include "json_quoted.h"
#include "wide_text.h"

namespace razu {

namespace {

std::u16string Quoted(std::u16string_view text)
{
    return JsonQuoted(text);
}

} // namespace

std::u16string ResultsAnswer(const LongueurTexts& texts)
{
    std::u16string answer = u"{\"results\":{";
    for (const Longueur longueur : kLongueurs) {
        if (longueur != kLongueurs.front())
            answer += u',';
        answer += Quoted(Utf16FromWtf8(RoleName(LabelOf(longueur)))) + u':'
                  + Quoted(Utf16FromWtf8(texts[longueur]));
    }
    return answer + u"}}";
}

std::u16string ErrorAnswer(std::u16string_view errorBoxText)
{
    return u"{\"error\":" + Quoted(errorBoxText) + u"}";
}

} // namespace razu
