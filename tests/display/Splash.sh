# The splash appears at the start and is gone 5 s later, on its own.
source "$(dirname "$0")/Session.sh" "$1"
examples=$2
start_window_manager
start_korvi "$examples/wall-corner.kvd"
wait_window '^Korvi splash$' >/dev/null || fail "no splash appeared"
wait_window 'wall-corner.kvd - Korvi' >/dev/null || fail "the main window did not appear"
shown=$(date +%s%N)
# Gone 5 s after the start; a machine loaded by other work may take a few moments longer.
sleep 5
while xdotool search --onlyvisible --name '^Korvi splash$' >/dev/null 2>&1; do
  [ $(( $(date +%s%N) - shown )) -lt 7000000000 ] || break
  sleep 0.05
done
if xdotool search --onlyvisible --name '^Korvi splash$' >/dev/null 2>&1; then fail "the splash is still on screen"; fi
echo "the splash has gone $(( ($(date +%s%N) - shown) / 1000000 )) ms after the main window appeared"
