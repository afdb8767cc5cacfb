# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# razu_notices(OUTPUT TABLE): writes OUTPUT (a NOTICES.txt) at build time
# from TABLE (see write_notices.cmake), again whenever the table, the
# writer or an installed package's copyright file changes.
function(razu_notices output table)
    include(${table})
    set(copyrights)
    foreach(row IN LISTS RAZU_BUNDLED)
        string(REGEX REPLACE "[|].*" "" package "${row}")
        list(APPEND copyrights /usr/share/doc/${package}/copyright)
    endforeach()
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DTABLE=${table} -DOUTPUT=${output}
                -P ${PROJECT_SOURCE_DIR}/cmake/write_notices.cmake
        DEPENDS ${PROJECT_SOURCE_DIR}/cmake/write_notices.cmake ${table} ${copyrights}
        COMMENT "Writing ${output}"
        VERBATIM)
endfunction()
