// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace razu {

// Raised when a text is not a valid 32-bit integer. The message quotes the
// whole text as typed, between doubled apostrophes.
class EConvertError : public std::exception
{
public:
    explicit EConvertError(std::string_view text);
    // For a reader with other rules: the text quoted the same way, then what
    // is wrong with it (" n'est pas ...").
    EConvertError(std::string_view text, std::string_view fault);

    // The whole message; what() ends at a NUL the text may hold.
    const std::string& Message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }
    // The text the message quotes, as it was given.
    const std::string& Text() const noexcept { return m_text; }

private:
    std::string m_text;
    std::string m_message;
};

// Reads a signed 32-bit integer: leading spaces, one sign, then decimal
// digits or hexadecimal ones after "$", "x", "X" or "0x", up to the end of
// the text. Raises EConvertError for anything else or for an overflow.
std::int32_t ConvertInteger(std::string_view text);

} // namespace razu
