# Helpers shared by every folder of the tree.
#
# A subsystem is one static library made of every .cpp below its folder,
# except the tests (*_test.cpp) and the test doubles (*_fake.cpp, testing/).
# Its tests are one GoogleTest executable made of the *_test.cpp files.

set(KIVO_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/comp)

function(kivo_collect_sources out_sources out_tests out_test_support dir)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(sources "")
  set(tests "")
  set(support "")
  foreach(f IN LISTS all)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND tests ${f})
    elseif(f MATCHES "/testing/" OR f MATCHES "_fake\\.cpp$")
      list(APPEND support ${f})
    else()
      list(APPEND sources ${f})
    endif()
  endforeach()
  set(${out_sources} ${sources} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
  set(${out_test_support} ${support} PARENT_SCOPE)
endfunction()

# kivo_subsystem(<name> [IN <library>] [EXCLUDE <subdir>...] [DEPS <targets>...] [TEST_DEPS <targets>...])
# Builds library <name> from the current folder (minus EXCLUDEd subfolders, which
# are subsystems of their own) and, with KIVO_TESTS, the test executable <name>_tests.
# With IN, the folder's sources go into the shared <library> instead (the
# subsystems of one runtime whose parts call each other), and <name> is an
# interface target that links it, so that users keep naming the folder.
function(kivo_subsystem name)
  cmake_parse_arguments(ARG "" "IN" "EXCLUDE;DEPS;TEST_DEPS" ${ARGN})
  kivo_collect_sources(sources tests support ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
    list(FILTER tests EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
    list(FILTER support EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
  endforeach()
  if(ARG_IN)
    target_sources(${ARG_IN} PRIVATE ${sources})
    target_link_libraries(${ARG_IN} PUBLIC ${ARG_DEPS})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_IN})
  elseif(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${KIVO_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${KIVO_SOURCE_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(support)
    add_library(${name}_testing STATIC ${support})
    target_link_libraries(${name}_testing PUBLIC ${name} ${ARG_TEST_DEPS})
  endif()
  if(KIVO_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(support)
      target_link_libraries(${name}_tests PRIVATE ${name}_testing)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endfunction()

# kivo_benchmark(<name> SOURCES <files>... DEPS <targets>...)
function(kivo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# kivo_fuzzer(<name> SOURCES <files>... DEPS <targets>...): a libFuzzer executable.
function(kivo_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY KIVO_FUZZERS ${name})
endfunction()
