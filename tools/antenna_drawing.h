// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include "indexed_image.h"

#include <cstdint>

namespace razu::diagram {

constexpr int kPictureWidth = 491;
constexpr int kPictureHeight = 233;

// The picture's colours, in palette order. The first eight are the colours
// of the elements; the next eight only appear in specks that soften edges,
// shade the grass and draw the two marks beside the feed point.
constexpr std::uint8_t kSky = 0;        // background of the whole picture
constexpr std::uint8_t kGrass = 1;
constexpr std::uint8_t kBlack = 2;      // masts, outlines, leads, dimension arrow
constexpr std::uint8_t kArrowFill = 3;  // inside of the arrowheads
constexpr std::uint8_t kWire = 4;       // both wires
constexpr std::uint8_t kLightGrey = 5;  // core of the masts, shading of the insulators
constexpr std::uint8_t kWhite = 6;      // bodies of the insulators
constexpr std::uint8_t kRed = 7;        // feed terminals

constexpr std::uint8_t kGrassDark = 8;  // blades behind the others
constexpr std::uint8_t kGrassLight = 9; // blades catching the light
constexpr std::uint8_t kGrassTip = 10;  // a blade's tip half over the sky
constexpr std::uint8_t kEdgeDark = 11;  // black two-thirds over the sky
constexpr std::uint8_t kEdgeLight = 12; // black one-third over the sky
constexpr std::uint8_t kRedEdge = 13;   // black half over red, inside the terminals' rings
constexpr std::uint8_t kBodyEdge = 14;  // black half over white, inside the insulators' corners
constexpr std::uint8_t kMarkInk = 15;   // the two x-shaped marks

constexpr int kInkCount = 16;

// 256 entries: the sixteen inks, then entry n = (n, n, n) up to 255.
Palette AntennaPalette();

// The side view of the antenna, 491 x 233 pixels.
IndexedImage DrawAntenna();

} // namespace razu::diagram
