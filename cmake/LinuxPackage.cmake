# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# How the game installs on Linux (cmake --install; debian/ packages it so):
#   bin/vintrel                          the launcher, a shell script: the game loads Assets/ from its
#                                        working directory, so the launcher starts it in the data folder
#                                        (the Debian package puts it in games/, as Debian wants games)
#   lib/vintrel/vintrel                  the game, a program players do not start themselves
#   share/vintrel/Assets/                the pictures, font, shader, sounds and music
#   share/applications/, share/metainfo/ the menu entry and the software centre's description
#   share/icons/hicolor/                 the icon, as SVG and as PNGs
#   share/man/man6/vintrel.6             the manual page
include(GNUInstallDirs)
include(cmake/Icon.cmake)

set(linux_packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(game_dir lib/vintrel)
set(data_dir ${CMAKE_INSTALL_DATADIR}/vintrel)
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

# The manual page; packagers compress it.
set(full_data_dir ${CMAKE_INSTALL_FULL_DATADIR}/vintrel)
set(full_game ${CMAKE_INSTALL_PREFIX}/${game_dir}/vintrel)
configure_file(${linux_packaging}/vintrel.6.in ${generated}/vintrel.6 @ONLY)
add_custom_target(vintrel_icon_pngs ALL DEPENDS ${icon_pngs})
install(FILES ${generated}/vintrel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
