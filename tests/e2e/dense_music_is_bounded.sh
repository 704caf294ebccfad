#!/usr/bin/env bash
# The real program playing pieces that ask more than the synthesiser can give, made here:
#   dense    nearly the most events a piece may hold (250,000), every note at the first tick
#   chords   chords of 400 notes, a beat apart, for as long as it plays (190 KB)
# For each: wait until the program says it leaves notes out (the synthesiser's lines reach standard
# error through the program's limit), let it play PLAY_S seconds (default 3), then SIGTERM. It must end within LIMIT_MS
# (default 5000: it takes well under half a second, but a sanitized build on a loaded machine is
# slow to end at all) with status 0, and standard error must stay small (the limit lets a burst of
# ten lines through, then two a second). Prints the processor time, peak memory and bytes written.
# Usage: dense_music_is_bounded.sh <dakto>
set -u
program="$1"
limit_ms="${LIMIT_MS:-5000}"
play_s="${PLAY_S:-3}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
failed=0

python3 - <<'EOF'
import struct
def midi(events):
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) + b"MTrk" + struct.pack(">I", len(events) + 4) + events + b"\0\xff\x2f\0"
dense = bytearray(b"\0\xc0\x00")
for i in range(250000 - 3):
    dense += bytes((0, 0x90, 16 + i % 96, 100))
open("dense.mid", "wb").write(midi(bytes(dense) + b"\x60\xb0\x7b\x00"))
chords = bytearray(b"\0\xc0\x00")
while len(chords) < 190000:
    chords += b"\0\x90\x3c\x64" + b"".join(bytes((0, 16 + k % 96, 100)) for k in range(399)) + b"\x60\xb0\x7b\x00"
open("chords.mid", "wb").write(midi(bytes(chords)))
EOF

for piece in dense chords; do
  # Music on (offset 19) with the piece as its file (20), the rest of the block zeros.
  write_zero_preferences 277 5
  printf '\x01%s.mid' "$piece" | dd of=dakto.prf bs=1 seek=19 conv=notrunc status=none
  : > err.txt
  start_dakto "$program" 2>err.txt || exit 1
  started=$(now_ms)
  until grep -q "left out" err.txt || (( $(now_ms) - started > 30000 )); do sleep 0.1; done
  grep -q "left out" err.txt || {
    echo "$piece: never said that it leaves notes out; standard error:" >&2
    tail -5 err.txt >&2
    failed=1
  }
  before=$(ticks "$PROGRAM_PID")
  sleep "$play_s"
  busy=$(( ($(ticks "$PROGRAM_PID") - before) * 1000 / $(getconf CLK_TCK) ))
  peak=$(awk '/VmHWM/ { print $2 }' "/proc/$PROGRAM_PID/status")
  sent=$(now_ms)
  kill -TERM "$PROGRAM_PID"
  wait_for_end "$PROGRAM_PID" 30 "$sent"
  bytes=$(stat -c %s err.txt)
  lines=$(grep -c "Dakto: music:" err.txt)
  echo "$piece: ${busy} ms of processor time in ${play_s} s of play, peak ${peak} kB resident;" \
    "${lines} lines (${bytes} bytes) on standard error; ended ${took} ms after SIGTERM with status $status"
  [ "$status" -eq 0 ] || { echo "  expected exit status 0 (137: it never ended)" >&2; failed=1; }
  (( took <= limit_ms )) || { echo "  took longer than $limit_ms ms" >&2; failed=1; }
  (( lines <= 10 + 3 * (play_s + 30) )) || { echo "  the synthesiser's lines are not limited" >&2; failed=1; }
  (( bytes <= 65536 )) || { echo "  more than 64 kB on standard error" >&2; failed=1; }
done
exit "$failed"
