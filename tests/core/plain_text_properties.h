// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// A stand-in for a platform's Unicode tables, enough for the rules that use
// them: Hebrew and Arabic are right-to-left, the combining diacritical marks
// and the Hebrew points join the letter before them, the Latin-1 letters
// have a lower case.

#include "text_properties.h"

class PlainTextProperties final : public razu::TextProperties {
public:
    bool IsRightToLeft(char32_t c) const override { return c >= 0x0590 && c <= 0x06ff; }

    bool IsGraphemeBoundary(std::u16string_view text, std::size_t position) const override
    {
        if (position == 0 || position >= text.size())
            return true;
        const char16_t next = text[position];
        const bool joins = (next >= 0x0300 && next <= 0x036f) || (next >= 0x0591 && next <= 0x05c7);
        const bool splitsPair = next >= 0xdc00 && next <= 0xdfff && text[position - 1] >= 0xd800
                                && text[position - 1] <= 0xdbff;
        return !joins && !splitsPair;
    }

    std::u16string ToLower(std::u16string_view text) const override
    {
        std::u16string lower(text);
        for (char16_t& c : lower)
            if ((c >= u'A' && c <= u'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7))
                c = static_cast<char16_t>(c + 0x20);
        return lower;
    }
};
