#!/usr/bin/env bash
# Installs what is missing, builds Settee and opens it. Arguments go to the app; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

needs_window=true
for argument in "$@"; do
    [[ $argument == --help || $argument == --version ]] && needs_window=false
done

"$root/tools/install-packages.sh" build
"$root/tools/build.sh" release settee settee-reminders settee-drive

if $needs_window && [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "Settee is built, but there is no display to open it on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Run this from a desktop, or see docs/driver.md for driving the app without one." >&2
    exit 1
fi
exec "$root/build/release/bin/settee" "$@"
