# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Runs a program under Wine with the screen at another resolution, then puts
# the resolution back whatever the program did.
#
#   cmake -DWINE=... -DDPI=144 -DPROGRAM=... -DARGUMENTS=... -P at_resolution.cmake
set(key "HKCU\\Control Panel\\Desktop")
execute_process(COMMAND ${WINE} reg add ${key} /v LogPixels /t REG_DWORD /d ${DPI} /f
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE set_result)
if(NOT set_result EQUAL 0)
    message(FATAL_ERROR "Wine's resolution cannot be set")
endif()
execute_process(COMMAND ${WINE} ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE result)
execute_process(COMMAND ${WINE} reg add ${key} /v LogPixels /t REG_DWORD /d 96 /f OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed at ${DPI} pixels per inch: ${result}")
endif()
