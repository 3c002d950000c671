# The splash appears at the start and is gone 5 s later, on its own.
source "$(dirname "$0")/Session.sh" "$1" "$2"
examples=$3
start_window_manager
start_korvi "$examples/wall-corner.kvd"
wait_window '^Korvi splash$' >/dev/null || fail "no splash appeared"
wait_window 'wall-corner.kvd - Korvi' >/dev/null || fail "the main window did not appear"
sleep 5.5
if xdotool search --onlyvisible --name '^Korvi splash$' >/dev/null 2>&1; then fail "the splash is still on screen"; fi
echo "the splash has gone"
