# "自动网格" chosen in the end-condition dialog, F5, then "输出逐点温度": the point table is on
# the screen while its message is open, and the message names the calculation mesh in the
# lines korvi-cli points --auto ends its table with for the same section and grid. The
# message's text is read as a user copies it: a click into it, Ctrl+A, Ctrl+C.
source "$(dirname "$0")/Session.sh" "$1"
korvi_cli=$2
section=$3
source "$(dirname "$0")/AutoMeshSession.sh" "$section"
calculate_on_the_automatic_mesh

# "帮助 → 其它附属信息 → 输出逐点温度" (the manual's entry is disabled and skipped), the grid
# typed in the fields' order X0, DX, Y0, DY, Nx, Ny.
xdotool key --delay 300 alt+h Down Right Return
wait_window '输出各点的温度' >/dev/null || fail "the point-output dialog did not appear"
sleep 0.3
for value in 50 100 25 100 12 12; do
  xdotool key ctrl+a
  xdotool type "$value"
  xdotool key Tab
done
xdotool key Return
box=$(wait_window '^Korvi$' 20) || fail "no message after the point table"
sleep 0.5
# The table's first line, in red at the window's top left, is on the screen beside the box.
import -window "$main" "$work/table.png"
red=$(convert "$work/table.png" -crop 280x40+0+70 +repage -fill black -fuzz 10% +opaque red -fill white -opaque red \
  -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$red" -gt 100 ] || fail "the point table is not on the screen ($red red pixels at its place)"
shown=$(copy_message 5)
xdotool key Return
[[ $shown == "共输出了 80 个点的温度（热流）"* ]] || fail "the point table's message is: $shown"

"$korvi_cli" solve --quiet "$section" -o "$work/solved.kvd" >/dev/null || fail "korvi-cli could not solve the section"
printed=$("$korvi_cli" points --auto "$work/solved.kvd" --x0 50 --dx 100 --nx 12 --y0 25 --dy 100 --ny 12) ||
  fail "korvi-cli points --auto failed"
from_the_mesh() { sed -n '/^Mesh: calculation mesh/,$p' | sed -E 's/, [0-9.]+ s$/, (time) s/'; }
shown_lines=$(from_the_mesh <<<"$shown")
printed_lines=$(from_the_mesh <<<"$printed")
[[ $shown_lines == *"(estimated error "* ]] || fail "the point table's message gives no estimated error: $shown"
[ "$shown_lines" = "$printed_lines" ] || fail "the point table's mesh lines:
$shown_lines
differ from korvi-cli points --auto's:
$printed_lines"
[[ $printed == *"80 points "* ]] || fail "korvi-cli points --auto counts other points: $printed"
echo "the point table is on the screen and its message names the calculation mesh as korvi-cli points --auto does:"
echo "$shown_lines"
