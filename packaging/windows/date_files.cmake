# Run by cpack on the files it is about to put in the installer: NSIS keeps
# each file's modification time, which for a program is the time it was
# linked. Dated by the release's commit (SOURCE_DATE_EPOCH) instead, two
# builds of the same source give the same installer.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
string(TIMESTAMP date "%Y%m%d%H%M.%S" UTC)
file(GLOB_RECURSE files LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
    execute_process(COMMAND touch -h -t ${date} "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
