# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Linux on another processor, with Debian's cross compiler for the triplet
# RAZU_CROSS_TRIPLET and the target's libraries installed beside the build
# machine's own through Debian's multiarch (dpkg --add-architecture, then
# qt6-base-dev:<arch>, libcups2-dev:<arch>, ...). Included by the
# per-processor toolchain files, which set RAZU_CROSS_TRIPLET and
# RAZU_CROSS_EMULATOR first.
#
# Qt's build tools (moc, rcc) are the build machine's: qt6-base-dev-tools
# and Qt's CMake files for the build machine, found through QT_HOST_PATH.
# Programs of the build machine that the build runs (the icon painter, and
# the native razu-calc the tests compare with) come from a native build
# (cmake/host_tools.cmake).

set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${RAZU_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${RAZU_CROSS_TRIPLET}-g++)
# The target's libraries and CMake packages are in /usr/lib/<triplet>, its
# architecture-dependent headers in /usr/include/<triplet>; the compiler
# knows both. Nothing re-roots the search: the build machine's own
# libraries sit in /usr/lib/<its triplet>, where this build never looks.
set(CMAKE_LIBRARY_ARCHITECTURE ${RAZU_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

set(QT_HOST_PATH /usr CACHE PATH "Where the build machine's Qt tools are")
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE _razu_build_triplet OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${_razu_build_triplet}/cmake CACHE PATH
    "The build machine's Qt CMake files")
unset(_razu_build_triplet)

# pkg-config reads the target's .pc files, not the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${RAZU_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)

# CTest and the command-line tests start the programs through this. The
# dynamic loader must come from the same C library as libc.so.6: with the
# cross compiler's loader (/usr/<triplet>) and multiarch's libc, of another
# Debian revision, every new thread hangs (a Qt test never passes its
# start). So multiarch's own loader, from /, when its C library is there.
if(EXISTS /usr/lib/${RAZU_CROSS_TRIPLET}/libc.so.6)
    set(_razu_target_root /)
else()
    set(_razu_target_root /usr/${RAZU_CROSS_TRIPLET})
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${RAZU_CROSS_EMULATOR} -L ${_razu_target_root})
unset(_razu_target_root)

include(${CMAKE_CURRENT_LIST_DIR}/host-boost-headers.cmake)
