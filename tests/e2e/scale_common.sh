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
  wait_idle || return 1
  xdotool mousemove ${point% *} ${point#* } sleep 0.1 click 1
  PRESSES=$(( PRESSES + 1 ))
  wait_idle
}

# The colour of screen pixel ($1, $2) in a screenshot $3, as "r,g,b".
pixel_of() {
  convert "$3" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# The front picture's box in screenshot $1, "width height left top", found from the one black
# thing on the front screen, its tip band (play-area x 190..585, y 290..389; the picture covers
# x 31..599, y 0..427): the wall goes on around the picture, so its edges do not show.
front_box() {
  local width height left top
  read -r width height left top <<<"$(convert "$1" -fuzz 1% -fill white +opaque black -negate -trim \
    -format "%w %h %X %Y" info: | tr -d '+')"
  awk -v w="$width" -v x="$left" -v y="$top" 'BEGIN {
    s = w / 396
    printf "%d %d %d %d\n", int(569 * s + 0.5), int(428 * s + 0.5), int(x - 159 * s + 0.5), int(y - 290 * s + 0.5)
  }'
}

# The box around everything that is not black in screenshot $1: "width height left top" (a game
# screen's background, or a frame kept while the program is busy, fills the window it is shown in).
lit_box() {
  convert "$1" -fuzz 1% -trim -format "%w %h %X %Y" info: | tr -d '+'
}

# Whether two numbers differ by at most 2 (the band's edges are found to a pixel or so).
near() {
  [ $(( $1 - $2 )) -le 2 ] && [ $(( $2 - $1 )) -le 2 ]
}

# The display settings the program kept, as one line.
kept_display() {
  grep -v '^#' config/dakto/display.conf 2>/dev/null | tr '\n' ' '
}

# Starts the program "$1" as a player does, with no arguments, its display choices in ./config.
# Sets PROGRAM_PID and WINDOW.
start_dakto_plain() {
  IDLE_FILE="$PWD/.test-idle"
  rm -f "$IDLE_FILE"
  PRESSES=0
  SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$PWD/config" DAKTO_TEST_IDLE_FILE="$IDLE_FILE" "$1" &
  PROGRAM_PID=$!
  WINDOW=$(timeout 60 xdotool search --sync --name '^Dakto$' | head -1)
  [ -n "$WINDOW" ] || { echo "no window named Dakto appeared" >&2; kill -9 "$PROGRAM_PID"; return 1; }
  wait_idle || return 1
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null
}

# Waits until the front picture's height and top are near "$1" (the window's size may answer a
# key after the program has drawn what it had), at most 30 seconds; prints what it saw last.
wait_picture_height_and_top() {
  local limit=$(( SECONDS + 30 )) width height left top expected=($1)
  while true; do
    import -window root shot.png
    read -r width height left top <<<"$(front_box shot.png)"
    if { near "$height" "${expected[0]}" && near "$top" "${expected[1]}"; } || (( SECONDS >= limit )); then
      echo "$height $top"
      return
    fi
    sleep 0.2
  done
}
