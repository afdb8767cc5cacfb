#include "label.h"

namespace razu {

TLabel::TLabel(HWND owner, const Bounds& bounds, FontHandle font, COLORREF colour, bool transparent)
    : m_owner(owner), m_bounds(bounds), m_font(std::move(font)), m_colour(colour),
      m_transparent(transparent)
{
    AdjustBounds();
}

void TLabel::SetCaption(std::u16string caption)
{
    Invalidate();
    m_caption = std::move(caption);
    AdjustBounds();
    Invalidate();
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
    m_bounds.width = size.cx;
    m_bounds.height = size.cy;
}

void TLabel::Invalidate() const
{
    const RECT rect{m_bounds.left, m_bounds.top, m_bounds.Right(), m_bounds.Bottom()};
    InvalidateRect(m_owner, &rect, TRUE);
}

void TLabel::Paint(HDC dc) const
{
    const RECT rect{m_bounds.left, m_bounds.top, m_bounds.Right(), m_bounds.Bottom()};
    if (!m_transparent) {
        const BrushHandle brush(CreateSolidBrush(m_colour));
        FillRect(dc, &rect, brush.get());
    }
    const Selected font(dc, m_font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const std::wstring text = Wide(m_caption);
    ExtTextOutW(dc, m_bounds.left, m_bounds.top, 0, nullptr, text.data(), static_cast<UINT>(text.size()),
                nullptr);
}

} // namespace razu
