#!/usr/bin/env bash
# Installs the Debian packages that are missing for "build" (the default) or "test".
set -euo pipefail

mapfile -t packages < <(grep -v '^#' "$(dirname "$0")/../packaging/runtime-packages.txt")
packages+=(
    ccache cmake g++ mold ninja-build pkg-config python3
    fonts-vollkorn python3-fonttools
    libgl-dev libgmock-dev libgtest-dev libbenchmark-dev libsystemd-dev libutf8proc-dev rapidjson-dev
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-declarative-private-dev qt6-svg-dev
)
if [[ ${1:-build} == test ]]; then
    packages+=(
        appstream at-spi2-core clang-14 clang-format dbus desktop-file-utils dpkg-dev dunst file git lintian
        libclang-rt-14-dev libglib2.0-bin openssl python3-pyatspi x11-utils xauth xdotool xvfb
        # A first evening heard through the screen reader, in a desktop of its own.
        dbus-x11 openbox orca procps
        # The content check reads French, Italian, Polish, Portuguese and Spanish verbs with these analysers.
        lttoolbox apertium-es-pt apertium-fr-es apertium-pol-szl apertium-spa-ita
    )
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. The build needs the likes of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID == 0)); then
    echo "Installing: ${missing[*]}" >&2
else
    echo "Installing through sudo, which may ask for your password: ${missing[*]}" >&2
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
