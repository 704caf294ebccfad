#!/usr/bin/env bash
# The program as built, started from another folder with no install step: its play folder under
# XDG_DATA_HOME gets the source tree's sounds, music and help, and a Shut The Box throw is heard.
# Usage: build_tree_program.sh <the program in its build folder> <the source tree's assets>
set -u
program="$1"
assets="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../e2e/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder
mkdir -p start home data/dakto
export HOME="$work/home" XDG_DATA_HOME="$work/data"
play="$work/data/dakto"
# A settled player: no names dialog, no music, no welcome, sound effects on.
(cd "$play" && write_zero_preferences 276 1)  # SoundEffectsOn
cd start

# The program says when it has handled its input (see xvfb.sh), in a file outside the start folder.
IDLE_FILE="$work/idle"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" XDG_CONFIG_HOME="$work/config" \
  DAKTO_TEST_IDLE_FILE="$IDLE_FILE" "$program" --scale 1 &
PROGRAM_PID=$!
WINDOW=$(timeout 60 xdotool search --sync --name '^Dakto$' | head -1)
[ -n "$WINDOW" ] || { echo "no window named Dakto appeared" >&2; kill -9 "$PROGRAM_PID"; exit 1; }
wait_idle || exit 1
xdotool windowfocus --sync "$WINDOW" 2>/dev/null
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
PLAY_X=$(( X + (WIDTH - 632) / 2 ))
PLAY_Y=$(( Y + (HEIGHT - 428) / 2 ))

status=0
for file in "$assets"/*.wav "$assets"/orlo.mid "$assets"/dakto.html; do
  cmp -s "$file" "$play/$(basename "$file")" || { echo "$(basename "$file") not brought from $assets" >&2; status=1; }
done
click_at 100 350 || exit 1  # the Shut The Box picture
press_keys space || exit 1  # throw
heard() { od -An -tx1 -v "$work/audio.raw" 2>/dev/null | grep -q '[1-9a-f]'; }
wait_until 20 heard || { echo "no sound reached the audio device" >&2; status=1; }
stop_dakto || status=1
[ -z "$(ls -A "$work/start")" ] || { echo "wrote in the start folder: $(ls -A "$work/start")" >&2; status=1; }
exit "$status"
