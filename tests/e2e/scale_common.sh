# What the scaling tests share: where a play-area point lands on a scaled screen, and what the
# screen shows. Source it after xvfb.sh.

# The physical pixel that shows play-area point ($1, $2) in mode $3 (fit, pixel or 1) on a
# window of $4 x $5 pixels at the screen's top-left corner; prints "x y". The factor is the
# program's: the axis that runs out first sets it, fit keeps it exact (below 1 too), pixel rounds
# it down to no less than 1.
scaled_point() {
  awk -v px="$1" -v py="$2" -v mode="$3" -v w="$4" -v h="$5" 'BEGIN {
    if (w * 428 <= h * 632) { n = w; d = 632 } else { n = h; d = 428 }
    if (mode == "pixel") { n = int(n / d); d = 1 }
    if (mode == "1" || (mode == "pixel" && n < d)) { n = 1; d = 1 }
    lw = int(w * d / n); lh = int(h * d / n)
    ox = int((lw - 632) / 2); oy = int((lh - 428) / 2)
    # The centre of the logical pixel, in physical pixels.
    printf "%d %d\n", int((ox + px + 0.5) * n / d), int((oy + py + 0.5) * n / d)
  }'
}

# A left click on play-area point ($1, $2) in mode $3 on the whole screen of $4 x $5.
click_scaled() {
  local point
  point=$(scaled_point "$1" "$2" "$3" "$4" "$5")
  xdotool mousemove ${point% *} ${point#* } click 1
  sleep "${6:-0.5}"
}

# The colour of screen pixel ($1, $2) in a screenshot $3, as "r,g,b".
pixel_of() {
  convert "$3" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# The box around everything that is not black in screenshot $1: "width height left top".
lit_box() {
  convert "$1" -fuzz 1% -trim -format "%w %h %X %Y" info: | tr -d '+'
}

# The display settings the program kept, as one line.
kept_display() {
  grep -v '^#' config/dakto/display.conf 2>/dev/null | tr '\n' ' '
}

# Starts the program "$1" as a player does, with no arguments, its display choices in ./config.
# Sets PROGRAM_PID and WINDOW.
start_dakto_plain() {
  SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$PWD/config" "$1" &
  PROGRAM_PID=$!
  WINDOW=$(timeout 20 xdotool search --sync --name '^Dakto$' | head -1)
  [ -n "$WINDOW" ] || { echo "no window named Dakto appeared" >&2; kill -9 "$PROGRAM_PID"; return 1; }
  sleep 1
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null
}

# The lit box's height and top after the screen settles, as "height top".
lit_height_and_top() {
  sleep 0.7
  import -window root shot.png
  local width height left top
  read -r width height left top <<<"$(lit_box shot.png)"
  echo "$height $top"
}
