# Sourced by the tests that play in a real window, with the size of the screen (WxH): makes the scratch folder $data,
# starts a display server of that size and points DISPLAY at it, and removes both, and any other job, on exit. A test
# that fails shows what the server said.
data=$(mktemp -d)
trap 'status=$?
  if [ $status != 0 ] && [ -s "$data/server.log" ]; then echo "the display server said:"; tail -n 20 "$data/server.log"; fi
  kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

# The server picks a free display itself and writes its number once it is ready, so that servers started at the same
# time never take the same one. It counts as started only once a client has spoken with it.
start_display_server() {
  : >"$data/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$data/display" 2>>"$data/server.log" &
  server=$!
  for _ in $(seq 1 100); do
    [ -s "$data/display" ] && break
    kill -0 $server 2>/dev/null || return 1
    sleep 0.1
  done
  [ -s "$data/display" ] || return 1
  export DISPLAY=":$(cat "$data/display")"
  xdpyinfo >/dev/null 2>>"$data/server.log"
}
for try in 1 2 3; do
  start_display_server "$1" && break
  kill $server 2>/dev/null || true
  wait $server 2>/dev/null || true
  [ $try -lt 3 ] || { echo "the display server did not start"; exit 1; }
done

# For the tests that check every frame in the real window, or every $checked_every frames where that is set: starts
# the game at the size WxH, logging to $data/log, and finds its window; and ends it, failing on any frame that differed
# from the same painted afresh, on any error of the display's, and unless the window kept its frame in its back
# buffer. The frames that differed are kept in the build folder.
start_checked_game() {
  log="$data/log"
  KOBALUNE_CHECK_REPAINTS=${checked_every:-1} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null \
    "$build/kobalune" --data-dir "$data" --size "$1" --verbose 2>"$log" &
  game=$!
  for _ in $(seq 1 300); do grep -q "the first frame with every picture" "$log" && break; kill -0 $game; sleep 0.1; done
  window=$(xdotool search --sync --name '^Kobalune$' | head -1)
}
end_checked_game() {
  kill -TERM $game
  wait $game
  grep -q "keeps its frame in its back buffer" "$log" || { echo "the window did not keep its frame in its back buffer"; exit 1; }
  if grep -m 10 "fault in\|X Error" "$log"; then
    local kept="$build/Testing/window-checks"
    mkdir -p "$kept"
    cp "$data"/*.png "$kept"/ 2>/dev/null && echo "the frames that differ are in $kept"
    exit 1
  fi
}
