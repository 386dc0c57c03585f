#!/usr/bin/env bash
# Builds the page: the game compiled to WebAssembly with emscripten, laid out with its Data
# folder and fonts in build-web/page (or WEB_DIR/page), ready for any static file server.
#
# The libraries (SDL2, SDL_image, SDL_ttf with FreeType and HarfBuzz, SDL_mixer, giflib) are built
# from Debian's source packages of the same versions the native build links, into
# build-web/deps, and kept there: a later run rebuilds only what is missing. Emscripten's
# own ports are never used (they download from elsewhere).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
web="$(realpath -m "${WEB_DIR:-build-web}")"
deps="$web/deps"
src="$web/src"
jobs="${JOBS:-2}"

bash scripts/setup.sh emscripten dpkg-dev chromium fonts-liberation2 fonts-bebas-neue python3-fonttools
# Debian's emscripten finds its JavaScript modules there; the machine's node may not be Debian's.
export NODE_PATH=/usr/share/nodejs
mkdir -p "$deps/include/SDL2" "$deps/lib" "$src"

# --- Debian's sources, through an apt set-up of our own in $web/apt (the system's lists stay as they are) ---
fetch_source() {  # package, folder glob: leaves the unpacked source in $src and prints where
  bash "$root/scripts/debian_source.sh" "$1" "$2" "$web"
}

cflags="-O2"
built() { [ -f "$deps/.built-$1" ]; }
mark_built() { touch "$deps/.built-$1"; }

# --- SDL2 ---
# Compiled file by file with SDL's own emscripten configuration, less OpenGL (the game draws
# into the window's pixels) and the disk audio driver: SDL's CMake checks take many minutes
# under emscripten and would find the same. Built again, from a fresh copy of the source,
# when its patches change (the marker holds their checksum).
sdl_patches=$(cat scripts/web_sdl_blend.patch scripts/web_sdl_canvas.patch | sha256sum | cut -c1-16)
if built sdl2 && [ "$(cat "$deps/.built-sdl2")" != "$sdl_patches" ]; then
  rm -rf "$deps/.built-sdl2" "$src"/libsdl2-2.*/
