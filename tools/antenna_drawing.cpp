// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "antenna_drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace razu::diagram {

namespace {

// Pixel (x, y) covers the square [x, x + 1) x [y, y + 1) of the plane; the
// shapes below are regions of that plane, and each pixel takes the share of
// it that a shape covers.
using Region = std::function<bool(double x, double y)>;

// Both ends included.
struct Box
{
    int left;
    int top;
    int right;
    int bottom;
};

constexpr int kSamplesPerSide = 8;

double Coverage(int x, int y, const Region& inside)
{
    int hits = 0;
    for (int j = 0; j < kSamplesPerSide; ++j) {
        for (int i = 0; i < kSamplesPerSide; ++i) {
            if (inside(x + (i + 0.5) / kSamplesPerSide, y + (j + 0.5) / kSamplesPerSide)) {
                ++hits;
            }
        }
    }
    return static_cast<double>(hits) / (kSamplesPerSide * kSamplesPerSide);
}

// A pixel belongs to a shape when the shape covers at least half of it.
constexpr double kInsideShare = 0.5;
// Below this share a pixel stays as it is; above it, it is softened.
constexpr double kSpeckShare = 0.15;
constexpr double kDarkSpeckShare = 0.35;

Region RoundedRect(const Box& box, double radius)
{
    const double left = box.left + radius;
    const double right = box.right + 1 - radius;
    const double top = box.top + radius;
    const double bottom = box.bottom + 1 - radius;
    return [=](double x, double y) {
        if (x < box.left || x > box.right + 1 || y < box.top || y > box.bottom + 1) {
            return false;
        }
        const double dx = x - std::clamp(x, left, right);
        const double dy = y - std::clamp(y, top, bottom);
        return dx * dx + dy * dy <= radius * radius;
    };
}

Region Ellipse(const Box& box)
{
    const double cx = (box.left + box.right + 1) / 2.0;
    const double cy = (box.top + box.bottom + 1) / 2.0;
    const double rx = (box.right + 1 - box.left) / 2.0;
    const double ry = (box.bottom + 1 - box.top) / 2.0;
    return [=](double x, double y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
}

struct Point
{
    double x;
    double y;
};

Region Polygon(std::vector<Point> corners)
{
    return [corners = std::move(corners)](double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    };
}

// A stroke of the given width between two points, with round ends.
Region Stroke(Point from, Point to, double width)
{
    return [=](double x, double y) {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double t =
            std::clamp(((x - from.x) * dx + (y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double ex = x - (from.x + t * dx);
        const double ey = y - (from.y + t * dy);
        return ex * ex + ey * ey <= width * width / 4;
    };
}

Region Union(Region a, Region b)
{
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) || b(x, y); };
}

// Softens a pixel of sky that a black shape partly covers.
void SoftenOverSky(IndexedImage& image, int x, int y, double share)
{
    if (share >= kSpeckShare && image.At(x, y) == kSky) {
        image.Set(x, y, share >= kDarkSpeckShare ? kEdgeDark : kEdgeLight);
    }
}

struct Outlined
{
    std::uint8_t outline = kBlack;
    // The ink of an inner pixel.
    std::function<std::uint8_t(int x, int y)> fill;
    // The ink of an inner pixel that touches the outside only at a corner,
    // where the outline steps; same as the fill to leave it sharp.
    std::function<std::uint8_t(std::uint8_t fill)> innerCorner = [](std::uint8_t ink) {
        return ink;
    };
};

// A shape with a one-pixel outline, drawn inside its box: the box's edge rows
// and columns are the shape's extent.
void DrawOutlined(IndexedImage& image, const Box& box, const Region& region, const Outlined& style)
{
    const int width = box.right - box.left + 1;
    std::vector<double> share(static_cast<std::size_t>(width * (box.bottom - box.top + 1)));
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            share[static_cast<std::size_t>((y - box.top) * width + (x - box.left))] =
                Coverage(x, y, region);
        }
    }
    const auto inside = [&](int x, int y) {
        if (x < box.left || x > box.right || y < box.top || y > box.bottom) {
            return false;
        }
        return share[static_cast<std::size_t>((y - box.top) * width + (x - box.left))]
               >= kInsideShare;
    };

    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            if (!inside(x, y)) {
                SoftenOverSky(image, x, y,
                              share[static_cast<std::size_t>((y - box.top) * width
                                                             + (x - box.left))]);
                continue;
            }
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (edge) {
                image.Set(x, y, style.outline);
                continue;
            }
            const bool corner = !inside(x - 1, y - 1) || !inside(x + 1, y - 1)
                                || !inside(x - 1, y + 1) || !inside(x + 1, y + 1);
            const std::uint8_t fill = style.fill(x, y);
            image.Set(x, y, corner ? style.innerCorner(fill) : fill);
        }
    }
}

