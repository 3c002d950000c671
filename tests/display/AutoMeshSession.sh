# The common part of the display tests of the automatic mesh, sourced after Session.sh: the
# program on SECTION in a window manager, a message box's text read as a user copies it, and
# F5 with "自动网格" chosen in the end-condition dialog.
#   source AutoMeshSession.sh SECTION
command -v xclip >/dev/null || { echo "skipped: xclip is not installed (scripts/setup installs it)"; exit 77; }
command -v convert >/dev/null || { echo "skipped: ImageMagick is not installed (scripts/setup installs it)"; exit 77; }
start_window_manager
start_korvi "$1"
main=$(wait_window "$(basename "$1") - Korvi") || fail "the main window did not appear"
sleep 1
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 700 500

# The text of the message box on the screen, copied to the clipboard: a click into it, Ctrl+A,
# Ctrl+C. Waits up to SECONDS (10 by default) for the box.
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
# beside it. Then F5 and its two messages, the count and the automatic mesh's figures.
calculate_on_the_automatic_mesh() {
  xdotool key --delay 300 alt+t Down Return
  wait_window '设定计算结束条件' >/dev/null || fail "the end-condition dialog did not appear"
  sleep 0.5
  xdotool key --delay 100 Tab space Return
  sleep 0.5
  xdotool windowactivate --sync "$main"
  xdotool key F5
  local repeat figures
  repeat=$(copy_message 30)
  [[ $repeat == "Repeat = "* ]] || fail "the calculation's first message is: $repeat"
  xdotool key Return
  figures=$(copy_message 30)
  [[ $figures == *"Mesh: calculation mesh, "*"target reached"* ]] || fail "the automatic mesh's message is: $figures"
  xdotool key Return
  sleep 0.5
  xdotool windowactivate --sync "$main"
}
