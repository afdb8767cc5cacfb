# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Writes a template's OUTPUT at build time (razu_configured_file in
# configured_file.cmake):
#
#   cmake -DNAME=[VALUE]... -DRAZU_VARIABLES=NAME... -DINPUT=TEMPLATE -DOUTPUT=FILE
#         [-DEXECUTABLE=ON] -P write_configured_file.cmake
#
# Each @NAME@ of the template is replaced by its VALUE, given in brackets,
# in which \n stands for a line end.
cmake_minimum_required(VERSION 3.25)
string(REPLACE " " ";" RAZU_VARIABLES "${RAZU_VARIABLES}")
foreach(name IN LISTS RAZU_VARIABLES)
    string(LENGTH "${${name}}" length)
    math(EXPR length "${length} - 2")
    string(SUBSTRING "${${name}}" 1 ${length} value)
    string(REPLACE "\\n" "\n" ${name} "${value}")
endforeach()
if(EXECUTABLE)
    set(permissions FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
else()
    set(permissions NO_SOURCE_PERMISSIONS)
endif()
configure_file(${INPUT} ${OUTPUT} @ONLY ${permissions})
