// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "window_image.h"

#include <stdexcept>

#include "razu.h"

namespace razu {

namespace {

constexpr LPARAM kWholeControl = PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND;

PixelSize ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// Each component that is a window of its own, in creation order (the
// labels, then the field and the buttons), at its
// place: drawn by itself with its border. Each draws into a bitmap of its
// own size from its own corner, then goes into place: Wine's controls clip
// their drawing in device coordinates, so that one drawn through a moved
// origin leaves out whatever lies beyond its own size.
void DrawControls(HWND form, HDC dc)
{
    for (HWND control = GetWindow(form, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        // The control's own visibility: the picture is drawn also of a
        // window not shown yet, or minimized.
        if (!(GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT rect{};
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        const BitmapHandle bitmap(CreateCompatibleBitmap(dc, width, height));
        const DeviceContext own(CreateCompatibleDC(dc));
        const Selected selected(own.get(), bitmap.get());
        SendMessageW(control, WM_PRINT, reinterpret_cast<WPARAM>(own.get()), kWholeControl);
        BitBlt(dc, rect.left, rect.top, width, height, own.get(), 0, 0, SRCCOPY);
    }
}

} // namespace

WindowImage::WindowImage(const TForm1& form) : m_size(ClientSize(form.Handle()))
{
    m_info.bmiHeader.biSize = sizeof m_info.bmiHeader;
    m_info.bmiHeader.biWidth = m_size.width;
    m_info.bmiHeader.biHeight = -m_size.height;
    m_info.bmiHeader.biPlanes = 1;
    m_info.bmiHeader.biBitCount = 32;
    m_info.bmiHeader.biCompression = BI_RGB;
    m_bitmap.reset(CreateDIBSection(nullptr, &m_info, DIB_RGB_COLORS, &m_bits, nullptr, 0));
    if (!m_bitmap)
        throw std::runtime_error("No memory for the window's picture");

    const DeviceContext dc(CreateCompatibleDC(nullptr));
    const Selected bitmap(dc.get(), m_bitmap.get());
    const RECT all{0, 0, m_size.width, m_size.height};
    FillRect(dc.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
    form.Paint(dc.get());
    DrawControls(form.Handle(), dc.get());
    GdiFlush();
}

std::uint32_t WindowImage::At(int x, int y) const
{
    return static_cast<const std::uint32_t*>(m_bits)[static_cast<std::size_t>(y) * m_size.width + x]
           & 0xffffff;
}

} // namespace razu
