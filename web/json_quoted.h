// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string>
#include <string_view>

namespace razu {

// A text as a JSON string, in the text's own units (UTF-8 or UTF-16): the
// quotes, the backslashes and the control characters escaped, every other
// unit as it is. An unpaired surrogate stays one, which JSON.parse reads
// back as the same unit.
template <class Char>
std::basic_string<Char> JsonQuoted(std::basic_string_view<Char> text)
{
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::basic_string<Char> quoted(1, Char('"'));
    quoted.reserve(text.size() + 2);
    for (const Char unit : text) {
        if (unit == Char('"') || unit == Char('\\')) {
            quoted += Char('\\');
            quoted += unit;
        } else if (static_cast<unsigned>(unit) < 0x20) {
            const auto value = static_cast<unsigned>(unit);
            for (const char c : {'\\', 'u', '0', '0', kHexDigits[value >> 4], kHexDigits[value & 0xf]})
                quoted += Char(c);
        } else {
            quoted += unit;
        }
    }
    quoted += Char('"');
    return quoted;
}

} // namespace razu
