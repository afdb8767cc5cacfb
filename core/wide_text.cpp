// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "wide_text.h"

namespace razu {

namespace {

constexpr char16_t kReplacement = 0xfffd;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xd800 && unit <= 0xdbff; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xdc00 && unit <= 0xdfff; }

// Writes one to four bytes by the size of `c` and lets a surrogate through: 0xd800 on its own
// takes the three-byte branch and becomes ED A0 80. That is how an unpaired one survives the round
// trip.
void AppendUtf8(std::string& out, char32_t c)
{
    const auto byte = [&](char32_t value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xc0 | (c >> 6));
        byte(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        byte(0xe0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3f));
        byte(0x80 | (c & 0x3f));
    } else {
        byte(0xf0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3f));
        byte(0x80 | ((c >> 6) & 0x3f));
        byte(0x80 | (c & 0x3f));
    }
}

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // 0x1f600 less 0x10000 is 0xf600: its upper bits, 0x3d, make 0xd83d and its low ten,
        // 0x200, make 0xde00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xd800 + (c >> 10));
        out += static_cast<char16_t>(0xdc00 + (c & 0x3ff));
    }
}

} // namespace

std::string Wtf8FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bound is tested before the next unit is read. A surrogate without its partner keeps
        // its own value in `c`.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xd800) << 10) + (text[i + 1] - 0xdc00);
            ++i;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf16FromWtf8(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t c = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1, c = lead;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2, c = lead & 0x1f, smallest = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3, c = lead & 0x0f, smallest = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4, c = lead & 0x07, smallest = 0x10000;
        }
        // A lead of 0x80 to 0xc1, or above 0xf4, leaves `length` at 0 and fails here. The test
        // against the end must come before the loop, which reads up to `bytes[i + length - 1]`.
        bool valid = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xc0) == 0x80;
            c = (c << 6) | (next & 0x3f);
        }
        // `smallest` refuses overlong forms: E0 80 80 decodes to 0, below 0x800. The upper limit
        // refuses F4 90 80 80, which would be 0x110000.
        if (!valid || c < smallest || c > 0x10ffff) {
            out += kReplacement;
            // Only one byte is skipped, so the next is tried as a lead: E2 82 41 gives U+FFFD
            // twice, then "A".
            ++i;
            continue;
        }
        // Two surrogates encoded one after the other come back as a pair;
        // Wtf8FromUtf16 never writes a pair so.
        AppendUtf16(out, c);
        i += length;
    }
    return out;
}

} // namespace razu
