# Run by CPack in the folder it is about to pack: strips every program and library there of its
# symbols, with the strip of the toolchain (CPACK_NAMEDRAW_STRIP).
file(GLOB_RECURSE binaries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe")
execute_process(COMMAND ${CPACK_NAMEDRAW_STRIP} --strip-unneeded ${binaries}
                COMMAND_ERROR_IS_FATAL ANY)
