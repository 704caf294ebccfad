#!/usr/bin/env bash
# Opens 10,000 for two people, chooses PLAY, rolls with the space bar, clicks every scoring pane
# (whatever the dice hold is taken), passes with P, makes the game faster, quits with the quit
# control, ends the program with SIGTERM and checks the saved preferences. The draws are fixed:
# player 1 begins and rolls 1, 5, 2, 3, 4, 4 (a straight or three pairs would make the pass a
# "must roll again" instead), so the pass ends the turn and the arrow moves to the second seat.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 435 50  # TenThouDelay; a person in the second seat, no welcome
# Two draws then one below 10 (mod 20): player 1 begins; then a die face is the draw mod 6, plus 1.
export DAKTO_TEST_DRAWS="0 0 3  0 4 1 2 3 3"
start_dakto "$1" || exit 1

# The 13 x 12 square at a play-area point, as a PNG.
grab() {
  import -window root -crop "13x12+$((PLAY_X + $1))+$((PLAY_Y + $2))" +repage "$3"
}
same() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}

click_at 100 75 || exit 1   # the 10,000 picture: the opening panel, player 1 to begin
click_at 220 136 || exit 1  # PLAY
# The arrow stands at the first seat's place and not the second's.
grab 295 265 arrow1.png
grab 439 319 arrow2.png
if same arrow2.png arrow1.png; then
  echo "both arrow places look alike before play" >&2
  exit 1
fi
press_keys space || exit 1
for pane in "190 60" "300 50" "400 50" "470 60" "190 110" "280 100" "360 100" "450 100" "180 160" "250 160"; do
  click_at $pane || exit 1
done
press_keys p || exit 1
grab 295 265 after1.png
grab 439 319 after2.png
# The arrow moved from the seat that rolled to the other one: the two places swapped their looks.
if ! { same after1.png arrow2.png && same after2.png arrow1.png; }; then
  echo "the turn arrow did not move after the pass" >&2
  exit 1
fi
click_at 10 200 || exit 1  # faster: 50 becomes 40
click_at 20 165 || exit 1  # the quit control: back to the front screen
stop_dakto || exit 1
delay=$(od -An -td4 -j435 -N4 dakto.prf | tr -d ' ')
echo "saved TenThouDelay $delay"
[ "$delay" = "40" ]
