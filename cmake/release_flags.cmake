# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# The flags of a build made as a release is (CMakePresets.json's
# release-flags and debian-flags presets).
#
# RAZU_DEBIAN_FLAGS takes the distribution's compiler and linker flags for
# the target's Debian architecture, as Debian's own packages are built:
# dpkg-buildflags with every hardening feature (fortify, stack protector,
# relro, bind-now), asked here at configure time, in the source folder,
# whose path its flags map to ".". They replace any others: a preset for
# such a build leaves the environment's flags out.
#
# RAZU_MAP_BUILD_FOLDERS maps the source and build folders out of what the
# compiler writes (-ffile-prefix-map), so that where a clone sits does not
# change a byte of a release.
option(RAZU_DEBIAN_FLAGS "Build with dpkg-buildflags' flags for the target's architecture" OFF)
option(RAZU_MAP_BUILD_FOLDERS "Map the source and build folders out of what the compiler writes" OFF)

if(RAZU_DEBIAN_FLAGS)
    if(NOT CMAKE_LIBRARY_ARCHITECTURE)
        message(FATAL_ERROR "RAZU_DEBIAN_FLAGS needs a Debian multiarch target")
    endif()
    execute_process(COMMAND dpkg-architecture -t${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE debian_arch OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    foreach(flags IN ITEMS CXXFLAGS CPPFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_HOST_ARCH=${debian_arch}
                                DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${flags}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE debian_${flags} OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # CMake does not read CPPFLAGS (fortify is there): they go with the
    # compiler's flags, as Debian's CMake packaging does.
    set(CMAKE_CXX_FLAGS "${debian_CXXFLAGS} ${debian_CPPFLAGS}")
    foreach(kind IN ITEMS EXE SHARED MODULE)
        set(CMAKE_${kind}_LINKER_FLAGS "${debian_LDFLAGS}")
    endforeach()
endif()

if(RAZU_MAP_BUILD_FOLDERS)
    string(APPEND CMAKE_CXX_FLAGS
           " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()
