#!/usr/bin/env bash
# tools/years.sh [YEARS] [--seed S]: a couple's daily use over that many years (five unless told), in
# virtual time, held against their own tally, with the growth of memory in use printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

years=5
while (($# > 0)); do
    case $1 in
        --seed) export SETTEE_SEED=$2; shift 2 ;;
        *) years=$1; shift ;;
    esac
done
tools/build.sh "${PRESET:-release}" settee-stress
SETTEE_DAYS=$((years * 365 + years / 4 + 1)) exec "build/${PRESET:-release}/bin/settee-stress" --gtest_filter='Years.*'
