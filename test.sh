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
# Undefined behaviour fails the test that shows it instead of only printing a line.
if [ "$preset" = sanitize ]; then
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
fi
ctest --preset "$preset" -j "$(nproc)" --timeout 120
