# What namedraw installs on Linux, by `cmake --install` and into the Debian package (debian/):
# the program, the desktop entry, the AppStream data, the icons of the hicolor theme and the
# manual page.
install(TARGETS namedraw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(linux ${CMAKE_CURRENT_LIST_DIR})
set(out ${CMAKE_CURRENT_BINARY_DIR}/linux)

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

configure_file(${linux}/namedraw.1 ${out}/namedraw.1 @ONLY)
install(FILES ${out}/namedraw.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_target(linux-files ALL DEPENDS ${icons})
