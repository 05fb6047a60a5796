# Libraries compiled from Debian's source packages by scripts/build-deps into a cache
# outside the build tree: Box2D on every build (so that it uses the game's sinf/cosf), the
# whole stack for the web. The script runs at every configure; it returns at once when the
# cache already holds its prefix.
if(BOLTREEF_WEB)
  set(deps_target web)
else()
  set(deps_target native)
endif()
file(GLOB deps_patches ${PROJECT_SOURCE_DIR}/scripts/patches/*)
set(deps_inputs ${PROJECT_SOURCE_DIR}/scripts/build-deps ${PROJECT_SOURCE_DIR}/scripts/deps-sources.txt ${deps_patches}
  ${PROJECT_SOURCE_DIR}/src/physics/Box2DMath.h ${PROJECT_SOURCE_DIR}/src/common/geometry/FloatTrig.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${deps_inputs})
message(STATUS "Third-party libraries (${deps_target}): scripts/build-deps ${deps_target}")
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-deps ${deps_target}
  OUTPUT_VARIABLE deps_output RESULT_VARIABLE deps_result OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT deps_result EQUAL 0)
  message(FATAL_ERROR "scripts/build-deps ${deps_target} failed (see its messages above)")
endif()
string(REGEX REPLACE ".*\n" "" BOLTREEF_DEPS_PREFIX "${deps_output}")
message(STATUS "Third-party libraries in ${BOLTREEF_DEPS_PREFIX}")

# Box2D and every file that sees its headers use the game's sinf/cosf (physics/Box2DMath.h).
# A build tree configured before Box2D came from the cache remembers the system's package
# folder; forget it, or the old library is linked and the physics differ.
if(box2d_DIR AND NOT box2d_DIR MATCHES "^${BOLTREEF_DEPS_PREFIX}/")
  unset(box2d_DIR CACHE)
endif()
find_package(box2d 2.4 REQUIRED CONFIG PATHS ${BOLTREEF_DEPS_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set_property(TARGET box2d::box2d APPEND PROPERTY INTERFACE_COMPILE_OPTIONS "SHELL:-include physics/Box2DMath.h")
set_property(TARGET box2d::box2d APPEND PROPERTY INTERFACE_LINK_LIBRARIES boltreef_common)

if(NOT BOLTREEF_WEB)
  return()
endif()

# The web stack, linked by full paths: emcc turns some -l names into requests for its own
# (frozen) ports.
set(prefix ${BOLTREEF_DEPS_PREFIX})
find_package(pugixml REQUIRED CONFIG PATHS ${prefix} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

function(boltreef_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;OPTIONS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARG_LIBS PREPEND ${prefix}/lib/)
  list(TRANSFORM ARG_INCLUDES PREPEND ${prefix}/include)
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}" INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}"
    IMPORTED_NO_SYSTEM ON)  # -I, ahead of Emscripten's own SDL 1 headers
endfunction()

# Drawing: Cairo's image surfaces with FreeType text (Cairo patched with typed wrappers where
# it called functions through pointers of another type: scripts/patches/).
boltreef_web_library(PkgConfig::BOLTREEF_CAIRO
  LIBS libcairo.a libpixman-1.a libfreetype.a libpng16.a libz.a
  INCLUDES /cairo /freetype2 /pixman-1 "")
# Sound: SDL2's Web Audio output and SDL2_mixer (WAV, Ogg Vorbis). SDL2 resumes the audio
# context on the first tap or key with helpers of Emscripten's that must be linked in (named
# in a file: the build tool would read their "$" as its own).
set(sdl_functions -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/SdlAudioFunctions.json)
boltreef_web_library(SDL2::SDL2 LIBS libSDL2.a INCLUDES /SDL2 OPTIONS ${sdl_functions})
boltreef_web_library(SDL2_mixer::SDL2_mixer LIBS libSDL2_mixer.a libSDL2.a INCLUDES /SDL2 OPTIONS ${sdl_functions})
