// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// What the error texts need to know of Unicode, from each platform's own
// tables (Qt's on Linux, the Windows API's on Windows).

#include <cstddef>
#include <string>
#include <string_view>

namespace razu {

class TextProperties {
public:
    virtual ~TextProperties() = default;

    // Whether a character is a right-to-left letter or an Arabic digit: one
    // of the bidirectional classes R, AL and AN.
    virtual bool IsRightToLeft(char32_t c) const = 0;

    // Whether `position` (0 to text.size()) falls between two user-perceived
    // characters of `text`: not inside a surrogate pair, not before a
    // combining mark.
    virtual bool IsGraphemeBoundary(std::u16string_view text, std::size_t position) const = 0;

    // The text in lower case, as the platform lowers a file name.
    virtual std::u16string ToLower(std::u16string_view text) const = 0;
};

} // namespace razu
