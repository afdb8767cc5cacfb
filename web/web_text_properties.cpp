// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "web_text_properties.h"

#include <emscripten.h>

namespace {

// JavaScript's regular expressions know each character's script but not its
// bidirectional class: the scripts written from right to left stand for the
// classes R and AL, and the Arabic script holds the Arabic digits (AN).
EM_JS(int, RazuIsRightToLeft, (int c), {
    if (!Module.razuRightToLeft) {
        const scripts = ['Hebrew', 'Arabic', 'Syriac', 'Thaana', 'Nko', 'Samaritan', 'Mandaic', 'Adlam',
                         'Hanifi_Rohingya', 'Imperial_Aramaic', 'Phoenician', 'Kharoshthi',
                         'Old_South_Arabian', 'Old_North_Arabian', 'Avestan', 'Inscriptional_Parthian',
                         'Inscriptional_Pahlavi', 'Psalter_Pahlavi', 'Old_Turkic', 'Old_Hungarian',
                         'Cypriot', 'Lydian', 'Nabataean', 'Palmyrene', 'Hatran', 'Manichaean',
                         'Mende_Kikakui', 'Sogdian', 'Old_Sogdian', 'Elymaic', 'Meroitic_Cursive',
                         'Meroitic_Hieroglyphs'];
        // A backslash written out would not survive this code's way from
        // C++ into JavaScript.
        const backslash = String.fromCharCode(92);
        Module.razuRightToLeft = new RegExp(
            '[' + scripts.map(script => backslash + 'p{Script=' + script + '}').join('') + ']', 'u');
    }
    return Module.razuRightToLeft.test(String.fromCodePoint(c)) ? 1 : 0;
});

// Whether `position` of the `length` UTF-16 units at `units` starts a
// grapheme cluster (or ends the text).
EM_JS(int, RazuIsGraphemeBoundary, (const char16_t* units, int length, int position), {
    if (position <= 0 || position >= length)
        return 1;
    const text = String.fromCharCode.apply(null, HEAPU16.subarray(units >> 1, (units >> 1) + length));
    if (!Module.razuGraphemes)
        Module.razuGraphemes = new Intl.Segmenter(undefined, {granularity: 'grapheme'});
    for (const segment of Module.razuGraphemes.segment(text)) {
        if (segment.index === position)
            return 1;
        if (segment.index > position)
            return 0;
    }
    return 0;
});

// The text lowered into the same units (a lower case of another length
// leaves the text as it is), as the program's name is.
EM_JS(void, RazuToLower, (char16_t* units, int length), {
    const text = String.fromCharCode.apply(null, HEAPU16.subarray(units >> 1, (units >> 1) + length));
    const lower = text.toLowerCase();
    if (lower.length !== length)
        return;
    for (let i = 0; i < length; ++i)
        HEAPU16[(units >> 1) + i] = lower.charCodeAt(i);
});

} // namespace

namespace razu {

bool WebTextProperties::IsRightToLeft(char32_t c) const
{
    return RazuIsRightToLeft(static_cast<int>(c)) != 0;
}

bool WebTextProperties::IsGraphemeBoundary(std::u16string_view text, std::size_t position) const
{
    // The error texts ask about short excerpts only.
    return RazuIsGraphemeBoundary(text.data(), static_cast<int>(text.size()),
                                  static_cast<int>(position)) != 0;
}

std::u16string WebTextProperties::ToLower(std::u16string_view text) const
{
    std::u16string lower(text);
    RazuToLower(lower.data(), static_cast<int>(lower.size()));
    return lower;
}

} // namespace razu
