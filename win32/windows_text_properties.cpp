// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "windows_text_properties.h"

#include "windows_api.h"

namespace razu {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xd800 && unit <= 0xdbff; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xdc00 && unit <= 0xdfff; }

WORD TypeOf(DWORD kind, char16_t unit)
{
    const wchar_t c = unit;
    WORD type = 0;
    return GetStringTypeW(kind, &c, 1, &type) ? type : 0;
}

} // namespace

bool WindowsTextProperties::IsRightToLeft(char32_t c) const
{
    // The character-type tables cover the BMP only; beyond it, the two
    // ranges Unicode reserves for right-to-left scripts (Phoenician,
    // Kharoshthi, ..., Adlam, the Arabic mathematical letters).
    if (c > 0xffff)
        return (c >= 0x10800 && c <= 0x10fff) || (c >= 0x1e800 && c <= 0x1efff);
    // The second character type is one bidirectional class, not flags.
    const WORD type = TypeOf(CT_CTYPE2, static_cast<char16_t>(c));
    return type == C2_RIGHTTOLEFT || type == C2_ARABICNUMBER;
}

bool WindowsTextProperties::IsGraphemeBoundary(std::u16string_view text, std::size_t position) const
{
    if (position == 0 || position >= text.size())
        return true;
    const char16_t next = text[position];
    if (IsLowSurrogate(next) && IsHighSurrogate(text[position - 1]))
        return false;
    // A mark joins the character before it.
    return (TypeOf(CT_CTYPE3, next) & (C3_NONSPACING | C3_VOWELMARK)) == 0;
}

std::u16string WindowsTextProperties::ToLower(std::u16string_view text) const
{
    if (text.empty())
        return {};
    std::wstring lower(text.begin(), text.end());
    const int length = static_cast<int>(lower.size());
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, lower.data(), length, lower.data(), length,
                      nullptr, nullptr, 0)
        == 0)
        return std::u16string(text);
    return Utf16(lower);
}

} // namespace razu
