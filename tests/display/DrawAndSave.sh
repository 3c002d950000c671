# A rectangle drawn with the mouse in an empty window and saved with Ctrl+S reaches the project
# file: "画矩形" from the menu, the material confirmed, two clicks for its corners, Ctrl+S and a
# file name typed into the save dialog.
source "$(dirname "$0")/Session.sh" "$1"
korvi_cli=$2
start_window_manager
start_korvi
main=$(wait_window '无标题 - Korvi') || fail "the main window did not appear"
sleep 1
xdotool windowactivate --sync "$main"
xdotool key --delay 300 alt+r Return  # 矩形区域 → 画矩形
wait_window '材料选择' >/dev/null || fail "the material dialog did not appear"
xdotool key Return
sleep 0.5
# Two corners 200 pixels apart; at 1 mm a pixel and 10 mm rounding, a 200 mm square.
xdotool mousemove --window "$main" 200 800
sleep 0.2
xdotool click 1
xdotool mousemove --window "$main" 300 700
sleep 0.2
xdotool mousemove --window "$main" 400 600
sleep 0.2
xdotool click 1
sleep 0.5
wait_window '无标题\* - Korvi' >/dev/null || fail "the drawn rectangle did not mark the document modified"
xdotool key ctrl+s
wait_window '另存为' >/dev/null || fail "the save dialog did not appear"
sleep 0.5
xdotool type --delay 20 "$work/drawn.kvd"
xdotool key Return
wait_window '^drawn.kvd - Korvi$' >/dev/null || fail "the window does not show the saved file"
json=$("$korvi_cli" export "$work/drawn.kvd") || fail "the saved file does not load"
count=$(grep -c '"X1"' <<<"$json")
[ "$count" -eq 1 ] || fail "the saved file holds $count rectangles"
width=$(sed -n 's/.*"X1": \(.*\),/\1/p; s/.*"X2": \(.*\),/\1/p' <<<"$json" | tr '\n' ' ' | awk '{ print $2 - $1 }')
height=$(sed -n 's/.*"Y1": \(.*\),/\1/p; s/.*"Y2": \(.*\),/\1/p' <<<"$json" | tr '\n' ' ' | awk '{ print $2 - $1 }')
[ "$width" = 200 ] && [ "$height" = 200 ] || fail "the saved rectangle is $width × $height mm"
echo "the drawn 200 × 200 mm rectangle is in the saved file"
