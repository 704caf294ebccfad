#!/usr/bin/env bash
# The coach in Shut The Box on the real program: after a throw, H marks the advice on the board
# and H again takes it away; C writes the chances and is kept in coach.conf beside display.conf
# (not in dakto.prf), so the next start shows them at once.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder
fail() { echo "$*" >&2; kill -9 "$PROGRAM_PID" 2>/dev/null; exit 1; }
# The boxes and the cloth where the advice goes, and the wood under the controls for the chances.
board() { import -window root -crop 632x428+$PLAY_X+$PLAY_Y +repage "$1"; }
chances() { import -window root -crop 354x21+$(( PLAY_X + 46 ))+$(( PLAY_Y + 392 )) +repage "$1"; }

write_zero_preferences 283 0  # StbDelay
start_dakto "$1" || exit 1
click_at 100 350 || fail "the Shut The Box picture was not handled"
press_keys space || fail "the throw was not handled"
board thrown.png
press_keys h || fail "H was not handled"
wait_until 10 eval 'board hint.png && pictures_differ hint.png thrown.png' || fail "H marked nothing"
press_keys h || fail "the second H was not handled"
wait_until 10 eval 'board hidden.png && ! pictures_differ hidden.png thrown.png' || fail "H again left marks"

chances before.png
press_keys c || fail "C was not handled"
wait_until 10 eval 'chances shown.png && pictures_differ shown.png before.png' || fail "C wrote no chances"
wait_until 10 grep -q '^chances=yes$' config/dakto/coach.conf || fail "coach.conf does not keep the choice"
stop_dakto || exit 1
cp dakto.prf first.prf

start_dakto "$1" || exit 1
click_at 100 350 || fail "the Shut The Box picture was not handled after the restart"
wait_until 10 eval 'chances again.png && pictures_differ again.png before.png' || fail "the chances were not shown at the start"
press_keys c || fail "C was not handled after the restart"
wait_until 10 grep -q '^chances=no$' config/dakto/coach.conf || fail "coach.conf did not follow C"
stop_dakto || exit 1
echo "the advice came and went; the chances were kept in coach.conf across a start"
