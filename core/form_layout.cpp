// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "form_layout.h"

#include <algorithm>

#include "mul_div.h"

namespace razu {

namespace {

// Fits the described window to a screen by measuring fonts and scaling rectangles. LayOutForm sets
// the window font from the resolution, takes the bounds and font heights as designed, and rescales
// them only when a line measures otherwise than designed. Scaled moves the edges and
// ScaledFontHeight resizes the fonts, both rounding through MulDiv. ContentSize works on whatever
// rectangles it is handed.
constexpr int kPointsPerInch = 72;

// A font height in pixels, taken to whole points, scaled, and back.
int ScaledFontHeight(int pixels, int screenPixelsPerInch, int numerator, int denominator)
{
    // Rounding to points first can change the result: 13 pixels at 96 per inch become 10 points,
    // which at 15/13 become 12 points, or 16 pixels, where scaling the pixels directly gives 15.
    const int points = MulDiv(pixels, kPointsPerInch, screenPixelsPerInch);
    return MulDiv(MulDiv(points, numerator, denominator), screenPixelsPerInch, kPointsPerInch);
}

} // namespace

Bounds Scaled(const Bounds& bounds, int numerator, int denominator)
{
    const int left = MulDiv(bounds.left, numerator, denominator);
    const int top = MulDiv(bounds.top, numerator, denominator);
    const int right = MulDiv(bounds.Right(), numerator, denominator);
    const int bottom = MulDiv(bounds.Bottom(), numerator, denominator);
    // The size is the distance between rounded edges, so components that share an edge still share
    // it. At 16/13, left 241 and width 24 give edges 297 and 326, so a width of 29, not 30.
    return {left, top, right - left, bottom - top};
}

FormLayout LayOutForm(const FormDescription& form, int screenPixelsPerInch, int designTextHeight,
                      const LineHeightOf& lineHeight)
{
    FormLayout layout;
    layout.windowFontHeight = form.fontHeight;
    if (screenPixelsPerInch != form.pixelsPerInch)
        layout.windowFontHeight = MulDiv(form.fontHeight, screenPixelsPerInch, form.pixelsPerInch);
    for (std::size_t i = 0; i < form.components.size(); ++i)
        layout.components[i] = {form.components[i].bounds, form.components[i].fontHeight};

    const int textHeight = lineHeight(layout.windowFontHeight, false);
    if (textHeight == designTextHeight)
        return layout;

    for (std::size_t i = 0; i < form.components.size(); ++i) {
        const ComponentDescription& description = form.components[i];
        ComponentLayout& component = layout.components[i];
        component.bounds = Scaled(description.bounds, textHeight, designTextHeight);
        // A height of 0 stays 0, so the component goes on taking the window's font.
        if (description.fontHeight != 0)
            component.fontHeight = ScaledFontHeight(description.fontHeight, screenPixelsPerInch,
                                                    textHeight, designTextHeight);
        switch (description.kind) {
        case ComponentKind::Picture:
            component.bounds.width = description.bounds.width;
            component.bounds.height = description.bounds.height;
            break;
        case ComponentKind::Edit:
            // Replaces the height scaled from the edges with one that follows the measured lines
            // of the new and the designed font.
            component.bounds.height =
                MulDiv(description.bounds.height,
                       lineHeight(component.fontHeight, description.bold),
                       lineHeight(description.fontHeight, description.bold));
            break;
        case ComponentKind::Label:
        case ComponentKind::Button:
            break;
        }
    }
    return layout;
}

PixelSize ContentSize(std::span<const Bounds> components)
{
    // Starting from zero, an empty list measures 0 by 0.
    PixelSize size;
    for (const Bounds& bounds : components) {
        size.width = std::max(size.width, bounds.Right());
        size.height = std::max(size.height, bounds.Bottom());
    }
    return size;
}

} // namespace razu
