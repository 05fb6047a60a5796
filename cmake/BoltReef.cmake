# Project-wide CMake helpers.

# boltreef_library(<target> [EXCLUDE <regex>...] [DEPS <targets>...])
# One static library per subsystem folder, made of every .cpp below the folder
# of the calling CMakeLists.txt. Headers are included as "subsystem/Folder/Class.h".
function(boltreef_library target)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# boltreef_test(<target> [DIRS <subfolders>...] [EXCLUDE <regex>...] DEPS <targets>...)
# One GoogleTest executable made of every .cpp below the calling folder (or only below the given
# subfolders), less those matching an EXCLUDE pattern.
function(boltreef_test target)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  if(ARG_DIRS)
    set(patterns "")
    foreach(dir IN LISTS ARG_DIRS)
      list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(BOLTREEF_WEB)
    # Run under node: hand main's exit code to ctest, grow the heap as needed, use the real file system.
    boltreef_node_program(${target})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "BOLTREEF_BUILD_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# boltreef_node_program(<target>): a WebAssembly program run by node (tests, build tools):
# main's exit code is the process's, the heap grows as needed, files are the real ones and
# getenv sees the real environment.
function(boltreef_node_program target)
  target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/cmake/NodeEnvironment.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/NodeEnvironment.js)
endfunction()
