// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The page's module: what the web page asks of the core, as plain C
// functions over the module's memory. The field's text comes in as UTF-16
// units (unpaired surrogates included, as a browser's field may hold them);
// the answer to "Calcul" goes out as JSON in UTF-16 units, which keeps them,
// and the description as JSON in UTF-8.

#include <cstddef>
#include <malloc.h>
#include <string>

#include "calcul_answer.h"
#include "calcul_longueurs.h"
#include "call_showing_errors.h"
#include "error_text.h"
#include "form_description.h"
#include "form_json.h"
#include "regional_settings.h"
#include "web_text_properties.h"
#include "wide_text.h"

namespace {

const razu::WebTextProperties kProperties;

// The last answer, kept until the next call.
std::u16string g_answer;
std::string g_formJson;

} // namespace

extern "C" {

// "Calcul" with the field's text, at the locale's decimal separator as it
// is now. The answer (razu_answer) is calcul_answer.h's JSON: nothing, the
// four lengths by role, or the error box's text, which the page shows in
// its box as the windows show theirs.
std::size_t razu_calcul(const char16_t* units, std::size_t length)
{
    g_answer = razu::kNoChangeAnswer;
    razu::CallShowingErrors(
        [&] {
            const std::string text = razu::Wtf8FromUtf16(std::u16string_view(units, length));
            if (const auto texts = razu::CalculLongueurs(text, razu::RegionalDecimalSeparator()))
                g_answer = razu::ResultsAnswer(*texts);
        },
        [](const std::exception& error) {
            g_answer = razu::ErrorAnswer(razu::ErrorBoxText(error, kProperties));
        });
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