// A deterministic sequence, so that the grass comes out the same every time.
class Sequence
{
public:
    explicit Sequence(std::uint32_t seed) : m_state(seed) {}

    // A whole number from low to high, both included.
    int Between(int low, int high)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return low + static_cast<int>((m_state >> 16) % static_cast<std::uint32_t>(high - low + 1));
    }

private:
    std::uint32_t m_state;
};

// ---------------------------------------------------------------------------
// The elements. Their coordinates are fixed: the window places its labels
// against them.

constexpr int kGrassTop = 223;       // first row of the grass band
constexpr int kHighestTuftRow = 208; // no blade reaches higher
constexpr int kLowestBladeRow = kGrassTop - 1;

void DrawGround(IndexedImage& image)
{
    image.FillRect(0, kGrassTop, kPictureWidth - 1, kPictureHeight - 1, kGrass);
}

struct Mast
{
    int left;
    int top;
};

constexpr Mast kLeftMast{52, 49};
constexpr Mast kRightMast{445, 50};
constexpr int kMastWidth = 10;

// Black edges four pixels wide around a two-pixel light core; the top is
// capped in black, the foot goes down into the grass.
void DrawMast(IndexedImage& image, const Mast& mast)
{
    const int right = mast.left + kMastWidth - 1;
    image.FillRect(mast.left, mast.top, right, kLowestBladeRow, kBlack);
    image.FillRect(mast.left + 4, mast.top + 1, mast.left + 5, kLowestBladeRow, kLightGrey);
}

// One blade of grass from the top of the grass band up to its tip, leaning
// more the higher it gets.
void DrawBlade(IndexedImage& image, int baseX, int tipRow, double lean, std::uint8_t ink)
{
    const int rows = kLowestBladeRow - tipRow;
    int previousX = baseX;
    for (int y = kLowestBladeRow; y >= tipRow; --y) {
        const double t = rows == 0 ? 0.0 : static_cast<double>(kLowestBladeRow - y) / rows;
        const int x = baseX + static_cast<int>(std::lround(lean * t * t));
        // Where the blade bends faster than a pixel a row, join it up.
        for (int run = std::min(previousX, x); run <= std::max(previousX, x); ++run) {
            if (!image.Contains(run, y)) {
                continue;
            }
            const bool tip = y == tipRow && run == x;
            image.Set(run, y, tip && image.At(run, y) == kSky ? kGrassTip : ink);
        }
        previousX = x;
        // Blades are thicker at the foot.
        if (kLowestBladeRow - y < rows / 3 && image.Contains(x + 1, y)) {
            image.Set(x + 1, y, ink);
        }
    }
}

// A tuft: a tall middle blade in front, shorter ones fanning out on either
// side behind it.
void DrawTuft(IndexedImage& image, Sequence& random, int x, int height)
{
    const int blades = random.Between(3, 5);
    const int tallest = kGrassTop - height;
    for (int b = 0; b < blades; ++b) {
        const double side = b - (blades - 1) / 2.0;
        if (side == 0.0) {
            continue;
        }
        const int shorter = static_cast<int>(std::abs(side) * random.Between(2, 4));
        const int tip = std::min(kLowestBladeRow - 1, tallest + shorter);
        const double rows = kLowestBladeRow - tip;
        const double lean = std::clamp(side * random.Between(2, 3), -0.6 * rows, 0.6 * rows);
        const std::uint8_t ink = random.Between(0, 3) == 0 ? kGrassLight : kGrassDark;
        DrawBlade(image, x + static_cast<int>(side), tip, lean, ink);
    }
    DrawBlade(image, x, tallest, random.Between(-1, 1), kGrass);
}

bool NearMast(int x)
{
    const auto near = [x](const Mast& mast) {
        return x >= mast.left - 5 && x <= mast.left + kMastWidth + 4;
    };
    return near(kLeftMast) || near(kRightMast);
}

