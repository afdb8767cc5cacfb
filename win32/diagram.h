// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include "form_layout.h"
#include "windows_api.h"

namespace razu {

// The antenna diagram, decoded once from the program's resource "ANTENNA"
// into a bitmap of the screen's kind. Throws std::runtime_error when the
// resource is missing or damaged.
class Diagram {
public:
    Diagram();

    HBITMAP Bitmap() const { return m_bitmap.get(); }
    PixelSize Size() const { return m_size; }

    // Draws the picture unstretched with its top-left corner at (0, 0).
    void Paint(HDC dc) const;

private:
    BitmapHandle m_bitmap;
    PixelSize m_size;
};

} // namespace razu
