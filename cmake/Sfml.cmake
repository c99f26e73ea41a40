# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# SFML 3 where the system has it (Debian testing and unstable), else SFML 2.5 or later (Debian 12 and
# 13, and the Windows build). Each generation's config file accepts only its own major version and
# spells its components and targets its own way, so one find_package cannot find both. Everything
# links sfml_seam, which brings the libraries found and the header that gives both generations one
# spelling (lib/sfml-seam/).
find_package(SFML 3 COMPONENTS Graphics Window System Audio QUIET)
if(SFML_FOUND)
  set(sfml_libraries SFML::Graphics SFML::Window SFML::System SFML::Audio)
else()
  find_package(SFML 2.5 COMPONENTS graphics window system audio REQUIRED)
  set(sfml_libraries sfml-graphics sfml-window sfml-system sfml-audio)
endif()
message(STATUS "Building against SFML ${SFML_VERSION}")

add_library(sfml_seam INTERFACE)
target_include_directories(sfml_seam INTERFACE ${CMAKE_CURRENT_LIST_DIR}/../lib/sfml-seam/include)
target_link_libraries(sfml_seam INTERFACE ${sfml_libraries})
