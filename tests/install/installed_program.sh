#!/usr/bin/env bash
# The installed program started from an empty folder, as from the menu: it makes its play folder
# under XDG_DATA_HOME with the installed sounds, music and help, saves dakto.prf there, plays a
# wave from there, and never writes in the folder it was started from.
# Usage: installed_program.sh <build folder>
set -u
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../e2e/xvfb.sh"
start_xvfb || exit 1
tmp="$(mktemp -d)"
trap 'kill "$PROGRAM_PID" 2>/dev/null; rm -rf "$tmp"; kill "$XVFB_PID" 2>/dev/null' EXIT
PROGRAM_PID=0
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null || exit 1
mkdir -p "$tmp/start" "$tmp/home"
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data"
play="$tmp/data/dakto"
cd "$tmp/start"

wait_for_window() {
  WINDOW=$(timeout 20 xdotool search --sync --name '^Dakto$' | head -1)
  [ -n "$WINDOW" ] || { echo "no window named Dakto appeared" >&2; exit 1; }
  sleep 0.5
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  PLAY_X=$(( X + (WIDTH - 632) / 2 ))
  PLAY_Y=$(( Y + (HEIGHT - 428) / 2 ))
}

# First start: the names dialog, then close.
SDL_AUDIODRIVER=dummy "$tmp/prefix/bin/dakto" --scale 1 &
PROGRAM_PID=$!
wait_for_window
xdotool type --delay 50 ann
xdotool key Tab
xdotool type --delay 50 bob
xdotool key Return
sleep 1
stop_dakto || exit 1

status=0
[ -z "$(ls -A "$tmp/start")" ] || { echo "wrote in the start folder: $(ls -A "$tmp/start")" >&2; status=1; }
for file in dakto.prf Dice1.wav orlo.mid dakto.html; do
  [ -f "$play/$file" ] || { echo "no $file in the play folder" >&2; status=1; }
done
[ "$(stat -c %a "$play")" = 700 ] || { echo "play folder mode $(stat -c %a "$play")" >&2; status=1; }
name=$(dd if="$play/dakto.prf" bs=1 skip=1 count=3 status=none)
[ "$name" = "ANN" ] || { echo "saved first name '$name'" >&2; status=1; }

# Second start, music off and no welcome: Shut The Box's throw plays its waves from the play folder.
printf '\0' | dd of="$play/dakto.prf" bs=1 seek=19 conv=notrunc status=none   # MusicOn
printf '\0' | dd of="$play/dakto.prf" bs=1 seek=281 conv=notrunc status=none  # StbShowWelcome
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/audio.raw" "$tmp/prefix/bin/dakto" --scale 1 &
PROGRAM_PID=$!
wait_for_window
xdotool mousemove $(( PLAY_X + 100 )) $(( PLAY_Y + 350 )) click 1  # the Shut The Box picture
sleep 1
xdotool key space  # throw
sleep 1.5
stop_dakto || exit 1
[ -z "$(ls -A "$tmp/start")" ] || { echo "wrote in the start folder: $(ls -A "$tmp/start")" >&2; status=1; }
if ! od -An -tx1 -v "$tmp/audio.raw" | grep -q '[1-9a-f]'; then
  echo "no sound reached the audio device" >&2
  status=1
fi
exit "$status"
