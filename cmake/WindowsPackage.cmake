# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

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
set(sources ${VINTREL_WINDOWS_PREFIX}/sources)
install(TARGETS vintrel RUNTIME DESTINATION .)
install(FILES ${OPENAL_DLL} DESTINATION .)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Assets DESTINATION .)
configure_file(packaging/windows/README.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

# The licence of every part of the zip, and the notices each asks for.
include(cmake/Licences.cmake)
set(notices ${CMAKE_CURRENT_BINARY_DIR}/licences)
vintrel_write_mit_licence(${notices}/Vintrel.txt "${VINTREL_COPYRIGHT}")
vintrel_write_mit_licence(${notices}/FluidR3_GM.txt "${FLUIDR3_COPYRIGHT}")
install(FILES ${notices}/Vintrel.txt ${notices}/FluidR3_GM.txt DESTINATION Licences)
install(FILES ${CMAKE_BINARY_DIR}/Assets/Font/Wonderland-LICENCE.txt DESTINATION Licences RENAME Dancing-Script.txt)
install(FILES ${licences}/SFML-license.md DESTINATION Licences RENAME SFML.txt)
install(FILES ${licences}/stb-LICENSE.txt DESTINATION Licences RENAME stb_image.txt)
install(FILES ${licences}/FreeType-FTL.txt DESTINATION Licences RENAME FreeType.txt)
install(FILES ${licences}/FreeType-zlib.txt DESTINATION Licences)
install(FILES ${licences}/Ogg-COPYING.txt DESTINATION Licences RENAME Ogg.txt)
install(FILES ${licences}/Vorbis-COPYING.txt DESTINATION Licences RENAME Vorbis.txt)
install(FILES ${licences}/FLAC-COPYING.Xiph.txt DESTINATION Licences RENAME FLAC.txt)
# The C runtime and winpthreads that MinGW-w64 links in; libstdc++ and libgcc are under the GCC Runtime
# Library Exception, which asks for no notice.
find_file(MINGW_COPYRIGHT copyright PATHS /usr/share/doc/mingw-w64-x86-64-dev
          REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
install(FILES ${MINGW_COPYRIGHT} DESTINATION Licences RENAME MinGW-w64-runtime-and-winpthreads.txt)
# What the libraries were built from (Debian's source packages, or the upstream tarballs they hold),
# with the SHA-256 of each file.
install(FILES ${sources}/debian-sources.txt DESTINATION Licences RENAME Debian-sources.txt)

# OpenAL Soft's complete source beside its DLL, and the recipe that builds it, as the LGPL asks.
set(openal_recipe ${CMAKE_CURRENT_BINARY_DIR}/OpenAL-Soft-build-recipe.txt)
file(READ ${PROJECT_SOURCE_DIR}/cmake/toolchains/mingw-w64-x86_64.cmake toolchain_text)
file(READ ${PROJECT_SOURCE_DIR}/scripts/build-windows-dependencies.sh dependencies_text)
file(WRITE ${openal_recipe}
  "cmake/toolchains/mingw-w64-x86_64.cmake\n\n${toolchain_text}\n\n"
  "scripts/build-windows-dependencies.sh\n\n${dependencies_text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/cmake/toolchains/mingw-w64-x86_64.cmake ${PROJECT_SOURCE_DIR}/scripts/build-windows-dependencies.sh)
set(openal_source Licences/OpenAL-Soft)
install(FILES ${licences}/OpenAL-Soft-COPYING.txt DESTINATION ${openal_source} RENAME LGPL.txt)
install(FILES packaging/windows/OpenAL-Soft-source.txt DESTINATION ${openal_source} RENAME README.txt)
install(FILES ${sources}/openal-soft_1.24.2.orig.tar.gz DESTINATION ${openal_source})
install(FILES ${openal_recipe} DESTINATION ${openal_source} RENAME build-recipe.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME vintrel-${PROJECT_VERSION}-windows-x86_64)
include(CPack)
