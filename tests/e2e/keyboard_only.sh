#!/usr/bin/env bash
# Plays all three games without the mouse: the arrows and Return open each game from the front
# screen; a whole game of Shut The Box against the computer throws and closes boxes by their
# numbers, 10,000 rolls and takes panes
# through the focus, Poker Dice sets its bet on the abacus and plays a hand with a discard; Esc
# and Y leave each game. Then SIGTERM, and the saved preferences show what the keys changed.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 283 0  # StbDelay 0
printf 'ANNA' | dd of=dakto.prf bs=1 seek=1 conv=notrunc status=none
put_byte 276 1     # sound effects on
put_byte 282 1     # Shut The Box against the computer
put_byte 432 1     # 10,000 against the APPRENTICE
put_int 435 0      # 10,000 at full speed
put_byte 583 1     # Poker Dice against the APPRENTICE
put_int 873 0      # Poker Dice at full speed
put_int 877 3      # three rolls
put_int 881 100    # the bet
put_int 885 5000   # the coins
put_int 889 5000

start_dakto "$1" || exit 1
front() { import -window root -crop 260x90+$(( PLAY_X + 300 ))+$PLAY_Y +repage "$1"; }
front front.png
# On the front screen only the arrows and Return act.
press_keys space p 1 || exit 1
front same.png
pictures_differ front.png same.png && { echo "a key other than Return acted on the front screen" >&2; exit 1; }

# Shut The Box: the fourth place round from the start.
press_keys Down Down Down Return || exit 1
front stb.png
pictures_differ front.png stb.png || { echo "Shut The Box did not open" >&2; exit 1; }
# A whole game against the computer. Each throw closes what the numbers from 9 down can make; a
# box that cannot lead to the throw stays open, and a throw that nothing makes ends the turn at
# the next space. The game's end is seen in dakto.prf, which nothing else writes while it runs.
before=$(md5sum < dakto.prf)
for throws in $(seq 1 600); do
  press_keys space 9 8 7 6 5 4 3 2 1 || exit 1
  [ "$(md5sum < dakto.prf)" != "$before" ] && break
done
[ "$(md5sum < dakto.prf)" != "$before" ] || { echo "the Shut The Box game never ended" >&2; exit 1; }
echo "Shut The Box: a whole game in $throws rounds of keys"
press_keys space || exit 1  # the winner is shown until a key
press_keys minus || exit 1  # slower: 0 becomes 10
press_keys Escape n || exit 1  # asked, and kept playing
front still.png
pictures_differ front.png still.png || { echo "No left the game" >&2; exit 1; }
press_keys Escape y || exit 1
front back.png
pictures_differ front.png back.png && { echo "Esc Y did not leave Shut The Box" >&2; exit 1; }

# 10,000: two places up round the ring. Return plays from the opening panel; the focus starts on
# Roll; Left goes to the 5 and the 1. Keys that reach a panel put it away.
press_keys Up Up Return || exit 1
press_keys Return || exit 1
for _ in 1 2 3; do
  press_keys Down Up Return Left Return Left Return Right Right Right Return x x || exit 1
done
press_keys e || exit 1  # sound effects off
press_keys x x x Escape y || exit 1
front back.png
pictures_differ front.png back.png && { echo "Esc Y did not leave 10,000" >&2; exit 1; }

# Poker Dice: one place down. The first arrow shows the focus on the units' rod; two to the left
# is the hundreds, and Up raises it: the bet becomes 200. Return plays; a roll, die 1 thrown
# again, a second roll and a pass settle one hand whoever begins.
press_keys Down Return || exit 1
press_keys Up Left Left Up Return || exit 1
press_keys space 1 space p || exit 1
press_keys Escape y Return || exit 1  # the top scores are shown as the game ends
front back.png
pictures_differ front.png back.png && { echo "Esc Y did not leave Poker Dice" >&2; exit 1; }
stop_dakto || exit 1

delay=$(read_int 283)
sound=$(read_byte 276)
bet=$(read_int 881)
coins=$(read_int 885)
echo "saved StbDelay $delay, sound effects $sound, bet $bet, coins $coins"
[ "$delay" = "10" ] && [ "$sound" = "0" ] && [ "$bet" = "200" ] || exit 1
case "$coins" in 4800 | 5000 | 5200) ;; *) exit 1 ;; esac
