# What the Windows build adds: an icon and version information in vintrel.exe, and the zip a player
# unpacks (cpack in the build folder makes it): one folder with the game, OpenAL32.dll, the Assets
# folder, the licences and a README. The libraries' licences come from the dependency prefix
# (scripts/build-windows-dependencies.sh).
enable_language(RC)
find_program(ICOTOOL icotool REQUIRED)

# The icon, at the sizes Windows shows; 256 px as PNG.
include(cmake/Icon.cmake)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/icon/vintrel.ico)
vintrel_draw_icon(icon_pngs ${CMAKE_CURRENT_BINARY_DIR}/icon 16 24 32 48 64 128 256)
set(icon_bitmaps ${icon_pngs})
list(POP_BACK icon_bitmaps icon_256)
add_custom_command(
  OUTPUT ${icon}
  COMMAND ${ICOTOOL} --create -o ${icon} ${icon_bitmaps} --raw=${icon_256}
  DEPENDS ${icon_pngs}
  COMMENT "Making vintrel.ico"
  VERBATIM)

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/vintrel.rc.in ${CMAKE_CURRENT_BINARY_DIR}/vintrel.rc @ONLY)
target_sources(vintrel PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vintrel.rc)
# The player's copy needs no symbol tables; they would double its size.
target_link_options(vintrel PRIVATE -s)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vintrel.rc PROPERTIES OBJECT_DEPENDS ${icon})

# The zip. OpenAL Soft stays a DLL, as its licence (LGPL) lets the player replace it.
find_file(OPENAL_DLL OpenAL32.dll PATH_SUFFIXES bin REQUIRED)
set(licences ${VINTREL_WINDOWS_PREFIX}/licences)
install(TARGETS vintrel RUNTIME DESTINATION .)
install(FILES ${OPENAL_DLL} DESTINATION .)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Assets DESTINATION .)
install(FILES packaging/windows/README.txt DESTINATION .)
install(FILES LICENCE.txt DESTINATION Licences RENAME Vintrel.txt)
install(FILES ${CMAKE_BINARY_DIR}/Assets/Font/Wonderland-LICENCE.txt DESTINATION Licences RENAME Dancing-Script.txt)
install(FILES ${licences}/SFML-license.md DESTINATION Licences RENAME SFML.txt)
install(FILES ${licences}/OpenAL-Soft-COPYING.txt DESTINATION Licences RENAME OpenAL-Soft-LGPL.txt)
install(FILES packaging/windows/OpenAL-Soft-source.txt DESTINATION Licences)
install(FILES ${licences}/FreeType-FTL.txt DESTINATION Licences RENAME FreeType.txt)
install(FILES ${licences}/Ogg-COPYING.txt DESTINATION Licences RENAME Ogg.txt)
install(FILES ${licences}/Vorbis-COPYING.txt DESTINATION Licences RENAME Vorbis.txt)
install(FILES ${licences}/FLAC-COPYING.Xiph.txt DESTINATION Licences RENAME FLAC.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME vintrel-${PROJECT_VERSION}-windows-x86_64)
include(CPack)
