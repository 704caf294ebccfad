# Starts a private X display for a test, of 1280 x 800 unless given another size ("1920x1080"),
# and stops it when the test's shell exits. The server picks a free display number itself, so
# tests running side by side never share one.
# Sets DISPLAY and XVFB_PID. Source it from a test script.
start_xvfb() {
  local numberFile
  numberFile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    if [ -s "$numberFile" ]; then
      export DISPLAY=":$(tr -d '[:space:]' < "$numberFile")"
      rm -f "$numberFile"
      trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null' EXIT
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numberFile"
  echo "could not start Xvfb" >&2
  return 1
}

# Makes a scratch folder for the test and enters it; it is removed, and the display stopped, when
# the test's shell exits. Sets `work` to its path.
enter_scratch_folder() {
  work="$(mktemp -d)"
  trap 'rm -rf "$work"; kill "$XVFB_PID" 2>/dev/null' EXIT
  cd "$work" || exit 1
}

# A little-endian int32 `value` ($2) at byte offset $1 of ./dakto.prf, and a byte; and read back.
put_int() {
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(( $2 & 255 )) $(( ($2 >> 8) & 255 )) $(( ($2 >> 16) & 255 )) \
    $(( ($2 >> 24) & 255 )))" | dd of=dakto.prf bs=1 seek="$1" conv=notrunc status=none
}
put_byte() { printf "\\x$(printf '%02x' "$2")" | dd of=dakto.prf bs=1 seek="$1" conv=notrunc status=none; }
read_int() { od -An -td4 -j"$1" -N4 dakto.prf | tr -d ' '; }
read_byte() { od -An -tu1 -j"$1" -N1 dakto.prf | tr -d ' '; }

# A valid preferences block of zeros (no names, no music, no welcome) in ./dakto.prf, with the
# little-endian int32 `value` at byte `offset`.
write_zero_preferences() {
  head -c 1036 /dev/zero > dakto.prf
  put_int "$1" "$2"
}

# The end-to-end scripts never guess how long the program takes. A build with the tests reads
# DAKTO_TEST_IDLE_FILE and rewrites that file, whenever it waits for input with nothing left to
# do, with the number of key and button presses it has received; the scripts count what they
# send (PRESSES) and wait_idle waits until the program has handled all of it, so the window then
# shows its outcome. (Modifier keys count as presses too: the scripts send none.)
PRESSES=0

# Starts the program "$1" in the working directory and waits for its window "Dakto" and its
# first frame. Without further arguments it runs unscaled (--scale 1). Its display choices are
# kept in ./config. DAKTO_TEST_DRAWS, when set, fixes its first random draws.
# Sets PROGRAM_PID, WINDOW, and PLAY_X and PLAY_Y: the play area's corner on the screen when
# unscaled.
start_dakto() {
  [ $# -gt 1 ] || set -- "$1" --scale 1
  IDLE_FILE="$PWD/.test-idle"
  rm -f "$IDLE_FILE"
  PRESSES=0
  SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" XDG_CONFIG_HOME="$PWD/config" DAKTO_TEST_IDLE_FILE="$IDLE_FILE" "$@" &
  PROGRAM_PID=$!
  WINDOW=$(timeout 60 xdotool search --sync --name '^Dakto$' | head -1)
  if [ -z "$WINDOW" ]; then
    echo "no window named Dakto appeared" >&2
    kill -9 "$PROGRAM_PID"
    return 1
  fi
  wait_idle || return 1
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  PLAY_X=$(( X + (WIDTH - 632) / 2 ))
  PLAY_Y=$(( Y + (HEIGHT - 428) / 2 ))
}

# Waits until the program has handled every press sent so far and waits for more (at most $1
# seconds, 120 by default: a sanitized build on a loaded machine is slow).
wait_idle() {
  local limit=$(( SECONDS + ${1:-120} )) seen
  while true; do
    seen=$(cat "$IDLE_FILE" 2>/dev/null)
    [ -n "$seen" ] && [ "$seen" -ge "$PRESSES" ] && return 0
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      echo "the program ended while $PRESSES presses were sent" >&2
      return 1
    fi
    if (( SECONDS >= limit )); then
      echo "the program did not handle its input: $PRESSES presses sent, ${seen:-none} seen" >&2
      return 1
    fi
    sleep 0.05
  done
}

# Presses keys (xdotool's names, one press each) and waits until they are handled.
press_keys() {
  xdotool key "$@"
  PRESSES=$(( PRESSES + $# ))
  wait_idle
}

# Types a text of plain characters (no shift) and waits until it is handled.
type_text() {
  xdotool type --delay 15 "$1"
  PRESSES=$(( PRESSES + ${#1} ))
  wait_idle
}

# A left click at a play-area point, once the program has handled everything before it (a click
# handler drops the clicks that came while it ran); waits until the click is handled.
click_at() {
  wait_idle || return 1
  xdotool mousemove $(( PLAY_X + $1 )) $(( PLAY_Y + $2 )) sleep 0.1 click 1
  PRESSES=$(( PRESSES + 1 ))
  wait_idle
}

# Sends SIGTERM and expects the program to end with status 0.
stop_dakto() {
  kill -TERM "$PROGRAM_PID"
  wait "$PROGRAM_PID"
  local status=$?
  [ "$status" -eq 0 ] || { echo "exit status $status" >&2; return 1; }
}

# Runs the command "$2..." every fifth of a second until it succeeds or $1 seconds have passed;
# fails in that case. For waiting on what a test expects to see rather than for a fixed time.
wait_until() {
  local end=$(( SECONDS + $1 ))
  shift
  while [ "$SECONDS" -lt "$end" ]; do
    "$@" && return 0
    sleep 0.2
  done
  "$@"
}

# Succeeds when two pictures differ in some pixel.
pictures_differ() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != "0" ]
}

# The clock in milliseconds.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Waits for the program $1 to end, killing it after $2 seconds so that a program that never ends
# fails the test instead of hanging it (its status is then 137). Sets `status`, and `took`: the
# milliseconds from $3 (a now_ms reading) to the end.
wait_for_end() {
  ( for _ in $(seq 1 $(( $2 * 10 ))); do sleep 0.1; done; kill -9 "$1" 2>/dev/null ) &
  local watchdog=$!
  wait "$1"
  status=$?
  took=$(( $(now_ms) - $3 ))
  kill "$watchdog" 2>/dev/null
}
