# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Runs razu-calc as a real process and checks its standard output, standard
# error and exit status. Called by CTest with PROGRAM, EMULATOR, WORK_DIR and
# VERSION (the project's).

file(MAKE_DIRECTORY "${WORK_DIR}")

# run(NAME EXPECTED_OUT EXPECTED_ERR EXPECTED_STATUS [INPUT text] [ENV var=value]
#     [EMPTY_LAST_ARGUMENT] ARGS ...)
# CMake drops empty arguments, so a last empty one is added by the shell.
function(run name expected_out expected_err expected_status)
    cmake_parse_arguments(PARSE_ARGV 4 RUN "EMPTY_LAST_ARGUMENT" "INPUT;ENV" "ARGS")
    set(input_file "${WORK_DIR}/${name}.in")
    file(WRITE "${input_file}" "${RUN_INPUT}")
    set(command ${EMULATOR} "${PROGRAM}" ${RUN_ARGS})
    if(RUN_EMPTY_LAST_ARGUMENT)
        set(command sh -c "exec \"\$@\" ''" sh ${command})
    endif()
    if(RUN_ENV)
        set(command ${CMAKE_COMMAND} -E env ${RUN_ENV} ${command})
    endif()
    execute_process(COMMAND ${command}
                    INPUT_FILE "${input_file}"
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT out STREQUAL expected_out OR NOT err STREQUAL expected_err
       OR NOT status STREQUAL expected_status)
        message(SEND_ERROR "${name}:\n"
                "  stdout [${out}]\n  expected [${expected_out}]\n"
                "  stderr [${err}]\n  expected [${expected_err}]\n"
                "  status ${status}, expected ${expected_status}")
    endif()
endfunction()

set(tab "\t")
set(r7100 "20.12m${tab}6.34m${tab}10.04m${tab}10.04m\n")
set(r3600 "39.63m${tab}12.50m${tab}19.79m${tab}19.79m\n")
set(abc_error "''abc'' n'est pas une valeur entière valide.\n")

run(arguments "${r7100}${r3600}${r7100}\n\n" "${abc_error}" 1
    ENV LC_ALL=C EMPTY_LAST_ARGUMENT
    ARGS 7100 3600 "$1BBC" abc)
run(all_converted "${r7100}\n" "" 0
    ENV LC_ALL=C
    ARGS 7100 0)
run(negative_argument_is_a_frequency "-20.02m${tab}-6.34m${tab}-10.04m${tab}-10.04m\n" "" 0
    ENV LC_ALL=C
    ARGS -7100)
# One text per line; CRLF or LF ends a line, a last line may lack one, and
# the blanks of a line belong to its text.
run(standard_input "${r7100}\n${r3600}\n" "''7100 '' n'est pas une valeur entière valide.\n" 1
    ENV LC_ALL=C
    INPUT "7100\r\n\n3600\n7100 ")
run(empty_input "" "" 0 ENV LC_ALL=C)

# In feet and inches: the same lines, empty ones and messages.
set(f7100 "66' 0 1/8\"${tab}20' 9 1/2\"${tab}32' 11 1/8\"${tab}32' 11 1/8\"\n")
set(f3600 "130' 0 3/8\"${tab}41' 0 1/8\"${tab}64' 11 1/4\"${tab}64' 11 1/4\"\n")
run(feet_arguments "${f7100}\n${f3600}\n" "${abc_error}" 1
    ENV LC_ALL=C
    ARGS --feet 7100 0 3600 abc)
run(feet_negative "-65' 8 1/4\"${tab}-20' 9 1/2\"${tab}-32' 11 1/8\"${tab}-32' 11 1/8\"\n" "" 0
    ENV LC_ALL=C
    ARGS --feet -7100)
# --feet alone reads standard input; the locale's separator plays no part.
run(feet_standard_input "${f7100}\n${f3600}" "" 0
    ENV LC_ALL=C
    INPUT "7.1MHz\r\n\n3600kHz\n"
    ARGS --feet)
# Only as the first argument: later, it is a text like any other.
run(feet_not_first "${r7100}\n" "''--feet'' n'est pas une valeur entière valide.\n" 1
    ENV LC_ALL=C
    ARGS 7100 --feet)

# Frequencies with their unit; each refused text says why.
run(units "${r7100}${r7100}${r7100}${r7100}${r3600}\n" "" 0
    ENV LC_ALL=C
    ARGS 7.1MHz 7,1MHz 7100kHz 7.1mhz 3600KHZ 0MHz)
run(unit_errors "\n\n\n\n\n\n" "\
''7.1005MHz'' n'est pas un nombre entier de kHz.
''7.1'' n'a pas d'unité : un nombre décimal finit par kHz ou MHz.
''7100Hz'' n'est ni en kHz ni en MHz.
''7100 kHz'' a une espace avant son unité.
''2147483.648MHz'' n'est pas entre -2147483648 et 2147483647 kHz.
''$1BBCkHz'' n'est pas un nombre décimal valide.
" 1
    ENV LC_ALL=C
    ARGS 7.1005MHz 7.1 7100Hz "7100 kHz" 2147483.648MHz "$1BBCkHz")

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" --help
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "^Usage: razu-calc \\[--feet\\]"
   OR NOT help MATCHES "7,1MHz")
    message(SEND_ERROR "--help: status ${status}, output [${help}]")
endif()
# The project's version, and nothing read as a frequency.
run(version "razu-calc ${VERSION}
Copyright (C) 2026 The RAZU developers
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
" "" 0 ARGS --version)

# With a French locale the lengths use its decimal comma.
execute_process(COMMAND locale -a OUTPUT_VARIABLE locales ERROR_QUIET)
if(locales MATCHES "fr_FR\\.utf8")
    run(comma "20,12m${tab}6,34m${tab}10,04m${tab}10,04m\n" "" 0
        ENV LC_ALL=fr_FR.UTF-8
        ARGS 7100)
    # A decimal comma or point in a frequency, whatever the locale.
    run(comma_units "20,12m${tab}6,34m${tab}10,04m${tab}10,04m\n20,12m${tab}6,34m${tab}10,04m${tab}10,04m\n" "" 0
        ENV LC_ALL=fr_FR.UTF-8
        ARGS 7.1MHz 7,1MHz)
    run(comma_feet "${f7100}${f7100}" "" 0
        ENV LC_ALL=fr_FR.UTF-8
        ARGS --feet 7.1MHz 7,1MHz)
else()
    message(STATUS "fr_FR.UTF-8 is not generated: the comma case is not run")
endif()
