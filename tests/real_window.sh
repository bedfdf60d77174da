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
