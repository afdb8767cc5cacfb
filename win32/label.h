// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string>

#include "form_description.h"
#include "windows_api.h"

namespace razu {

// A label: a STATIC child window of the form, so that the system's
// accessibility layer finds it and names it by its text, and announces a
// change of it. Always exactly as large as its caption in its own font (one
// blank wide when empty), keeping its left and top edges. Where visual
// themes are not in effect its colour fills it behind its text, elsewhere
// the form's backdrop shows through; decided once, when it is made.
class TLabel {
public:
    TLabel(HWND owner, const Bounds& bounds, FontHandle font, COLORREF colour, bool transparent);
    TLabel(const TLabel&) = delete;
    TLabel& operator=(const TLabel&) = delete;

    HWND Handle() const { return m_window; }
    const std::u16string& Caption() const { return m_caption; }
    void SetCaption(std::u16string caption);

    const Bounds& BoundsRect() const { return m_bounds; }
    // A text's width and height in the label's font; a blank's for none.
    SIZE TextSize(std::u16string_view text) const;
    bool Transparent() const { return m_transparent; }

    // The answer to the label's WM_CTLCOLORSTATIC: its colours set in the
    // label's device context and the brush it fills itself with. A
    // transparent label fills itself with the form's backdrop (a pattern
    // brush of what the form draws under it), aligned on the form's corner,
    // so a changed text leaves nothing of the old one behind.
    HBRUSH Colours(HDC dc, HBRUSH backdrop) const;

private:
    void AdjustBounds();

    HWND m_owner;
    HWND m_window = nullptr;
    Bounds m_bounds;
    FontHandle m_font;
    BrushHandle m_brush;
    bool m_transparent;
    std::u16string m_caption;
};

} // namespace razu
