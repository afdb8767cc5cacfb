# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# What razu.exe and razu-calc.exe hold besides RAZU's own code. They are
# linked statically, so these libraries travel inside them, and their
# notices must travel with them: NOTICES.txt, written from this table, is
# installed beside the programs. One row a Debian package whose archives
# the linker takes code from:
#
#   package | the programs holding it | what of it they hold | its licence
#
# tests/win32/notices_test.py checks the table against the linker's maps.
set(RAZU_WINDOWS_BUNDLED
    "g++-mingw-w64-x86-64-posix|razu.exe razu-calc.exe|libstdc++, GCC's C++ standard library|the GNU GPL version 3 or later with the GCC Runtime Library Exception 3.1"
    "gcc-mingw-w64-x86-64-posix|razu.exe razu-calc.exe|libgcc and libgcc_eh, GCC's support and exception-unwinding libraries, with its crtbegin.o and crtend.o|the GNU GPL version 3 or later with the GCC Runtime Library Exception 3.1"
    "mingw-w64-x86-64-dev|razu.exe razu-calc.exe|MinGW-w64's start-up code and C run-time library (crt2u.o, libmingw32, libmingwex, the import library of msvcrt.dll), its threading library winpthreads, and the import libraries of the Windows DLLs the programs call|the Zope Public License 2.1 for the run time, the MIT (Expat) licence for winpthreads, public domain for parts"
    "libz-mingw-w64-dev|razu.exe|zlib, which decodes the antenna diagram|the zlib licence"
)
