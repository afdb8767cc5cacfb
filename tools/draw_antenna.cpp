// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Draws the antenna diagram and writes it as the PNG file the program embeds.
//
//   razu-draw-antenna OUTPUT.png

#include "antenna_drawing.h"
#include "png_writer.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: razu-draw-antenna OUTPUT.png\n";
        return 2;
    }
    try {
        using namespace razu::diagram;
        const auto png = EncodeIndexedPng(DrawAntenna(), AntennaPalette());
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) {
            std::cerr << "razu-draw-antenna: cannot write " << argv[1] << '\n';
            std::remove(argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "razu-draw-antenna: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
