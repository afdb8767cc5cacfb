// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The module's answer to "Calcul", a JSON object in UTF-16 that says what
// each text is, so that the page needs to know neither the components nor
// the order of the results:
//
//   {}                                      nothing changes
//   {"results":{"lowerWire":"20.12m",...}}  the four lengths, each keyed by
//                                           the role of the label that
//                                           shows it (form_json.h)
//   {"error":"..."}                         the error box's text

#include <string>
#include <string_view>

#include "longueur_texts.h"

namespace razu {

inline constexpr std::u16string_view kNoChangeAnswer = u"{}";

std::u16string ResultsAnswer(const LongueurTexts& texts);

std::u16string ErrorAnswer(std::u16string_view errorBoxText);

} // namespace razu
