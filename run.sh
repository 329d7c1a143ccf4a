#!/usr/bin/env bash
# Installs what is missing, builds and runs the program with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target minigames
exec ./build/release/app/minigames "$@"
