# marlowin_layer(<name> SOURCES <file>... [USES <library>...])
# One folder of src/ as the library marlowin_<name>.
function(marlowin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_library(marlowin_${name} STATIC ${arg_SOURCES})
  target_include_directories(marlowin_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(marlowin_${name} PUBLIC ${arg_USES})
endfunction()

# marlowin_tests(<name> SOURCES <file>... USES <library>...)
# The tests of one layer as the program <name>_tests.
function(marlowin_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_executable(${name}_tests ${arg_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${arg_USES} marlowin_test_support GTest::gtest_main)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
