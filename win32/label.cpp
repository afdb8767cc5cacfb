// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "label.h"

#include <stdexcept>

namespace razu {

TLabel::TLabel(HWND owner, const Bounds& bounds, FontHandle font, COLORREF colour, bool transparent)
    : m_owner(owner), m_bounds(bounds), m_font(std::move(font)), m_transparent(transparent)
{
    if (!m_transparent)
        m_brush.reset(CreateSolidBrush(colour));
    // SS_NOPREFIX: a result is shown as it is, "&" included.
    m_window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                               m_bounds.left, m_bounds.top, m_bounds.width, m_bounds.height, owner, nullptr,
                               nullptr, nullptr);
    if (m_window == nullptr)
        throw std::runtime_error("A label of the window cannot be made");
    SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
    AdjustBounds();
}

void TLabel::SetCaption(std::u16string caption)
{
    m_caption = std::move(caption);
    const std::wstring text = Wide(m_caption);
    // The control repaints itself whole with its new text; when it narrows,
    // the form repaints what it uncovers.
    SetWindowTextW(m_window, text.c_str());
    // What a screen reader following the window hears of the change.
    // Windows raises it for a window's new text, Wine does not: on Windows
    // it comes twice, the same event for the same object with the same
    // name, so the second tells a screen reader nothing new.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, m_window, OBJID_WINDOW, CHILDID_SELF);
    AdjustBounds();
}

SIZE TLabel::TextSize(std::u16string_view text) const
{
    const std::wstring measured = text.empty() ? std::wstring(L" ") : Wide(text);
    const WindowDC screen(m_owner);
    const Selected font(screen.Get(), m_font.get());
    SIZE size{};
    GetTextExtentPoint32W(screen.Get(), measured.data(), static_cast<int>(measured.size()), &size);
    return size;
}

void TLabel::AdjustBounds()
{
    const SIZE size = TextSize(m_caption);
    if (size.cx == m_bounds.width && size.cy == m_bounds.height)
        return;
    m_bounds.width = size.cx;
    m_bounds.height = size.cy;
    SetWindowPos(m_window, nullptr, 0, 0, m_bounds.width, m_bounds.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH TLabel::Colours(HDC dc, HBRUSH backdrop) const
{
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (m_transparent) {
        SetBkMode(dc, TRANSPARENT);
        SetBrushOrgEx(dc, -m_bounds.left, -m_bounds.top, nullptr);
        return backdrop;
    }
    SetBkMode(dc, OPAQUE);
    LOGBRUSH colour{};
    GetObjectW(m_brush.get(), sizeof colour, &colour);
    SetBkColor(dc, colour.lbColor);
    return m_brush.get();
}

} // namespace razu
