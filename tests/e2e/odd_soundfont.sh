#!/usr/bin/env bash
# The real program with the music on and an odd file where the installed soundfont belongs, put
# there in a mount namespace of its own (needs root; skipped with status 77 otherwise):
#   fifo      a FIFO no one writes to: opening the music must not wait on it
#   cut       the first megabyte of the real soundfont (its RIFF header claims far more)
#   hollow    a RIFF "sfbk" file whose lists are empty: shaped as one, but nothing to load
# For each, the window must come up and be drawn, the MCI Error box must show over it (a title
# bar's dark blue appears), and SIGTERM must end the program within LIMIT_MS (default 5000) with
# status 0.
# Usage: odd_soundfont.sh <dakto>
set -u
program="$1"
limit_ms="${LIMIT_MS:-5000}"
here="$(cd "$(dirname "$0")" && pwd)"
[ "$(id -u)" = 0 ] || { echo "needs root for a mount namespace"; exit 77; }
unshare -m true 2>/dev/null || { echo "no mount namespaces here"; exit 77; }
installed=""
for f in /usr/share/sounds/sf2/default-GM.sf2 /usr/share/sounds/sf2/FluidR3_GM.sf2; do
  [ -f "$f" ] && installed="$f" && break
done
source "$here/xvfb.sh"
start_xvfb || exit 1
enter_scratch_folder
failed=0

printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk\x00\x00\x00\x0c\x00\x90\x3c\x40\x60\x80\x3c\x40\x00\xff\x2f\x00' > orlo.mid
[ -n "$installed" ] && head -c 1048576 "$installed" > cut.sf2
# "RIFF", the size, "sfbk" and three empty lists.
printf 'RIFF\x28\x00\x00\x00sfbkLIST\x04\x00\x00\x00INFOLIST\x04\x00\x00\x00sdtaLIST\x04\x00\x00\x00pdta' > hollow.sf2

# Whether the screen shows a message box: the classic title bar's dark blues, of which the front
# screen has none, over a thousand pixels.
shows_message_box() {
  local blue
  blue=$(import -window root -depth 8 rgb:- 2>/dev/null | od -An -tu1 -v -w3 |
    awk '$1 <= 12 && $2 <= 100 && $3 >= 125 && $3 <= 190' | wc -l)
  (( blue > 1000 ))
}

for kind in fifo cut hollow; do
  if [ "$kind" = cut ] && [ -z "$installed" ]; then echo "cut: no soundfont installed to cut"; continue; fi
  write_zero_preferences 277 5
  printf '\x01orlo.mid' | dd of=dakto.prf bs=1 seek=19 conv=notrunc status=none
  SOUNDFONT_KIND="$kind" unshare -m bash -c '
    mount --make-rprivate / && mount -t tmpfs tmpfs /usr/share/sounds && mkdir /usr/share/sounds/sf2 || exit 77
    target=/usr/share/sounds/sf2/default-GM.sf2
    case "$SOUNDFONT_KIND" in
      fifo) mkfifo "$target" ;;
      *) cp "$SOUNDFONT_KIND.sf2" "$target" ;;
    esac
    exec env SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$PWD/config" "$0" --scale 1' "$program" 2>err.txt &
  pid=$!
  if ! timeout 20 xdotool search --sync --name '^Dakto$' >/dev/null; then
    echo "$kind: no window named Dakto appeared" >&2
    kill -9 "$pid" 2>/dev/null
    failed=1
    continue
  fi
  started=$(now_ms)
  until shows_message_box || (( $(now_ms) - started > 20000 )); do sleep 0.2; done
  shows_message_box && told="told" || { told="NOT told"; failed=1; }
  sent=$(now_ms)
  kill -TERM "$pid"
  wait_for_end "$pid" 30 "$sent"
  echo "$kind: the bad soundfont $told in a box; ended ${took} ms after SIGTERM with status $status"
  [ "$status" -eq 77 ] && exit 77
  [ "$status" -eq 0 ] || { echo "  expected exit status 0 (137: it never ended)" >&2; failed=1; }
  (( took <= limit_ms )) || { echo "  took longer than $limit_ms ms" >&2; failed=1; }
done
exit "$failed"
