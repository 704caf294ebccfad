#!/usr/bin/env bash
# 10,000 against the APPRENTICE: player 1 rolls and sets a 1 and a 5 aside, and the program is
# ended with SIGTERM in the middle of that turn. Started again in the same folder, the 10,000
# picture brings the game back exactly as it was left: the play area's screenshot is the same.
# Then the turn goes on: the pass banks it and the APPRENTICE plays.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 435 50  # TenThouDelay; no names, no music, no welcome
put_byte 432 1                 # TenThouVsApprentice
# Two draws then one below 10 (mod 20): player 1 begins and rolls 1, 5, 2, 3, 4, 4.
export DAKTO_TEST_DRAWS="0 0 3  0 4 1 2 3 3"
start_dakto "$1" || exit 1

# The play area as a PNG.
grab() {
  import -window root -crop "632x428+${PLAY_X}+${PLAY_Y}" +repage "$1"
}

click_at 100 75 || exit 1   # the 10,000 picture: the opening panel
click_at 220 136 || exit 1  # PLAY
press_keys space || exit 1  # player 1 rolls
click_at 180 160 || exit 1  # a single 1 (or 5) set aside
click_at 250 160 || exit 1  # and the other single
grab before.png
stop_dakto || exit 1
grep -q '"tenthou"' games.json || { echo "no 10,000 game kept in games.json" >&2; exit 1; }

unset DAKTO_TEST_DRAWS
start_dakto "$1" || exit 1
click_at 100 75 || exit 1  # the 10,000 picture: the game as it was left
grab after.png
if pictures_differ before.png after.png; then
  echo "the game came back looking different: $(compare -metric AE before.png after.png null: 2>&1) pixels" >&2
  exit 1
fi
if grep -q '"tenthou"' games.json; then
  echo "the game is still in games.json once picked" >&2
  exit 1
fi
press_keys p || exit 1  # the turn is banked; the APPRENTICE plays its turn to the end
grab played.png
pictures_differ before.png played.png || { echo "nothing happened after the pass" >&2; exit 1; }
stop_dakto
