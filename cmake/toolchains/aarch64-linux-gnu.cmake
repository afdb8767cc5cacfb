# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# 64-bit ARM Linux (Debian's arm64, 64-bit Raspberry Pi OS) with Debian's
# cross compiler (g++-aarch64-linux-gnu); the programs run here under
# qemu-user. There long double has a 113-bit significand, so the
# calculation takes its portable path.
#
#   cmake --preset arm64          (CMakePresets.json: build-arm64/)
#
# or, without the arm64 Qt, CUPS and zlib of multiarch, -DRAZU_GUI=OFF for
# the calculation and razu-calc alone.

set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(RAZU_CROSS_TRIPLET aarch64-linux-gnu)
set(RAZU_CROSS_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
