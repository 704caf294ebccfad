#!/usr/bin/env bash
# The real program in Shut The Box against the computer, at the slowest speed with sound effects
# on: the player makes the game slower (a change only the close saves), throws, types twenty box
# numbers and a space, and at once ends the program one way or another:
#   sigterm      SIGTERM (a desktop logging out)         exit status 0
#   sighup       SIGHUP (the terminal is closed)         exit status 0
#   closebox     the window's close box                  exit status 0
#   lostdisplay  the X server goes away                  exit status 1
#   lostdisplay_brokenpipe  the same, with standard error a pipe whose reader has gone first
#                the message fails quietly: exit status 1, not SIGPIPE
# The program must end within LIMIT_MS (default 5000: it takes well under half a second, but a
# sanitized build on a loaded machine is slow to end at all) and leave dakto.prf saved with the
# session's changes: the slower speed and the tip advanced at start.
# Usage: close_during_play.sh <dakto> <assets folder> <send_close_box> <way>
set -u
program="$1"
assets="$2"
close_box="$3"
way="$4"
limit_ms="${LIMIT_MS:-5000}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder
cp "$assets"/*.wav .

write_zero_preferences 283 190  # StbDelay
printf '\x05' | dd of=dakto.prf bs=1 seek=277 conv=notrunc status=none  # TipIndex
printf '\x01' | dd of=dakto.prf bs=1 seek=276 conv=notrunc status=none  # SoundEffectsOn
printf '\x01' | dd of=dakto.prf bs=1 seek=282 conv=notrunc status=none  # StbVsComputer
if [ "$way" = lostdisplay_brokenpipe ]; then
  mkfifo errors
  cat errors >/dev/null &
  reader=$!
  start_dakto "$program" 2>errors || exit 1
else
  start_dakto "$program" || exit 1
fi
click_at 100 350 || exit 1  # the Shut The Box picture
press_keys minus || exit 1  # slower: 190 becomes 200, handled before the close
# The rest is still being handled when the close comes.
xdotool key space
xdotool type --delay 15 "12345678912345678912"
xdotool key space

sent=$(now_ms)
case "$way" in
  sigterm) kill -TERM "$PROGRAM_PID" ;;
  sighup) kill -HUP "$PROGRAM_PID" ;;
  closebox)
    "$close_box" "$WINDOW" || { echo "could not send the close box" >&2; exit 1; }
    sent=$(now_ms)  # from the moment the server has it: starting the sender is no part of it
    ;;
  lostdisplay) kill -KILL "$XVFB_PID" ;;
  lostdisplay_brokenpipe)
    kill "$reader"
    wait "$reader" 2>/dev/null
    sent=$(now_ms)
    kill -KILL "$XVFB_PID"
    ;;
  *) echo "unknown way: $way" >&2; exit 2 ;;
esac
wait_for_end "$PROGRAM_PID" 20 "$sent"
delay=$(od -An -td4 -j283 -N4 dakto.prf | tr -d ' ')
tip=$(od -An -td4 -j277 -N4 dakto.prf | tr -d ' ')
echo "$way: ended ${took} ms after the close with exit status $status; saved StbDelay $delay, TipIndex $tip"
expected=0
[[ "$way" = lostdisplay* ]] && expected=1
[ "$status" -eq "$expected" ] || { echo "expected exit status $expected (137: it never ended)" >&2; exit 1; }
[ "$delay" = "200" ] && [ "$tip" = "6" ] || { echo "the session's changes were not saved" >&2; exit 1; }
(( took <= limit_ms )) || { echo "took longer than $limit_ms ms" >&2; exit 1; }
