# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# The version and the release date are written once, in the latest entry of debian/changelog:
#   vintrel (1.0.0) unstable; urgency=medium
#   ...
#    -- The Vintrel developers <>  Wed, 16 Dec 2026 12:00:00 +0000
# Everything else that names them (the package, the zip, the software centre's description, the
# manual page, the Windows version resource) takes them from there, so a release changes one file.
# The scripts take SOURCE_DATE_EPOCH from the same line (scripts/changelog.sh). Sets
# VINTREL_VERSION and VINTREL_RELEASE_DATE (YYYY-MM-DD).
set(VINTREL_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VINTREL_CHANGELOG})
# A package build may add an entry on top, for a build of the same source for one Debian release
# (scripts/package.sh's version suffix, "binary-only=yes"): the game's version is the source's.
file(READ ${VINTREL_CHANGELOG} changelog)
while(changelog MATCHES "^vintrel [^\n]*binary-only=yes")
  string(REGEX MATCH "\n -- [^\n]*" trailer "${changelog}")
  string(FIND "${changelog}" "${trailer}" trailer_start)
  string(LENGTH "${trailer}" trailer_length)
  math(EXPR next_entry "${trailer_start} + ${trailer_length}")
  string(SUBSTRING "${changelog}" ${next_entry} -1 changelog)
  string(STRIP "${changelog}" changelog)
endwhile()
string(REGEX MATCH "^[^\n]*" heading "${changelog}")
string(REGEX MATCH "\n -- [^\n]*" trailer "${changelog}")
if(NOT heading MATCHES "^vintrel \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\)")
  message(FATAL_ERROR "${VINTREL_CHANGELOG}'s latest entry is of no version MAJOR.MINOR.PATCH: ${heading}")
endif()
set(VINTREL_VERSION ${CMAKE_MATCH_1})
if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${VINTREL_CHANGELOG}'s latest entry ends with no date: ${trailer}")
endif()
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
if(month LESS 10)
  set(month 0${month})
endif()
set(day ${CMAKE_MATCH_1})
if(day LESS 10)
  set(day 0${day})
endif()
set(VINTREL_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})
