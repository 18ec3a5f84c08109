# Run by CPack (CPACK_POST_BUILD_SCRIPTS) once it has made the zip. CPack adds the entries in the
# order the file system lists the folder, which differs from one file system to another (ext4
# orders names by a hash seeded per file system, tmpfs lists the newest first). The zip is made
# again from the same folder with its files in sorted order, the same on every file system; the
# entry times still come from SOURCE_DATE_EPOCH.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(SORT files)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE "${zip}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip -- ${files}
                    WORKING_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
