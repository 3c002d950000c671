# "自动网格" chosen in the end-condition dialog, F5, then F9: the ψ message gives the calculation
# mesh's ψ with its estimated error, in the lines korvi-cli psi --auto prints for the same
# section. The message's text is read as a user copies it: a click into it, Ctrl+A, Ctrl+C.
source "$(dirname "$0")/Session.sh" "$1"
korvi_cli=$2
section=$3
source "$(dirname "$0")/AutoMeshSession.sh" "$section"
calculate_on_the_automatic_mesh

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
