# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# razu_configured_file(INPUT OUTPUT [EXECUTABLE] VARIABLES name...): OUTPUT
# written from the template INPUT at build time, its @name@ replaced by the
# values the variables have here (generator expressions allowed), by a rule
# of the build: deleted, it is written again by the next build, and
# written again whenever the template or a value changes. EXECUTABLE makes
# it a program. A target must depend on OUTPUT for it to be built.
function(razu_configured_file input output)
    cmake_parse_arguments(PARSE_ARGV 2 arg "EXECUTABLE" "" "VARIABLES")
    get_filename_component(input ${input} ABSOLUTE)
    set(definitions)
    foreach(name IN LISTS arg_VARIABLES)
        set(value "${${name}}")
        if(value MATCHES ";")
            message(FATAL_ERROR "razu_configured_file: ${name} is a list; join it first")
        endif()
        # A command line holds no line end: write_configured_file.cmake
        # turns the escape back. The brackets keep cmake -D from taking
        # quotes at both ends of a value away.
        string(REPLACE "\n" "\\n" value "${value}")
        list(APPEND definitions "-D${name}=[${value}]")
    endforeach()
    list(JOIN arg_VARIABLES " " names)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} ${definitions} "-DRAZU_VARIABLES=${names}"
                -DINPUT=${input} -DOUTPUT=${output} -DEXECUTABLE=${arg_EXECUTABLE}
                -P ${PROJECT_SOURCE_DIR}/cmake/write_configured_file.cmake
        DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/write_configured_file.cmake
        VERBATIM)
endfunction()
