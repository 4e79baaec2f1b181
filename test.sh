#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest.
# PRESET=dev runs them under the sanitizers, PRESET=quick without optimisation.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=${PRESET:-release}
tools/install-packages.sh test
tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
