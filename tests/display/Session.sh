# The common part of the desktop program's tests on a real X server, sourced by each test:
# a virtual display of its own (Xvfb, on a display number it finds free, so that runs of the
# tests in other build trees at the same time do not meet), optionally a window manager, the
# program on the xcb platform, and X input through the XTest extension (xdotool). Everything
# started here is ended when the test exits.
#   source Session.sh KORVI
# A machine without Xvfb or xdotool skips the test (status 77).
set -euo pipefail

korvi_binary=$1
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

session_pids=()
work=$(mktemp -d)
end_session() {
  local k
  for ((k = ${#session_pids[@]} - 1; k >= 0; k--)); do kill "${session_pids[k]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT

# The settings (recent files) of this run stay in its own folder.
export XDG_CONFIG_HOME=$work/config
export QT_QPA_PLATFORM=xcb

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb writes the number of the display it took once it is ready for clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
session_pids+=($!)
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not answer on $DISPLAY"

# A window manager, for tests that need the keyboard focus to follow the active window.
start_window_manager() {
  command -v openbox >/dev/null || { echo "skipped: openbox is not installed"; exit 77; }
  openbox >/dev/null 2>&1 &
  session_pids+=($!)
  sleep 0.5
}

# Starts the program with its arguments; its process id is in korvi_pid.
start_korvi() {
  "$korvi_binary" "$@" >"$work/korvi.log" 2>&1 &
  korvi_pid=$!
  session_pids+=("$korvi_pid")
}

# Waits up to SECONDS (10 by default) for a visible window whose name matches the pattern;
# prints its id.
wait_window() {
  local pattern=$1 tries=$(( ${2:-10} * 20 ))
  for _ in $(seq "$tries"); do
    local id
    if id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# CPU time (user + system) the program has used, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$korvi_pid/stat"; }
