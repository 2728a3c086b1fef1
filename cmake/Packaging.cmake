# Installing the desktop game (cmake --install, any prefix, DESTDIR honoured) and packaging
# it for Debian (cpack -G DEB).
if(EMSCRIPTEN)
    return()
endif()

set(MERO_APP_ID "org.merovantile.Merovantile" CACHE STRING
    "Application id: names the launcher, the icon and the AppStream metainfo")
set(MERO_HOMEPAGE_URL "https://merovantile.example.org/" CACHE STRING
    "The project's home page, for the AppStream metainfo")
# Empty: the screenshot installed with the game (docs/screenshot.png), named by its file URL,
# which the validators and a software centre on the same machine can read without a network.
set(MERO_SCREENSHOT_URL "" CACHE STRING
    "Published URL of the screenshot for the AppStream metainfo (default: the installed file)")
set(MERO_RELEASE_DATE "2026-12-17" CACHE STRING "Date of this release, YYYY-MM-DD")
set(MERO_PACKAGE_MAINTAINER "Merovantile Solitaire <merovantile@example.org>" CACHE STRING
    "Maintainer named in the Debian package")
set(MERO_ICON_SIZES 16 22 24 32 48 64 128 256)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
set(MERO_MAN_HELP_FILE "${CMAKE_INSTALL_FULL_DATADIR}/merovantile/MEROPAT.HLP")
configure_file(${packaging}/merovantile.desktop.in ${generated}/${MERO_APP_ID}.desktop @ONLY)
# The screenshot's URL is filled in when installing, where the prefix is known.
set(MERO_SCREENSHOT "@MERO_SCREENSHOT@")
configure_file(${packaging}/merovantile.metainfo.xml.in
               ${generated}/${MERO_APP_ID}.metainfo.xml.in @ONLY)
if(MERO_SCREENSHOT_URL STREQUAL "")
    set(screenshot "file://\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/merovantile/screenshot.png")
else()
    set(screenshot "${MERO_SCREENSHOT_URL}")
endif()
configure_file(${packaging}/merovantile.6.in ${generated}/merovantile.6 @ONLY)

# The icon theme's pictures, drawn from the program's own icon when the program is built.
set(icon_files)
foreach(size IN LISTS MERO_ICON_SIZES)
    set(png ${generated}/icons/${size}x${size}/${MERO_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}x${size}
                       COMMAND merovantile-iconpng ${size} ${png}
                       DEPENDS merovantile-iconpng
                       COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(mero_desktop_icons ALL DEPENDS ${icon_files})

install(TARGETS merovantile RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(MERO_SDL)
    # Beside the program, which starts it where there is no X display.
    install(TARGETS merovantile-wayland RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/MEROPAT.HLP
        DESTINATION ${CMAKE_INSTALL_DATADIR}/merovantile)
install(FILES ${generated}/${MERO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/merovantile)
install(CODE "
    set(MERO_SCREENSHOT \"${screenshot}\")
    set(metainfo \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/${MERO_APP_ID}.metainfo.xml\")
    message(STATUS \"Installing: \${metainfo}\")
    configure_file(\"${generated}/${MERO_APP_ID}.metainfo.xml.in\" \"\${metainfo}\" @ONLY)
")
install(FILES ${generated}/merovantile.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME merovantile)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience game for one player in the look of the early 1990s")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Merovantile Solitaire builds four foundations, whatever the suit, by steps of one, "
       "two, three and four ranks from a single deck, with up to six waste piles, undo back "
       "to the deal, hints, and statistics with the fastest winning times.")
set(CPACK_PACKAGE_CONTACT "${MERO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MERO_HOMEPAGE_URL}")
# The libraries' packages come from the binary itself (dpkg-shlibdeps, in dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded only when wanted, so no binary names them: the beep's sound library and the tables
# that compose dead keys into accented letters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2 | libasound2t64, libx11-data")
include(CPack)
