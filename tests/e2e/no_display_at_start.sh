#!/usr/bin/env bash
# The program started where no display can be reached, or whose X server ends in its first
# moments, must end by itself with status 1, never wait unseen for a click:
#   unset     DISPLAY and WAYLAND_DISPLAY unset: "Dakto cannot open its window" and the reason
#   gone      DISPLAY names a server that has just ended: the same
#   early N   the server is killed N ms after the program starts (for N in the list below): the
#             window cannot open, or the lost display is noticed; a preferences file, when one is
#             written, is a whole block
# With SDL_VIDEODRIVER naming a driver, the player's choice stands: the program runs (offscreen).
# Each ending is timed from the moment it could first be noticed and must come within LIMIT_MS
# (default 10000: well under a second, but a sanitized build on a loaded machine starts slowly).
# Usage: no_display_at_start.sh <dakto> <assets folder>
set -u
program="$1"
assets="$2"
limit_ms="${LIMIT_MS:-10000}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
enter_scratch_folder
cp "$assets"/*.wav .
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
unset WAYLAND_DISPLAY
failed=0

stop_xvfb() {
  kill -KILL "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
}

# $1: the case; $2: the status; $3: ms taken; $4: the standard error; $5: the message it must hold.
check() {
  echo "$1: exit status $2 after $3 ms: $(grep -v -e '^ALSA' -e XDG_RUNTIME_DIR "$4" | head -2 | tr '\n' ' ')"
  if [ "$2" -ne 1 ]; then echo "  expected exit status 1" >&2; failed=1; fi
  if [ -n "$5" ] && ! grep -q "$5" "$4"; then echo "  expected \"$5\" on standard error" >&2; failed=1; fi
  if [ -e dakto.prf ] && [ "$(stat -c %s dakto.prf)" != 1036 ]; then
    echo "  dakto.prf is not a whole block" >&2
    failed=1
  fi
}

write_zero_preferences 277 5  # TipIndex

started=$(now_ms)
env -u DISPLAY "$program" 2>err.txt &
wait_for_end $! $(( limit_ms / 1000 )) "$started"
check unset "$status" "$took" err.txt "Dakto cannot open its window: no display is set"
cmp -s dakto.prf <(head -c 277 /dev/zero; printf '\x05'; head -c 758 /dev/zero) || {
  echo "  the preferences were touched without a window" >&2
  failed=1
}

start_xvfb || exit 1
gone="$DISPLAY"
stop_xvfb
started=$(now_ms)
DISPLAY="$gone" "$program" 2>err.txt &
wait_for_end $! $(( limit_ms / 1000 )) "$started"
check gone "$status" "$took" err.txt "Dakto cannot open its window: no display answers at DISPLAY=$gone"

for delay in 0 20 50 100 200 400 800 1500; do
  start_xvfb || exit 1
  "$program" --scale 1 2>err.txt &
  pid=$!
  sleep "$(awk "BEGIN { print $delay / 1000 }")"
  stop_xvfb
  killed=$(now_ms)
  wait_for_end "$pid" $(( limit_ms / 1000 )) "$killed"
  check "early $delay" "$status" "$took" err.txt ""
  grep -q -e "cannot open its window" -e "connection to the display is lost" err.txt || {
    echo "  neither the missing window nor the lost display was told" >&2
    failed=1
  }
done

# A driver the player names is used, even one that shows nothing: the program waits for SIGTERM.
SDL_VIDEODRIVER=offscreen "$program" 2>err.txt &
pid=$!
for _ in $(seq 1 40); do sleep 0.05; done
if kill -0 "$pid" 2>/dev/null; then
  kill -TERM "$pid"
  wait "$pid"
  echo "offscreen asked for: ran until SIGTERM, exit status $?"
else
  echo "offscreen asked for: the program ended by itself" >&2
  failed=1
fi
exit "$failed"
