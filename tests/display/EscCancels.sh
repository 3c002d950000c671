# Esc pressed during a long calculation (the plain iteration on the masonry benchmark section,
# minutes to its tolerance) brings the cancel message within 2 s: the only message that can
# come this early, and after it the document is not modified, as after a finished calculation.
source "$(dirname "$0")/Session.sh" "$1"
section=$2
start_window_manager
start_korvi "$section"
main=$(wait_window "$(basename "$section") - Korvi") || fail "the main window did not appear"
sleep 1
xdotool windowactivate --sync "$main"
# "直接求解" cleared in "温度计算分析 → 设定计算结束条件": the plain iteration alone.
xdotool key --delay 300 alt+t Down Return
dialog=$(wait_window '设定计算结束条件') || fail "the end-condition dialog did not appear"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 24)) $((Y + 57))
sleep 0.3
xdotool click 1
sleep 0.3
xdotool key Return
sleep 0.5
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 700 500
xdotool key F5
sleep 3
if xdotool search --onlyvisible --name '^Korvi$' >/dev/null 2>&1; then fail "the calculation ended before Esc"; fi
start=$(date +%s%N)
xdotool key Escape
wait_window '^Korvi$' 2 >/dev/null || fail "no message within 2 s of Esc"
latency=$(( ($(date +%s%N) - start) / 1000000 ))
echo "the message came ${latency} ms after Esc"
xdotool key Return
sleep 0.5
wait_window "^$(basename "$section") - Korvi\$" >/dev/null || fail "the document is marked modified: the calculation was not cancelled"
if wait_window '^Korvi$' 1 >/dev/null; then fail "a second message followed"; fi
