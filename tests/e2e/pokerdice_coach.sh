#!/usr/bin/env bash
# Poker Dice against the WIZARD in the real program: after the first player's roll, H frames the
# dice to throw again in crimson on the marble (or writes STAND), H again takes the advice away,
# and C writes the chances.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 873 0  # PokerDelay 0: no waits between frames
printf 'ANNA' | dd of=dakto.prf bs=1 seek=1 conv=notrunc status=none
printf '\x01' | dd of=dakto.prf bs=1 seek=585 conv=notrunc status=none  # against the WIZARD
put_int 877 3     # three rolls
put_int 881 100   # the bet
put_int 885 5000  # the first player's coins
put_int 889 5000  # the WIZARD's

start_dakto "$1" || exit 1
# The marble, where the dice lie and the coach writes.
marble() { import -window root -crop 222x212+$(( PLAY_X + 402 ))+$(( PLAY_Y + 191 )) +repage "$1"; }
# The pixels of the crimson that frames a die to throw again.
crimson() { convert "$1" -fill black +opaque 'rgb(150,24,36)' -fill white -opaque 'rgb(150,24,36)' \
  -format '%[fx:int(mean*w*h+0.5)]' info:; }

click_at 100 200 || exit 1  # the Poker Dice picture
# The space bar begins the hand: the WIZARD, if it begins, plays its whole turn at once, and the
# second press rolls for ANNA; if ANNA begins, the first press rolls and the second finds every
# die on the table and does nothing.
press_keys space || exit 1
press_keys space || exit 1
marble rolled.png
[ "$(crimson rolled.png)" = "0" ] || { echo "a die is framed before H" >&2; exit 1; }

press_keys h || exit 1
marble hint.png
pictures_differ rolled.png hint.png || { echo "H changed nothing on the marble" >&2; exit 1; }
framed=$(crimson hint.png)
echo "crimson pixels with the advice: $framed"
# The advice throws one to three dice again, each framed, or stands; either is written.
[ "$framed" -gt 0 ] || echo "the advice is to stand"

press_keys h || exit 1
marble hidden.png
[ "$(crimson hidden.png)" = "0" ] || { echo "the frames stayed after H again" >&2; exit 1; }
if pictures_differ rolled.png hidden.png; then
  echo "the marble is not as it was before the advice" >&2
  exit 1
fi

press_keys c || exit 1
marble chances.png
pictures_differ hidden.png chances.png || { echo "C wrote no chances" >&2; exit 1; }
stop_dakto
