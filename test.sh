#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh             optimised build
#   ./test.sh --sanitize  address and undefined-behaviour sanitizer build
set -euo pipefail
cd "$(dirname "$0")"

preset=release
for arg in "$@"; do
    case "$arg" in
        --sanitize) preset=sanitize ;;
        *) echo "test.sh: unknown option '$arg'" >&2; exit 2 ;;
    esac
done

./scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "$(nproc)" --timeout 120