fi
if ! built sdl2; then
  dir=$(fetch_source libsdl2 'libsdl2-2.*')
  # web_sdl_blend.patch: text and other pixel-alpha drawing rounded as SDL rounds on x86,
  # where it blends with MMX. web_sdl_canvas.patch: only the areas drawn go to the canvas.
  for p in scripts/web_sdl_blend.patch scripts/web_sdl_canvas.patch; do
    if ! patch -p1 -R --dry-run -s -d "$dir" <"$p" >/dev/null 2>&1; then patch -p1 -s -d "$dir" <"$p"; fi
  done
  obj="$web/sdl2-build"
  rm -rf "$obj" && mkdir -p "$obj/config"
  grep -v -e SDL_VIDEO_RENDER_OGL_ES2 -e SDL_VIDEO_OPENGL_ES2 -e SDL_VIDEO_OPENGL_EGL -e SDL_AUDIO_DRIVER_DISK \
    -e SDL_LOADSO_DLOPEN "$dir/include/SDL_config_emscripten.h" >"$obj/config/SDL_config.h"
  echo '#define SDL_LOADSO_DUMMY 1' >>"$obj/config/SDL_config.h"
  # SDL's headers include "SDL_config.h" from their own folder: the page's goes beside them.
  cp "$dir"/include/*.h "$deps/include/SDL2/"
  cp "$obj/config/SDL_config.h" "$deps/include/SDL2/SDL_config.h"
  sources=()
  for d in "" atomic audio audio/dummy audio/emscripten cpuinfo dynapi events file filesystem/emscripten haptic \
           haptic/dummy joystick joystick/emscripten libm loadso/dummy locale locale/emscripten misc misc/emscripten \
           power power/emscripten render render/software sensor sensor/dummy stdlib thread thread/generic timer \
           timer/unix video video/yuv2rgb video/emscripten; do
    sources+=("$dir"/src/$d/*.c)
  done
  sources+=("$dir/src/hidapi/SDL_hidapi.c")
  # Two at a time, as the machine is shared.
  printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c \
    'o="$1/$(echo "$2" | md5sum | cut -c1-12)-$(basename "$2" .c).o"; emcc '"$cflags"' -DUSING_GENERATED_CONFIG_H \
       -I"$3" -I"$4/src" -c "$2" -o "$o"' _ "$obj" {} "$deps/include/SDL2" "$dir"
  rm -f "$deps/lib/libSDL2.a"
  emar rcs "$deps/lib/libSDL2.a" "$obj"/*.o
  echo "$sdl_patches" >"$deps/.built-sdl2"
fi

# --- FreeType, configured as Debian configures it (no HarfBuzz, no bzip2, no PNG, no Brotli) ---
if ! built freetype; then
  dir=$(fetch_source freetype 'freetype-2.*')
  rm -rf "$web/freetype-build"
  emcmake cmake -S "$dir" -B "$web/freetype-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON >/dev/null
  cmake --build "$web/freetype-build" -j"$jobs"
  cmake --install "$web/freetype-build" >/dev/null
  mark_built freetype
fi

# --- HarfBuzz: Debian's SDL_ttf lays text out with it, so the page's must too ---
if ! built harfbuzz; then
  dir=$(fetch_source harfbuzz 'harfbuzz-*')
  mkdir -p "$web/harfbuzz-build" "$deps/include/harfbuzz"
  em++ $cflags -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT -I"$deps/include/freetype2" \
    -c "$dir/src/harfbuzz.cc" -o "$web/harfbuzz-build/harfbuzz.o"
  emar rcs "$deps/lib/libharfbuzz.a" "$web/harfbuzz-build/harfbuzz.o"
  cp "$dir"/src/hb.h "$dir"/src/hb-*.h "$deps/include/harfbuzz/"
  mark_built harfbuzz
fi

# --- SDL_ttf ---
if ! built sdl2-ttf; then
  dir=$(fetch_source libsdl2-ttf 'libsdl2-ttf-*')
  mkdir -p "$web/ttf-build"
  emcc $cflags -DTTF_USE_HARFBUZZ=1 -I"$deps/include/SDL2" -I"$deps/include/freetype2" -I"$deps/include/harfbuzz" \
    -c "$dir/SDL_ttf.c" -o "$web/ttf-build/SDL_ttf.o"
  emar rcs "$deps/lib/libSDL2_ttf.a" "$web/ttf-build/SDL_ttf.o"
  cp "$dir/SDL_ttf.h" "$deps/include/SDL2/"
  mark_built sdl2-ttf
fi

# --- giflib: the game decodes its GIFs with it (foundation/gif_decode.cpp); reading only ---
if ! built giflib; then
  dir=$(fetch_source giflib 'giflib-*')
  mkdir -p "$web/giflib-build"
  objects=()
  for f in dgif_lib gif_err gifalloc openbsd-reallocarray; do
    emcc $cflags -c "$dir/$f.c" -o "$web/giflib-build/$f.o"
    objects+=("$web/giflib-build/$f.o")
  done
  rm -f "$deps/lib/libgif.a"
  emar rcs "$deps/lib/libgif.a" "${objects[@]}"
  cp "$dir/gif_lib.h" "$deps/include/"
  mark_built giflib
fi

# --- SDL_image: GIF and PNG (PNG through its bundled stb_image and miniz, both lossless) ---
if ! built sdl2-image; then
  dir=$(fetch_source libsdl2-image 'libsdl2-image-*')
  mkdir -p "$web/image-build"
  objects=()
  for f in IMG IMG_bmp IMG_gif IMG_png IMG_stb IMG_avif IMG_jpg IMG_jxl IMG_lbm IMG_pcx IMG_pnm IMG_qoi IMG_svg \
           IMG_tga IMG_tif IMG_webp IMG_xcf IMG_xpm IMG_xv IMG_xxx; do
    emcc $cflags -DLOAD_GIF -DLOAD_PNG -DLOAD_BMP -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1 \
      -I"$deps/include/SDL2" -c "$dir/$f.c" -o "$web/image-build/$f.o"
    objects+=("$web/image-build/$f.o")
  done
  emar rcs "$deps/lib/libSDL2_image.a" "${objects[@]}"
  cp "$dir/SDL_image.h" "$deps/include/SDL2/"
  mark_built sdl2-image
fi

# --- SDL_mixer: the game plays WAV sounds only ---
if ! built sdl2-mixer; then
  dir=$(fetch_source libsdl2-mixer 'libsdl2-mixer-*')
  mkdir -p "$web/mixer-build"
  objects=()
  for f in "$dir"/src/*.c "$dir"/src/codecs/music_wav.c "$dir"/src/codecs/load_aiff.c "$dir"/src/codecs/load_voc.c \
           "$dir"/src/codecs/mp3utils.c; do
    [ -f "$f" ] || continue
    o="$web/mixer-build/$(basename "$f" .c).o"
    emcc $cflags -DMUSIC_WAV -I"$deps/include/SDL2" -I"$dir/include" -I"$dir/src" -I"$dir/src/codecs" -c "$f" -o "$o"
    objects+=("$o")
  done
  emar rcs "$deps/lib/libSDL2_mixer.a" "${objects[@]}"
  cp "$dir/include/SDL_mixer.h" "$deps/include/SDL2/"
  mark_built sdl2-mixer
fi

# --- the Data folder and the built-in pictures, generated by the native build ---
native="$(realpath -m "${BUILD_DIR:-build}")"
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$native" -j"$jobs" --target plink_data

# --- the game ---
emcmake cmake -S . -B "$web/game" -DCMAKE_BUILD_TYPE=Release -DPLINK_WEB=ON -DPLINK_WEB_DEPS="$deps" >/dev/null
cmake --build "$web/game" -j"$jobs"

# --- the page ---
page="$web/page"
rm -rf "$page" "$web/fonts"
mkdir -p "$page/licenses" "$web/fonts"
# The faces fontconfig gives the game on a Debian machine (foundation/bundled_fonts.cpp), cut
# down to the Latin letters (1.3 MB less to load; the Liberation ones renamed, as their
# licence asks of a changed font).
/usr/bin/python3 scripts/web_fonts.py "$web/fonts" \
  /usr/share/fonts/truetype/liberation2/LiberationSans-{Regular,Bold,Italic,BoldItalic}.ttf \
  /usr/share/fonts/opentype/bebas-neue/BebasNeue-{Bold,Book}.otf
cp /usr/share/doc/fonts-liberation2/copyright "$page/licenses/fonts-liberation2.txt"
cp /usr/share/doc/fonts-bebas-neue/copyright "$page/licenses/fonts-bebas-neue.txt"
# The furniture models rendered into the pictures (README: License).
cp /usr/share/doc/sweethome3d-furniture/copyright "$page/licenses/sweethome3d-furniture.txt"
# The people are Reallusion's characters (CC-BY-3.0-US): their own notice goes with the page.
unzip -p /usr/share/sweethome3d/furniture/Reallusion.sh3f LICENSE.TXT >"$page/licenses/reallusion-cc-by-3.0-us.txt"
python3 /usr/share/emscripten/tools/file_packager.py "$page/plinkerton.data" --js-output="$page/plinkerton-data.js" \
  --preload "$native/Data@/Data" "$native/assets@/assets" "$web/fonts@/fonts" --exclude '*/l1hs.dat*' --no-node >/dev/null
