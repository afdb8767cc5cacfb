// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Where the window's components stand on a screen of a given resolution,
// and with which font heights: the description adapted as the window is
// built. The platform only measures its fonts.

#include <functional>
#include <span>

#include "form_description.h"

namespace razu {

// The height of a line of text in the platform's font of the window's
// family with that character height, bold or not.
using LineHeightOf = std::function<int(int fontHeight, bool bold)>;

struct ComponentLayout {
    Bounds bounds;
    // Character height in pixels; 0 where the component takes the window's.
    int fontHeight = 0;
    friend bool operator==(const ComponentLayout&, const ComponentLayout&) = default;
};

struct FormLayout {
    int windowFontHeight = 0;
    ByRole<ComponentLayout> components;

    const ComponentLayout& operator[](Role role) const { return components[role]; }
};

// The window's font follows the screen's resolution. Then, only when a line
// in that font measures otherwise than `designTextHeight` (the platform's
// measure of a line in the window's font as designed), every component's
// edges scale by the ratio of the two heights and each font of a
// component's own is resized in whole points by the same ratio; the picture
// keeps its pixel size and the edit field's height follows its font.
FormLayout LayOutForm(const FormDescription& form, int screenPixelsPerInch, int designTextHeight,
                      const LineHeightOf& lineHeight);

// Each edge multiplied by numerator / denominator, rounded to the nearest
// pixel.
Bounds Scaled(const Bounds& bounds, int numerator, int denominator);

// What a window fitted to its components measures: from its own corner to
// the furthest right and bottom edges.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};
PixelSize ContentSize(std::span<const Bounds> components);

} // namespace razu
