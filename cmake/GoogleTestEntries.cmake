# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Each GoogleTest binary is registered with ctest twice over:
# - once whole, in one process, in a fixed shuffled order (label "whole"): what the test command runs.
#   Most of a display test's time is opening a window and loading the assets in a fresh process, and
#   the shuffle keeps any test from leaning on what an earlier one left behind;
# - once per test, each in a process of its own (label "single"), to run or rerun tests by name:
#   ctest -L single -R WorldWaves.
# A cross-built binary gets only the whole entry: listing its tests would run it on the build machine.
include(GoogleTest)

# The shuffle's seed: any fixed one, so that a failure shows again in the next run.
set(VINTREL_TEST_SHUFFLE_SEED 2026)

# vintrel_add_gtests(TARGET LABELS label... [NAME whole-entry-name, the target's by default]
#                    [FILTER gtest-filter] [WORKING_DIRECTORY dir] [TIMEOUT seconds])
function(vintrel_add_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;FILTER;WORKING_DIRECTORY;TIMEOUT" "LABELS")
  if(NOT arg_NAME)
    set(arg_NAME ${target})
  endif()
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 600)
  endif()
  set(filter)
  if(arg_FILTER)
    set(filter --gtest_filter=${arg_FILTER})
  endif()

  add_test(NAME ${arg_NAME}
    COMMAND ${target} --gtest_shuffle --gtest_random_seed=${VINTREL_TEST_SHUFFLE_SEED} ${filter}
    WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
  set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS};whole" TIMEOUT ${arg_TIMEOUT})
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()

  set(filter_option)
  if(arg_FILTER)
    set(filter_option TEST_FILTER ${arg_FILTER})
  endif()
  gtest_discover_tests(${target} NO_PRETTY_VALUES ${filter_option}
    TEST_LIST ${arg_NAME}_tests
    WORKING_DIRECTORY ${arg_WORKING_DIRECTORY}
    DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests splits a list-valued property into separate arguments, so the labels are set
  # by a file that ctest reads after the discovered tests.
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}-labels.cmake)
  set(labels "${arg_LABELS};single")
  file(CONFIGURE OUTPUT ${labels_file} @ONLY CONTENT "foreach(test IN LISTS ${arg_NAME}_tests)
  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endfunction()
