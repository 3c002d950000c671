# At rest with the wall corner open the program uses no processor time to speak of: below 2 %
# of a core over 5 s, under a window manager.
source "$(dirname "$0")/Session.sh" "$1"
examples=$2
start_window_manager
start_korvi "$examples/wall-corner.kvd"
wait_window 'wall-corner.kvd - Korvi' >/dev/null || fail "the main window did not appear"
sleep 6  # past the splash
hz=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep 5
used=$(( $(cpu_ticks) - before ))
echo "CPU over 5 s at rest: $used ticks of $((5 * hz))"
[ $((used * 100)) -lt $((2 * 5 * hz)) ] || fail "the program used $used ticks at rest (limit 2 % of $((5 * hz)))"
