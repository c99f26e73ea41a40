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
#   share/doc/vintrel/                   copyright (the game's licence and the font's) and changelog
include(GNUInstallDirs)
include(cmake/Icon.cmake)
find_program(GZIP gzip REQUIRED)

set(linux_packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(game_dir lib/vintrel)
set(data_dir ${CMAKE_INSTALL_DATADIR}/vintrel)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vintrel)
# Where the software centre finds the README's pictures: the project's web site, where docs/ is
# published.
set(VINTREL_WEBSITE https://vintrel.org CACHE STRING "The game's web site, with the pictures of docs/ in it")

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

# One copyright file holds the game's licence and the font's.
file(READ ${PROJECT_SOURCE_DIR}/LICENCE.txt game_licence)
file(READ ${DANCING_SCRIPT_LICENCE} font_licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENCE.txt ${DANCING_SCRIPT_LICENCE})
configure_file(${linux_packaging}/copyright.in ${generated}/copyright @ONLY)
install(FILES ${generated}/copyright ${generated}/compressed/changelog.gz DESTINATION ${doc_dir})

# The Debian package: vintrel_<version>_<architecture>.deb, its dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vintrel)
set(CPACK_PACKAGE_VENDOR "The Vintrel developers")
set(CPACK_PACKAGE_CONTACT "Vintrel developers <maintainers@users.noreply.c-seed-f8702ef9.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Christmas action game: turn the wheel, fly the sled, hold off the snowmen")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "At the centre of the screen stands a wheel with a cannon on its rim: turn
it with Left and Right and fire with Up. Snowmen come in waves from both
sides and throw sugar sticks at the wheel; every stick that gets through
puts out one of its ten lights. At the same time you fly Santa's sled with
W, A and D and build a shield around the wheel with S.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
