// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include "indexed_image.h"

#include <cstdint>
#include <vector>

namespace razu::diagram {

// The PNG form the program stores its picture in: 8-bit indexed colour, not
// interlaced, chunks IHDR, pHYs, gAMA, PLTE, one IDAT, IEND, and no tRNS.
// Every row is stored unfiltered; the deflate settings are fixed, so the same
// image always gives the same bytes with a given zlib.
struct PngSettings
{
    std::uint32_t pixelsPerMetre = 2835; // 72 pixels per inch
    std::uint32_t gamma = 45454;         // 1/2.2 in units of 1/100000
};

std::vector<std::uint8_t> EncodeIndexedPng(const IndexedImage& image, const Palette& palette,
                                           const PngSettings& settings = {});

} // namespace razu::diagram
