# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# The game's icon, the reindeer gear, is drawn from one SVG for every platform.
set(VINTREL_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/textures/BriskoiGear.svg)

# vintrel_draw_icon(PNGS_VARIABLE FOLDER SIZE...): draws the icon as FOLDER/<size>.png at each size (in
# px, square) and sets PNGS_VARIABLE to their paths. Their command runs for whatever depends on them.
function(vintrel_draw_icon pngs_variable folder)
  set(commands)
  set(pngs)
  foreach(size IN LISTS ARGN)
    set(png ${folder}/${size}.png)
    list(APPEND commands COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${VINTREL_ICON_SVG} -o ${png})
    list(APPEND pngs ${png})
  endforeach()
  add_custom_command(
    OUTPUT ${pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    ${commands}
    DEPENDS ${VINTREL_ICON_SVG}
    COMMENT "Drawing the icon"
    VERBATIM)
  set(${pngs_variable} ${pngs} PARENT_SCOPE)
endfunction()
