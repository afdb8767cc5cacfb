// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Decoding the diagram as the program stores it: a PNG picture of 8-bit
// indexed colour, not interlaced. Windows has no PNG reader of its own
// that a small program may count on, so the window decodes it with zlib's
// inflate, once, when it is built.

#include <cstdint>
#include <span>
#include <vector>

namespace razu {

struct RgbImage {
    int width = 0;
    int height = 0;
    // Top row first; each pixel 0x00RRGGBB.
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Throws std::runtime_error, saying why, for a file that is damaged (a bad
// signature, length or checksum, data that does not inflate to the rows) or
// of another kind (colour type, depth, interlacing).
RgbImage DecodeIndexedPng(std::span<const std::uint8_t> file);

} // namespace razu
