# Display tree rasterizer: Cairo image surfaces and FreeType fonts (no X11, no fontconfig at run time).
if(NOT TARGET PkgConfig::BOLTREEF_CAIRO)  # the web build brings its own (cmake/Dependencies.cmake)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(BOLTREEF_CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft freetype2)
endif()
target_link_libraries(boltreef_platform PUBLIC PkgConfig::BOLTREEF_CAIRO)

# The fonts of Debian's fonts-comfortaa go next to the executables: build/<preset>/fonts/.
set(BOLTREEF_FONT_SOURCE_DIR "/usr/share/fonts/truetype/comfortaa" CACHE PATH "Folder with Comfortaa-*.ttf")
set(font_outputs "")
foreach(style Regular Bold Light)
  set(source "${BOLTREEF_FONT_SOURCE_DIR}/Comfortaa-${style}.ttf")
  if(EXISTS "${source}")
    set(output "${PROJECT_BINARY_DIR}/fonts/Comfortaa-${style}.ttf")
    add_custom_command(OUTPUT "${output}" COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${output}"
      DEPENDS "${source}" COMMENT "Copying font Comfortaa-${style}")
    list(APPEND font_outputs "${output}")
  endif()
endforeach()
if(NOT font_outputs)
  message(WARNING "Comfortaa fonts not found in ${BOLTREEF_FONT_SOURCE_DIR} (install fonts-comfortaa); text will not be drawn")
endif()
add_custom_target(boltreef_fonts ALL DEPENDS ${font_outputs})
add_dependencies(boltreef_platform boltreef_fonts)

if(BOLTREEF_WEB)
  # The blitter's four-pixel paths in WebAssembly's vector instructions (Emscripten maps the
  # SSE2 intrinsics onto them): most of a frame's pixels go through them.
  set_source_files_properties(display/AffineBlit.cpp PROPERTIES COMPILE_OPTIONS "-msimd128;-msse2")
endif()
