#!/usr/bin/env bash
# Instructions a steady frame (callgrind) for each game scenario, from the repository root with the release build:
#   bench/frames/measure.sh [SCENARIO...]   (hub solitaire drag snake maze; default all)
# The drag scenario holds a card on the pointer: a 2-second drag minus a 1-second one, per frame.
set -euo pipefail
here=$(dirname "$0")
tool=${FRAME_TOOL:-/work/shared/tools/frame-instructions}
n=${FRAMES:-120}
count() { # script file -> total instructions of a run on a fresh data folder
  local d; d=$(mktemp -d)
  { cat "$1"; printf '\nquit\n'; } > "$d/s.txt"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    build/release/app/minigames --headless --script "$d/s.txt" --data-dir "$d/data" 2>&1 |
    grep -o 'Collected : [0-9]*' | grep -o '[0-9]*$'
  rm -rf "$d"
}
for s in "${@:-hub solitaire drag snake maze}"; do
  for one in $s; do
    case $one in
    maze)
      data=$(mktemp -d); "$here/make-maze-data.sh" "$data/m" 49
      echo "maze $("$tool" "$here/maze.txt" "$n" --data-dir-from "$data/m")"; rm -rf "$data" ;;
    drag)
      t=$(mktemp -d)
      { cat "$here/solitaire.txt"; printf '\ndrag 41 210 300 600 1\n'; } > "$t/a.txt"
      { cat "$here/solitaire.txt"; printf '\ndrag 41 210 300 600 2\n'; } > "$t/b.txt"
      a=$(count "$t/a.txt"); b=$(count "$t/b.txt"); rm -rf "$t"
      echo "drag $(( (b - a) / 60 ))" ;;
    *) echo "$one $("$tool" "$here/$one.txt" "$n")" ;;
    esac
  done
done
