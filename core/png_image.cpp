// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "png_image.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace razu {

namespace {

// Turns a PNG file held in memory into 0x00RRGGBB pixels. DecodeIndexedPng draws checked chunks
// from Chunks, which remembers the bytes still unread, and gathers the size, the palette and the
// compressed data until the end chunk. Only then can Inflate produce the filtered rows, Unfilter
// restore the palette indices in place, and the last loop look up the colours. A failed check ends
// in Damaged, which throws, so no partial picture is returned.
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kIndexedColour = 3;

[[noreturn]] void Damaged(const std::string& why)
{
    throw std::runtime_error("PNG picture: " + why);
}

// Reads the first four bytes without checking the span's size, so callers check it beforehand. The
// bytes are widened before the shift, as a high byte shifted by 24 would overflow an int.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8
           | bytes[3];
}

// Both members are views into the file's bytes, which must outlive the chunk.
struct Chunk {
    std::string_view type;
    std::span<const std::uint8_t> data;
};

// Walks the chunks, checking each one's length and checksum.
class Chunks {
public:
    explicit Chunks(std::span<const std::uint8_t> file) : m_rest(file)
    {
        if (m_rest.size() < kSignature.size()
            || !std::equal(kSignature.begin(), kSignature.end(), m_rest.begin()))
            Damaged("no PNG signature");
        m_rest = m_rest.subspan(kSignature.size());
    }

    Chunk Next()
    {
        // An empty chunk takes 12 bytes: four each for length, type and checksum. A file that ends
        // before its IEND chunk also fails here.
        if (m_rest.size() < 12)
            Damaged("cut short");
        const std::uint32_t length = BigEndian32(m_rest);
        // Subtracting from the bytes left, at least 12 here, cannot go below zero, whereas adding
        // 12 to a length near the 32-bit limit would wrap.
        if (length > m_rest.size() - 12)
            Damaged("a chunk longer than the file");
        // The checksum covers the type and the data but not the length, so the span starts after
        // the length field.
        const std::span<const std::uint8_t> typeAndData = m_rest.subspan(4, 4 + length);
        const std::uint32_t stored = BigEndian32(m_rest.subspan(8 + length));
        if (crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())) != stored)
            Damaged("a chunk's checksum does not match");
        m_rest = m_rest.subspan(12 + length);
        return {std::string_view(reinterpret_cast<const char*>(typeAndData.data()), 4),
                typeAndData.subspan(4)};
    }

private:
    std::span<const std::uint8_t> m_rest;
};

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

Header ReadHeader(std::span<const std::uint8_t> data)
{
    if (data.size() != 13)
        Damaged("a header of the wrong size");
    const Header header{BigEndian32(data), BigEndian32(data.subspan(4))};
    // The limit of 16384 a side keeps the row buffer, at most 16385 × 16384 bytes, within 32-bit
    // arithmetic.
    if (header.width == 0 || header.height == 0 || header.width > 0x4000 || header.height > 0x4000)
        Damaged("a size out of range");
    if (data[8] != 8 || data[9] != kIndexedColour)
        Damaged("not 8-bit indexed colour");
    if (data[10] != 0 || data[11] != 0 || data[12] != 0)
        Damaged("compression, filtering or interlacing of another kind");
    return header;
}

// The filtered rows, each led by its filter type.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& compressed, std::size_t expected)
{
    std::vector<std::uint8_t> rows(expected);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        Damaged("zlib cannot start inflating");
    // The cast only suits zlib's pointer type; inflate does not write to its input.
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = rows.data();
    stream.avail_out = static_cast<uInt>(rows.size());
    const int status = inflate(&stream, Z_FINISH);
    // Both conditions are needed: data for too few rows ends with room left in the buffer, and
    // data for too many fills it before the stream ends.
    const bool whole = status == Z_STREAM_END && stream.avail_out == 0;
    // Frees zlib's state before the check below can throw.
    inflateEnd(&stream);
    if (!whole)
        Damaged("the pixel data does not inflate to the picture's rows");
    return rows;
}

