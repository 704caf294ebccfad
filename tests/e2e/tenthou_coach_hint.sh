#!/usr/bin/env bash
# Opens 10,000 for two people, chooses PLAY, rolls 1, 1, 1, 5, 2, 3 with the space bar and asks
# the coach with H: the 111 pane gets its numbered seal and the slate of chances appears on the
# floor beside the second cauldron. H again puts the room back as it was.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 435 50  # TenThouDelay; a person in the second seat, no welcome
# Two draws then one below 10 (mod 20): player 1 begins; then a die face is the draw mod 6, plus 1.
export DAKTO_TEST_DRAWS="0 0 3  0 0 0 4 1 2"
start_dakto "$1" || exit 1

# A part of the play area, as a PNG: x y width height file.
grab() {
  import -window root -crop "$3x$4+$((PLAY_X + $1))+$((PLAY_Y + $2))" +repage "$5"
}
room() { grab 0 0 632 428 "$1"; }

click_at 100 75 || exit 1   # the 10,000 picture: the opening panel, player 1 to begin
click_at 220 136 || exit 1  # PLAY
press_keys space || exit 1
room before.png
grab 400 44 21 21 seal-before.png
grab 428 200 162 40 slate-before.png
press_keys h || exit 1
grab 400 44 21 21 seal.png
grab 428 200 162 40 slate.png
if ! pictures_differ seal.png seal-before.png; then
  echo "the 111 pane got no seal" >&2
  exit 1
fi
if ! pictures_differ slate.png slate-before.png; then
  echo "no slate of chances appeared" >&2
  exit 1
fi
# The seal and the slate are in the room's own colours: the score boxes' gold is there.
if [ "$(convert seal.png -fill black +opaque 'rgb(235,202,129)' -fill white -opaque 'rgb(235,202,129)' \
        -format '%[fx:mean>0]' info:)" != "1" ]; then
  echo "the seal has none of the board's gold" >&2
  exit 1
fi
press_keys h || exit 1
room after.png
if pictures_differ after.png before.png; then
  echo "the room did not come back as it was after H again" >&2
  exit 1
fi
stop_dakto
