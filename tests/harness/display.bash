# For tests that work a real window with xdotool: a scratch home, and ways to act and to look.
PARLOTTE_HOME=$(mktemp -d)
export PARLOTTE_HOME LC_ALL=C.UTF-8
# The display's libraries keep what they allocate.
export ASAN_OPTIONS=detect_leaks=0
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$PARLOTTE_HOME"' EXIT

fail() { echo "$1" >&2; exit 1; }
eventually() {
  for _ in $(seq 150); do "$@" && return; sleep 0.1; done
  fail "never true: $*"
}
has_color() {
  [ "$(import -window "$window" -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tx1 | tr -d ' ')" = "$3" ]
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# start TITLE COMMAND...: sets $program to its process and $window to its window.
start() {
  "${@:2}" &
  program=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
}
