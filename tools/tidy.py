#!/usr/bin/env python3
"""Runs clang-tidy over our own sources with the checks of .clang-tidy.

   tools/tidy.py [--jobs N] [PATH...]

It reads the release build's compile commands, drops what only GCC understands and the precompiled
headers, and fails when any check has something to say."""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DIAGNOSTIC = re.compile(r"^\S.*:\d+:\d+: (warning|error): ")
GCC_ONLY = {"-Wno-restrict", "-Wno-maybe-uninitialized", "-fno-sanitize-recover=all"}


def clang_command(entry, scratch):
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    # The launcher: ccache behind env and its settings.
    while words and not words[0].endswith(("g++", "c++", "clang++")):
        words.pop(0)
    kept = []
    words = iter(words[1:])
    for word in words:
        if word == "-include":
            header = Path(next(words))
            if header.name == "cmake_pch.hxx":
                # The precompiled headers' list, as plain text: clang cannot read GCC's compiled form,
                # which it would pick up from beside the original.
                copy = Path(scratch, f"{abs(hash(header))}.hxx")
                copy.write_text(header.read_text())
                header = copy
            kept += ["-include", str(header)]
        elif word in ("-Xclang", "-include-pch"):
            next(words)
        elif word not in GCC_ONLY and "cmake_pch" not in word and not word.startswith("-fuse-ld"):
            kept.append(word)
    return ["clang++", *kept]


def findings_of(report):
    """Splits clang-tidy's output into findings: a warning or error line, then its notes and excerpts."""
    finding = []
    for line in report.splitlines():
        if DIAGNOSTIC.match(line):
            if finding:
                yield finding
            finding = [line]
        elif finding:
            finding.append(line)
    if finding:
        yield finding


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("paths", nargs="*", type=Path, default=[ROOT / p for p in ("src", "tests", "tools", "bench")])
    options = parser.parse_args()

    build = Path(os.environ.get("SETTEE_BUILD", ROOT / "build" / "release"))
    entries = json.loads((build / "compile_commands.json").read_text())
    wanted = [path.resolve() for path in options.paths]
    with tempfile.TemporaryDirectory() as scratch:
        chosen = []
        for entry in entries:
            source = Path(entry["file"])
            if build in source.parents or not any(source == w or w in source.parents for w in wanted):
                continue
            chosen.append({"directory": entry["directory"], "file": entry["file"],
                           "arguments": clang_command(entry, scratch)})
        Path(scratch, "compile_commands.json").write_text(json.dumps(chosen))

        def check(entry):
            run = subprocess.run(["clang-tidy", "--quiet", "-p", scratch, entry["file"]],
                                 capture_output=True, text=True, cwd=ROOT)
            report = "\n".join(line for line in run.stdout.splitlines() if line.strip())
            if run.returncode and not any(findings_of(report)):
                # Not a finding in the code, but a run that did not finish, which must not pass either.
                last = (run.stderr.strip().splitlines() or ["no output"])[-1]
                report = f"{entry['file']}:1:1: error: clang-tidy stopped: {last}"
            return report

        with ThreadPoolExecutor(options.jobs) as pool:
            reports = [report for report in pool.map(check, chosen) if report]

    seen = set()
    found = 0
    for report in reports:
        for finding in findings_of(report):
            # A header's findings come again with every file that includes it.
            if finding[0] in seen:
                continue
            seen.add(finding[0])
            found += 1
            print("\n".join(finding))
    print(f"{len(chosen)} files, {found} findings", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
