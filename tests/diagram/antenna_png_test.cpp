// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The antenna diagram as the program embeds it: its stored form, read here
// byte by byte, the colours of its elements, Qt's reading of it, and the
// drawing program that produced it.

#include "png_file.h"
#include "png_image.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using razu::test::PngFile;
using razu::test::ReadPng;
using razu::test::ReadUint32;

namespace {

// Checks the embedded picture in layers: its chunks and palette, single pixels and whole regions,
// then other decoders and the drawing program against the same bytes. Qt Test runs initTestCase
// first, which loads the resource and parses it once; the later tests only read those two members,
// and if loading fails they are skipped. Pixel tests go through the palette to a colour, so they
// don't depend on which index holds it. The last two tests turn to the reader itself, with a
// picture made by Qt and with a damaged copy.
constexpr int kWidth = 491;
constexpr int kHeight = 233;

// The colours of the elements.
constexpr QRgb kSky = qRgb(153, 255, 255);
// The solid band must have exactly this colour. The tufts above it may hold other greens, so the
// tests there compare channels instead.
constexpr QRgb kGrass = qRgb(0, 153, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kArrowFill = qRgb(47, 24, 38);
constexpr QRgb kWire = qRgb(255, 153, 51);
constexpr QRgb kLightGrey = qRgb(209, 211, 211);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
// The marks beside the terminals are drawn in one of the eight tints.
constexpr QRgb kMarkInk = qRgb(51, 51, 51);

// Copies the bytes into the type ReadPng takes. The conversion wraps modulo 256, so a signed char
// of -119 becomes 0x89, the first byte of a PNG.
std::vector<std::uint8_t> Bytes(const QByteArray& data)
{
    return {data.begin(), data.end()};
}

// Gives the channels in decimal, for example "(255, 153, 51)" for kWire. Alpha is left out, so two
// colours that differ only there give the same text.
QString Hex(QRgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

} // namespace

// Qt Test runs each private slot as a test, except initTestCase and the slots ending in _data,
// which supply the rows for the slot of the same name without that ending. ColourAt is no slot, so
// it is never run as a test.
class AntennaPngTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void chunksInOrderWithMatchingCrcs();
    void header();
    void physicalSizeAndGamma();
    void palette();
    void pixelsUseOnlyThePicturesColours();
    void elementPixels_data();
    void elementPixels();
    void grassBandAndTufts();
    void mastsStandWholeDownToTheGrass_data();
    void mastsStandWholeDownToTheGrass();
    void qtReadsTheSameColours();
    void windowsDecoderReadsTheSameColours();

    void drawingProgramReproducesThePicture();
    void drawingProgramReportsFailures_data();
    void drawingProgramReportsFailures();

    void readerUndoesEveryFilterType();
    void readerCatchesDamage();

private:
    // Looks up the sample, then the palette entry it points to. x must stay below the width: only
    // the combined position is checked, so x = 491 in row 0 would give the first pixel of row 1.
    // qRgb sets alpha to 255, which matters where whole QRgb values are compared.
    QRgb ColourAt(int x, int y) const
    {
        const auto& entry = m_png.palette.at(m_png.Sample(static_cast<std::uint32_t>(x),
                                                        static_cast<std::uint32_t>(y)));
        return qRgb(entry[0], entry[1], entry[2]);
    }

    // The file exactly as embedded. Qt and the Windows decoder read these bytes, and the redrawn
    // file is compared with them, so no test may alter them.
    QByteArray m_stored;
    // The parsed form of m_stored, and the reference that the other decoders are measured against.
    PngFile m_png;
};

void AntennaPngTest::initTestCase()
{
    QFile resource(QStringLiteral(":/razu/antenna.png"));
    // The check returns from this function on failure, so nothing is read from a resource that did
    // not open.
    QVERIFY2(resource.open(QIODevice::ReadOnly), "the picture is not in the program's resources");
    m_stored = resource.readAll();
    // ReadPng reports damage by throwing. Catching it here turns its message into an ordinary test
    // failure instead of letting the exception leave the slot.
    try {
        m_png = ReadPng(Bytes(m_stored));
    } catch (const razu::test::PngError& error) {
        QFAIL(error.what());
    }
}

void AntennaPngTest::chunksInOrderWithMatchingCrcs()
{
    // The full list is compared, so a second IDAT, a tRNS or any other added chunk fails as surely
    // as a missing or misplaced one.
    QStringList order;
    for (const auto& chunk : m_png.chunks) {
        // Appended before the CRC check, because the failure message takes the chunk's name from
        // the end of the list.
        order << QString::fromStdString(chunk.type);
        // ReadPng only records both CRCs and accepts a mismatch, so they have to be compared here.
        QVERIFY2(chunk.storedCrc == chunk.computedCrc,
                 qPrintable(QStringLiteral("CRC of %1").arg(order.last())));
    }
    // One data chunk, and no transparency.
    QCOMPARE(order, (QStringList{"IHDR", "pHYs", "gAMA", "PLTE", "IDAT", "IEND"}));
}

void AntennaPngTest::header()
{
    // QCOMPARE wants the same type on both sides, hence the explicit integer types.
    QCOMPARE(m_png.width, std::uint32_t{kWidth});
    QCOMPARE(m_png.height, std::uint32_t{kHeight});
    QCOMPARE(m_png.bitDepth, std::uint8_t{8});
    // Type 3 means the samples are palette indices. The reader takes grey images (type 0) too, so
    // its success alone doesn't prove this.
    QCOMPARE(m_png.colourType, std::uint8_t{3});
    QCOMPARE(m_png.interlaceMethod, std::uint8_t{0});
}

void AntennaPngTest::physicalSizeAndGamma()
{
    const auto* physical = m_png.Find("pHYs");
    QVERIFY(physical != nullptr);
    // Two four-byte numbers and a unit byte. The size has to be checked before data[8] is read,
    // since that access has no bounds check.
    QCOMPARE(physical->data.size(), std::size_t{9});
    // 2835 pixels per metre times 0.0254 is about 72 pixels per inch, the same across and down.
    QCOMPARE(ReadUint32(physical->data, 0), 2835u);
    QCOMPARE(ReadUint32(physical->data, 4), 2835u);
    QCOMPARE(physical->data[8], std::uint8_t{1}); // per metre

    const auto* gamma = m_png.Find("gAMA");
    QVERIFY(gamma != nullptr);
    QCOMPARE(gamma->data.size(), std::size_t{4});
    // The chunk holds gamma times 100000, so this is 0.45454, about 1/2.2.
    QCOMPARE(ReadUint32(gamma->data, 0), 45454u);
}

void AntennaPngTest::palette()
{
    // Must come first: the loops below index the palette without bounds checks.
    QCOMPARE(m_png.palette.size(), std::size_t{256});

    // A set drops duplicates, so it reaches sixteen only if no two of the first sixteen entries
    // are equal.
    std::set<QRgb> picture;
    for (std::size_t n = 0; n < 16; ++n) {
        const auto& entry = m_png.palette[n];
        picture.insert(qRgb(entry[0], entry[1], entry[2]));
    }
    QCOMPARE(picture.size(), std::size_t{16}); // sixteen different colours
    // Only membership is tested, so the named colours may stand in any order among the first
    // sixteen entries.
    for (QRgb colour : {kSky, kGrass, kBlack, kArrowFill, kWire, kLightGrey, kWhite, kRed}) {
        QVERIFY2(picture.count(colour) == 1, qPrintable(Hex(colour) + " is not among them"));
    }

    // The rest is a grey ramp in which each entry equals its own index: entry 16 is (16, 16, 16)
    // and entry 255 is white.
    for (std::size_t n = 16; n < 256; ++n) {
        const auto& entry = m_png.palette[n];
        const std::array<std::uint8_t, 3> grey{static_cast<std::uint8_t>(n),
                                               static_cast<std::uint8_t>(n),
                                               static_cast<std::uint8_t>(n)};
        QVERIFY2(entry == grey, qPrintable(QStringLiteral("palette entry %1").arg(n)));
    }
}

void AntennaPngTest::pixelsUseOnlyThePicturesColours()
{
    // The set is sorted, so its last element is the highest index in use.
    std::set<int> used;
    for (std::uint8_t index : m_png.samples) {
        used.insert(index);
    }
    // No pixel uses the grey ramp, and every one of the picture's colours
    // appears somewhere.
    QCOMPARE(*used.rbegin(), 15);
    // Sixteen different indices with none above 15 can only be 0 to 15, so together the two checks
    // prove that each of them is used.
    QCOMPARE(used.size(), std::size_t{16});
}

void AntennaPngTest::elementPixels_data()
{
    // Column names and types must match the QFETCH lines in elementPixels.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");

    struct Point
    {
        const char* name;
        int x;
        int y;
        QRgb colour;
    };
    // Most elements are pinned by a pixel on the edge and a sky pixel just outside it, so a shift
    // of one pixel shows. The left mast, for example, has black top corners at x = 52 and 61, and
    // sky at 51 and 62 further down, which makes it ten pixels wide.
    const Point points[] = {
        {"sky, top left", 0, 0, kSky},
        {"sky, top right", 490, 0, kSky},
        {"sky between the wires", 300, 130, kSky},

        {"grass, left", 0, 223, kGrass},
        {"grass, bottom right", 490, 232, kGrass},

        {"left mast, top left corner", 52, 49, kBlack},
        {"left mast, top right corner", 61, 49, kBlack},
        {"left mast, left edge", 55, 120, kBlack},
        {"left mast, right edge", 58, 120, kBlack},
        {"left mast, core", 56, 120, kLightGrey},
        {"left of the left mast", 51, 120, kSky},
        {"right of the left mast", 62, 120, kSky},
        {"above the left mast", 56, 48, kSky},
        {"under the left mast: grass", 56, 223, kGrass},

        {"right mast, top left corner", 445, 50, kBlack},
        {"right mast, top right corner", 454, 50, kBlack},
        {"right mast, left edge", 448, 120, kBlack},
        {"right mast, right edge", 451, 120, kBlack},
        {"right mast, core", 449, 120, kLightGrey},
        {"left of the right mast", 444, 120, kSky},
        {"right of the right mast", 455, 120, kSky},
        {"above the right mast", 449, 49, kSky},

        {"upper wire, left end", 87, 59, kWire},
        {"upper wire, left half's end", 235, 61, kWire},
        {"upper wire, right half's start", 262, 60, kWire},
        {"upper wire, right end", 421, 61, kWire},
        {"above the upper wire", 150, 58, kSky},
        {"below the upper wire", 400, 62, kSky},

        {"left upper insulator, body", 78, 58, kWhite},
        {"left upper insulator, shading", 78, 62, kLightGrey},
        {"left upper insulator, left end", 70, 60, kBlack},
        {"left upper insulator, right end", 85, 60, kBlack},
        {"left upper insulator, top", 77, 55, kBlack},
        {"left upper insulator, bottom", 77, 64, kBlack},
        {"above the left upper insulator", 77, 54, kSky},
        {"below the left upper insulator", 77, 65, kSky},
        {"tie to the left mast", 65, 61, kBlack},
        {"above the tie to the left mast", 65, 58, kSky},
        {"below the tie to the left mast", 65, 62, kSky},

        {"right upper insulator, body", 430, 58, kWhite},
        {"right upper insulator, left end", 423, 60, kBlack},
        {"right upper insulator, right end", 438, 60, kBlack},
        {"right upper insulator, top", 430, 56, kBlack},
        {"right upper insulator, bottom", 430, 64, kBlack},
        {"above the right upper insulator", 430, 55, kSky},
        {"below the right upper insulator", 430, 65, kSky},
        {"tie to the right mast, upper row", 441, 59, kBlack},
        {"tie to the right mast, lower row", 441, 60, kBlack},
        {"below the tie to the right mast", 441, 61, kSky},

        {"centre insulator, left side", 237, 58, kBlack},
        {"centre insulator, right side", 256, 58, kBlack},
        {"centre insulator, top", 246, 54, kBlack},
        {"centre insulator, bottom", 246, 63, kBlack},
        {"centre insulator, window", 246, 58, kWhite},
        {"above the centre insulator", 246, 53, kSky},
        {"below the centre insulator, between the leads", 246, 64, kSky},

        {"left lead", 239, 68, kBlack},
        {"left lead, left column", 238, 70, kBlack},
        {"left lead, right column", 240, 70, kBlack},
        {"left of the left lead", 237, 68, kSky},
        {"right of the left lead", 241, 68, kSky},
        {"right lead", 259, 66, kBlack},
        {"right lead, left column", 258, 70, kBlack},
        {"right lead, right column", 260, 70, kBlack},
        {"left of the right lead", 257, 66, kSky},
        {"right of the right lead", 261, 66, kSky},

        {"left terminal, centre", 239, 78, kRed},
        {"left terminal, ring left", 235, 78, kBlack},
        {"left terminal, ring right", 244, 78, kBlack},
        {"left terminal, ring top", 239, 74, kBlack},
        {"left terminal, ring bottom", 239, 82, kBlack},
        {"left of the left terminal", 234, 78, kSky},
        {"right of the left terminal", 245, 78, kSky},
        {"below the left terminal", 239, 83, kSky},
        {"right terminal, centre", 259, 77, kRed},
        {"right terminal, ring left", 255, 77, kBlack},
        {"right terminal, ring right", 264, 77, kBlack},
        {"right terminal, ring top", 259, 73, kBlack},
        {"right terminal, ring bottom", 259, 81, kBlack},
        {"left of the right terminal", 254, 77, kSky},
        {"right of the right terminal", 265, 77, kSky},
        {"below the right terminal", 259, 82, kSky},

        {"left mark, crossing", 227, 77, kMarkInk},
        {"left mark, top left arm", 224, 74, kMarkInk},
        {"left mark, bottom right arm", 231, 81, kMarkInk},
        {"left mark, between its upper arms", 227, 74, kSky},
        {"left of the left mark", 223, 77, kSky},
        {"right of the left mark", 232, 77, kSky},
        {"right mark, crossing", 270, 76, kMarkInk},
        {"right mark, top left arm", 267, 73, kMarkInk},
        {"right mark, bottom right arm", 274, 80, kMarkInk},
        {"left of the right mark", 266, 76, kSky},
        {"right of the right mark", 275, 76, kSky},

        {"lower wire, left end", 78, 182, kWire},
        {"lower wire, middle", 241, 183, kWire},
        {"lower wire, right end", 430, 184, kWire},
        {"above the lower wire", 241, 181, kSky},
        {"below the lower wire", 241, 185, kSky},

        {"left lower insulator, body", 70, 182, kWhite},
        {"left lower insulator, shading", 70, 187, kLightGrey},
        {"left lower insulator, left end", 63, 184, kBlack},
        {"left lower insulator, right end", 76, 184, kBlack},
        {"left lower insulator, top", 70, 179, kBlack},
        {"left lower insulator, bottom", 70, 189, kBlack},
        {"above the left lower insulator", 70, 178, kSky},
        {"below the left lower insulator", 70, 190, kSky},
        {"tie to the left mast, lowest row", 62, 185, kBlack},
        {"above the lower tie to the left mast", 62, 182, kSky},
        {"right lower insulator, body", 437, 181, kWhite},
        {"right lower insulator, shading", 437, 185, kLightGrey},
        {"right lower insulator, left end", 432, 182, kBlack},
        {"right lower insulator, right end", 443, 182, kBlack},
        {"right lower insulator, top", 437, 178, kBlack},
        {"right lower insulator, bottom", 437, 187, kBlack},
        {"against the right mast", 444, 183, kBlack},
        {"above the right lower insulator", 437, 177, kSky},
        {"below the right lower insulator", 437, 188, kSky},

        {"upper tick, left end", 10, 60, kBlack},
        {"upper tick, right end", 41, 59, kBlack},
        {"upper tick, bottom row", 25, 61, kBlack},
        {"left of the upper tick", 9, 60, kSky},
        {"right of the upper tick", 42, 60, kSky},
        {"above the upper tick", 25, 58, kSky},
        {"upward arrowhead, tip", 21, 62, kBlack},
        {"upward arrowhead, tip right", 22, 62, kBlack},
        {"upward arrowhead, base left", 17, 74, kBlack},
        {"upward arrowhead, base right", 26, 74, kBlack},
        {"upward arrowhead, inside", 21, 70, kArrowFill},
        {"left of the upward arrowhead's tip", 20, 62, kSky},
        {"left of the upward arrowhead's base", 16, 74, kSky},
        {"right of the upward arrowhead's base", 27, 74, kSky},
        {"shaft, upper piece top", 21, 75, kBlack},
        {"shaft, upper piece bottom", 22, 108, kBlack},
        {"left of the shaft", 20, 100, kSky},
        {"right of the shaft", 23, 100, kSky},
        {"gap in the shaft, top", 21, 109, kSky},
        {"gap in the shaft, middle", 22, 124, kSky},
        {"gap in the shaft, bottom", 22, 139, kSky},
        {"shaft, lower piece top", 21, 140, kBlack},
        {"shaft, lower piece bottom", 22, 170, kBlack},
        {"downward arrowhead, first row left", 16, 171, kBlack},
        {"downward arrowhead, first row right", 28, 171, kBlack},
        {"downward arrowhead, second row left", 16, 172, kBlack},
        {"downward arrowhead, second row right", 28, 172, kBlack},
        {"downward arrowhead, inside", 22, 176, kArrowFill},
        {"downward arrowhead, tip", 21, 182, kBlack},
        {"downward arrowhead, tip right", 22, 182, kBlack},
        {"left of the downward arrowhead", 15, 171, kSky},
        {"right of the downward arrowhead", 29, 171, kSky},
        {"below the downward arrowhead", 21, 183, kSky},
        {"lower tick, left end", 6, 184, kBlack},
        {"lower tick, right end", 39, 185, kBlack},
        {"left of the lower tick", 5, 184, kSky},
        {"right of the lower tick", 40, 184, kSky},
        {"below the lower tick", 20, 186, kSky},
    };
    // One data row per point, so each is reported under its own name and one wrong pixel doesn't
    // hide the others.
    for (const Point& point : points) {
        QTest::newRow(point.name) << point.x << point.y << point.colour;
    }
}

void AntennaPngTest::elementPixels()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    // Comparing the texts makes a failure print both colours as readable triples instead of two
    // large integers.
    QCOMPARE(Hex(ColourAt(x, y)), Hex(colour));
}

