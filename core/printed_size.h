// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include "form_layout.h"

namespace razu {

// The size in printer dots of a picture of `pixels` shown at
// `windowPixelsPerInch`: each side multiplied by the printer's pixels per
// inch on its axis and divided by the window's, rounded to the nearest
// integer with an exact half going up. Throws std::invalid_argument for a
// resolution that is not positive or a negative size.
PixelSize PrintedSize(PixelSize pixels, int printerPixelsPerInchX, int printerPixelsPerInchY,
                      int windowPixelsPerInch);

} // namespace razu
