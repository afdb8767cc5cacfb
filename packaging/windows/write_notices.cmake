# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Writes NOTICES.txt: what the Windows programs hold besides RAZU's code,
# then each library's copyright and licence notices as the Debian package
# it comes from states them (/usr/share/doc/<package>/copyright), with the
# package's version. The same installed packages give the same bytes.
#
#   cmake -DOUTPUT=NOTICES.txt [-DDOC_DIR=/usr/share/doc] -P write_notices.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/bundled_libraries.cmake)
if(NOT DOC_DIR)
    set(DOC_DIR /usr/share/doc)
endif()

set(rule "========================================================================")
string(CONCAT text
    "What razu.exe and razu-calc.exe hold\n"
    "====================================\n"
    "\n"
    "razu.exe and razu-calc.exe are RAZU, free software: you can redistribute\n"
    "them and/or modify them under the terms of the GNU General Public License\n"
    "as published by the Free Software Foundation, either version 3 of the\n"
    "License, or (at your option) any later version. The licence is in\n"
    "COPYING.txt, beside this file; RAZU's source is published with each\n"
    "release.\n"
    "\n"
    "Each program is linked statically: besides RAZU's own code, it holds parts\n"
    "of the libraries below, as Debian builds them for MinGW-w64. Their sources\n"
    "are in Debian's source packages named with them (apt-get source, or\n"
    "https://sources.debian.org). Their copyright and licence notices follow\n"
    "the list, as each Debian package states them.\n"
    "\n")

# Packages whose notices are the same text (GCC's two) share it.
set(index 0)
foreach(row IN LISTS RAZU_WINDOWS_BUNDLED)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 package)
    list(GET fields 1 programs)
    list(GET fields 2 what)
    list(GET fields 3 licence)
    execute_process(
        COMMAND dpkg-query -W "-f=\${Version}|\${source:Package}|\${source:Version}|\${Built-Using}"
                ${package}
        OUTPUT_VARIABLE versions RESULT_VARIABLE status ERROR_QUIET)
    set(copyright ${DOC_DIR}/${package}/copyright)
    if(NOT status EQUAL 0 OR NOT EXISTS ${copyright})
        message(FATAL_ERROR "NOTICES.txt: the Debian package ${package} is not installed, "
                            "or has no ${copyright}")
    endif()
    string(REPLACE "|" ";" versions "${versions}")
    list(GET versions 0 version)
    list(GET versions 1 source)
    list(GET versions 2 source_version)
    list(GET versions 3 built_using)
    set(sources "${source} ${source_version}")
    if(built_using)
        string(APPEND sources ", built with ${built_using}")
    endif()
    string(REPLACE " " " and " programs "${programs}")
    string(APPEND text
        "- ${what}: in ${programs}.\n"
        "  Debian package ${package} ${version}, from the source package ${sources}.\n"
        "  Licence: ${licence}.\n")

    file(READ ${copyright} notices)
    set(found -1)
    foreach(other RANGE ${index})
        if(DEFINED notices_${other} AND notices_${other} STREQUAL notices)
            set(found ${other})
            break()
        endif()
    endforeach()
    if(found EQUAL -1)
        set(found ${index})
        set(notices_${found} "${notices}")
        list(APPEND groups ${found})
    endif()
    string(APPEND heading_${found} "${package} ${version}: ${what}\n")
    math(EXPR index "${index} + 1")
endforeach()

foreach(group IN LISTS groups)
    string(APPEND text "\n${rule}\n${heading_${group}}${rule}\n\n${notices_${group}}")
endforeach()

file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
