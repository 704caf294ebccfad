#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every file is in its place and that the
# desktop entry and the metadata pass their validators.
# Usage: check_install.sh <build folder>
set -u
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed" >&2; exit 1; }

id=org.dakto.Dakto
expected=(bin/dakto "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man6/dakto.6
  share/dakto/dakto.html share/dakto/orlo.mid)
for wave in Dice1 Dice3 Dice4 cheering click closing2 creak laugh loseall magic money note1 note2 note3 note4 \
  note5 note6 note7 note8 ohno shh; do
  expected+=("share/dakto/$wave.wav")
done
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done

status=0
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || { echo "missing: $file" >&2; status=1; }
done
# Nothing else is installed.
extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$extra" ] || { echo "not expected: $extra" >&2; status=1; }
[ -x "$prefix/bin/dakto" ] || { echo "bin/dakto is not executable" >&2; status=1; }
for size in 16 24 32 48 64 128 256; do
  dims=$(file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -o '[0-9]* x [0-9]*')
  [ "$dims" = "$size x $size" ] || { echo "icon ${size}: $dims" >&2; status=1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || {
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >&2
  status=1
}
"$prefix/bin/dakto" --version | grep -q '^dakto [0-9]' || { echo "--version does not answer" >&2; status=1; }
exit "$status"
