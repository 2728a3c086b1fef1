#!/usr/bin/env bash
# Installs the build into a scratch prefix, and again under DESTDIR, and checks what a
# desktop needs: the program on the PATH answering --version, its help file, the launcher,
# the icon at every size (sharp, with transparency), the compressed man page naming the help
# file where this install put it, the copyright and changelog, and the AppStream metainfo,
# with desktop-file-validate, appstream-util and appstreamcli passing.
#
# Usage: installed-layout.sh BUILD-DIR APP-ID
set -uo pipefail

build=$1
app_id=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in desktop-file-validate appstream-util appstreamcli identify convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is missing (./test installs it)"
done
work=$(mktemp -d /tmp/mero-install.XXXXXX) || fail "cannot make a temporary folder"
trap 'rm -rf "$work"' EXIT

expected_files() { # the installed files, relative to the prefix
    echo games/merovantile
    echo share/merovantile/MEROPAT.HLP
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    echo share/man/man6/merovantile.6.gz
    echo share/doc/merovantile/copyright
    echo share/doc/merovantile/changelog.gz
    for size in 16 22 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
}

echo "-- cmake --install --prefix"
prefix="$work/prefix/usr"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
while read -r file; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done < <(expected_files)
[ -x "$prefix/games/merovantile" ] || fail "the program is not executable"

echo "-- DESTDIR"
DESTDIR="$work/dest" cmake --install "$build" --prefix /opt/mero >"$work/install.log" 2>&1 ||
    fail "cmake --install with DESTDIR failed: $(cat "$work/install.log")"
while read -r file; do
    [ -f "$work/dest/opt/mero/$file" ] || fail "not installed under DESTDIR: $file"
done < <(expected_files)
[ -z "$(find "$work/dest" -mindepth 1 -maxdepth 1 ! -name opt)" ] ||
    fail "files outside the prefix under DESTDIR: $(ls "$work/dest")"
zgrep -qF /opt/mero/share/merovantile/MEROPAT.HLP "$work/dest/opt/mero/share/man/man6/merovantile.6.gz" ||
    fail "the man page under DESTDIR does not name /opt/mero/share/merovantile/MEROPAT.HLP"

echo "-- the installed program runs from the PATH"
version=$(PATH="$prefix/games:$PATH" merovantile --version) || fail "--version failed"
[[ $version == "Merovantile Solitaire "* ]] || fail "--version printed: $version"

echo "-- validators"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate refused the launcher"
grep -qx 'Exec=merovantile' "$prefix/share/applications/$app_id.desktop" ||
    fail "the launcher does not start merovantile"
grep -q '^Categories=.*CardGame;' "$prefix/share/applications/$app_id.desktop" ||
    fail "the launcher is not in the card games"
appstream-util validate-relax "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstream-util refused the metainfo"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli refused the metainfo"
# Left out unless given when configuring: no made-up home page, no local file as screenshot.
grep -Eq 'example\.org|file://' "$prefix/share/metainfo/$app_id.metainfo.xml" &&
    fail "the metainfo names a place that is not published"

echo "-- the man page renders without warnings and names the installed help file"
man_page="$prefix/share/man/man6/merovantile.6.gz"
gzip -t "$man_page" || fail "not gzipped: $man_page"
warnings=$(zcat "$man_page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "groff: $warnings"
zgrep -qF "$prefix/share/merovantile/MEROPAT.HLP" "$man_page" ||
    fail "the man page does not name $prefix/share/merovantile/MEROPAT.HLP"
if command -v man >/dev/null; then
    synopsis=$(MANWIDTH=80 man -l "$man_page" 2>/dev/null | sed -n '/^SYNOPSIS/,/^DESCRIPTION/p')
    for option in --version '--deal N'; do
        grep -q -- "$option" <<<"$synopsis" || fail "the synopsis does not list $option: $synopsis"
    done
fi

echo "-- the icons: every size, transparent corners, sharp"
icons="$prefix/share/icons/hicolor"
reference="$icons/32x32/apps/$app_id.png"
reference_colours=$(identify -format '%k' "$reference")
for size in 16 22 24 32 48 64 128 256; do
    icon="$icons/${size}x${size}/apps/$app_id.png"
    read -r width height alpha < <(identify -format '%w %h %A\n' "$icon")
    [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height"
    [[ $alpha == [Bb]lend || $alpha == [Tt]rue ]] || fail "$icon has no transparency ($alpha)"
    corner=$(convert "$icon" -format '%[fx:int(p{0,0}.a*255)]' info:)
    [ "$corner" = 0 ] || fail "$icon: the corner is not transparent (alpha $corner)"
    # Nearest-neighbour scaling makes no colour the icon does not have; smoothing would.
    colours=$(identify -format '%k' "$icon")
    [ "$colours" -le "$reference_colours" ] ||
        fail "$icon has $colours colours, the icon only $reference_colours: blurred"
    if [ $((size % 32)) = 0 ]; then
        differing=$(convert "$icon" -sample 32x32 png:- | compare -metric AE - "$reference" null: 2>&1)
        [ "${differing%% *}" = 0 ] || fail "$icon is not the icon's pixels enlarged ($differing)"
    fi
done
echo "PASS"
