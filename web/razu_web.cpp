// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The page's module: what the web page asks of the core, as plain C
// functions over the module's memory. The field's text comes in as UTF-16
// units (unpaired surrogates included, as a browser's field may hold them);
// the answer to "Calcul" goes out as JSON in UTF-16 units, which keeps them,
// and the description as JSON in UTF-8.

#include <cstddef>
#include <cstdint>
#include <malloc.h>
#include <string>

#include "calcul_answer.h"
#include "calcul_longueurs.h"
#include "call_showing_errors.h"
#include "error_text.h"
#include "form_description.h"
#include "form_json.h"
#include "format_feet_inches.h"
#include "frequency_link.h"
#include "regional_settings.h"
#include "web_text_properties.h"
#include "wide_text.h"

namespace {

const razu::WebTextProperties kProperties;

// The last answer, kept until the next call.
std::u16string g_answer;
std::string g_formJson;

std::string TextOf(const char16_t* units, std::size_t length)
{
    return razu::Wtf8FromUtf16(std::u16string_view(units, length));
}

// The lengths of a frequency, in metres at the locale's decimal separator
// as it is now, and in feet and inches.
std::u16string LengthsAnswer(std::int32_t frequencyKHz)
{
    const razu::Quantities quantities = razu::ComputeQuantities<razu::Extended>(frequencyKHz);
    return razu::ResultsAnswer(razu::FormatQuantities(quantities, razu::RegionalDecimalSeparator()),
                               razu::FormatQuantitiesInFeet(quantities),
                               razu::FrequencyLinkText(frequencyKHz));
}

} // namespace

extern "C" {

// "Calcul" with the field's text. The answer (razu_answer) is
// calcul_answer.h's JSON: nothing, the lengths by role, or the error box's
// text, which the page shows in its box as the windows show theirs.
std::size_t razu_calcul(const char16_t* units, std::size_t length)
{
    g_answer = razu::kNoChangeAnswer;
    razu::CallShowingErrors(
        [&] {
            if (const auto frequency = razu::FrequencyKHz(TextOf(units, length)))
                g_answer = LengthsAnswer(*frequency);
        },
        [](const std::exception& error) {
            g_answer = razu::ErrorAnswer(razu::ErrorBoxText(error, kProperties));
        });
    return g_answer.size();
}

// "Calcul" for the text after the "#" of the page's address: the lengths
// when it names a frequency (frequency_link.h), otherwise nothing, and never
// an error box: a link to the page with anything else opens it as usual.
std::size_t razu_calcul_link(const char16_t* units, std::size_t length)
{
    g_answer = razu::kNoChangeAnswer;
    if (const auto frequency = razu::LinkedFrequency(TextOf(units, length)))
        g_answer = LengthsAnswer(*frequency);
    return g_answer.size();
}

const char16_t* razu_answer() { return g_answer.data(); }

const char* razu_form_json()
{
    if (g_formJson.empty())
        g_formJson = razu::FormJson(razu::kForm1, razu::ApplicationTitleFor(u"razu", kProperties));
    return g_formJson.c_str();
}

// The bytes the module's allocator holds for the program now: a long
// session must not make it grow once warm.
std::size_t razu_heap_in_use()
{
    return static_cast<std::size_t>(mallinfo().uordblks);
}

} // extern "C"
