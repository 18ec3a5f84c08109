# What the Windows zip holds, and the zip itself (cpack -G ZIP, which script/windows runs): the
# program, one file with Qt, ICU and the MinGW runtime linked in; its readme, in Chinese and then
# English; namedraw's licence; and the notice of what the program is made of, with the licence
# texts of every part, made from the sources that were built (notices.py).
install(TARGETS namedraw RUNTIME DESTINATION .)

set(windows ${CMAKE_CURRENT_BINARY_DIR}/windows)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${windows}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${windows}/LICENSE.txt COPYONLY)

# The notice takes Qt's source from script/windows and the list of its files that were compiled
# from beside the Qt it built; the ICU prefix holds its source's licence.
set(NAMEDRAW_WINDOWS_QT_SOURCE "" CACHE PATH "The Qt source that Qt for Windows was built from")
set(NAMEDRAW_COMMIT "" CACHE STRING "The commit namedraw is built from, for the notice")
get_filename_component(icu_prefix ${ICU_INCLUDE_DIR} DIRECTORY)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${windows}/NOTICE.txt
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/notices.py ${windows}
        ${NAMEDRAW_WINDOWS_QT_SOURCE} ${QT6_INSTALL_PREFIX}/source/compiled-files
        ${icu_prefix}/LICENSE ${PROJECT_VERSION} "${NAMEDRAW_COMMIT}"
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/notices.py ${QT6_INSTALL_PREFIX}/source/compiled-files)
add_custom_target(windows-notices ALL DEPENDS ${windows}/NOTICE.txt)
install(FILES ${windows}/README.txt ${windows}/LICENSE.txt ${windows}/NOTICE.txt DESTINATION .)
install(DIRECTORY ${windows}/licenses DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME namedraw)
set(CPACK_PACKAGE_FILE_NAME namedraw-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
# The same zip from every build: entry times from SOURCE_DATE_EPOCH (which CPack reads), and
# modes that do not follow the umask.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/modes.cmake)
include(CPack)
