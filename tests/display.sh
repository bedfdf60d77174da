# Sourced by the tests that play in a real window. start_display SIZE FOLDER starts a display server of SIZE (WxH) and
# points DISPLAY at it; the caller's exit trap stops it with its other jobs.

# The server picks a free display itself and writes its number once it answers, so that servers started at the same time
# never take the same one.
start_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$2/display" 2>/dev/null &
  for _ in $(seq 1 100); do [ -s "$2/display" ] && break; sleep 0.1; done
  [ -s "$2/display" ] || { echo "the display server did not start"; exit 1; }
  export DISPLAY=":$(cat "$2/display")"
}
