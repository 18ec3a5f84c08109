# What namedraw installs on Linux, and its Debian package: the program, the desktop entry, the
# AppStream data, the icons of the hicolor theme, the manual page, the copyright and changelog.
install(TARGETS namedraw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(linux ${CMAKE_CURRENT_LIST_DIR})
set(out ${CMAKE_CURRENT_BINARY_DIR}/linux)
set(doc ${CMAKE_INSTALL_DATADIR}/doc/namedraw)

install(FILES ${linux}/namedraw.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${linux}/io.github.namedraw.metainfo.xml ${out}/io.github.namedraw.metainfo.xml
               @ONLY)
install(FILES ${out}/io.github.namedraw.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons: the scalable drawing, and pictures of it at the sizes launchers ask for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icons)
install(FILES ${linux}/icons/namedraw.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
    set(png ${out}/icons/${size}/namedraw.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/icons/${size}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${linux}/icons/namedraw.svg
        DEPENDS ${linux}/icons/namedraw.svg)
    list(APPEND icons ${png})
    install(FILES ${png}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian keeps manual pages and changelogs compressed, without a time stamp.
configure_file(${linux}/namedraw.1 ${out}/namedraw.1 @ONLY)
add_custom_command(OUTPUT ${out}/namedraw.1.gz ${out}/changelog.gz
    COMMAND gzip -9nc ${out}/namedraw.1 > ${out}/namedraw.1.gz
    COMMAND gzip -9nc ${linux}/changelog > ${out}/changelog.gz
    DEPENDS ${out}/namedraw.1 ${linux}/changelog)
add_custom_target(linux-files ALL DEPENDS ${icons} ${out}/namedraw.1.gz ${out}/changelog.gz)
install(FILES ${out}/namedraw.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${linux}/copyright ${out}/changelog.gz DESTINATION ${doc})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME namedraw)
set(CPACK_PACKAGE_VENDOR "the namedraw developers")
set(CPACK_PACKAGE_CONTACT "namedraw developers <namedraw@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw the names of a list in a random order")
set(CPACK_PACKAGE_DESCRIPTION "\
namedraw draws the names of a list in a random order and reveals them one
at a time: a teacher calling on students, a club drawing lots, a company
drawing prize winners.
.
The list is read from the file 名单.txt in the working directory, one name a
line, in UTF-8, UTF-16 or the legacy code page of the locale's language
(GB18030 for Chinese, Windows-1252 for Western European languages, and
so on), and can be edited in the window. Each
press of the arrow button reveals the next name; the second button draws a
new order from the list as it then stands. A screen reader speaks each name
as it is revealed.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-cjk)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
