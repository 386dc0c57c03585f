#!/usr/bin/env bash
# Formats the project's C++ sources with clang-format (.clang-format), or with --check only
# reports the files that differ and fails. The layout tables of the two windows are data
# transcribed row by row and keep their own alignment, so they are left out.
#   bash scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v -x -f scripts/format_exempt.txt)
if [ "${1:-}" = --check ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
