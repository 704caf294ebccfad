#!/usr/bin/env bash
# Opens 10,000 for two people and presses the Return key on the opening panel: the panel goes, as
# at any other key, and play begins. Then the space bar answers the top scores' message box, and
# the same press does not go on to roll the dice.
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
click_at 100 75 || exit 1  # the 10,000 picture
changed_from front.png || { echo "the 10,000 screen did not open" >&2; exit 1; }
grab_panel panel.png
press_keys Return || exit 1
changed_from panel.png || { echo "Return left the opening panel in place" >&2; exit 1; }
import -window root board.png
press_keys s || exit 1
import -window root now.png
pictures_differ now.png board.png || { echo "S showed no top scores" >&2; exit 1; }
press_keys space || exit 1
# The box goes and the board is as it was: no dice were rolled.
import -window root now.png
! pictures_differ now.png board.png || { echo "the space that answered the box also rolled the dice" >&2; exit 1; }
stop_dakto
