#!/usr/bin/env bash
# F10 goes from "fit" to "pixel" to "1" and back to "fit", F11 switches full screen, and the next
# start comes up as they were left. On the front screen at 1920 x 1080 the picture is 1080 rows
# high in "fit", 856 (twice 428) in "pixel" and 428 in "1". (Xvfb has no window manager to
# show full screen, so the next start's full screen shows in what its first F11 keeps: off.)
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
source "$here/scale_common.sh"
start_xvfb 1920x1080 || exit 1
enter_scratch_folder
write_zero_preferences 281 0
fail() { echo "$*" >&2; kill -9 "$PROGRAM_PID" 2>/dev/null; exit 1; }
expect_picture() {
  local got
  got=$(wait_picture_height_and_top "$2")
  echo "$1: picture height and top $got; kept: $(kept_display)"
  local expected=($2) found=($got)
  near "${found[0]}" "${expected[0]}" && near "${found[1]}" "${expected[1]}" ||
    fail "$1: expected the picture's height and top to be $2"
}
expect_kept() {
  [ "$(kept_display)" = "$1" ] || fail "expected the kept settings '$1', found '$(kept_display)'"
}

start_dakto_plain "$1" || exit 1
expect_picture "start" "1080 0"
press_keys F10 || fail "F10 was not handled"
expect_picture "F10" "856 112"
expect_kept "scale=pixel fullscreen=no "
press_keys F10 || fail "F10 was not handled"
expect_picture "F10 F10" "428 326"
expect_kept "scale=1 fullscreen=no "
press_keys F10 || fail "F10 was not handled"
expect_picture "F10 F10 F10" "1080 0"
expect_kept "scale=fit fullscreen=no "
press_keys F11 || fail "F11 was not handled"
expect_picture "F11" "1080 0"
expect_kept "scale=fit fullscreen=yes "
press_keys F10 || fail "F10 was not handled"
expect_picture "F11 F10" "856 112"
stop_dakto || exit 1

# The next start: full screen, in "pixel".
start_dakto_plain "$1" || exit 1
expect_picture "next start" "856 112"
press_keys F11 || fail "F11 was not handled"
expect_picture "next start, F11" "856 112"
expect_kept "scale=pixel fullscreen=no "
stop_dakto || exit 1

start_dakto_plain "$1" || exit 1
expect_picture "third start" "856 112"
press_keys F11 || fail "F11 was not handled"
expect_picture "third start, F11" "856 112"
expect_kept "scale=pixel fullscreen=yes "
stop_dakto || exit 1
