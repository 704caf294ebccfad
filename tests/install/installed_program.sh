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

# The program built with the tests says when it has handled its input (see xvfb.sh).
IDLE_FILE="$tmp/idle"
export DAKTO_TEST_IDLE_FILE="$IDLE_FILE"
wait_for_window() {
  WINDOW=$(timeout 60 xdotool search --sync --name '^Dakto$' | head -1)
  [ -n "$WINDOW" ] || { echo "no window named Dakto appeared" >&2; exit 1; }
  wait_idle || exit 1
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  PLAY_X=$(( X + (WIDTH - 632) / 2 ))
  PLAY_Y=$(( Y + (HEIGHT - 428) / 2 ))
}

# First start: the names dialog, then close.
rm -f "$IDLE_FILE"
PRESSES=0
SDL_AUDIODRIVER=dummy "$tmp/prefix/bin/dakto" --scale 1 &
PROGRAM_PID=$!
wait_for_window
type_text ann || exit 1
press_keys Tab || exit 1
type_text bob || exit 1
press_keys Return || exit 1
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
rm -f "$IDLE_FILE"
PRESSES=0
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/audio.raw" "$tmp/prefix/bin/dakto" --scale 1 &
PROGRAM_PID=$!
wait_for_window
click_at 100 350 || exit 1  # the Shut The Box picture
press_keys space || exit 1  # throw
# The disk device writes what it plays as it plays: wait for the first sound to be written.
heard() { od -An -tx1 -v "$tmp/audio.raw" 2>/dev/null | grep -q '[1-9a-f]'; }
for _ in $(seq 1 300); do heard && break; sleep 0.1; done
stop_dakto || exit 1
[ -z "$(ls -A "$tmp/start")" ] || { echo "wrote in the start folder: $(ls -A "$tmp/start")" >&2; status=1; }
if ! heard; then
  echo "no sound reached the audio device" >&2
  status=1
fi
exit "$status"
