# Sourced by the measuring scripts: start_xvfb FOLDER starts a virtual X server of their own
# at 1280 x 800 and exports DISPLAY; the server picks a display nobody holds (-displayfd), so
# two of them never race for one. Its process id is in $xvfb.
start_xvfb() {
  mkdir -p "$1"
  rm -f "$1/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
  [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$1/display")"
}
