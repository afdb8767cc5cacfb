// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The page's module: what the web page asks of the core, as plain C
// functions over the module's memory. The field's text comes in as UTF-16
// units (unpaired surrogates included, as a browser's field may hold them);
// the answer to "Calcul" goes out as JSON in UTF-16 units, which keeps them,
// and the description as JSON in UTF-8.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <malloc.h>
#include <string>
#include <string_view>
#include <utility>

#include "calcul_answer.h"
#include "calcul_longueurs.h"
#include "error_text.h"
#include "form_description.h"
#include "form_json.h"
#include "format_feet_inches.h"
#include "frequency_link.h"
#include "front_end.h"
#include "handlers.h"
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

// The page as the Calcul handler sees it: the field's text as the page
// sent it, the results kept by role for the answer, and the error box's
// text as the answer.
class Page final : public razu::FrontEnd {
public:
    explicit Page(std::string field) : m_field(std::move(field)) {}

    std::string Text(razu::Role role) const override
    {
        return role == razu::Role::Frequency ? m_field : std::string(razu::kForm1[role].text);
    }
    void SetText(razu::Role role, std::string_view text) override { m_shown[role] = text; }
    char DecimalSeparator() const override { return razu::RegionalDecimalSeparator(); }
    void ShowError(const std::exception& error) override
    {
        g_answer = razu::ErrorAnswer(razu::ErrorBoxText(error, kProperties));
    }

    // What the handler wrote into the results' labels, by what each measures.
    razu::LongueurTexts Results() const
    {
        razu::LongueurTexts texts;
        for (const razu::Longueur longueur : razu::kLongueurs)
            texts[longueur] = m_shown[razu::LabelOf(longueur)];
        return texts;
    }

private:
    std::string m_field;
    razu::ByRole<std::string> m_shown;
};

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
    Page page(TextOf(units, length));
    razu::RunShowingErrors(page, [&] {
        if (const auto calculation = razu::Calcul(page))
            g_answer = razu::ResultsAnswer(page.Results(),
                                           razu::FormatQuantitiesInFeet(calculation->quantities),
                                           razu::FrequencyLinkText(calculation->frequencyKHz));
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
