#!/usr/bin/env bash
# Builds the app and its measurements, and prints Settee's speed and memory figures beside a bare
# Qt Quick window's, each measured in this run. The last line is one JSON object.
# Usage: bench/run.sh [RUNS]   (RUNS starts of each program, 5 by default; the medians count)
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
"$root/tools/install-packages.sh" test
nice "$root/tools/build.sh" release settee settee-reminders settee-drive settee-floor settee-journey settee-five-years \
    settee-bench
exec python3 "$root/bench/measure.py" "$root/build/release/bin" "$@"
