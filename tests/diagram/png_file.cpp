// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "png_file.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace razu::test {

namespace {

// Parses a PNG held in memory in one pass through ReadPng: signature, chunks with both CRCs,
// header, palette, then pixels. The header has to be accepted before the pixel step, since it
// fixes the exact size Inflate must produce and the row length Unfilter walks by. Malformed or
// unsupported input ends in a PngError; no state outlives a call.
constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Inflates in one call into a buffer of exactly the expected size. A 491 by 233 image needs (491 +
// 1) * 233 = 114636 bytes.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& compressed,
                                  std::size_t expectedSize)
{
    std::vector<std::uint8_t> out(expectedSize);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        throw PngError("zlib: cannot start inflating");
    }
    // zlib's input pointer is not const by default, but inflate only reads through it.
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    // The counters are saved and the stream is released before any check throws, so no path leaks
    // zlib's state.
    const uLong produced = stream.total_out;
    const uInt leftOver = stream.avail_in;
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        // Z_BUF_ERROR here means more data than the header allows.
        throw PngError("image data does not inflate to the header's size (zlib status "
                       + std::to_string(status) + ")");
    }
    // The stream ended properly but holds less than the header promises.
    if (produced != expectedSize) {
        throw PngError("image data inflates to " + std::to_string(produced) + " bytes, expected "
                       + std::to_string(expectedSize));
    }
    if (leftOver != 0) {
        throw PngError("bytes after the end of the compressed image data");
    }
    return out;
}

// Picks the neighbour nearest to left + up - upLeft. With 100, 110 and 105 the estimate is 105, so
// upLeft wins. Ties go to left, then up; the encoder uses the same order, so changing it would
// corrupt pixels. The estimate can be negative or above 255, hence int.
std::uint8_t Paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// One byte per pixel, so the "previous pixel" of each filter is the previous
// byte.
void Unfilter(PngFile& png, const std::vector<std::uint8_t>& scanlines)
{
    const std::size_t width = png.width;
    png.samples.assign(width * png.height, 0);
    png.rowFilters.clear();
    for (std::size_t y = 0; y < png.height; ++y) {
        // Each stored row is one byte longer than the image is wide, because its filter type comes
        // first.
        const std::uint8_t* in = scanlines.data() + y * (width + 1);
        const std::uint8_t filter = in[0];
        ++in;
        png.rowFilters.push_back(filter);
        std::uint8_t* row = png.samples.data() + y * width;
        const std::uint8_t* above = y == 0 ? nullptr : row - width;
        for (std::size_t x = 0; x < width; ++x) {
            // Neighbours come from the restored output, not from the input, so rows and pixels
            // must be handled in order. Outside the image they count as 0.
            const int left = x == 0 ? 0 : row[x - 1];
            const int up = above == nullptr ? 0 : above[x];
            const int upLeft = above == nullptr || x == 0 ? 0 : above[x - 1];
            int predictor = 0;
            switch (filter) {
            case 0: predictor = 0; break;
            case 1: predictor = left; break;
            case 2: predictor = up; break;
            // Added as int: 200 and 100 average to 150, where an eight-bit sum would have wrapped
            // to 44.
            case 3: predictor = (left + up) / 2; break;
            case 4: predictor = Paeth(left, up, upLeft); break;
            default:
                throw PngError("row " + std::to_string(y) + " has filter type "
                               + std::to_string(filter));
            }
            // The sum wraps modulo 256, as the filters require: 250 plus 10 gives 4.
            row[x] = static_cast<std::uint8_t>(in[x] + predictor);
        }
    }
}

} // namespace

// The pointer leads into the chunks vector and holds only while that vector is alive and
// unchanged.
const PngChunk* PngFile::Find(const std::string& type) const
{
    for (const PngChunk& chunk : chunks) {
        if (chunk.type == type) {
            return &chunk;
        }
    }
    return nullptr;
}

