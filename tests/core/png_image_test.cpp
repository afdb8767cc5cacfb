// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The diagram as the Windows window decodes it: the stored picture's
// colours where the drawing puts its elements, and damaged files refused.
//
//     png_image_tests ANTENNA_PNG

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "png_image.h"

namespace {

// Decodes the picture named on the command line, compares chosen pixels and the size with known
// values, then damages copies of the file and expects each to be refused with a runtime_error.
// main sets this path before the tests run, and the tests read the file through StoredPicture.
// Damage to a header field is followed by a new checksum, so that the field itself must cause the
// refusal.
std::string g_picturePath;

// Returns a fresh copy at each call, which a test may change. A file that cannot be opened gives
// an empty vector rather than an error here; the decoder then refuses it.
std::vector<std::uint8_t> StoredPicture()
{
    std::ifstream file(g_picturePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Point {
    const char* element;
    int x;
    int y;
    std::uint32_t rgb;
};

class DiagramColourTest : public testing::TestWithParam<Point> {};

TEST_P(DiagramColourTest, ElementsHaveTheirColours)
{
    // Decoded once, when the first point is tested, and shared by the others. It cannot be a
    // global: main would not have set the path yet.
    static const razu::RgbImage image = razu::DecodeIndexedPng(StoredPicture());
    const Point& point = GetParam();
    EXPECT_EQ(image.At(point.x, point.y), point.rgb) << point.element;
}

// Coordinates count from 0, so 490 and 232 are the last column and row of 491 x 233. The tests are
// named by index because the elements' names hold spaces and commas, which a test name may not.
INSTANTIATE_TEST_SUITE_P(
    Elements, DiagramColourTest,
    testing::Values(Point{"sky", 0, 0, 0x99ffff}, Point{"sky, last pixel of the first row", 490, 0, 0x99ffff},
                    Point{"grass", 200, 228, 0x009900}, Point{"grass, last row", 490, 232, 0x009900},
                    Point{"left mast's edge", 53, 120, 0x000000},
                    Point{"left mast's core", 56, 120, 0xd1d3d3},
                    Point{"upper wire, left half", 150, 60, 0xff9933},
                    Point{"upper wire, right half", 400, 60, 0xff9933},
                    Point{"lower wire", 300, 183, 0xff9933},
                    Point{"arrow shaft", 21, 90, 0x000000},
                    Point{"gap of the arrow for the spacing", 21, 120, 0x99ffff}),
    [](const testing::TestParamInfo<Point>& info) { return "point" + std::to_string(info.index); });

TEST(DecodeIndexedPng, GivesThePictureAtItsSize)
{
    const razu::RgbImage image = razu::DecodeIndexedPng(StoredPicture());
    EXPECT_EQ(image.width, 491);
    EXPECT_EQ(image.height, 233);
    EXPECT_EQ(image.pixels.size(), 491u * 233u);
}

// Offsets in the stored file: the signature is 8 bytes, then the header
// chunk: length (4), "IHDR" (4), width (4), height (4), depth, colour type.
constexpr std::size_t kHeaderData = 16;

// The checksum covers the chunk's type and its 13 data bytes, from offset 12, but not the length
// before them. It is stored right after, at 16 + 13 = 29, highest byte first: the shifts are 24,
// 16, 8 and 0. The file must hold at least 33 bytes.
void RecomputeHeaderChecksum(std::vector<std::uint8_t>& file)
{
    const std::uint32_t crc = crc32(0, &file[12], 4 + 13);
    for (int i = 0; i < 4; ++i)
        file[kHeaderData + 13 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
}

// `apply` is a plain function pointer, so the lambdas in the table cannot capture anything; they
// change the bytes in place.
struct Damage {
    const char* name;
    void (*apply)(std::vector<std::uint8_t>&);
};

class DamagedFileTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFileTest, IsRefused)
{
    std::vector<std::uint8_t> file = StoredPicture();
    // Keeps the fixed offsets of the damages, up to 32 from the start and 40 from the end, inside
    // the file.
    ASSERT_GT(file.size(), 100u);
    GetParam().apply(file);
    EXPECT_THROW(razu::DecodeIndexedPng(file), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFileTest,
    testing::Values(
        Damage{"empty", [](std::vector<std::uint8_t>& f) { f.clear(); }},
        Damage{"signature", [](std::vector<std::uint8_t>& f) { f[1] = 'Q'; }},
        Damage{"cutShort", [](std::vector<std::uint8_t>& f) { f.resize(f.size() / 2); }},
        Damage{"lastByteGone", [](std::vector<std::uint8_t>& f) { f.pop_back(); }},
        Damage{"pixelDataChanged", [](std::vector<std::uint8_t>& f) { f[f.size() - 40] ^= 0x55; }},
        Damage{"headerChecksum", [](std::vector<std::uint8_t>& f) { f[kHeaderData + 13] ^= 1; }},
        Damage{"truecolour",
               [](std::vector<std::uint8_t>& f) {
                   // Offset 9 follows width, height and depth (4 + 4 + 1) and holds the colour
                   // type, where 2 means truecolour.
                   f[kHeaderData + 9] = 2;
                   RecomputeHeaderChecksum(f);
               }},
        Damage{"interlaced",
               [](std::vector<std::uint8_t>& f) {
                   // The last of the header's 13 data bytes is the interlace method; 1 means
                   // Adam7.
                   f[kHeaderData + 12] = 1;
                   RecomputeHeaderChecksum(f);
               }},
        Damage{"taller than its data",
               [](std::vector<std::uint8_t>& f) {
                   // Offset 7 is the lowest byte of the height, so 233 becomes 234 and the pixel
                   // data is one row short.
                   f[kHeaderData + 7] += 1; // height 234
                   RecomputeHeaderChecksum(f);
               }},
        Damage{"huge",
               [](std::vector<std::uint8_t>& f) {
                   f[kHeaderData + 0] = 0x7f; // width beyond 2^30
                   RecomputeHeaderChecksum(f);
               }}),
    [](const testing::TestParamInfo<Damage>& info) { return "damage" + std::to_string(info.index); });

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Must follow InitGoogleTest, which takes its own options out of argv. What remains is the
    // program and the picture's path.
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_image_tests ANTENNA_PNG\n");
        return 2;
    }
    g_picturePath = argv[1];
    return RUN_ALL_TESTS();
}
