# What namedraw installs on Linux, and its Debian package: the program, the desktop entry, the
# AppStream data, the icons of the hicolor theme, the manual page, the copyright and changelog,
# and lintian's note on the package.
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

# One package for each Debian release, its version saying which: 1.0.0-1~deb12, 1.0.0-1~deb13. A
# later release's sorts above an earlier one's, so that upgrading Debian upgrades namedraw too.
cmake_host_system_information(RESULT debian QUERY DISTRIB_VERSION_ID)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1~deb${debian})
set(NAMEDRAW_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})

# Debian keeps manual pages and changelogs compressed, without a time stamp; the changelog of a
# package with a Debian revision is changelog.Debian.
configure_file(${linux}/namedraw.1 ${out}/namedraw.1 @ONLY)
configure_file(${linux}/changelog ${out}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${out}/namedraw.1.gz ${out}/changelog.Debian.gz
    COMMAND gzip -9nc ${out}/namedraw.1 > ${out}/namedraw.1.gz
    COMMAND gzip -9nc ${out}/changelog.Debian > ${out}/changelog.Debian.gz
    DEPENDS ${out}/namedraw.1 ${out}/changelog.Debian)
add_custom_target(linux-files ALL DEPENDS ${icons} ${out}/namedraw.1.gz ${out}/changelog.Debian.gz)
install(FILES ${out}/namedraw.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${linux}/copyright ${out}/changelog.Debian.gz DESTINATION ${doc})
# Debian 13's lintian has the AppStream check that the note answers; Debian 12's knows no such tag.
if(debian VERSION_GREATER_EQUAL 13)
    install(FILES ${linux}/lintian/namedraw DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()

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
(GB18030 for Simplified Chinese, Big5 for Traditional Chinese,
Windows-1252 for Western European languages, and so on), and can be edited
in the window. Each press of the arrow button reveals the next name; the
second button draws a new order from the list as it then stands. Every pick
comes from the system's cryptographic random source. A screen reader speaks
each name as it is revealed.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Chinese names drawn in a font made for them; the text boxes' menus in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/../modes.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
