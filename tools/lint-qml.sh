#!/usr/bin/env bash
# Runs qmllint over all screens, and fails on any warning.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! report=$(tools/build.sh "${PRESET:-release}" settee_ui_qmllint 2>&1) || grep -qE '^(Warning|Error)' <<<"$report"; then
    echo "$report" >&2
    exit 1
fi
