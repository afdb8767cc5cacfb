# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Installs the build into PREFIX and checks what the desktop finds there.

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

include(GNUInstallDirs)
set(data "${PREFIX}/${CMAKE_INSTALL_DATADIR}")
set(desktop "${data}/applications/${APP_ID}.desktop")
set(metainfo "${data}/metainfo/${APP_ID}.metainfo.xml")

foreach(file IN ITEMS "${PREFIX}/${CMAKE_INSTALL_BINDIR}/razu" "${desktop}" "${metainfo}")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The printout module, where the program looks for it from its own folder.
set(module "${PREFIX}/${CMAKE_INSTALL_BINDIR}/${PRINTOUT_FROM_PROGRAM}/${PRINTOUT_MODULE}")
if(NOT EXISTS "${module}")
    message(FATAL_ERROR "the printout module is not where the program looks: ${module}")
endif()

# Each icon is a PNG of its folder's size.
foreach(size IN ITEMS 16 24 32 48 256)
    set(icon "${data}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(NOT EXISTS "${icon}")
        message(FATAL_ERROR "not installed: ${icon}")
    endif()
    file(READ "${icon}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 dimensions)
    math(EXPR expected "(${size} << 32) | ${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${expected}" 2 -1 expected)
    string(LENGTH "${expected}" length)
    math(EXPR padding "16 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${zeros}${expected}")
        message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (header ${header})")
    endif()
endforeach()

# The desktop entry starts the installed program and shows the icon.
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=razu" OR NOT icon STREQUAL "Icon=${APP_ID}")
    message(FATAL_ERROR "${desktop}: ${exec}, ${icon}")
endif()
file(READ "${metainfo}" metadata)
if(NOT metadata MATCHES "<id>${APP_ID}</id>"
   OR NOT metadata MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    message(FATAL_ERROR "${metainfo} does not name ${APP_ID} and its desktop entry")
endif()
if(NOT metadata MATCHES "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "${metainfo} does not give ${VERSION} as the release")
endif()

foreach(check IN ITEMS "${DESKTOP_FILE_VALIDATE};${desktop}"
                       "${APPSTREAMCLI};validate;--no-net;--explain;${metainfo}")
    execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    message("${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${check} failed")
    endif()
endforeach()
