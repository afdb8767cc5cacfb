# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The programs of this machine that a cross build runs: the icon painter,
# which draws the icons at build time, and razu-calc, whose outputs the
# tests compare the target's with (tests/digits). A native build's are
# given as RAZU_PAINT_ICON and RAZU_NATIVE_CALC (the Debian package's cross
# build makes them first, in obj-painter-*); those not given are built here,
# natively, in host-tools/ of this build folder, without the environment's
# flags, which are the target's.
set(RAZU_PAINT_ICON "" CACHE FILEPATH
    "razu-paint-icon built natively; empty to build it here (in host-tools/ when cross-compiling)")
set(RAZU_NATIVE_CALC "" CACHE FILEPATH
    "razu-calc built natively, for a cross build's digit comparison; empty to build it in host-tools/")

if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()
set(host_targets)
set(host_programs)
set(host_dir ${CMAKE_BINARY_DIR}/host-tools)
if(NOT RAZU_PAINT_ICON AND (RAZU_GUI OR WIN32 OR EMSCRIPTEN))
    list(APPEND host_targets razu-paint-icon)
    set(RAZU_PAINT_ICON ${host_dir}/resources/razu-paint-icon)
    list(APPEND host_programs ${RAZU_PAINT_ICON})
endif()
if(NOT RAZU_NATIVE_CALC AND BUILD_TESTING)
    list(APPEND host_targets razu-calc)
    set(RAZU_NATIVE_CALC ${host_dir}/app/razu-calc)
    list(APPEND host_programs ${RAZU_NATIVE_CALC})
endif()
if(NOT host_targets)
    return()
endif()
if(razu-paint-icon IN_LIST host_targets)
    set(host_gui ON)
else()
    set(host_gui OFF)
endif()

include(ExternalProject)
ExternalProject_Add(razu-host-tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_dir}
    CONFIGURE_COMMAND
        ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS
        ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G ${CMAKE_GENERATOR}
                         -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DRAZU_BENCH=OFF
                         -DRAZU_GUI=${host_gui}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${host_targets}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_programs}
    INSTALL_COMMAND "")
