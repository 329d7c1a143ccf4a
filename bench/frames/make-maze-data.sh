#!/usr/bin/env bash
# Makes a data folder whose stored maze level is $2 (default 49): a first launch, then the level planted.
set -euo pipefail
dir=$1; level=${2:-49}
bin=${BIN:-build/release/app/minigames}
rm -rf "$dir"; mkdir -p "$dir"
printf 'wait 7\nquit\n' > "$dir.script"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin" --headless --script "$dir.script" --data-dir "$dir" >/dev/null
rm -f "$dir.script"
sqlite3 "$dir/settings.sqlite3" "INSERT OR REPLACE INTO settings (key, kind, value) VALUES ('CurrentLevel', 'int', $level)"
