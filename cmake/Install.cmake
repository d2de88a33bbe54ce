# `cmake --install` lays the game out as one folder that runs from anywhere: the executable with
# assets/, the baked art/ and text/ beside it, a `zorbix` link on the path, and a desktop entry
# with its icon. Sources that only the build reads (the SVG drawings) stay behind.
include(GNUInstallDirs)
set(ZORBIX_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/zorbix2)

install(TARGETS zorbix RUNTIME DESTINATION ${ZORBIX_INSTALL_DIR})
install(DIRECTORY ${ZORBIX_ASSETS_DIR}/ DESTINATION ${ZORBIX_INSTALL_DIR}/assets
        PATTERN desktop EXCLUDE PATTERN art EXCLUDE)
install(DIRECTORY ${ZORBIX_ART_OUT}/ DESTINATION ${ZORBIX_INSTALL_DIR}/art)
install(DIRECTORY ${ZORBIX_TEXT_OUT}/ DESTINATION ${ZORBIX_INSTALL_DIR}/text)

# The link and the desktop entry are made at install time, under the prefix given then. The link
# is relative, so a staged install (DESTDIR) or a moved prefix keeps working.
install(CODE "
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    set(bin \"\${prefix}/${CMAKE_INSTALL_BINDIR}\")
    file(RELATIVE_PATH target \"\${bin}\" \"\${prefix}/${ZORBIX_INSTALL_DIR}/zorbix\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${bin}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${bin}/zorbix\" SYMBOLIC)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${bin}/zorbix -> \${target}\")
    set(ZORBIX_INSTALLED_BINARY \"\${bin}/zorbix\")
    configure_file(\"${ZORBIX_ASSETS_DIR}/desktop/zorbix2.desktop.in\"
                   \"\$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/zorbix2.desktop\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/zorbix2.desktop\")")
install(FILES ${ZORBIX_ASSETS_DIR}/desktop/zorbix2.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