void DrawTufts(IndexedImage& image)
{
    Sequence random(0x52415A55u);
    int x = 2;
    int tuft = 0;
    while (x < kPictureWidth - 2) {
        if (!NearMast(x)) {
            // Every seventh tuft is a tall one, so the grass reaches its
            // highest row in several places.
            const int height = tuft % 7 == 3 ? kGrassTop - kHighestTuftRow
                                             : random.Between(5, kGrassTop - kHighestTuftRow - 2);
            DrawTuft(image, random, x, height);
            ++tuft;
        }
        x += random.Between(7, 13);
    }
}

// The masts stand in front of the grass behind them; their feet vanish in
// short, dense grass in front of them, which leaves each mast whole down to
// the row above.
constexpr int kMastFootTop = 219;

void DrawMastFeet(IndexedImage& image)
{
    Sequence random(0x4D415354u);
    for (const Mast& mast : {kLeftMast, kRightMast}) {
        for (int foot = mast.left - 3; foot <= mast.left + kMastWidth + 2; foot += 2) {
            DrawTuft(image, random, foot, kGrassTop - kMastFootTop);
        }
    }
}

// A strain insulator: a white body with rounded ends, outlined in black and
// shaded along its lower part.
void DrawInsulator(IndexedImage& image, const Box& box)
{
    const int height = box.bottom - box.top + 1;
    const int shadeFrom = box.bottom - height / 3;
    Outlined style;
    style.fill = [shadeFrom](int, int y) { return y >= shadeFrom ? kLightGrey : kWhite; };
    style.innerCorner = [](std::uint8_t ink) { return ink == kWhite ? kBodyEdge : ink; };
    DrawOutlined(image, box, RoundedRect(box, 3.5), style);
}

struct Wire
{
    int top;
    int bottom;
};

constexpr Wire kUpperWire{59, 61};
constexpr Wire kLowerWire{182, 184};

void DrawUpperWire(IndexedImage& image)
{
    // Left mast, tie, insulator, loop, first half.
    image.FillRect(62, kUpperWire.top, 69, kUpperWire.bottom, kBlack);
    DrawInsulator(image, {70, 55, 85, 64});
    image.FillRect(86, kUpperWire.top, 86, kUpperWire.bottom, kBlack);
    image.FillRect(87, kUpperWire.top, 235, kUpperWire.bottom, kWire);

    // Second half, loop, insulator, tie to the right mast.
    image.FillRect(262, kUpperWire.top, 421, kUpperWire.bottom, kWire);
    image.FillRect(422, kUpperWire.top, 422, kUpperWire.bottom, kBlack);
    DrawInsulator(image, {423, 56, 438, 64});
    image.FillRect(439, 59, 444, 60, kBlack);
}

void DrawLowerWire(IndexedImage& image)
{
    image.FillRect(62, 183, 62, 185, kBlack);
    DrawInsulator(image, {63, 179, 76, 189});
    image.FillRect(77, kLowerWire.top, 77, kLowerWire.bottom, kBlack);
    image.FillRect(78, kLowerWire.top, 430, kLowerWire.bottom, kWire);
    image.FillRect(431, kLowerWire.top, 431, kLowerWire.bottom, kBlack);
    DrawInsulator(image, {432, 178, 443, 187});
    image.FillRect(444, kLowerWire.top, 444, kLowerWire.bottom, kBlack);
}

