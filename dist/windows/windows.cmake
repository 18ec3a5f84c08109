# The Windows program file and the zip. The program is a program of the desktop, with no console
# window. Its resources: MAINICON as its file's icon, made from the window's own icon, 32 x 32
# pixels in 16 colours; its version information; and its manifest.
set_target_properties(namedraw PROPERTIES WIN32_EXECUTABLE ON)
find_program(CONVERT NAMES magick convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/MAINICON.ico)
add_custom_command(OUTPUT ${icon}
    COMMAND ${CONVERT} ${PROJECT_SOURCE_DIR}/ui/MAINICON.xpm MAINICON.png
    COMMAND ${ICOTOOL} -c -b 4 -o ${icon} MAINICON.png
    DEPENDS ${PROJECT_SOURCE_DIR}/ui/MAINICON.xpm
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set(NAMEDRAW_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/namedraw.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/namedraw.manifest.in namedraw.manifest @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/namedraw.rc.in namedraw.rc @ONLY)
target_sources(namedraw PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/namedraw.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/namedraw.rc PROPERTIES
    OBJECT_DEPENDS "${icon};${NAMEDRAW_MANIFEST}")
target_include_directories(namedraw PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
# Qt's own translations (the text boxes' context menu, the error box's button) are built into the
# window's library beside namedraw's own, and looked for nowhere else (ui/windows/Translations.cpp):
# the program and the suites that open its window have them alike.
file(GLOB qt_translations ${QT6_INSTALL_PREFIX}/translations/qtbase_*.qm)
qt_add_resources(ui qt_translations PREFIX /i18n
    BASE ${QT6_INSTALL_PREFIX}/translations FILES ${qt_translations})

# What the zip holds, and the zip itself (cpack -G ZIP, which script/windows runs): the
# program, one file with Qt, ICU and the MinGW runtime linked in; its readme, in Chinese and then
# English; namedraw's licence; and the notice of what the program is made of, with the licence
# texts of every part, made from the sources that were built (notices.py).
install(TARGETS namedraw RUNTIME DESTINATION .)

set(windows ${CMAKE_CURRENT_BINARY_DIR}/windows)
# The readme starts with UTF-8's signature (a byte order mark). Notepad reads UTF-8 without one
# since Windows 10 version 1903; an editor that takes a text file without a signature for the
# system's "ANSI" code page would show its Chinese garbled. The zip's other text files are ASCII,
# which reads the same either way.
string(ASCII 239 187 191 utf8_signature)
file(READ ${CMAKE_CURRENT_LIST_DIR}/README.txt.in readme)
file(CONFIGURE OUTPUT ${windows}/README.txt CONTENT "${utf8_signature}${readme}" @ONLY
     NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/README.txt.in)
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
# The same zip from every build: entry times from SOURCE_DATE_EPOCH (which CPack reads), modes
# that do not follow the umask, and entries in an order that does not follow the file system.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sorted-zip.cmake)
include(CPack)
