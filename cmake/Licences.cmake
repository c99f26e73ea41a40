# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# The licence facts the Windows zip's notices are made from. Vintrel is under the MIT licence, whose
# one text is LICENSES/MIT.txt; the music's instruments are samples of the FluidR3_GM soundfont, under
# the same licence.
set(VINTREL_COPYRIGHT "2026 the Vintrel developers")
set(FLUIDR3_COPYRIGHT "2000-2002, 2008 Frank Wen")
set(mit_licence_file ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mit_licence_file})
file(READ ${mit_licence_file} VINTREL_MIT_LICENCE)

# vintrel_write_mit_licence(FILE COPYRIGHT): writes the MIT licence with its copyright line filled in.
function(vintrel_write_mit_licence file copyright)
  string(REPLACE "<year> <copyright holders>" "${copyright}" text "${VINTREL_MIT_LICENCE}")
  file(WRITE ${file} "${text}")
endfunction()

