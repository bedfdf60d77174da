#!/usr/bin/env bash
# window_repaints_test.sh BUILD_FOLDER [FRAMES]: plays a little in the real window with every frame that was painted
# where it changed also painted afresh, through new sizes and the window hidden and shown again, and fails on any
# pixel that differs or any error of the display's. The window must be one that keeps its frame in its back buffer.
# With FRAMES, only every so many frames are checked: a checked frame goes to the window at once, the others only as
# the next frame is painted, and the checks then find what those left on the window.
set -euo pipefail
build=$1
checked_every=${2:-1}
source "$(dirname "$0")/real_window.sh" 750x1334
click() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1; }
# Taps on the dogs' room and on the tick below it, which walk, open and close things all over the window.
play() {
  for try in $(seq 0 "$1"); do
    click $((50 + try * 37 % 280)) $((310 + try * 53 % 150))
    click 187 565
    sleep 0.2
  done
}

start_checked_game 375x667

play 8
xdotool windowsize --sync "$window" 450 800
play 3
# Sizes that come faster than frames: the back buffer may take a size that the game has not been told of yet.
for size in $(seq 0 99); do
  xdotool windowsize "$window" $((200 + size * 37 % 500)) $((350 + size * 53 % 900)) 2>/dev/null || break
done
kill -0 $game 2>/dev/null || { echo "the game ended as its window changed size:"; tail -n 5 "$log"; exit 1; }
xdotool windowsize --sync "$window" 375 667
play 3
# Shown again at any moment of a frame, the window must be painted whole soon after, and a frame checked before the
# game has heard of it must not count what the window lost as a fault.
for round in 1 2 3 4 5; do
  xdotool windowunmap --sync "$window"
  sleep "0.0$round"
  xdotool windowmap --sync "$window"
  play 0
done
play 3

end_checked_game
