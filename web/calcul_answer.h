// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The module's answer to "Calcul", a JSON object in UTF-16 that says what
// each text is, so that the page needs to know neither the components nor
// the order of the results:
//
//   {}                                      nothing changes
//   {"results":{"lowerWire":"20.12m",...},  the four lengths, each keyed by
//    "feet":{"lowerWire":"66' 0 1/8\"",...}, the role of the label that
//    "frequency":"7100"}                    shows it (form_json.h), in the
//                                           window's metres and in feet and
//                                           inches, and the frequency they
//                                           are for, as a link writes it
//   {"error":"..."}                         the error box's text

#include <string>
#include <string_view>

#include "longueur_texts.h"

namespace razu {

inline constexpr std::u16string_view kNoChangeAnswer = u"{}";

std::u16string ResultsAnswer(const LongueurTexts& metres, const LongueurTexts& feet,
                             std::string_view frequency);

std::u16string ErrorAnswer(std::u16string_view errorBoxText);

} // namespace razu
