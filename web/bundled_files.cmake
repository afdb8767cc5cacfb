# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# What the web page's files hold besides RAZU's own work. These parts
# travel with the site, and their notices must too: NOTICES.txt, written
# from this table (cmake/write_notices.cmake says how), lies in the site
# beside COPYING.txt. One row a Debian package the site takes a part of.
#
# tests/project/notices_test.py (the test web_notices) checks that the
# packages named are those of the fonts and of the compiler.
string(CONCAT RAZU_NOTICES_INTRO
    "What the RAZU web page holds\n"
    "============================\n"
    "\n"
    "The page is RAZU, free software: you can redistribute it and/or modify it\n"
    "under the terms of the GNU General Public License as published by the\n"
    "Free Software Foundation, either version 3 of the License, or (at your\n"
    "option) any later version. The licence is in COPYING.txt, beside this\n"
    "file; RAZU's source is published with each release.\n"
    "\n"
    "Besides RAZU's own code and pictures, the page's files hold the parts\n"
    "below, as Debian ships them. Their sources are in Debian's source\n"
    "packages named with them (apt-get source, or https://sources.debian.org).\n"
    "\n"
    "The fonts tahoma-start.woff2 and tahoma-rest.woff2 (regular), and\n"
    "tahomabd-start.woff2 and tahomabd-rest.woff2 (bold), are Wine's\n"
    "tahoma.ttf and tahomabd.ttf, under the GNU Lesser General Public License\n"
    "version 2.1 or later, whose full text follows the notices. RAZU's build\n"
    "changed them only thus: each font is cut in two by character with\n"
    "fontTools' pyftsubset (printable ASCII and the characters the page\n"
    "shows at start, and all the others, each part with the letters a\n"
    "hinter measures the font by), the glyphs' names and FontForge's own two\n"
    "tables (BDF, FFTM) left out, and each part stored as WOFF2; every glyph,\n"
    "its hinting and bitmaps, and every name record, the fonts' copyright and\n"
    "licence among them, are kept. How is in RAZU's source\n"
    "(web/CMakeLists.txt). Their source, the font sources fonts/tahoma.sfd and\n"
    "fonts/tahomabd.sfd, is in Debian's source package wine of the version\n"
    "named below, which anyone can get from Debian's archive\n"
    "(apt-get source wine=<version>, or\n"
    "https://snapshot.debian.org/package/wine/<version>/). Whoever passes the\n"
    "fonts on must offer that source with them, as the licence asks.\n"
    "\n"
    "The copyright and licence notices follow the list, as each Debian package\n"
    "states them.\n")
# The NEC-2 engine's module (engine/), where the build makes it, holds
# Emscripten's run time too, and nec2c itself, which the build unpacks from
# Debian's source package at RAZU_NEC2C_SOURCE_DIR and builds.
set(engine_files)
if(RAZU_NEC2C_SOURCE_DIR)
    set(engine_files " nec2c.js nec2c.wasm")
    set(RAZU_BUILT_HERE
        "${RAZU_NEC2C_SOURCE_DIR}|nec2c.js nec2c.wasm|nec2c, Neoklis Kyriazis's C translation of the NEC-2 antenna modelling code, which the page runs only when asked for a model|public domain, with the request that software incorporating it stay public domain or under an open licence such as the GNU GPL or BSD")
endif()
set(RAZU_BUNDLED
    "emscripten|razu.js razu.wasm${engine_files}|Emscripten's run time: the loader in each .js module, and in each .wasm module parts of musl (the C library), LLVM's libc++ and libc++abi (the C++ standard library), compiler-rt and dlmalloc, as Debian's Emscripten builds them|the MIT (Expat) licence or the University of Illinois/NCSA licence for Emscripten's own code, the MIT licence for musl, the Apache License 2.0 with LLVM exception or the NCSA licence for LLVM's libraries, public domain for dlmalloc|Apache-2.0"
    "fonts-wine|tahoma-start.woff2 tahoma-rest.woff2 tahomabd-start.woff2 tahomabd-rest.woff2|Wine's Tahoma-compatible fonts, regular and bold, in which the page draws the window's texts|the GNU Lesser General Public License version 2.1 or later|LGPL-2.1"
)
