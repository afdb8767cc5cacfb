// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "printed_size.h"

#include <stdexcept>

#include "mul_div.h"

namespace razu {

PixelSize PrintedSize(PixelSize pixels, int printerPixelsPerInchX, int printerPixelsPerInchY,
                      int windowPixelsPerInch)
{
    if (windowPixelsPerInch <= 0 || printerPixelsPerInchX <= 0 || printerPixelsPerInchY <= 0
        || pixels.width < 0 || pixels.height < 0)
        throw std::invalid_argument("PrintedSize: pixels per inch must be positive");
    // One multiply-then-divide per side; all values are positive here, so
    // a half rounds up.
    return {MulDiv(pixels.width, printerPixelsPerInchX, windowPixelsPerInch),
            MulDiv(pixels.height, printerPixelsPerInchY, windowPixelsPerInch)};
}

} // namespace razu
