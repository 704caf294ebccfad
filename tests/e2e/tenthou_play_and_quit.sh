#!/usr/bin/env bash
# Opens 10,000 for two people, chooses PLAY, rolls with the space bar, clicks every scoring pane
# (whatever the dice hold is taken), passes with P, makes the game faster, quits with the quit
# control, ends the program with SIGTERM and checks the saved preferences. Whatever was rolled,
# the pass ends player 1's turn: the turn arrow must then stand at the second seat.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 435 50  # TenThouDelay; a person in the second seat, no welcome
start_dakto "$1" || exit 1

# A left click at a play-area point. The pointer is moved first and given a moment, so that a
# busy machine cannot deliver the press before the pointer has arrived.
click_at() {
  xdotool mousemove $((PLAY_X + $1)) $((PLAY_Y + $2))
  sleep 0.2
  xdotool click 1
  sleep "${3:-0.4}"
}

# The 13 x 12 square at a play-area point, as a PNG.
grab() {
  import -window root -crop "13x12+$((PLAY_X + $1))+$((PLAY_Y + $2))" +repage "$3"
}
same() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}

click_at 100 75 1.5   # the 10,000 picture: the opening panel, player 1 or 2 to begin
click_at 220 136 2    # PLAY
xdotool windowfocus --sync "$WINDOW" 2>/dev/null
# Whoever begins plays the turn below; the arrow stands at that seat's place and not the other.
grab 295 265 arrow1.png
grab 439 319 arrow2.png
if same arrow2.png arrow1.png; then
  echo "both arrow places look alike before play" >&2
  exit 1
fi
xdotool key space
sleep 1.5
for pane in "190 60" "300 50" "400 50" "470 60" "190 110" "280 100" "360 100" "450 100" "180 160" "250 160"; do
  click_at $pane 0.6
done
xdotool key p
sleep 2
grab 295 265 after1.png
grab 439 319 after2.png
# The arrow moved from the seat that rolled to the other one: the two places swapped their looks.
if ! { same after1.png arrow2.png && same after2.png arrow1.png; }; then
  echo "the turn arrow did not move after the pass" >&2
  exit 1
fi
click_at 10 200        # faster: 50 becomes 40
click_at 20 165 1      # the quit control: back to the front screen
stop_dakto || exit 1
delay=$(od -An -td4 -j435 -N4 dakto.prf | tr -d ' ')
echo "saved TenThouDelay $delay"
[ "$delay" = "40" ]
