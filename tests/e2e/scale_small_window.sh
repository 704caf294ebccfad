#!/usr/bin/env bash
# In "fit" the window may be made as small as two thirds of the play area (422 x 286), and the
# play area then shows whole, shrunk into it; a click lands where the picture shows its spot.
# "pixel" never shrinks the picture, so changing to it grows the window to the play area.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
source "$here/scale_common.sh"
start_xvfb 1280x800 || exit 1
enter_scratch_folder

write_zero_preferences 281 0  # no welcome box in Shut The Box
start_dakto "$1" --scale fit || exit 1
hints=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
echo "$hints"
grep -q "minimum size: 422 by 286" <<<"$hints" || { echo "the window asks for no minimum of 422 x 286" >&2; exit 1; }

xdotool windowmove "$WINDOW" 0 0 windowsize "$WINDOW" 422 286
# The front picture (play-area columns 31 to 599, all 428 rows) at two thirds: 379 x 286 from the
# window's top, found from its tip band.
front_shrunk() {
  import -window root -crop 422x286+0+0 +repage front.png
  read -r width height left top <<<"$(front_box front.png)"
  near "$height" 286 && near "$top" 0 && near "$width" 379
}
wait_until 20 front_shrunk || { echo "the front picture is not shown whole at 422 x 286: $(front_box front.png)" >&2; exit 1; }

click_scaled 100 350 fit 422 286 || exit 1  # the Shut The Box picture
opened() {
  import -window root -crop 422x286+0+0 +repage board.png
  [ "$(lit_box board.png)" = "422 286 0 0" ]
}
wait_until 20 opened || { echo "Shut The Box did not open to fill the small window" >&2; exit 1; }

press_keys F10 || exit 1  # pixel
grown() {
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  [ "$WIDTH" -ge 632 ] && [ "$HEIGHT" -ge 428 ]
}
wait_until 20 grown || { echo "in pixel the window stayed $WIDTH x $HEIGHT" >&2; exit 1; }
stop_dakto
