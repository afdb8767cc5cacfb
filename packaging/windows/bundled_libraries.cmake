# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# What razu.exe, razu-calc.exe and the NEC-2 engine nec2c.exe hold besides
# RAZU's own code. They are linked statically, so these libraries travel
# inside them, and their notices must travel with them: NOTICES.txt,
# written from this table, is installed beside the programs
# (cmake/write_notices.cmake says how). One row a Debian package whose
# archives the linker takes code from, and one for nec2c, built from
# Debian's source package unpacked at RAZU_NEC2C_SOURCE_DIR (engine/).
#
# tests/project/notices_test.py checks the table against the linker's maps.
string(CONCAT RAZU_NOTICES_INTRO
    "What razu.exe, razu-calc.exe and nec2c.exe hold\n"
    "===============================================\n"
    "\n"
    "razu.exe and razu-calc.exe are RAZU, free software: you can redistribute\n"
    "them and/or modify them under the terms of the GNU General Public License\n"
    "as published by the Free Software Foundation, either version 3 of the\n"
    "License, or (at your option) any later version. The licence is in\n"
    "COPYING.txt, beside this file; RAZU's source is published with each\n"
    "release.\n"
    "\n"
    "nec2c.exe is nec2c, the NEC-2 antenna modelling engine, built from\n"
    "Debian's source package nec2c (below) with a header of RAZU's giving it\n"
    "the few POSIX calls MinGW-w64 lacks.\n"
    "\n"
    "Each program is linked statically: besides RAZU's own code, it holds parts\n"
    "of the libraries below, as Debian builds them for MinGW-w64. Their sources\n"
    "are in Debian's source packages named with them (apt-get source, or\n"
    "https://sources.debian.org). Their copyright and licence notices follow\n"
    "the list, as each Debian package states them.\n")
set(engine)
if(RAZU_NEC2C_SOURCE_DIR)
    set(engine " nec2c.exe")
    set(RAZU_BUILT_HERE
        "${RAZU_NEC2C_SOURCE_DIR}|nec2c.exe|nec2c, Neoklis Kyriazis's C translation of the NEC-2 antenna modelling code|public domain, with the request that software incorporating it stay public domain or under an open licence such as the GNU GPL or BSD")
endif()
set(RAZU_BUNDLED
    "g++-mingw-w64-x86-64-posix|razu.exe razu-calc.exe|libstdc++, GCC's C++ standard library|the GNU GPL version 3 or later with the GCC Runtime Library Exception 3.1"
    "gcc-mingw-w64-x86-64-posix|razu.exe razu-calc.exe${engine}|libgcc and libgcc_eh, GCC's support and exception-unwinding libraries, with its crtbegin.o and crtend.o|the GNU GPL version 3 or later with the GCC Runtime Library Exception 3.1"
    "mingw-w64-x86-64-dev|razu.exe razu-calc.exe${engine}|MinGW-w64's start-up code and C run-time library (crt2u.o and crt2.o, libmingw32, libmingwex, the import library of msvcrt.dll), its threading library winpthreads, and the import libraries of the Windows DLLs the programs call|the Zope Public License 2.1 for the run time, the MIT (Expat) licence for winpthreads, public domain for parts"
    "libz-mingw-w64-dev|razu.exe|zlib, which decodes the antenna diagram|the zlib licence"
)
