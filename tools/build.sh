#!/usr/bin/env bash
# tools/build.sh PRESET [TARGET...]: configures the preset when needed, and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
cmake --build --preset "$preset" --target "${@:-all}" >&2
