# Sourced by the tests that play in a real window, with the size of the screen (WxH): makes the scratch folder $data,
# starts a display server of that size and points DISPLAY at it, and removes both, and any other job, on exit.
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

# The server picks a free display itself and writes its number once it answers, so that servers started at the same time
# never take the same one.
Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$data/display" 2>/dev/null &
for _ in $(seq 1 100); do [ -s "$data/display" ] && break; sleep 0.1; done
[ -s "$data/display" ] || { echo "the display server did not start"; exit 1; }
export DISPLAY=":$(cat "$data/display")"
