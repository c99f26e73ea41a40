# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# The licence facts both packages are made from. Vintrel is under the MIT licence, whose one text is
# LICENSES/MIT.txt; the music's instruments are samples of the FluidR3_GM soundfont, under the same
# licence; the Dancing Script font is under the SIL Open Font License 1.1, whose text comes with
# Debian's font package (DANCING_SCRIPT_LICENCE, assets/CMakeLists.txt).
set(VINTREL_COPYRIGHT "2026 the Vintrel developers")
set(FLUIDR3_COPYRIGHT "2000-2002, 2008 Frank Wen")
set(mit_licence_file ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mit_licence_file} ${DANCING_SCRIPT_LICENCE})
file(READ ${mit_licence_file} VINTREL_MIT_LICENCE)

# vintrel_write_mit_licence(FILE COPYRIGHT): writes the MIT licence with its copyright line filled in.
function(vintrel_write_mit_licence file copyright)
  string(REPLACE "<year> <copyright holders>" "${copyright}" text "${VINTREL_MIT_LICENCE}")
  file(WRITE ${file} "${text}")
endfunction()

# The text of the font's licence as a machine-readable copyright file's paragraph: "License: OFL-1.1"
# and its indented lines, as Debian's own copyright file of the font gives them.
file(READ ${DANCING_SCRIPT_LICENCE} font_copyright)
if(NOT font_copyright MATCHES "\nLicense: OFL-1.1\n( [^\n]*\n)+")
  message(FATAL_ERROR "${DANCING_SCRIPT_LICENCE} holds no OFL-1.1 licence paragraph")
endif()
string(STRIP "${CMAKE_MATCH_0}" VINTREL_FONT_LICENCE_PARAGRAPH)
