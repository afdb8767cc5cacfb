# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# razu_notices(OUTPUT TABLE [VARIABLE=VALUE...]): writes OUTPUT (a
# NOTICES.txt) at build time from TABLE (see write_notices.cmake), again
# whenever the table, the writer or a copyright file it quotes changes. The
# variables given are set for the table, as where a source package built
# here was unpacked.
function(razu_notices output table)
    set(definitions)
    foreach(definition IN LISTS ARGN)
        string(REGEX MATCH "^[^=]*" name "${definition}")
        string(REGEX REPLACE "^[^=]*=" "" ${name} "${definition}")
        list(APPEND definitions -D${definition})
    endforeach()
    include(${table})
    set(copyrights)
    foreach(row IN LISTS RAZU_BUNDLED)
        string(REGEX REPLACE "[|].*" "" package "${row}")
        list(APPEND copyrights /usr/share/doc/${package}/copyright)
    endforeach()
    foreach(row IN LISTS RAZU_BUILT_HERE)
        string(REGEX REPLACE "[|].*" "" source_dir "${row}")
        list(APPEND copyrights ${source_dir}/debian/copyright ${source_dir}/debian/changelog)
    endforeach()
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DTABLE=${table} -DOUTPUT=${output} ${definitions}
                -P ${PROJECT_SOURCE_DIR}/cmake/write_notices.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/cmake/write_notices.cmake ${table} ${copyrights}
        COMMENT "Writing ${output}"
        VERBATIM)
endfunction()
