#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
    libbox2d-dev libbullet-dev
    libsqlite3-dev libcurl4-openssl-dev libpng-dev libjpeg62-turbo-dev
    nlohmann-json3-dev libpugixml-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
# The fuzz build (scripts/fuzz.sh) needs clang and its libFuzzer runtime.
if [ "${MINIGAMES_FUZZ:-0}" = 1 ]; then
    PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
