# Installing the desktop game (cmake --install, any prefix, DESTDIR honoured) and packaging
# it for Debian (cpack -G DEB).
if(EMSCRIPTEN)
    return()
endif()

set(MERO_APP_ID "org.merovantile.Merovantile" CACHE STRING
    "Application id: names the launcher, the icon and the AppStream metainfo")
# Both go into the AppStream metainfo only when given: a software centre shows what is there
# and nothing made up.
set(MERO_HOMEPAGE_URL "" CACHE STRING "The project's home page (https://...), if it has one")
# Builds configured before kept a made-up address as the default; it is no home page.
if(MERO_HOMEPAGE_URL STREQUAL "https://merovantile.example.org/")
    set_property(CACHE MERO_HOMEPAGE_URL PROPERTY VALUE "")
endif()
set(MERO_SCREENSHOT_URL "" CACHE STRING
    "Published https:// URL of a screenshot for the AppStream metainfo (default: none)")
set(MERO_RELEASE_DATE "2026-12-17" CACHE STRING "Date of this release, YYYY-MM-DD")
set(MERO_PACKAGE_MAINTAINER "Merovantile Solitaire <merovantile@example.org>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
set(MERO_ICON_SIZES 16 22 24 32 48 64 128 256)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/merovantile)
configure_file(${packaging}/merovantile.desktop.in ${generated}/${MERO_APP_ID}.desktop @ONLY)

set(MERO_METAINFO_HOMEPAGE "")
if(NOT MERO_HOMEPAGE_URL STREQUAL "")
    set(MERO_METAINFO_HOMEPAGE "  <url type=\"homepage\">${MERO_HOMEPAGE_URL}</url>\n")
endif()
set(MERO_METAINFO_SCREENSHOTS "")
if(NOT MERO_SCREENSHOT_URL STREQUAL "")
    if(NOT MERO_SCREENSHOT_URL MATCHES "^https://")
        message(FATAL_ERROR "MERO_SCREENSHOT_URL must be an https:// address")
    endif()
    string(CONCAT MERO_METAINFO_SCREENSHOTS
           "  <screenshots>\n"
           "    <screenshot type=\"default\">\n"
           "      <caption>A game in progress on Easy</caption>\n"
           "      <image>${MERO_SCREENSHOT_URL}</image>\n"
           "    </screenshot>\n"
           "  </screenshots>\n")
endif()
configure_file(${packaging}/merovantile.metainfo.xml.in
               ${generated}/${MERO_APP_ID}.metainfo.xml @ONLY)

# The man page names the help file where this install puts it, so it is made when installing,
# where the prefix is known (cpack installs under its own prefix), and compressed as man
# expects.
find_program(MERO_GZIP gzip REQUIRED)
set(MERO_MAN_HELP_FILE "@MERO_MAN_HELP_FILE@")
configure_file(${packaging}/merovantile.6.in ${generated}/merovantile.6.in @ONLY)
# The changelog's entry is dated by the release, in the form Debian's changelogs take.
execute_process(COMMAND date -u -R -d "${MERO_RELEASE_DATE}" OUTPUT_VARIABLE MERO_CHANGELOG_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE date_failed)
if(date_failed)
    message(FATAL_ERROR "MERO_RELEASE_DATE is not a date: ${MERO_RELEASE_DATE}")
endif()
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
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

install(TARGETS merovantile RUNTIME DESTINATION ${MERO_INSTALL_GAMESDIR})
if(MERO_SDL)
    # Beside the program, which starts it where there is no X display.
    install(TARGETS merovantile-wayland RUNTIME DESTINATION ${MERO_INSTALL_GAMESDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/MEROPAT.HLP
        DESTINATION ${CMAKE_INSTALL_DATADIR}/merovantile)
install(FILES ${generated}/${MERO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${MERO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/copyright DESTINATION ${docdir})
# gzip -n: no name or time in the header, so the same source gives the same bytes.
install(CODE "
    set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(MERO_MAN_HELP_FILE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/merovantile/MEROPAT.HLP\")
    configure_file(\"${generated}/merovantile.6.in\" \"${generated}/merovantile.6\" @ONLY)
    foreach(pair \"merovantile.6:${CMAKE_INSTALL_MANDIR}/man6\" \"changelog:${docdir}\")
        string(REPLACE \":\" \";\" pair \"\${pair}\")
        list(GET pair 0 name)
        list(GET pair 1 folder)
        file(MAKE_DIRECTORY \"\${root}/\${folder}\")
        message(STATUS \"Installing: \${root}/\${folder}/\${name}.gz\")
        execute_process(COMMAND \"${MERO_GZIP}\" -9nc \"${generated}/\${name}\"
                        OUTPUT_FILE \"\${root}/\${folder}/\${name}.gz\"
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR \"gzip could not compress \${name}\")
        endif()
    endforeach()
")

set(CPACK_PACKAGE_NAME merovantile)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience game for one player in the look of the early 1990s")
# Lines of at most 76 characters: dpkg shows them indented, and lintian wants 80 at most.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Merovantile Solitaire builds four foundations, whatever the suit, by steps\n"
       "of one, two, three and four ranks from a single deck, with four to six waste\n"
       "piles. Play with the mouse or the keyboard alone, undo back to the deal, and\n"
       "replay or share any of its numbered deals. The hints suggest a move, show\n"
       "the best move of a player who never looks at the stock, tell the chance of\n"
       "winning and play the game on; a finished game can be looked back at with its\n"
       "stock known. Statistics and the fastest winning times are kept. The same\n"
       "game also builds into a web page that plays in a browser.")
set(CPACK_PACKAGE_CONTACT "${MERO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT MERO_HOMEPAGE_URL STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MERO_HOMEPAGE_URL}")
endif()
# The libraries' packages come from the binary itself (dpkg-shlibdeps, in dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded only when wanted, so no binary names them: the beep's sound library and the tables
# that compose dead keys into accented letters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2 | libasound2t64, libx11-data")
include(CPack)
