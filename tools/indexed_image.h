// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace razu::diagram {

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 256>;

// One palette index per pixel, rows top to bottom.
class IndexedImage
{
public:
    IndexedImage(int width, int height, std::uint8_t background)
        : m_width(width), m_height(height),
          m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background)
    {
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    std::uint8_t At(int x, int y) const { return m_pixels[Offset(x, y)]; }
    void Set(int x, int y, std::uint8_t index) { m_pixels[Offset(x, y)] = index; }

    // Both ends included, like the coordinates of the drawing.
    void FillRect(int left, int top, int right, int bottom, std::uint8_t index)
    {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                Set(x, y, index);
            }
        }
    }

    const std::uint8_t* Row(int y) const { return m_pixels.data() + Offset(0, y); }

private:
    std::size_t Offset(int x, int y) const
    {
        // A stray coordinate would silently land on the neighbouring row.
        if (!Contains(x, y)) {
            throw std::out_of_range("pixel outside the picture");
        }
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)
               + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace razu::diagram
