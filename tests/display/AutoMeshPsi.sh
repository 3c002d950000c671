# "自动网格" chosen in the end-condition dialog, F5, then F9: the ψ message gives the calculation
# mesh's ψ with its estimated error, in the lines korvi-cli psi --auto prints for the same
# section. The message's text is read as a user copies it: a click into it, Ctrl+A, Ctrl+C.
source "$(dirname "$0")/Session.sh" "$1"
korvi_cli=$2
section=$3
command -v xclip >/dev/null || { echo "skipped: xclip is not installed (scripts/setup installs it)"; exit 77; }
start_window_manager
start_korvi "$section"
main=$(wait_window "$(basename "$section") - Korvi") || fail "the main window did not appear"
sleep 1
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 700 500

# The text of the message box on the screen, copied to the clipboard.
copy_message() {
  local box text
  box=$(wait_window '^Korvi$' "${1:-10}") || fail "no message appeared"
  sleep 0.5
  # The text is what is drawn right of the icon and above the button: a click into the middle
  # of it gives it the focus.
  import -window "$box" "$work/box.png"
  text=$(convert "$work/box.png" -crop +60+0 +repage -gravity South -chop 0x45 +repage -fuzz 20% -format '%@' info:)
  [[ $text =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no text found in the message box ($text)"
  xdotool mousemove --window "$box" $((60 + BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) \
    $((BASH_REMATCH[4] + BASH_REMATCH[2] / 2)) click 1
  sleep 0.2
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard || fail "the message's text could not be copied"
}

# "温度计算分析 → 设定计算结束条件"; the focus starts on "直接求解": a tab reaches "自动网格"
# beside it.
xdotool key --delay 300 alt+t Down Return
wait_window '设定计算结束条件' >/dev/null || fail "the end-condition dialog did not appear"
sleep 0.5
xdotool key --delay 100 Tab space Return
sleep 0.5
xdotool windowactivate --sync "$main"
xdotool key F5
repeat=$(copy_message 30)
[[ $repeat == "Repeat = "* ]] || fail "the calculation's first message is: $repeat"
xdotool key Return
figures=$(copy_message 30)
[[ $figures == *"Mesh: calculation mesh, "*"target reached"* ]] || fail "the automatic mesh's message is: $figures"
xdotool key Return
sleep 0.5

xdotool windowactivate --sync "$main"
xdotool key F9
psi=$(copy_message 20)  # after the stages of the ψ display, 6 s
xdotool key Return
[[ $psi == *"热桥线传热系数"* ]] || fail "the ψ message is: $psi"

# korvi-cli on the same section, solved and saved, gives the same lines from the mesh on; the
# automatic mesh's time is the one figure that differs.
"$korvi_cli" solve --quiet "$section" -o "$work/solved.kvd" >/dev/null || fail "korvi-cli could not solve the section"
printed=$("$korvi_cli" psi --auto "$work/solved.kvd") || fail "korvi-cli psi --auto failed"
from_the_mesh() { sed -n '/^Mesh: user mesh/,$p' | sed -E 's/, [0-9.]+ s$/, (time) s/'; }
shown_lines=$(from_the_mesh <<<"$psi")
printed_lines=$(from_the_mesh <<<"$printed")
[[ $shown_lines == *"Mesh: calculation mesh, "*"  psi "*"(estimated error "* ]] ||
  fail "the ψ message gives no calculation mesh's ψ: $psi"
[ "$shown_lines" = "$printed_lines" ] || fail "the ψ message's mesh lines:
$shown_lines
differ from korvi-cli psi --auto's:
$printed_lines"
echo "the ψ message gives the calculation mesh's figures as korvi-cli psi --auto does:"
echo "$shown_lines"