// The grass band is solid; the tufts above it reach row 208 and no higher.
void AntennaPngTest::grassBandAndTufts()
{
    // Green must be strictly the largest channel. Sky (153, 255, 255) fails because blue equals
    // green, and greys, black and white fail because all three are equal; kGrass passes.
    const auto greenish = [](QRgb c) { return qGreen(c) > qRed(c) && qGreen(c) > qBlue(c); };
    // Rows 223 to 232 across the full width, with no other colour allowed.
    for (int y = 223; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            QVERIFY2(ColourAt(x, y) == kGrass, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // Rows 0 to 207 must hold nothing green, which gives the upper limit for the tufts.
    for (int y = 0; y < 208; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            QVERIFY2(!greenish(ColourAt(x, y)),
                     qPrintable(QStringLiteral("grass at (%1, %2)").arg(x).arg(y)));
        }
    }
    // The loop above would also pass with shorter tufts. At least one green pixel in row 208 fixes
    // their height exactly.
    int tallTufts = 0;
    for (int x = 0; x < kWidth; ++x) {
        tallTufts += greenish(ColourAt(x, 208)) ? 1 : 0;
    }
    QVERIFY(tallTufts > 0);
}

void AntennaPngTest::mastsStandWholeDownToTheGrass_data()
{
    // The corner of each mast. The right one starts a row lower than the left, so the rows to
    // check are counted from this value.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("left mast") << 52 << 49;
    QTest::newRow("right mast") << 445 << 50;
}

// Black edges four pixels wide around a two-pixel core from the top down to
// row 218; below, among the tufts, the grass hides most of the mast.
void AntennaPngTest::mastsStandWholeDownToTheGrass()
{
    QFETCH(int, left);
    QFETCH(int, top);
    for (int y = top; y <= 218; ++y) {
        for (int column = 0; column < 10; ++column) {
            // Columns are relative to the mast: 0 to 3 and 6 to 9 are edge, 4 and 5 core. For the
            // left mast at 52 the core is x = 56 and 57.
            const bool core = column == 4 || column == 5;
            // Only the two core pixels of the top row are exempt; the edge pixels of that row must
            // still be black.
            if (core && y == top) {
                continue; // the cap is the drawing's choice
            }
            QVERIFY2(ColourAt(left + column, y) == (core ? kLightGrey : kBlack),
                     qPrintable(QStringLiteral("(%1, %2)").arg(left + column).arg(y)));
        }
    }
    int hidden = 0;
    // The four rows between the whole part of the mast and the solid band that starts at row 223.
    for (int y = 219; y <= 222; ++y) {
        for (int x = left; x < left + 10; ++x) {
            const QRgb c = ColourAt(x, y);
            hidden += qGreen(c) > qRed(c) && qGreen(c) > qBlue(c) ? 1 : 0;
        }
    }
    // Four rows of ten pixels make 40, so at least half must be green. A count leaves the exact
    // shape of the tufts open.
    QVERIFY2(hidden >= 20, qPrintable(QStringLiteral("only %1 of 40 pixels hidden").arg(hidden)));
}

void AntennaPngTest::qtReadsTheSameColours()
{
    QImage image;
    // Decodes the same bytes the reader was given, so any difference comes from the decoding and
    // not from the file.
    QVERIFY(image.loadFromData(m_stored, "PNG"));
    // Checked before the loops so that every coordinate they use lies inside the image.
    QCOMPARE(image.size(), QSize(kWidth, kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Compares alpha as well, so the image must be opaque. A decoder that applied the
            // gamma chunk to the values would also fail here. The message is built only on a
            // mismatch, as there are 114403 pixels.
            if (image.pixel(x, y) != ColourAt(x, y)) {
                QFAIL(qPrintable(QStringLiteral("(%1, %2): Qt reads %3, the file holds %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Hex(image.pixel(x, y)), Hex(ColourAt(x, y)))));
            }
        }
    }
}

// The Windows window decodes the picture itself.
void AntennaPngTest::windowsDecoderReadsTheSameColours()
{
    // The decoder takes unsigned bytes while QByteArray holds char. This is a view into m_stored,
    // not a copy.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_stored.constData());
    const razu::RgbImage image =
        razu::DecodeIndexedPng(std::span(bytes, static_cast<std::size_t>(m_stored.size())));
    // The size comes first, so that the loops stay inside the decoded image.
    QCOMPARE(image.width, kWidth);
    QCOMPARE(image.height, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Forces alpha to 255, as ColourAt has it, so that the comparison below turns on the
            // colour channels.
            const QRgb decoded = 0xff000000u | image.At(x, y);
            if (decoded != ColourAt(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2): decoded %3, the file holds %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Hex(decoded), Hex(ColourAt(x, y)))));
        }
    }
}

void AntennaPngTest::drawingProgramReproducesThePicture()
{
    // The folder and the drawn file are removed when this object goes out of scope, also when a
    // check returns early.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("antenna.png"));
    QProcess draw;
    draw.start(QStringLiteral(RAZU_DRAW_ANTENNA), {output});
    // False if the program could not be started as well as after a minute without an end.
    QVERIFY(draw.waitForFinished(60000));
    // The exit code means something only after a normal exit, so this is checked before it.
    QCOMPARE(draw.exitStatus(), QProcess::NormalExit);
    QCOMPARE(draw.exitCode(), 0);

    QFile drawn(output);
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    const QByteArray bytes = drawn.readAll();
    // The test asks for identical bytes. Identical pixels in a different file still fail, only
    // with another message.
    if (bytes != m_stored) {
        // Tell a changed drawing from a zlib that compresses differently.
        const PngFile redrawn = ReadPng(Bytes(bytes));
        // Compares indices and palette separately, so a reordered palette counts as a different
        // picture even if it looks the same.
        const bool samePicture =
            redrawn.samples == m_png.samples && redrawn.palette == m_png.palette;
        QFAIL(samePicture ? "same pixels, different bytes: another zlib compressed them"
                          : "the drawing program draws a different picture: redraw "
                            "resources/antenna.png with the redraw-antenna target");
    }
}

void AntennaPngTest::drawingProgramReportsFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // Exit code 2 goes with a wrong number of arguments, 1 with an output that cannot be written.
    QTest::newRow("no output named") << QStringList{} << 2 << QStringLiteral("usage");
    QTest::newRow("two outputs") << QStringList{"a.png", "b.png"} << 2 << QStringLiteral("usage");
    // The path is relative and the working directory is a new, empty folder, so "missing" cannot
    // exist there.
    QTest::newRow("missing folder") << QStringList{"missing/antenna.png"} << 1
                                    << QStringLiteral("cannot write");
}

