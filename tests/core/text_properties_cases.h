// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// What each platform's TextProperties must answer: one table, checked
// against Qt's tables on Linux and the Windows API's under Wine.

#include <string>
#include <vector>

#include "text_properties.h"
#include "wide_text.h"

namespace text_properties_cases {

// Puts the same questions to any TextProperties: where a character as the reader sees it may be
// split, which characters run right to left, and what a text's lower case is. The three tables
// hold the questions with their answers, and Disagreements asks them all and describes each wrong
// answer by its row's name. An empty result means that the platform agrees with the tables.
struct GraphemeCase {
    const char* name;
    std::u16string text;
    std::size_t position;
    bool boundary;
};

struct DirectionCase {
    const char* name;
    char32_t character;
    bool rightToLeft;
};

struct LowerCase {
    const char* name;
    std::u16string text;
    std::u16string lower;
};

// Positions count UTF-16 units, not characters. In "a" followed by U+1F4E1 the pair fills units 1
// and 2, so position 1 is before it and a boundary, while 2 falls between its halves.
inline const std::vector<GraphemeCase> kGraphemes{
    {"between two letters", u"ab", 1, true},
    {"before a combining accent", u"e\u0301", 1, false},
    {"between two combining accents", u"e\u0301\u0300", 2, false},
    {"after the accents", u"e\u0301\u0300z", 3, true},
    {"before a Hebrew vowel point", u"\u05e9\u05b8", 1, false},
    {"inside a surrogate pair", u"a\U0001F4E1", 2, false},
    {"before a surrogate pair", u"a\U0001F4E1", 1, true},
    {"after a surrogate pair", u"\U0001F4E1z", 2, true},
    {"at the start", u"ab", 0, true},
    {"at the end", u"ab", 2, true},
};

inline const std::vector<DirectionCase> kDirections{
    {"Latin letter", U'a', false},
    {"digit", U'7', false},
    {"accented letter", U'\u00e9', false},
    {"combining accent", U'\u0301', false},
    {"parenthesis", U'(', false},
    {"Hebrew letter", U'\u05d0', true},
    {"Arabic letter", U'\u0627', true},
    {"Arabic-Indic digit", U'\u0660', true},
};

inline const std::vector<LowerCase> kLowerCases{
    {"capitals", u"RAZU", u"razu"},
    {"mixed", u"RaZu2", u"razu2"},
    {"accented capitals", u"\u00c9T\u00c9", u"\u00e9t\u00e9"},
    {"already lower", u"razu", u"razu"},
};

// Every case the platform answers otherwise, described.
inline std::vector<std::string> Disagreements(const razu::TextProperties& properties)
{
    // Collects the failures instead of stopping at the first, so one run shows them all.
    std::vector<std::string> found;
    for (const GraphemeCase& row : kGraphemes)
        if (properties.IsGraphemeBoundary(row.text, row.position) != row.boundary)
            found.push_back(std::string("grapheme boundary ") + row.name);
    for (const DirectionCase& row : kDirections)
        if (properties.IsRightToLeft(row.character) != row.rightToLeft)
            found.push_back(std::string("direction of ") + row.name);
    // This description also gives the answer received, turned into bytes so that it can join a
    // std::string.
    for (const LowerCase& row : kLowerCases)
        if (properties.ToLower(row.text) != row.lower)
            found.push_back(std::string("lower case of ") + row.name + ": "
                            + razu::Wtf8FromUtf16(properties.ToLower(row.text)));
    return found;
}

} // namespace text_properties_cases
