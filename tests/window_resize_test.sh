#!/usr/bin/env bash
# window_resize_test.sh BUILD_FOLDER: in the real window, with every frame checked against one painted afresh, taps a
# button of the bottom bar and soon after shrinks the window and makes it large again, round after round. Fails on any
# pixel that the window shows unlike the frame painted afresh, and on any error of the display's.
set -euo pipefail
build=$1
# A screen with room for the window whole, which the check needs.
source "$(dirname "$0")/real_window.sh" 1200x2000
click() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1; }

# A player past the first day, with the bottom bar open.
settings=(OPENING=1 MAIN_ID=0 WORKER_LEVEL_0=1 WORKER_PLACE_0=0 WORKER_ORDER_0=0 WORKER_CLOTHES_HEAD_0=0 TAP_DOG=1
  COIN=6000 TOTAL_COIN=6000 TOTAL_CUSTOMER=40 BONE=120)
for mission in 0_0 1_0 1_1 1_2 2_0 3_0 3_1 3_2 4_0 5_0 6_0 8_0 9_0 9_1; do settings+=("MISSION_ACHIEVEMENT_$mission=1"); done
echo "wait 1" | "$build/kobalune-play" --data-dir "$data" $(printf -- '--set %s ' "${settings[@]}") >/dev/null

start_checked_game 750x1334
# The wagon drives in before the bar takes taps.
sleep 8

# The jobs, the shop, the furniture, the clothes and the settings, each of which opens a screen over the last.
for button in 167 271 479 583 687 167 271 479; do
  click "$button" 1276
  sleep 0.3
  xdotool windowsize "$window" 600 1000
  sleep 1.5
  xdotool windowsize "$window" 750 1334
  sleep 0.5
done
kill -0 $game 2>/dev/null || { echo "the game ended:"; tail -n 5 "$log"; exit 1; }

end_checked_game
