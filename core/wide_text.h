// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Text between the windows (UTF-16, as QString and the Windows API hold it)
// and the calculation (bytes). The field takes any text, unpaired surrogates
// included, and its message must quote it as typed: so the bytes are UTF-8
// generalised to carry a surrogate that stands alone (WTF-8), and the way
// back gives the same UTF-16 units. Standard converters replace such a
// surrogate, which is why this is done here.

#include <string>
#include <string_view>

namespace razu {

std::string Wtf8FromUtf16(std::u16string_view text);

// Bytes that are not WTF-8 (a stray continuation byte, a truncated or
// overlong sequence) each become U+FFFD.
std::u16string Utf16FromWtf8(std::string_view bytes);

} // namespace razu
