// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "diagram.h"

#include <cstring>
#include <span>
#include <stdexcept>

#include "png_image.h"

namespace razu {

namespace {

// Decodes the antenna picture embedded in the program and keeps it as a GDI bitmap that can be
// copied onto a device context. The constructor finds the resource bytes, decodes them and copies
// the pixels into a 32-bit DIB section; painting then only blits that bitmap. The resource memory
// is not freed here, as Windows keeps it with the module.
std::span<const std::uint8_t> StoredPicture()
{
    HRSRC found = FindResourceW(nullptr, L"ANTENNA", MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        throw std::runtime_error("The program holds no antenna diagram");
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(nullptr, found)};
}

} // namespace

Diagram::Diagram()
{
    const RgbImage image = DecodeIndexedPng(StoredPicture());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height; // top row first, as decoded
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!m_bitmap)
        throw std::runtime_error("No memory for the antenna diagram");
    // 0x00RRGGBB is the byte order of a 32-bit DIB's pixels.
    std::memcpy(bits, image.pixels.data(), image.pixels.size() * sizeof image.pixels[0]);
    m_size = {image.width, image.height};
}

void Diagram::Paint(HDC dc) const
{
    // The picture is selected after the memory device context is made and so released before it,
    // since locals are destroyed in reverse order.
    const DeviceContext memory(CreateCompatibleDC(dc));
    const Selected picture(memory.get(), m_bitmap.get());
    BitBlt(dc, 0, 0, m_size.width, m_size.height, memory.get(), 0, 0, SRCCOPY);
}

} // namespace razu
