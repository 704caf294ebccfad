#!/usr/bin/env bash
# Opens Poker Dice from the front screen, sets a bet of 205 on the abacus, plays a hand against
# the APPRENTICE with the space bar and a discard, quits with the quit control, ends the program
# with SIGTERM and checks the saved coins, bet and top score.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 873 0  # PokerDelay 0: no waits between frames
printf 'ANNA' | dd of=dakto.prf bs=1 seek=1 conv=notrunc status=none
printf '\x01' | dd of=dakto.prf bs=1 seek=583 conv=notrunc status=none  # against the APPRENTICE
put_int 877 3     # three rolls
put_int 881 100   # the bet
put_int 885 5000  # the first player's coins
put_int 889 5000  # the APPRENTICE's

start_dakto "$1" || exit 1
click_at 100 200 || exit 1  # the Poker Dice picture
click_at 134 250 || exit 1  # the units' five-bead comes down: 105
click_at 108 225 || exit 1  # the hundreds' digit, upper half: 205
# Whoever begins, this plays one whole hand with at least one discard: the space bar begins it
# (the computer plays its turn at once when it begins), die 1 is thrown again, and P passes.
for step in 1 2; do
  press_keys space || exit 1
  click_at 498 224 || exit 1  # die 1
done
press_keys space || exit 1
press_keys p || exit 1
click_at 235 166 || exit 1  # the quit control: the top scores are shown
press_keys Return || exit 1
stop_dakto || exit 1

bet=$(read_int 881)
coins=$(read_int 885)
top=$(od -An -c -j906 -N4 dakto.prf | tr -d ' ')
topCoins=$(read_int 915)
echo "saved bet $bet, coins $coins, top score $top $topCoins"
[ "$bet" = "205" ] || exit 1
case "$coins" in 4795 | 5000 | 5205) ;; *) exit 1 ;; esac
[ "$top" = "ANNA" ] && [ "$topCoins" = "$coins" ]
