#pragma once

#include <string>

#include "form_description.h"
#include "windows_api.h"

namespace razu {

// A label drawn on its window's own surface: always exactly as large as its
// caption in its own font (one blank wide when empty), keeping its left and
// top edges. Where visual themes are not in effect its colour fills it
// before its text; decided once, when it is made.
class TLabel {
public:
    TLabel(HWND owner, const Bounds& bounds, FontHandle font, COLORREF colour, bool transparent);

    const std::u16string& Caption() const { return m_caption; }
    void SetCaption(std::u16string caption);

    const Bounds& BoundsRect() const { return m_bounds; }
    // A text's width and height in the label's font; a blank's for none.
    SIZE TextSize(std::u16string_view text) const;
    bool Transparent() const { return m_transparent; }

    void Paint(HDC dc) const;

private:
    void AdjustBounds();
    void Invalidate() const;

    HWND m_owner;
    Bounds m_bounds;
    FontHandle m_font;
    COLORREF m_colour;
    bool m_transparent;
    std::u16string m_caption;
};

} // namespace razu
