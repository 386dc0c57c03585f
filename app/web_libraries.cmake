# The page's libraries: SDL2, SDL_image, SDL_ttf (with FreeType and HarfBuzz), SDL_mixer and giflib,
# built with emscripten from Debian's sources by scripts/web.sh into PLINK_WEB_DEPS. They
# stand in for the pkg-config targets of the native build, so the libraries link the same.
set(PLINK_WEB_DEPS "" CACHE PATH "The folder scripts/web.sh built the page's libraries into")
if(NOT EMSCRIPTEN OR NOT EXISTS "${PLINK_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "PLINK_WEB builds with emcmake and the libraries of scripts/web.sh (PLINK_WEB_DEPS)")
endif()

# The game reports faults by exceptions; emscripten leaves catching them out unless asked.
# WebAssembly's own exceptions, not emscripten's JavaScript ones: with those, every call that
# may throw inside a try went out to JavaScript and back (some ninety a step at rest).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${PLINK_WEB_DEPS}/include/SDL2 ${PLINK_WEB_DEPS}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${PLINK_WEB_DEPS}/lib/libSDL2_ttf.a ${PLINK_WEB_DEPS}/lib/libharfbuzz.a ${PLINK_WEB_DEPS}/lib/libfreetype.a
  ${PLINK_WEB_DEPS}/lib/libSDL2_image.a ${PLINK_WEB_DEPS}/lib/libSDL2_mixer.a ${PLINK_WEB_DEPS}/lib/libSDL2.a)
add_library(GIF::GIF INTERFACE IMPORTED)
target_include_directories(GIF::GIF INTERFACE ${PLINK_WEB_DEPS}/include)
target_link_libraries(GIF::GIF INTERFACE ${PLINK_WEB_DEPS}/lib/libgif.a)
# The page looks its fonts up in its own folder (foundation/bundled_fonts.cpp).
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
set(SDL2_MIXER_INCLUDE_DIRS ${PLINK_WEB_DEPS}/include/SDL2)
