# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix); the
# programs run here under Wine. MinGW's long double is the x87 type with a
# 64-bit significand, so the calculation takes the hardware path.
#
#   cmake --preset windows        (CMakePresets.json: build-windows/)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(RAZU_CROSS_TRIPLET x86_64-w64-mingw32)
# The posix flavour: GoogleTest needs std::thread and std::mutex.
set(CMAKE_C_COMPILER ${RAZU_CROSS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RAZU_CROSS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${RAZU_CROSS_TRIPLET}-windres)

set(RAZU_CROSS_SYSROOT /usr/${RAZU_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH ${RAZU_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained programs: no libstdc++, libgcc or winpthread DLL to ship
# beside them, or to find on Wine's path. The linker would write the time of
# linking into each program's header: a rebuild of the same source must give
# the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
set(CMAKE_SHARED_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)

# Wine's notes and warnings would mix with the programs' standard error (its
# errors still show), and a new prefix would offer to install Mono and Gecko.
# Start Wine's services before running the tests through CTest, as
# scripts/windows-test.sh does: a service started by a test keeps the test's
# output open and CTest waits for ever.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all,err+all WINEDLLOVERRIDES=mscoree,mshtml= wine)

include(${CMAKE_CURRENT_LIST_DIR}/host-boost-headers.cmake)
