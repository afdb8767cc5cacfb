# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# 32-bit ARM Linux with hardware floating point (Debian's armhf, 32-bit
# Raspberry Pi OS on ARMv7 and later) with Debian's cross compiler
# (g++-arm-linux-gnueabihf); the programs run here under qemu-user. There
# long double is a plain double (53-bit significand), so the calculation
# takes its portable path.
#
#   cmake --preset armhf          (CMakePresets.json: build-armhf/)

set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(RAZU_CROSS_TRIPLET arm-linux-gnueabihf)
set(RAZU_CROSS_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
