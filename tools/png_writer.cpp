// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "png_writer.h"

#include <zlib.h>

#include <stdexcept>
#include <string>
#include <string_view>

// Written here rather than with libpng: libpng decides the order of the
// chunks itself and always puts pHYs after PLTE, while the stored picture
// has pHYs and gAMA between IHDR and PLTE. Six small chunks need nothing
// beyond zlib's deflate and CRC-32.

namespace razu::diagram {

namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeIndexed = 3;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::uint8_t kUnitMetre = 1;

void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data)
{
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data, not the length.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    PutUint32(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw)
{
    z_stream stream{};
    // Pinned rather than zlib's defaults, so that the output does not follow
    // a change of defaults.
    constexpr int kLevel = 9;
    constexpr int kWindowBits = 15;
    constexpr int kMemLevel = 9;
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY)
        != Z_OK) {
        throw std::runtime_error("zlib: cannot start compressing");
    }
    std::vector<std::uint8_t> compressed(deflateBound(&stream, static_cast<uLong>(raw.size())));
    stream.next_in = const_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int status = deflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("zlib: compressing the pixels failed (" + std::to_string(status)
                                 + ")");
    }
    compressed.resize(produced);
    return compressed;
}

} // namespace

std::vector<std::uint8_t> EncodeIndexedPng(const IndexedImage& image, const Palette& palette,
                                           const PngSettings& settings)
{
    std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));

    std::vector<std::uint8_t> header;
    PutUint32(header, static_cast<std::uint32_t>(image.Width()));
    PutUint32(header, static_cast<std::uint32_t>(image.Height()));
    header.push_back(kBitDepth);
    header.push_back(kColourTypeIndexed);
    header.push_back(0); // compression: deflate
    header.push_back(0); // filter method: adaptive, five types
    header.push_back(0); // not interlaced
    PutChunk(png, "IHDR", header);

    std::vector<std::uint8_t> physical;
    PutUint32(physical, settings.pixelsPerMetre);
    PutUint32(physical, settings.pixelsPerMetre);
    physical.push_back(kUnitMetre);
    PutChunk(png, "pHYs", physical);

    std::vector<std::uint8_t> gamma;
    PutUint32(gamma, settings.gamma);
    PutChunk(png, "gAMA", gamma);

    std::vector<std::uint8_t> colours;
    colours.reserve(palette.size() * 3);
    for (const Rgb& entry : palette) {
        colours.push_back(entry.red);
        colours.push_back(entry.green);
        colours.push_back(entry.blue);
    }
    PutChunk(png, "PLTE", colours);

    std::vector<std::uint8_t> scanlines;
    scanlines.reserve(static_cast<std::size_t>(image.Height())
                      * (static_cast<std::size_t>(image.Width()) + 1));
    for (int y = 0; y < image.Height(); ++y) {
        // Unfiltered rows: the recommended choice for indexed colour, where
        // differences between indices mean nothing.
        scanlines.push_back(kFilterNone);
        const std::uint8_t* row = image.Row(y);
        scanlines.insert(scanlines.end(), row, row + image.Width());
    }
    PutChunk(png, "IDAT", Deflate(scanlines));

    PutChunk(png, "IEND", {});
    return png;
}

} // namespace razu::diagram
