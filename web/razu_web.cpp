// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The page's module: what the web page asks of the core, as plain C
// functions over the module's memory. The field's text comes in as UTF-16
// units (unpaired surrogates included, as a browser's field may hold them),
// and every answer goes out the same way or as UTF-8 JSON.

#include <cstddef>
#include <malloc.h>
#include <string>

#include "calcul_longueurs.h"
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
// is now. The answer (razu_answer) is "N" when nothing changes, "R" and the
// four texts in label order separated by tabs, or "E" and the error box's
// text.
std::size_t razu_calcul(const char16_t* units, std::size_t length)
{
    try {
        const std::string text = razu::Wtf8FromUtf16(std::u16string_view(units, length));
        const auto texts = razu::CalculLongueurs(text, razu::RegionalDecimalSeparator());
        if (!texts) {
            g_answer = u"N";
        } else {
            g_answer = u"R" + razu::Utf16FromWtf8(texts->labelLongueurA + '\t' + texts->labelLongueurH + '\t' +
                                                   texts->labelLongueursBE + '\t' + texts->labelLongueurBE);
        }
    } catch (const std::exception& error) {
        g_answer = u"E" + razu::ErrorBoxText(error, kProperties);
    }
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
