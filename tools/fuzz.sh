#!/usr/bin/env bash
# tools/fuzz.sh TARGET [SECONDS]: fuzzes one of saved_files, remote_documents, date_texts, rich_texts
# (an hour unless told), keeping what it finds in build/fuzz/corpus/TARGET. A failing input is left in
# build/fuzz/ as crash-*, and runs again with: build/fuzz/bin/fuzz-TARGET FILE
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?"which target: saved_files, remote_documents, date_texts or rich_texts"}
seconds=${2:-3600}
tools/build.sh fuzz "fuzz-$target"
mkdir -p "build/fuzz/corpus/$target"
cd build/fuzz
exec "bin/fuzz-$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    "corpus/$target" "../../tests/fuzz/seeds/$target"
