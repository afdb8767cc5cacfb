# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Runs razu-calc as a real process and checks its standard output, standard
# error and exit status. Called by CTest with PROGRAM, EMULATOR, WORK_DIR,
# VERSION (the project's) and CASES (the table of cases every suite reads).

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

# The table of cases. A table that cannot be read stops the test.
file(READ "${CASES}" cases)
foreach(section IN ITEMS calcul no_change bad_text)
    string(JSON count ERROR_VARIABLE error LENGTH "${cases}" ${section})
    if(error OR NOT count GREATER 0)
        message(FATAL_ERROR "The table of cases ${CASES} holds no ${section} case: ${error}")
    endif()
endforeach()

# The lengths of the calcul row named NAME in UNIT (metres or feet), as
# razu-calc writes them: one line, separated by tabs.
function(case_line out name unit)
    string(JSON last LENGTH "${cases}" calcul)
    math(EXPR last "${last} - 1")
    foreach(i RANGE ${last})
        string(JSON row_name GET "${cases}" calcul ${i} name)
        if(row_name STREQUAL name)
            set(line "")
            foreach(j RANGE 3)
                string(JSON text GET "${cases}" calcul ${i} ${unit} ${j})
                if(j GREATER 0)
                    string(APPEND line "${tab}")
                endif()
                string(APPEND line "${text}")
            endforeach()
            set(${out} "${line}\n" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "The table of cases has no calcul row named ${name}")
endfunction()

# One run per kind of row, every text of it on standard input, one per
# line: the calcul rows of one separator (with the locale that gives it) or
# those written out in feet, the texts that give an empty line, and the bad
# texts with razu-calc's message for each.
function(run_case_rows name section field)
    cmake_parse_arguments(PARSE_ARGV 3 ROWS "" "SEPARATOR" "ENV;ARGS")
    string(JSON last LENGTH "${cases}" ${section})
    math(EXPR last "${last} - 1")
    set(input "")
    set(expected_out "")
    set(expected_err "")
    set(rows 0)
    foreach(i RANGE ${last})
        string(JSON row GET "${cases}" ${section} ${i})
        if(ROWS_SEPARATOR)
            string(JSON separator GET "${row}" separator)
            if(NOT separator STREQUAL ROWS_SEPARATOR)
                continue()
            endif()
        endif()
        string(JSON type ERROR_VARIABLE missing TYPE "${row}" ${field})
        if(field AND missing)
            continue()
        endif()
        string(JSON text GET "${row}" text)
        if(text MATCHES "[\r\n]")
            message(FATAL_ERROR "${name}: a text of one line only: [${text}]")
        endif()
        string(APPEND input "${text}\n")
        if(section STREQUAL "calcul")
            string(JSON row_name GET "${row}" name)
            case_line(line "${row_name}" ${field})
            string(APPEND expected_out "${line}")
        else()
            string(APPEND expected_out "\n")
        endif()
        if(section STREQUAL "bad_text")
            string(JSON message ERROR_VARIABLE no_terminal_message GET "${row}" terminal_message)
            if(no_terminal_message)
                string(JSON message GET "${row}" message)
            endif()
            string(APPEND expected_err "${message}\n")
        endif()
        math(EXPR rows "${rows} + 1")
    endforeach()
    if(rows EQUAL 0)
        message(FATAL_ERROR "${name}: no row of the table of cases")
    endif()
    set(status 0)
    if(section STREQUAL "bad_text")
        set(status 1)
    endif()
    run(${name} "${expected_out}" "${expected_err}" ${status}
        ENV ${ROWS_ENV} INPUT "${input}" ARGS ${ROWS_ARGS})
endfunction()

run_case_rows(case_metres calcul metres SEPARATOR "." ENV LC_ALL=C)
run_case_rows(case_feet calcul feet ARGS --feet ENV LC_ALL=C)
run_case_rows(case_no_change no_change "" ENV LC_ALL=C)
run_case_rows(case_bad_texts bad_text "" ENV LC_ALL=C)

case_line(r7100 7100 metres)
case_line(r3600 3600 metres)
# A field of the row named NAME in SECTION.
function(case_field out section name field)
    string(JSON last LENGTH "${cases}" ${section})
    math(EXPR last "${last} - 1")
    foreach(i RANGE ${last})
        string(JSON row_name GET "${cases}" ${section} ${i} name)
        if(row_name STREQUAL name)
            string(JSON value GET "${cases}" ${section} ${i} ${field})
            set(${out} "${value}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "The table of cases has no ${section} row named ${name}")
endfunction()

case_field(abc_text bad_text letters text)
case_field(abc_error bad_text letters message)
string(APPEND abc_error "\n")
case_field(blank_after_text bad_text "blank after" text)
case_field(blank_after_error bad_text "blank after" message)

run(arguments "${r7100}${r3600}${r7100}\n\n" "${abc_error}" 1
    ENV LC_ALL=C EMPTY_LAST_ARGUMENT
    ARGS 7100 3600 "$1BBC" "${abc_text}")
run(all_converted "${r7100}\n" "" 0
    ENV LC_ALL=C
    ARGS 7100 0)
case_line(negative -7100 metres)
run(negative_argument_is_a_frequency "${negative}" "" 0
    ENV LC_ALL=C
    ARGS -7100)
# One text per line; CRLF or LF ends a line, a last line may lack one, and
# the blanks of a line belong to its text.
run(standard_input "${r7100}\n${r3600}\n" "${blank_after_error}\n" 1
    ENV LC_ALL=C
    INPUT "7100\r\n\n3600\n${blank_after_text}")
run(empty_input "" "" 0 ENV LC_ALL=C)

# In feet and inches: the same lines, empty ones and messages.
case_line(f7100 7100 feet)
case_line(f3600 3600 feet)
run(feet_arguments "${f7100}\n${f3600}\n" "${abc_error}" 1
    ENV LC_ALL=C
    ARGS --feet 7100 0 3600 "${abc_text}")
case_line(negative_feet -7100 feet)
run(feet_negative "${negative_feet}" "" 0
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
    run_case_rows(case_comma calcul metres SEPARATOR "," ENV LC_ALL=fr_FR.UTF-8)
    case_line(comma7100 "7100, comma" metres)
    run(comma "${comma7100}" "" 0
        ENV LC_ALL=fr_FR.UTF-8
        ARGS 7100)
    # A decimal comma or point in a frequency, whatever the locale.
    run(comma_units "${comma7100}${comma7100}" "" 0
        ENV LC_ALL=fr_FR.UTF-8
        ARGS 7.1MHz 7,1MHz)
    run(comma_feet "${f7100}${f7100}" "" 0
        ENV LC_ALL=fr_FR.UTF-8
        ARGS --feet 7.1MHz 7,1MHz)
else()
    message(STATUS "fr_FR.UTF-8 is not generated: the comma case is not run")
endif()
