// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// A PNG reader for the tests, kept apart from the program that draws the
// picture so that the two cannot share a mistake. It reads 8-bit images with
// one sample per pixel (grey or indexed), not interlaced: every chunk with
// its CRC, the palette, and the pixels inflated with zlib and unfiltered.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace razu::test {

struct PngError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct PngChunk
{
    std::string type;
    std::vector<std::uint8_t> data;
    std::uint32_t storedCrc = 0;
    std::uint32_t computedCrc = 0; // over the type and the data
};

struct PngFile
{
    std::vector<PngChunk> chunks; // in file order

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t bitDepth = 0;
    std::uint8_t colourType = 0;
    std::uint8_t compressionMethod = 0;
    std::uint8_t filterMethod = 0;
    std::uint8_t interlaceMethod = 0;

    std::vector<std::array<std::uint8_t, 3>> palette;

    std::vector<std::uint8_t> rowFilters; // filter type of each row
    std::vector<std::uint8_t> samples;    // width * height, rows top to bottom

    std::uint8_t Sample(std::uint32_t x, std::uint32_t y) const { return samples.at(y * width + x); }

    // The first chunk of that type, or null.
    const PngChunk* Find(const std::string& type) const;
};

// Throws PngError for anything it cannot read. A CRC that does not match is
// not an error here: it is recorded in the chunk for the caller to judge.
PngFile ReadPng(const std::vector<std::uint8_t>& bytes);

// A big-endian 32-bit number at the given offset of a chunk's data.
std::uint32_t ReadUint32(const std::vector<std::uint8_t>& data, std::size_t offset);

} // namespace razu::test