// The centre insulator between the two halves, the two leads hanging from
// it, their red terminals and the marks beside them.
void DrawFeedPoint(IndexedImage& image)
{
    // The halves are tied to the insulator's ends.
    image.FillRect(236, kUpperWire.top, 236, kUpperWire.bottom, kBlack);
    image.FillRect(257, kUpperWire.top, 261, kUpperWire.bottom, kBlack);

    const Box body{237, 54, 256, 63};
    const Box window{241, 57, 252, 60};
    Outlined style;
    style.fill = [window](int x, int y) {
        const bool inWindow =
            x >= window.left && x <= window.right && y >= window.top && y <= window.bottom;
        return inWindow ? kWhite : kLightGrey;
    };
    DrawOutlined(image, body, RoundedRect(body, 2.5), style);
    // The window's frame.
    for (int x = window.left - 1; x <= window.right + 1; ++x) {
        image.Set(x, window.top - 1, kBlack);
        image.Set(x, window.bottom + 1, kBlack);
    }
    for (int y = window.top; y <= window.bottom; ++y) {
        image.Set(window.left - 1, y, kBlack);
        image.Set(window.right + 1, y, kBlack);
    }

    // Leads: the left one from under the body, the right one from the tie of
    // the right half.
    image.FillRect(238, body.bottom + 1, 240, 73, kBlack);
    image.FillRect(258, kUpperWire.bottom + 1, 260, 72, kBlack);

    Outlined terminal;
    terminal.fill = [](int, int) { return kRed; };
    terminal.innerCorner = [](std::uint8_t) { return kRedEdge; };
    const Box leftTerminal{235, 74, 244, 82};
    const Box rightTerminal{255, 73, 264, 81};
    DrawOutlined(image, leftTerminal, Ellipse(leftTerminal), terminal);
    DrawOutlined(image, rightTerminal, Ellipse(rightTerminal), terminal);

    // The marks: an x of two soft strokes in each box.
    for (const Box& mark : {Box{224, 74, 231, 81}, Box{267, 73, 274, 80}}) {
        const double inset = 0.7;
        const double stroke = 1.6;
        const Region cross =
            Union(Stroke({mark.left + inset, mark.top + inset},
                         {mark.right + 1 - inset, mark.bottom + 1 - inset}, stroke),
                  Stroke({mark.right + 1 - inset, mark.top + inset},
                         {mark.left + inset, mark.bottom + 1 - inset}, stroke));
        for (int y = mark.top; y <= mark.bottom; ++y) {
            for (int x = mark.left; x <= mark.right; ++x) {
                const double share = Coverage(x, y, cross);
                if (share >= kInsideShare) {
                    image.Set(x, y, kMarkInk);
                } else {
                    SoftenOverSky(image, x, y, share);
                }
            }
        }
    }
}

// The spacing between the wires, left of the left mast: a tick level with
// each wire, an arrowhead against each tick, and a shaft broken in the middle
// to leave room for the spacing's label.
void DrawDimensionArrow(IndexedImage& image)
{
    image.FillRect(10, kUpperWire.top, 41, kUpperWire.bottom, kBlack);

    Outlined head;
    head.fill = [](int, int) { return kArrowFill; };

    // Pointing up: two pixels wide at the tip (row 62), ten at the base
    // (row 74).
    DrawOutlined(image, {16, 62, 27, 74}, Polygon({{21, 62}, {23, 62}, {27, 75}, {17, 75}}),
                 head);

    image.FillRect(21, 75, 22, 108, kBlack);
    image.FillRect(21, 140, 22, 170, kBlack);

    // Pointing down: thirteen pixels wide on its first two rows, narrowing to
    // a two-pixel tip on row 182.
    DrawOutlined(image, {15, 171, 29, 182},
                 Polygon({{16, 171}, {29, 171}, {29, 172}, {23, 183}, {21, 183}, {16, 172}}), head);

    image.FillRect(6, 184, 39, 185, kBlack);
}

} // namespace

Palette AntennaPalette()
{
    Palette palette;
    for (int n = 0; n < static_cast<int>(palette.size()); ++n) {
        const auto grey = static_cast<std::uint8_t>(n);
        palette[static_cast<std::size_t>(n)] = {grey, grey, grey};
    }
    palette[kSky] = {153, 255, 255};
    palette[kGrass] = {0, 153, 0};
    palette[kBlack] = {0, 0, 0};
    palette[kArrowFill] = {47, 24, 38};
    palette[kWire] = {255, 153, 51};
    palette[kLightGrey] = {209, 211, 211};
    palette[kWhite] = {255, 255, 255};
    palette[kRed] = {255, 0, 0};
    palette[kGrassDark] = {0, 102, 0};
    palette[kGrassLight] = {51, 204, 51};
    palette[kGrassTip] = {77, 204, 128};
    palette[kEdgeDark] = {51, 85, 85};
    palette[kEdgeLight] = {102, 170, 170};
    palette[kRedEdge] = {128, 0, 0};
    palette[kBodyEdge] = {128, 128, 128};
    palette[kMarkInk] = {51, 51, 51};
    return palette;
}

IndexedImage DrawAntenna()
{
    IndexedImage image(kPictureWidth, kPictureHeight, kSky);
    DrawGround(image);
    DrawTufts(image);
    DrawMast(image, kLeftMast);
    DrawMast(image, kRightMast);
    DrawMastFeet(image);
    DrawUpperWire(image);
    DrawLowerWire(image);
    DrawFeedPoint(image);
    DrawDimensionArrow(image);
    return image;
}

} // namespace razu::diagram