cp "$web/game/plinkerton.js" "$web/game/plinkerton.wasm" "$page/"
cp app/web_index.html "$page/index.html"
cp app/web_page.js "$page/"
cp "$native/assets/icon32.png" "$page/favicon.png"
# The licences page: the game and every part compiled or shipped into the page. The anchors
# of the libraries are the names they are built under above (web_test.sh checks each one).
# PNG goes through SDL_image's own stb_image and miniz (its entry covers them): the page
# has no libpng or zlib.
doc=/usr/share/doc
python3 scripts/web_licenses.py "$page/licenses/index.html" \
  "plinkerton:Plinkerton:the game itself:LICENSE" \
  "sdl2:SDL2:windows, input, sound and timers:$doc/libsdl2-2.0-0/copyright" \
  "sdl2-image:SDL_image:pictures, with its bundled stb_image and miniz for PNG:$doc/libsdl2-image-2.0-0/copyright" \
  "sdl2-ttf:SDL_ttf:text:$doc/libsdl2-ttf-2.0-0/copyright" \
  "sdl2-mixer:SDL_mixer:sounds:$doc/libsdl2-mixer-2.0-0/copyright" \
  "freetype:FreeType:font rendering, for SDL_ttf:$doc/libfreetype6/copyright" \
  "harfbuzz:HarfBuzz:text layout, for SDL_ttf:$doc/libharfbuzz0b/copyright" \
  "giflib:giflib:GIF decoding:$doc/libgif7/copyright" \
  "emscripten:Emscripten:the compiler's runtime in the page (musl, libc++, libc++abi, compiler-rt, its JavaScript):$doc/emscripten/copyright" \
  "fonts-liberation2:Liberation fonts:the text faces of the game:$doc/fonts-liberation2/copyright" \
  "fonts-bebas-neue:Bebas Neue:a text face of the game:$doc/fonts-bebas-neue/copyright" \
  "sweethome3d-furniture:Sweet Home 3D furniture:models rendered into the pictures:$doc/sweethome3d-furniture/copyright" \
  "reallusion:Reallusion characters (from Sweet Home 3D):the people in the pictures:$page/licenses/reallusion-cc-by-3.0-us.txt"
echo "The page is in $page: serve that folder with any static file server, for example"
echo "  python3 -m http.server -d $page 8000   # then open http://127.0.0.1:8000/"
