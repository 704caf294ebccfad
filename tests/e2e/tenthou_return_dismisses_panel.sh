#!/usr/bin/env bash
# Opens 10,000 for two people and presses the Return key on the opening panel: the panel goes, as
# at any other key, and play begins.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder

write_zero_preferences 435 50  # TenThouDelay; a person in the second seat, no welcome
start_dakto "$1" || exit 1

# The panel's place on the screen, as a PNG.
grab_panel() {
  import -window root -crop "240x100+$((PLAY_X + 200))+$((PLAY_Y + 40))" +repage "$1"
}
changed_from() {
  grab_panel now.png && pictures_differ now.png "$1"
}

grab_panel front.png
click_at 100 75  # the 10,000 picture
wait_until 20 changed_from front.png || { echo "the 10,000 screen did not open" >&2; exit 1; }
sleep 0.5
grab_panel panel.png
xdotool windowfocus --sync "$WINDOW" 2>/dev/null
xdotool key Return
wait_until 20 changed_from panel.png || { echo "Return left the opening panel in place" >&2; exit 1; }
stop_dakto
