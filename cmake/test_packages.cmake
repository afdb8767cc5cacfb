# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# What configuring the tests and the benchmarks needs, named by the Debian
# package that gives it (scripts/setup.sh test installs these and what the
# tests need to run). A first configuration that asks for neither, on a
# machine with only what building and running need (a packager's or a
# newcomer's plain `cmake -S . -B build`), leaves out those whose packages
# are missing and says so in one line, rather than stopping at the first
# file not found; asked for (-DBUILD_TESTING=ON, -DRAZU_BENCH=ON), they
# stop the configuration, naming every package missing. Cross builds are
# left as their presets and debian/rules configure them.
if(CMAKE_CROSSCOMPILING)
    return()
endif()

# razu_missing_packages(OUT KIND NAME PACKAGE ...): in OUT, the PACKAGE of
# each KIND (header, library, program) NAME that is not found.
function(razu_missing_packages out)
    set(missing)
    while(ARGN)
        list(POP_FRONT ARGN kind name package)
        if(kind STREQUAL "header")
            find_path(razu_found ${name} NO_CACHE)
        elseif(kind STREQUAL "library")
            find_library(razu_found ${name} NO_CACHE)
        else()
            find_program(razu_found ${name} NO_CACHE)
        endif()
        if(NOT razu_found)
            list(APPEND missing ${package})
        endif()
        unset(razu_found)
    endwhile()
    list(REMOVE_DUPLICATES missing)
    set(${out} ${missing} PARENT_SCOPE)
endfunction()

set(test_needs
    header gtest/gtest.h libgtest-dev
    header mpfr.h libmpfr-dev
    library mpfr libmpfr-dev
    program python3 python3
    program cmark-gfm cmark-gfm)
if(RAZU_GUI)
    list(APPEND test_needs
        program desktop-file-validate desktop-file-utils
        program appstreamcli appstream)
endif()
razu_missing_packages(tests_missing ${test_needs})
razu_missing_packages(bench_missing header benchmark/benchmark.h libbenchmark-dev)

set(left_out)
set(left_out_packages)
set(left_out_switches)
foreach(part IN ITEMS tests bench)
    if(part STREQUAL "tests")
        set(switch BUILD_TESTING)
        set(what "the tests")
        set(help "Build the testing tree.")
    else()
        set(switch RAZU_BENCH)
        set(what "the benchmarks")
        set(help "Build the benchmarks")
    endif()
    if(NOT ${part}_missing)
        continue()
    endif()
    list(JOIN ${part}_missing " " packages)
    if(NOT DEFINED ${switch})
        set(${switch} OFF CACHE BOOL "${help}")
        list(APPEND left_out "${what}")
        list(APPEND left_out_packages ${${part}_missing})
        list(APPEND left_out_switches -D${switch}=ON)
    elseif(${switch})
        message(FATAL_ERROR "${switch} is on, but ${what} need these packages, which are not installed: "
                            "${packages} (bash scripts/setup.sh test installs them)")
    endif()
endforeach()
if(left_out)
    list(JOIN left_out " and " left_out)
    list(REMOVE_DUPLICATES left_out_packages)
    list(JOIN left_out_packages " " left_out_packages)
    list(JOIN left_out_switches " " left_out_switches)
    message(NOTICE "razu: ${left_out} are off, as they need ${left_out_packages} "
                   "(bash scripts/setup.sh test installs them; ${left_out_switches} then builds them)")
endif()
