#!/usr/bin/env bash
# Formats all C++. With --check it changes nothing, and fails where it would.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find bench src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"
