# 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu); the
# programs run here under qemu-user. There long double has a 113-bit
# significand, so the calculation takes its portable path.
#
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
#         -DRAZU_GUI=OFF -DRAZU_BENCH=OFF

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(RAZU_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${RAZU_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${RAZU_CROSS_TRIPLET}-g++)

set(RAZU_CROSS_SYSROOT /usr/${RAZU_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH ${RAZU_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest and the command-line test start the programs through this.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${RAZU_CROSS_SYSROOT})

include(${CMAKE_CURRENT_LIST_DIR}/host-boost-headers.cmake)
