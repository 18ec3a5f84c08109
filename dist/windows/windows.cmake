# What the Windows zip holds, and the zip itself (cpack -G ZIP, which script/windows runs): the
# program, the Qt libraries and MinGW runtime it loads, the Windows platform and style plugins,
# and Qt's own translations, of every language Debian has them for; all stripped of symbols.
install(TARGETS namedraw RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${path} DESTINATION .)
endforeach()
install(DIRECTORY ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/ DESTINATION translations
        FILES_MATCHING PATTERN qtbase_*.qm)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME namedraw)
set(CPACK_PACKAGE_FILE_NAME namedraw-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# CPACK_STRIP_FILES would strip only the program: the libraries come unstripped from the Qt build
# and the compiler. So everything CPack is about to pack is stripped by a script of its own.
set(CPACK_NAMEDRAW_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip.cmake)
include(CPack)
