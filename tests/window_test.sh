#!/usr/bin/env bash
# window_test.sh BUILD_FOLDER: plays in the real window with a real pointer, ends the game with SIGTERM, and finds the progress saved.
set -euo pipefail
build=$1
source "$(dirname "$0")/real_window.sh" 375x667
stored() { sqlite3 -readonly -cmd ".timeout 2000" "$data/save.db" "SELECT value FROM settings WHERE key = '$1'" 2>/dev/null || true; }
click() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.05 mouseup 1; }

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$build/kobalune" --data-dir "$data" --size 375x667 &
game=$!

# The dogs walk about, so it tries one spot of their room after another, and the tick below it after each.
for try in $(seq 0 599); do
  kill -0 $game
  [ -z "$(stored MAIN_ID)" ] || break
  click $((50 + try * 37 % 280)) $((310 + try * 53 % 150))
  click 187 565
done
chosen=$(stored MAIN_ID)
[ -n "$chosen" ] || { echo "no dog could be chosen"; exit 1; }

kill -TERM $game
wait $game
[ "$(stored MAIN_ID)" = "$chosen" ] && [ "$(stored "WORKER_LEVEL_$chosen")" = 1 ]
