# voltboy_precompile(<target> <header>...)
# Only the sanitizers' builds, which are the slowest, do this. The ordinary one still shows up a
# missing include, and stays fit for clang-tidy and ccache.
function(voltboy_precompile target)
  if(VOLTBOY_SANITIZE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# voltboy_library(<name> DIRS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
# A static library of every source file below the folders, a main.cpp aside.
function(voltboy_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC;PRIVATE" ${ARGN})
  list(TRANSFORM ARG_DIRS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIRS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC voltboy_data ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# voltboy_tests(<folder> <library>...)
# One test program of every source file below the folder. The game is a process-wide thing, so
# CTest gives each test a process of its own.
function(voltboy_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  string(REPLACE "/" "_" name "${folder}_tests")
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} voltboy_test_support GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
