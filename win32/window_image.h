// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <cstdint>
#include <span>

#include "form_layout.h"
#include "windows_api.h"

namespace razu {

class TForm1;

// The window's client area as it looks now, drawn by the window and its
// controls (not copied from the screen, so parts hidden by other windows or
// lying off the screen come out whole) into a 32-bit device-independent
// bitmap filled first with the window's colour. No frame, no title bar.
class WindowImage {
public:
    explicit WindowImage(const TForm1& form);

    PixelSize Size() const { return m_size; }
    const BITMAPINFO& Info() const { return m_info; }
    const void* Bits() const { return m_bits; }
    // Top row first; each pixel 0x00RRGGBB.
    std::uint32_t At(int x, int y) const;

private:
    PixelSize m_size;
    BITMAPINFO m_info{};
    void* m_bits = nullptr;
    BitmapHandle m_bitmap;
};

} // namespace razu