void AntennaPngTest::drawingProgramReportsFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess draw;
    // Relative names in the arguments land in this empty folder, so anything the program leaves
    // behind shows in the listing at the end.
    draw.setWorkingDirectory(folder.path());
    draw.start(QStringLiteral(RAZU_DRAW_ANTENNA), arguments);
    QVERIFY(draw.waitForFinished(60000));
    QCOMPARE(draw.exitCode(), exitCode);
    // Only part of the message is asked for, so its wording may change around that part.
    QVERIFY(QString::fromLocal8Bit(draw.readAllStandardError()).contains(message));
    QVERIFY(draw.readAllStandardOutput().isEmpty());
    // The folder must still be empty: no partial output, and no "missing" folder created on the
    // way.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{});
}

// The picture stores every row unfiltered, so the reader's other filters are
// checked on a grey picture from Qt's PNG writer, which filters adaptively.
void AntennaPngTest::readerUndoesEveryFilterType()
{
    // The picture is made of bands eight rows high with four patterns in turn, so its 96 rows go
    // through them three times. Different patterns favour different filters, which is what gets
    // the writer to use them all.
    QImage grey(160, 96, QImage::Format_Grayscale8);
    // A fixed start value gives the same picture on every run. The unsigned arithmetic wraps,
    // which the generator relies on.
    std::uint32_t noise = 12345;
    for (int y = 0; y < grey.height(); ++y) {
        uchar* row = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            switch ((y / 8) % 4) {
            // The cast keeps the low eight bits: x = 100 gives 300, stored as 44. Neighbours still
            // differ by 3 modulo 256.
            case 0: row[x] = static_cast<uchar>(x * 3); break;            // ramp across
            case 1: row[x] = static_cast<uchar>(y * 5 + (x & 1)); break;  // ramp down
            case 2: row[x] = static_cast<uchar>(noise >> 24); break;      // noise
            // The top two bits of the noise add 0 to 3 to a diagonal ramp, so neither the left nor
            // the upper neighbour predicts it exactly.
            default: row[x] = static_cast<uchar>((x + y) * 2 + (noise >> 30)); break;
            }
        }
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(QImageWriter(&buffer, "png").write(grey));

    const PngFile png = ReadPng(Bytes(encoded));
    // In a grey image the sample is the brightness itself, so the samples can be compared with the
    // rows directly, without a palette.
    QCOMPARE(png.colourType, std::uint8_t{0});
    const std::set<std::uint8_t> filters(png.rowFilters.begin(), png.rowFilters.end());
    // If Qt's writer left one of these out, the comparison below would say nothing about it, so
    // the test fails instead of passing without having tried it.
    for (std::uint8_t filter : {1, 2, 3, 4}) {
        QVERIFY2(filters.count(filter) == 1,
                 qPrintable(QStringLiteral("no row with filter %1 to check").arg(filter)));
    }
    for (int y = 0; y < grey.height(); ++y) {
        // Fetched for each row, because QImage may pad its rows and they need not follow each
        // other directly.
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            QCOMPARE(png.Sample(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)),
                     row[x]);
        }
    }
}

// The CRC check above can fail: one changed byte in a chunk shows in that
// chunk's CRC and no other.
void AntennaPngTest::readerCatchesDamage()
{
    // Works on a copy, so m_stored stays intact.
    std::vector<std::uint8_t> damaged = Bytes(m_stored);
    const auto physical = static_cast<std::size_t>(m_stored.indexOf("pHYs"));
    // Skips the four type bytes and two data bytes. 2835 is stored as 00 00 0B 13, so 0B becomes
    // 0A and the number 2579. The length field is untouched and the reader still finds every
    // chunk.
    damaged.at(physical + 4 + 2) ^= 0x01; // the horizontal pixels per metre
    const PngFile png = ReadPng(damaged);
    for (const auto& chunk : png.chunks) {
        // Tests both directions: pHYs must mismatch, and all the others must still match.
        QCOMPARE(chunk.storedCrc == chunk.computedCrc, chunk.type != "pHYs");
    }
}

// Starts a QCoreApplication instead of a GUI one, so the tests run without a display.
QTEST_GUILESS_MAIN(AntennaPngTest)
#include "antenna_png_test.moc"
