#!/usr/bin/env bash
# A window made larger while the APPRENTICE plays a slow turn of 10,000 shows the game centred
# at the new size at once, with no black strip: the top of the play area is then exactly where,
# and as large as, the program draws it once the turn is over.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
source "$here/scale_common.sh"
start_xvfb 1920x1080 || exit 1
enter_scratch_folder

write_zero_preferences 435 200  # TenThouDelay: slow; no names, no music, no welcome
printf '\x01' | dd of=dakto.prf bs=1 seek=432 conv=notrunc status=none  # TenThouVsApprentice
# Player 1 begins and rolls 1, 5, 2, 3, 4, 4: a 1 and a 5 to take, then the pass. The APPRENTICE
# then rolls two straights, each of which makes it roll all six again, and 1, 1, 1, 5, 2, 3,
# which it plays on: its turn lasts some twenty seconds, long enough to be resized in and
# pictured on a busy machine too.
export DAKTO_TEST_DRAWS="0 0 3  0 4 1 2 3 3  0 1 2 3 4 5  0 1 2 3 4 5  0 0 0 4 1 2"
start_dakto "$1" --scale fit || exit 1
xdotool windowmove "$WINDOW" 0 0 windowsize "$WINDOW" 1333 777
small() {
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  [ "$WIDTH" -eq 1333 ] && [ "$HEIGHT" -eq 777 ]
}
wait_until 20 small || { echo "the window did not become 1333 x 777" >&2; exit 1; }
click_scaled 100 75 fit 1333 777 || exit 1   # the 10,000 picture
click_scaled 220 136 fit 1333 777 || exit 1  # PLAY
press_keys space || exit 1  # player 1 rolls
for pane in "190 60" "300 50" "400 50" "470 60" "190 110" "280 100" "360 100" "450 100" "180 160" "250 160"; do
  click_scaled $pane fit 1333 777 || exit 1
done
import -window root before.png
# The pass starts the APPRENTICE's turn, which the window's new size reaches in its first moments.
xdotool key p windowsize "$WINDOW" 1920 1080
PRESSES=$(( PRESSES + 1 ))
changed() {
  import -window root now.png && pictures_differ now.png before.png
}
wait_until 20 changed || { echo "nothing was shown at the new size" >&2; exit 1; }
# The window manager's answer to the new size may come in steps: the frame shown once it is whole.
at_new_size() {
  import -window root during.png
  read -r width height left top <<<"$(lit_box during.png)"
  [ "$width $height $left $top" = "1920 1080 0 0" ]
}
wait_until 20 at_new_size
[ "$(cat "$IDLE_FILE")" -lt "$PRESSES" ] || { echo "the turn was over before the picture was taken" >&2; exit 1; }
echo "during the turn, lit from ($left, $top), $width x $height"
[ "$width $height $left $top" = "1920 1080 0 0" ] || { echo "a black strip during the turn" >&2; exit 1; }

wait_idle || { echo "the turn never ended" >&2; exit 1; }
import -window root final.png
# At s = 1080 / 428 the play area's columns 0 to 631 lie from 161.5 to 1756; its top 20 rows (the
# arch over the window) never change in play. A pixel inside them on each side, as the turn
# showed them and as the program drew them at the new size.
strip="1588x50+165+0"
convert during.png -crop "$strip" +repage during_strip.png
convert final.png -crop "$strip" +repage final_strip.png
if pictures_differ during_strip.png final_strip.png; then
  echo "the picture during the turn was not where the game draws it at the new size" >&2
  exit 1
fi
stop_dakto