// Picks the neighbour closest to left + above - aboveLeft, with ties going to left, then above.
// For 10, 20 and 15 the estimate is 15, so aboveLeft is returned. The int parameters let the
// estimate leave the byte range.
std::uint8_t Paeth(int left, int above, int aboveLeft)
{
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

// Undoes each row's filter in place; one byte per pixel.
void Unfilter(std::vector<std::uint8_t>& rows, std::size_t width, std::size_t height)
{
    // Each row has its filter byte in front: at width 3 the stride is 4, so the second row's
    // filter is at 4 and its pixels at 5 to 7.
    const std::size_t stride = width + 1;
    // Rows go top down and pixels left to right, because the filters work from neighbours already
    // restored.
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = &rows[y * stride + 1];
        const std::uint8_t* above = y > 0 ? &rows[(y - 1) * stride + 1] : nullptr;
        const std::uint8_t filter = rows[y * stride];
        for (std::size_t x = 0; x < width; ++x) {
            // Neighbours outside the picture count as 0.
            const int a = x > 0 ? row[x - 1] : 0;
            const int b = above ? above[x] : 0;
            const int c = above && x > 0 ? above[x - 1] : 0;
            switch (filter) {
            case 0: break;
            // The cast keeps the sum modulo 256, as the filters require: 250 + 10 gives 4.
            case 1: row[x] = static_cast<std::uint8_t>(row[x] + a); break;
            case 2: row[x] = static_cast<std::uint8_t>(row[x] + b); break;
            // The neighbours are added as ints, so 200 and 100 average to 150 instead of wrapping
            // before the division.
            case 3: row[x] = static_cast<std::uint8_t>(row[x] + (a + b) / 2); break;
            case 4: row[x] = static_cast<std::uint8_t>(row[x] + Paeth(a, b, c)); break;
            default: Damaged("a row filter of unknown type");
            }
        }
    }
}

} // namespace

RgbImage DecodeIndexedPng(std::span<const std::uint8_t> file)
{
    Chunks chunks(file);
    const Chunk first = chunks.Next();
    if (first.type != "IHDR")
        Damaged("no header first");
    const Header header = ReadHeader(first.data);

    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> compressed;
    // Chunks of other types are skipped, though Next has still verified their checksums.
    for (Chunk chunk = chunks.Next(); chunk.type != "IEND"; chunk = chunks.Next()) {
        if (chunk.type == "PLTE") {
            if (chunk.data.size() % 3 != 0 || chunk.data.size() > 3 * 256)
                Damaged("a palette of the wrong size");
            for (std::size_t i = 0; i < chunk.data.size(); i += 3)
                palette.push_back(std::uint32_t{chunk.data[i]} << 16 | std::uint32_t{chunk.data[i + 1]} << 8
                                  | chunk.data[i + 2]);
        } else if (chunk.type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream, so they are joined in file order
            // before inflating.
            compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
        }
    }
    if (palette.empty())
        Damaged("no palette");

    std::vector<std::uint8_t> rows = Inflate(compressed, (header.width + 1) * header.height);
    Unfilter(rows, header.width, header.height);

    RgbImage image{static_cast<int>(header.width), static_cast<int>(header.height), {}};
    image.pixels.reserve(std::size_t{header.width} * header.height);
    for (std::size_t y = 0; y < header.height; ++y) {
        for (std::size_t x = 0; x < header.width; ++x) {
            const std::uint8_t index = rows[y * (header.width + 1) + 1 + x];
            // The palette may hold fewer than 256 colours, so an index can point past its end.
            if (index >= palette.size())
                Damaged("a pixel beyond the palette");
            image.pixels.push_back(palette[index]);
        }
    }
    return image;
}

} // namespace razu
