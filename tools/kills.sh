#!/usr/bin/env bash
# tools/kills.sh [N] [--seed S]: kills a process that keeps saving N times (1000 unless told) at random
# moments, with a full disk now and then, and checks that the profile loads after each.
set -euo pipefail
cd "$(dirname "$0")/.."

kills=1000
while (($# > 0)); do
    case $1 in
        --seed) export SETTEE_SEED=$2; shift 2 ;;
        *) kills=$1; shift ;;
    esac
done
tools/build.sh "${PRESET:-release}" settee-stress
SETTEE_KILLS=$kills exec "build/${PRESET:-release}/bin/settee-stress" --gtest_filter='Kills.*'
