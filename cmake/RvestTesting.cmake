# SPDX-License-Identifier: MIT
# rvest_add_gtest(NAME SOURCES src... LIBS lib...)
# One GoogleTest executable, registered with CTest test by test.
include(GoogleTest)
function(rvest_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# rvest_add_qtest(NAME SOURCES src... LIBS lib...)
# One Qt Test executable, run headless on the offscreen platform with the
# locale pinned, so that separators and texts do not depend on the machine.
function(rvest_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=de_DE.UTF-8;LC_ALL=de_DE.UTF-8")
endfunction()

# rvest_betragsfaelle(TARGET)
# The shared table of amounts as text (tests/betragsfaelle.tsv), read through
# tests/betragsfaelle.h by the tests of the reader, of rvest-cli and of the
# window.
function(rvest_betragsfaelle name)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    RVEST_BETRAGSFAELLE="${PROJECT_SOURCE_DIR}/tests/betragsfaelle.tsv")
endfunction()
