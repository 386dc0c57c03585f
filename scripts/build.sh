#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as BUILD_DIR), with any extra
# CMake arguments passed through. The Data folder is generated as part of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
