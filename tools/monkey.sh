#!/usr/bin/env bash
# tools/monkey.sh [--seed N] [--actions N] [--screens]: the seeded monkey, 1,000,000 actions on the rules
# without a window, or with --screens 20,000 on the real screens. It prints its seed first.
set -euo pipefail
cd "$(dirname "$0")/.."

target=settee-stress
actions=
while (($# > 0)); do
    case $1 in
        --seed) export SETTEE_SEED=$2; shift 2 ;;
        --actions) actions=$2; shift 2 ;;
        --screens) target=settee-stress-screens; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
if [[ -z $actions ]]; then
    [[ $target == settee-stress ]] && actions=1000000 || actions=20000
fi
tools/build.sh "${PRESET:-release}" "$target"
SETTEE_ACTIONS=$actions exec "build/${PRESET:-release}/bin/$target" --gtest_filter='Monkey.*'
