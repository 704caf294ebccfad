#!/usr/bin/env bash
# At 1920 x 1080 the program starts in "fit": the front picture fills the screen's height, a
# click where the Shut The Box picture is drawn opens that game, whose tiled background then
# reaches every corner of the screen.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
source "$here/scale_common.sh"
start_xvfb 1920x1080 || exit 1
work="$(mktemp -d)"
trap '[ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null; rm -rf "$work"; kill "$XVFB_PID" 2>/dev/null' EXIT
cd "$work"

write_zero_preferences 281 0  # no welcome box in Shut The Box
start_dakto "$1" --scale fit || exit 1
import -window root front.png
read -r width height left top <<<"$(front_box front.png)"
echo "front picture at ($left, $top), $width x $height"
# 569 x 428 play-area pixels at s = 1080 / 428: the whole height, 1436 columns, in the middle.
near "$top" 0 && near "$height" 1080 || { echo "the front picture does not fill the height" >&2; exit 1; }
near "$width" 1436 && near "$left" 240 || { echo "the front picture is not scaled or not centred" >&2; exit 1; }
for corner in "0 0" "1919 1079"; do
  colour=$(pixel_of ${corner% *} ${corner#* } front.png)
  [ "$colour" != "0,0,0" ] || { echo "corner $corner of the front screen is black, not the wall" >&2; exit 1; }
done

click_scaled 100 350 fit 1920 1080 || exit 1  # the Shut The Box picture
import -window root board.png
for corner in "0 0" "1919 0" "0 1079" "1919 1079"; do
  colour=$(pixel_of ${corner% *} ${corner#* } board.png)
  echo "corner $corner: $colour"
  [ "$colour" != "0,0,0" ] || { echo "corner $corner is black: the game did not open or fill the screen" >&2; exit 1; }
done
stop_dakto || exit 1
[ ! -e config/dakto/display.conf ] || { echo "nothing was chosen, yet the display settings were written" >&2; exit 1; }
