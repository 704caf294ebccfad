#!/usr/bin/env bash
# --scale 1 shows the front picture pixel for pixel, whatever the kept settings say, and leaves
# them as they were; --scale pixel shows each of its pixels as an exact square of 2 x 2 at
# 1920 x 1080. The part of the front picture above the tip is compared with the picture itself.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
source "$here/scale_common.sh"
start_xvfb 1920x1080 || exit 1
enter_scratch_folder
write_zero_preferences 281 0
front="$2"  # BITMAP_216, the front picture: 569 x 428, at play-area x 31
convert "$front" -crop 569x290+0+0 +repage expected.png

mkdir -p config/dakto
printf 'scale=pixel\nfullscreen=yes\n' > config/dakto/display.conf
kept=$(kept_display)
start_dakto "$1" --scale 1 || exit 1
import -window root one.png
stop_dakto || exit 1
# The play area's corner at 1:1 is ((1920 - 632) / 2, (1080 - 428) / 2) = (644, 326).
convert one.png -crop 569x290+675+326 +repage shown.png
differ=$(compare -metric AE shown.png expected.png null: 2>&1)
echo "--scale 1: $differ pixels differ from the picture"
[ "$differ" = "0" ] || exit 1
[ "$(kept_display)" = "$kept" ] || { echo "the kept settings changed: $(kept_display)" >&2; exit 1; }

start_dakto "$1" --scale pixel || exit 1
import -window root pixel.png
stop_dakto || exit 1
# The logical area is 960 x 540, the play area's corner (164, 56), shown at twice that.
convert pixel.png -crop 1138x580+390+112 +repage -sample 50% shown2.png
differ=$(compare -metric AE shown2.png expected.png null: 2>&1)
echo "--scale pixel, every second pixel: $differ pixels differ from the picture"
[ "$differ" = "0" ] || exit 1
# Each 2 x 2 square is one colour: shifted by one pixel, the same sample.
convert pixel.png -crop 1138x580+391+113 +repage -sample 50% shifted.png
differ=$(compare -metric AE shifted.png expected.png null: 2>&1)
echo "--scale pixel, the other pixel of each square: $differ pixels differ"
[ "$differ" = "0" ]
