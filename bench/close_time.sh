#!/usr/bin/env bash
# How long the program takes to end once it is asked to close in the middle of quick play: Shut The
# Box against the computer at the slowest speed (200) with sound effects on, one throw, twenty box
# numbers and a space typed quickly, then SIGTERM, or the close box. The figure is the median of
# RUNS runs (default 10) from the close to the end of the process; the floor, measured in the same
# run, is the same for a program idle on its front screen. The goal is half a second.
# Usage: bench/close_time.sh <dakto> [<send_close_box>]   (needs Xvfb and xdotool; run it on a
# release build, on a machine that is otherwise idle)
set -u
program="$(realpath "$1")"
close_box="${2:+$(realpath "$2")}"
runs="${RUNS:-10}"
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tests/e2e/xvfb.sh"
start_xvfb || exit 1
work="$(mktemp -d)"
trap 'rm -rf "$work"; kill "$XVFB_PID" 2>/dev/null' EXIT
cd "$work"
cp "$root"/assets/*.wav .

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One run: prints the milliseconds from the close to the end. $1: idle or play; $2: sigterm or closebox.
one_run() {
  write_zero_preferences 283 200  # StbDelay
  printf '\x01' | dd of=dakto.prf bs=1 seek=276 conv=notrunc status=none  # SoundEffectsOn
  printf '\x01' | dd of=dakto.prf bs=1 seek=282 conv=notrunc status=none  # StbVsComputer
  start_dakto "$program" >/dev/null 2>&1 || return 1
  if [ "$1" = play ]; then
    click_at 100 350  # the Shut The Box picture
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null
    xdotool key space
    xdotool type --delay 15 "12345678912345678912"
    xdotool key space
  fi
  local sent
  if [ "$2" = closebox ]; then
    # Timed from the moment the server has the message: starting the sender is no part of it.
    "$close_box" "$WINDOW"
    sent=$(now_ms)
  else
    sent=$(now_ms)
    kill -TERM "$PROGRAM_PID"
  fi
  wait "$PROGRAM_PID"
  echo $(( $(now_ms) - sent ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

measure() {
  local times=()
  for _ in $(seq 1 "$runs"); do times+=("$(one_run "$1" "$2")"); done
  echo "${times[*]}" >&2
  printf '%s\n' "${times[@]}" | median
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
floor=$(measure idle sigterm)
echo "floor: SIGTERM on the idle front screen ends the program in ${floor} ms (median of $runs)"
term=$(measure play sigterm)
echo "SIGTERM during quick play: ${term} ms (median of $runs), floor ${floor} ms, goal 500 ms: $( ((term <= 500)) && echo met || echo NOT met)"
if [ -n "$close_box" ]; then
  box=$(measure play closebox)
  echo "close box during quick play: ${box} ms (median of $runs), floor ${floor} ms, goal 500 ms: $( ((box <= 500)) && echo met || echo NOT met)"
fi