std::uint32_t ReadUint32(const std::vector<std::uint8_t>& data, std::size_t offset)
{
    if (offset + 4 > data.size()) {
        throw PngError("a number runs past the end of its chunk");
    }
    // Each byte is widened before the shift. 00 00 0B 13 gives 11 * 256 + 19 = 2835.
    return (std::uint32_t{data[offset]} << 24) | (std::uint32_t{data[offset + 1]} << 16)
           | (std::uint32_t{data[offset + 2]} << 8) | std::uint32_t{data[offset + 3]};
}

PngFile ReadPng(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < sizeof kSignature
        || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        throw PngError("no PNG signature");
    }

    PngFile png;
    std::size_t at = sizeof kSignature;
    while (at < bytes.size()) {
        // Length, type and CRC take 12 bytes even in an empty chunk. This also keeps the
        // subtraction below from wrapping.
        if (bytes.size() - at < 12) {
            throw PngError("truncated chunk at byte " + std::to_string(at));
        }
        const std::uint32_t length = ReadUint32(bytes, at);
        // Compared with what remains, not added to the position, so a huge length cannot overflow.
        if (length > bytes.size() - at - 12) {
            throw PngError("chunk at byte " + std::to_string(at) + " runs past the end");
        }
        PngChunk chunk;
        chunk.type.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
        chunk.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        chunk.storedCrc = ReadUint32(bytes, at + 8 + length);
        // The CRC covers type and data but not the length field, hence the start at + 4 and the
        // size length + 4.
        chunk.computedCrc = static_cast<std::uint32_t>(
            crc32(crc32(0L, Z_NULL, 0), bytes.data() + at + 4, length + 4));
        png.chunks.push_back(std::move(chunk));
        at += 12 + length;
        if (png.chunks.back().type == "IEND") {
            break;
        }
    }
    // Only the stop at IEND can leave bytes unread.
    if (at != bytes.size()) {
        throw PngError("bytes after the IEND chunk");
    }

    // The 13 bytes make the indexing up to header[12] valid.
    if (png.chunks.empty() || png.chunks.front().type != "IHDR"
        || png.chunks.front().data.size() != 13) {
        throw PngError("the first chunk is not a 13-byte IHDR");
    }
    const auto& header = png.chunks.front().data;
    png.width = ReadUint32(header, 0);
    png.height = ReadUint32(header, 4);
    png.bitDepth = header[8];
    png.colourType = header[9];
    png.compressionMethod = header[10];
    png.filterMethod = header[11];
    png.interlaceMethod = header[12];
    // Unfilter and Sample rely on one byte per pixel, which these limits guarantee.
    if (png.bitDepth != 8 || (png.colourType != 0 && png.colourType != 3)
        || png.compressionMethod != 0 || png.filterMethod != 0 || png.interlaceMethod != 0) {
        throw PngError("only 8-bit grey or indexed images, not interlaced, are read here");
    }

    // The palette is optional here; without a PLTE chunk it stays empty.
    if (const PngChunk* colours = png.Find("PLTE")) {
        if (colours->data.size() % 3 != 0) {
            throw PngError("palette length is not a multiple of 3");
        }
        for (std::size_t i = 0; i < colours->data.size(); i += 3) {
            png.palette.push_back({colours->data[i], colours->data[i + 1], colours->data[i + 2]});
        }
    }

    std::vector<std::uint8_t> compressed;
    // The IDAT chunks are pieces of one zlib stream and may be split anywhere, so they are joined
    // before inflating.
    for (const PngChunk& chunk : png.chunks) {
        if (chunk.type == "IDAT") {
            compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
        }
    }
    // Far above anything a test reads; keeps a damaged header from asking
    // for gigabytes.
    if (std::uint64_t{png.width} * png.height > (std::uint64_t{1} << 26)) {
        throw PngError("image too large for the tests");
    }
    // The extra byte is the row's filter type.
    const std::size_t rowBytes = std::size_t{png.width} + 1;
    Unfilter(png, Inflate(compressed, rowBytes * png.height));
    return png;
}

} // namespace razu::test
