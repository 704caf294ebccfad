#!/usr/bin/env bash
# Checks the Debian package: its name, its files under /usr, and dependencies that name the
# runtime libraries, the fonts and the soundfont, so installing it gives a game with music.
# Usage: check_package.sh <dakto_<version>_<arch>.deb>
set -u
deb="$1"
status=0
[[ "$(basename "$deb")" =~ ^dakto_[0-9.]+_[a-z0-9]+\.deb$ ]] || { echo "package name: $deb" >&2; status=1; }
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/dakto ./usr/share/applications/org.dakto.Dakto.desktop \
  ./usr/share/metainfo/org.dakto.Dakto.metainfo.xml ./usr/share/man/man6/dakto.6 \
  ./usr/share/icons/hicolor/256x256/apps/org.dakto.Dakto.png ./usr/share/dakto/orlo.mid \
  ./usr/share/dakto/dakto.html ./usr/share/dakto/Dice1.wav; do
  grep -qx "$file" <<<"$files" || { echo "not in the package: $file" >&2; status=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 fonts-liberation2 fluid-soundfont-gm xdg-utils; do
  grep -q "\b$package\b" <<<"$depends" || { echo "Depends lacks $package: $depends" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "package $(basename "$deb") holds $(wc -l <<<"$files") entries; Depends: $depends"
exit "$status"
