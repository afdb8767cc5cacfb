// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string>
#include <string_view>

namespace razu {

// An error message as the user is shown it: a full stop is added when the
// message does not already end in punctuation, that is when its last
// character's code is above that of ".". The same on UTF-8 and UTF-16 text:
// every unit of a character encoded in several is above "." too, as is the
// character.
template <class Char>
std::basic_string<Char> WithFullStop(std::basic_string_view<Char> message)
{
    std::basic_string<Char> text(message);
    using Unit = std::make_unsigned_t<Char>;
    if (!text.empty() && static_cast<Unit>(text.back()) > static_cast<Unit>('.'))
        text += static_cast<Char>('.');
    return text;
}

inline std::string WithFullStop(std::string_view message)
{
    return WithFullStop<char>(message);
}

inline std::u16string WithFullStop(std::u16string_view message)
{
    return WithFullStop<char16_t>(message);
}

} // namespace razu
