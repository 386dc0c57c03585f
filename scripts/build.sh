#!/usr/bin/env bash
# Configures and builds one of the presets of CMakePresets.json (PRESET, default "default",
# which builds into build/), with any extra CMake arguments passed through. BUILD_DIR and
# BUILD_TYPE, when set, override the preset's folder and build type. The Data folder is
# generated as part of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${PRESET:-default}"
args=(--preset "$preset")
[ -n "${BUILD_DIR:-}" ] && args+=(-B "$BUILD_DIR")
[ -n "${BUILD_TYPE:-}" ] && args+=(-DCMAKE_BUILD_TYPE="$BUILD_TYPE")
cmake "${args[@]}" "$@" >/dev/null
if [ -n "${BUILD_DIR:-}" ]; then
  cmake --build "$BUILD_DIR" -j"$(nproc)"
else
  cmake --build --preset "$preset" -j"$(nproc)"
fi
