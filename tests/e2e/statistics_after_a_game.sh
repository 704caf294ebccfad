#!/usr/bin/env bash
# Plays a whole game of Shut The Box against the computer from the keyboard, opens the
# statistics with T and closes it, leaves with SIGTERM, and reads the record back with
# dakto --statistics=json and --statistics, which need no display.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 283 0  # StbDelay 0
printf 'ANNA' | dd of=dakto.prf bs=1 seek=1 conv=notrunc status=none
put_byte 282 1  # Shut The Box against the computer

start_dakto "$1" || exit 1
whole() { import -window root -crop 632x428+$PLAY_X+$PLAY_Y +repage "$1"; }
# Shut The Box: the fourth place round the front screen's ring.
press_keys Down Down Down Return || exit 1
# Each throw closes what the numbers from 9 down can make; the record is written the moment the
# game is over, and not before.
round="space 9 8 7 6 5 4 3 2 1"
for throws in $(seq 1 200); do
  # Three rounds of keys at a time: the keys that come after the game's end only close the
  # top scores and begin the next game, which stays unfinished.
  press_keys $round $round $round || exit 1
  [ -f statistics.json ] && break
done
[ -f statistics.json ] || { echo "the game never ended, or its record was not written" >&2; exit 1; }
echo "a whole game in at most $(( 3 * throws )) rounds of keys"
press_keys Return || exit 1  # the top scores' box, if it is still up
whole board.png
press_keys t || exit 1
whole view.png
pictures_differ board.png view.png || { echo "T showed no statistics" >&2; exit 1; }
# DAKTO_E2E_PICTURES names a folder to keep the pictures in, to look at.
[ -n "${DAKTO_E2E_PICTURES:-}" ] && cp board.png view.png "$DAKTO_E2E_PICTURES/"
press_keys Escape || exit 1
whole closed.png
pictures_differ view.png closed.png || { echo "Escape did not close the statistics" >&2; exit 1; }
stop_dakto || exit 1

json=$("$1" --statistics=json) || { echo "--statistics=json failed" >&2; exit 1; }
table=$(DISPLAY= "$1" --statistics) || { echo "--statistics failed without a display" >&2; exit 1; }
echo "$table"
# ANNA's and the computer's records of the one finished game, each against the other.
for who in ANNA COMPUTER; do
  record=$(echo "$json" | jq -e ".players.$who.games.shut_the_box | to_entries[0].value") || {
    echo "no Shut The Box record for $who" >&2
    exit 1
  }
  [ "$(echo "$record" | jq '.finished')" = 1 ] || { echo "$who: not one finished game" >&2; exit 1; }
  [ "$(echo "$record" | jq '.won + .lost + .tied')" = 1 ] || { echo "$who: no result" >&2; exit 1; }
  [ "$(echo "$record" | jq '.turns')" -ge 1 ] || { echo "$who: no turns" >&2; exit 1; }
done
[ "$(echo "$json" | jq -r '.players.ANNA.games.shut_the_box | keys[0]')" = COMPUTER ] || exit 1
echo "$table" | grep -q "ANNA - Shut The Box" || { echo "the table leaves out ANNA" >&2; exit 1; }
