#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and runs
# every test there. The content generator runs under them too, during the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1
BUILD_DIR= BUILD_TYPE= PRESET=asan bash scripts/build.sh
ctest --preset asan -j"$(nproc)"
