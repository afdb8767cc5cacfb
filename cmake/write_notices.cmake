# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Writes NOTICES.txt for a form of RAZU that carries other people's work
# inside it (the statically linked Windows programs, the web page): an
# introduction saying what it holds, a line for each Debian package it holds
# a part of, then each package's copyright and licence notices as the
# package states them (/usr/share/doc/<package>/copyright), with its version,
# and last the full text of each licence a row asks for from
# /usr/share/common-licenses (licences that want their text to travel with
# the work, where the copyright file only names them). The same installed
# packages give the same bytes.
#
#   cmake -DTABLE=bundled.cmake -DOUTPUT=NOTICES.txt [-DDOC_DIR=/usr/share/doc] \
#         -P write_notices.cmake
#
# TABLE sets RAZU_NOTICES_INTRO, the introduction, and RAZU_BUNDLED, one row
# a Debian package:
#
#   package | the files holding it | what of it they hold | its licence
#           [| licence texts to give in full, by their names in common-licenses]
#
# and may set RAZU_BUILT_HERE, one row a Debian source package that the
# build unpacks and builds itself, whose notices are its debian/copyright:
#
#   its unpacked folder | the files holding it | what of it they hold | its licence

cmake_minimum_required(VERSION 3.25)
include(${TABLE})
if(NOT DOC_DIR)
    set(DOC_DIR /usr/share/doc)
endif()
set(common_licenses /usr/share/common-licenses)

set(rule "========================================================================")
set(text "${RAZU_NOTICES_INTRO}\n")
set(full_texts)

# Packages whose notices are the same text (GCC's two) share it.
set(index 0)
foreach(row IN LISTS RAZU_BUNDLED)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 package)
    list(GET fields 1 programs)
    list(GET fields 2 what)
    list(GET fields 3 licence)
    list(LENGTH fields columns)
    if(columns GREATER 4)
        list(GET fields 4 texts)
        string(REPLACE " " ";" texts "${texts}")
        list(APPEND full_texts ${texts})
    endif()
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

foreach(row IN LISTS RAZU_BUILT_HERE)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 source_dir)
    list(GET fields 1 programs)
    list(GET fields 2 what)
    list(GET fields 3 licence)
    foreach(field IN ITEMS Source Version)
        execute_process(COMMAND dpkg-parsechangelog -l ${source_dir}/debian/changelog -S ${field}
                        OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "NOTICES.txt: ${source_dir} is not an unpacked Debian source package")
        endif()
    endforeach()
    string(REPLACE " " " and " programs "${programs}")
    string(APPEND text
        "- ${what}: in ${programs}.\n"
        "  Built by RAZU's build from Debian's source package ${Source} ${Version}.\n"
        "  Licence: ${licence}.\n")
    file(READ ${source_dir}/debian/copyright notices_${index})
    list(APPEND groups ${index})
    set(heading_${index} "${Source} ${Version} (source package): ${what}\n")
    math(EXPR index "${index} + 1")
endforeach()

foreach(group IN LISTS groups)
    string(APPEND text "\n${rule}\n${heading_${group}}${rule}\n\n${notices_${group}}")
endforeach()

list(REMOVE_DUPLICATES full_texts)
foreach(name IN LISTS full_texts)
    if(NOT EXISTS ${common_licenses}/${name})
        message(FATAL_ERROR "NOTICES.txt: no licence ${common_licenses}/${name}")
    endif()
    file(READ ${common_licenses}/${name} licence_text)
    string(APPEND text "\n${rule}\nThe licence ${name}, in full\n${rule}\n\n${licence_text}")
endforeach()

file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
