# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Boost's headers are the same for every target, and Debian installs them
# only among the build machine's headers. Putting /usr/include itself on a
# cross compiler's path would let the build machine's C library headers
# shadow the target's, so the cross build sees a folder holding nothing but
# a link to the boost folder.

set(RAZU_HOST_BOOST_DIR /usr/include/boost CACHE PATH
    "The boost header folder that the cross build uses")

set(_razu_boost_include ${CMAKE_BINARY_DIR}/host-boost-include)
if(NOT EXISTS ${_razu_boost_include}/boost/version.hpp)
    file(MAKE_DIRECTORY ${_razu_boost_include})
    file(CREATE_LINK ${RAZU_HOST_BOOST_DIR} ${_razu_boost_include}/boost SYMBOLIC)
endif()

# FindBoost, not the build machine's BoostConfig, which describes its own
# libraries; only the header-only part is used.
set(Boost_NO_BOOST_CMAKE ON CACHE BOOL "")
set(Boost_INCLUDE_DIR ${_razu_boost_include} CACHE PATH "")
unset(_razu_boost_include)
