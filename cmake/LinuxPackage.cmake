# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# How the game installs on Linux (cmake --install), and the Debian package cpack makes of it
# (cpack -G DEB, in the build folder):
#   bin/vintrel                          the launcher, a shell script: the game loads Assets/ from its
#                                        working directory, so the launcher starts it in the data folder
#                                        (the Debian package puts it in games/, as Debian wants games)
#   lib/vintrel/vintrel                  the game, a program players do not start themselves
#   share/vintrel/Assets/                the pictures, font, shader, sounds and music
#   share/applications/, share/metainfo/ the menu entry and the software centre's description
#   share/icons/hicolor/                 the icon, as SVG and as PNGs
#   share/man/man6/vintrel.6.gz          the manual page
#   share/doc/vintrel/                   copyright (machine-readable: the game's licence, the
#                                        soundfont's in the music, the font's) and changelog
#   share/lintian/overrides/vintrel      why the package names its maintainers without an address
include(GNUInstallDirs)
include(cmake/Icon.cmake)
find_program(GZIP gzip REQUIRED)

set(linux_packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(game_dir lib/vintrel)
set(data_dir ${CMAKE_INSTALL_DATADIR}/vintrel)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vintrel)
# The game's web site, where docs/ is published: when it is given, the software centre's description
# names it as the homepage and shows the README's pictures from there. There is none yet.
set(VINTREL_WEBSITE "" CACHE STRING "The game's web site, with the pictures of docs/ in it (none if empty)")

# The launcher finds the game and its data relative to itself, so that any prefix works.
file(RELATIVE_PATH data_from_launcher /${CMAKE_INSTALL_BINDIR} /${data_dir})
file(RELATIVE_PATH game_from_launcher /${CMAKE_INSTALL_BINDIR} /${game_dir}/vintrel)
configure_file(${linux_packaging}/vintrel.in ${generated}/vintrel @ONLY)
install(PROGRAMS ${generated}/vintrel DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vintrel RUNTIME DESTINATION ${game_dir})
install(DIRECTORY ${CMAKE_BINARY_DIR}/Assets DESTINATION ${data_dir})

# The menu entry, the description and the icon.
# The menu's command names the launcher by its full path: a desktop session's PATH may lack games/.
set(full_launcher ${CMAKE_INSTALL_FULL_BINDIR}/vintrel)
configure_file(${linux_packaging}/vintrel.desktop.in ${generated}/vintrel.desktop @ONLY)
install(FILES ${generated}/vintrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(metainfo_website "")
if(VINTREL_WEBSITE)
  configure_file(${linux_packaging}/metainfo-website.xml.in ${generated}/metainfo-website.xml @ONLY)
  file(READ ${generated}/metainfo-website.xml metainfo_website)
  # Its licence header stays in the fragment.
  string(REGEX REPLACE "<!--[^>]*-->\n" "" metainfo_website "${metainfo_website}")
endif()
configure_file(${linux_packaging}/org.vintrel.Vintrel.metainfo.xml.in
               ${generated}/org.vintrel.Vintrel.metainfo.xml @ONLY)
install(FILES ${generated}/org.vintrel.Vintrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icon_sizes 16 32 48 64 128 256)
vintrel_draw_icon(icon_pngs ${generated}/icons ${icon_sizes})
foreach(size IN LISTS icon_sizes)
  install(FILES ${generated}/icons/${size}.png RENAME vintrel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VINTREL_ICON_SVG} RENAME vintrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog, compressed as Debian wants them, without a time stamp.
set(full_data_dir ${CMAKE_INSTALL_FULL_DATADIR}/vintrel)
set(full_game ${CMAKE_INSTALL_PREFIX}/${game_dir}/vintrel)
configure_file(${linux_packaging}/vintrel.6.in ${generated}/vintrel.6 @ONLY)
add_custom_command(
  OUTPUT ${generated}/compressed/vintrel.6.gz ${generated}/compressed/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/compressed
  COMMAND ${CMAKE_COMMAND} -E copy ${generated}/vintrel.6 ${linux_packaging}/changelog ${generated}/compressed
  COMMAND ${GZIP} -9 -n -f ${generated}/compressed/vintrel.6 ${generated}/compressed/changelog
  DEPENDS ${generated}/vintrel.6 ${linux_packaging}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(vintrel_linux_package_files ALL
  DEPENDS ${icon_pngs} ${generated}/compressed/vintrel.6.gz ${generated}/compressed/changelog.gz)
install(FILES ${generated}/compressed/vintrel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The copyright file, machine-readable: the game's licence, the soundfont's in the music, the font's.
include(cmake/Licences.cmake)
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" mit_licence_paragraph "${VINTREL_MIT_LICENCE}")
string(STRIP "${mit_licence_paragraph}" mit_licence_paragraph)
string(REGEX REPLACE "\n\n" "\n.\n" mit_licence_paragraph "${mit_licence_paragraph}")
string(REPLACE "\n" "\n " mit_licence_paragraph " ${mit_licence_paragraph}")
configure_file(${linux_packaging}/copyright.in ${generated}/copyright @ONLY)
install(FILES ${generated}/copyright ${generated}/compressed/changelog.gz DESTINATION ${doc_dir})
install(FILES ${linux_packaging}/lintian-overrides RENAME vintrel DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# The Debian package: vintrel_<version>_<architecture>.deb, its dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vintrel)
set(CPACK_PACKAGE_VENDOR "The Vintrel developers")
# The developers have no address that takes mail yet: the package names them without one, and tells
# lintian so (packaging/linux/lintian-overrides).
set(CPACK_PACKAGE_CONTACT "The Vintrel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Christmas action game: turn the wheel, fly the sled, hold off the snowmen")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "At the centre of the screen stands a wheel with a cannon on its rim: turn
it with Left and Right and fire with Up. Snowmen come in waves from both
sides and throw sugar sticks at the wheel; every stick that gets through
puts out one of its ten lights. At the same time you fly Santa's sled with
W, A and D and build a shield around the wheel with S. When a hit leaves the
wheel with two lights, a health power-up appears: fly the sled into it to
light all ten again. Every wave brings more snowmen and a full wheel.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
