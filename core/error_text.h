// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The texts of the error box, the same on every platform: its caption, and
// its message with the full-stop rule, the typed text isolated where it could
// turn the message round, and a very long message shortened. UTF-16, as
// Qt, the Windows API and the browser hold text.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "text_properties.h"

namespace razu {

// The title the program is known by: its file's name without folder, cut
// before the first ".", every letter after the first in lower case.
std::u16string ApplicationTitleFor(std::u16string_view programFileName,
                                   const TextProperties& properties);

// The message of an error as the user reads it: the whole text of a
// conversion error (NUL and unpaired surrogates included), what() of any
// other, with the full-stop rule applied.
std::u16string ErrorText(const std::exception& error);

// The longest error text a message box shows whole. A box lays its whole
// text out before it appears, which for a megabyte pasted into the field
// takes many seconds, and no screen shows more than a few thousand
// characters anyway.
inline constexpr std::size_t kLongestShownError = 2001;

// The error text as the box shows it: whole up to kLongestShownError units;
// beyond, its first and last thousand (so the start of what was typed, and
// the end of the message with its closing quotes) around an ellipsis "…",
// cut between whole characters with their accents.
std::u16string ShownErrorText(std::u16string_view text, const TextProperties& properties);

// Whether a text holds characters that can change the order of the text
// around it: right-to-left letters, Arabic digits, direction controls.
bool SetsDirection(std::u16string_view text, const TextProperties& properties);

// What the error box shows: the error's text, with a typed text that
// SetsDirection() set apart between U+2068 and U+2069 (first-strong
// isolate, pop isolate) and the whole led by U+200E (left-to-right mark),
// so that the typed text reads as in the field inside a message that still
// reads left to right; then ShownErrorText().
std::u16string ErrorBoxText(const std::exception& error, const TextProperties& properties);

} // namespace razu
