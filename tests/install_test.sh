#!/usr/bin/env bash
# install_test.sh BUILD_FOLDER: installs the game into an empty prefix, starts the installed program from an unrelated folder,
# and finds that it reached its first frame, quit on SIGTERM and saved.
set -euo pipefail
build=$1

prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$prefix" "$data"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kobalune share/applications/kobalune.desktop share/icons/hicolor/scalable/apps/kobalune.svg; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

cd /
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$prefix/bin/kobalune" --data-dir "$data" --size 375x667 --verbose 2>"$data/log" &
game=$!
for _ in $(seq 1 300); do
  grep -q "the first frame is on screen" "$data/log" && break
  kill -0 $game || { cat "$data/log"; exit 1; }
  sleep 0.1
done
grep -q "the first frame is on screen" "$data/log" || { echo "the installed game never drew a frame"; cat "$data/log"; exit 1; }

kill -TERM $game
wait $game
[ -s "$data/save.db" ] || { echo "nothing saved"; exit 1; }
