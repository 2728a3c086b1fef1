#!/usr/bin/env bash
# Builds the Debian package of an optimised build with cpack and checks it as a distribution
# would: lintian reports no error and no warning, the program lies where the package's
# section says, and the packaged man page and AppStream metainfo are right for /usr.
#
# Usage: debian-package.sh BUILD-DIR (configured with CMAKE_BUILD_TYPE=Release and built)
set -uo pipefail

build=$(realpath "$1")
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup/ensure-packages.sh names it)"
done
work=$(mktemp -d /tmp/mero-package.XXXXXX) || fail "cannot make a temporary folder"
trap 'rm -rf "$work"' EXIT

echo "-- cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -1)
[ -n "$deb" ] || fail "cpack made no .deb: $(cat "$work/cpack.log")"

echo "-- lintian $(basename "$deb")"
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1
status=$?
cat "$work/lintian.log"
if [ "$status" != 0 ] || grep -Eq '^[EW]: ' "$work/lintian.log"; then
    fail "lintian found errors or warnings"
fi

echo "-- the packaged files"
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb cannot unpack $deb"
section=$(dpkg-deb -f "$deb" Section)
if [ "$section" = games ]; then
    [ -x "$work/root/usr/games/merovantile" ] || fail "section games without /usr/games/merovantile"
fi
zgrep -qF /usr/share/merovantile/MEROPAT.HLP "$work/root/usr/share/man/man6/merovantile.6.gz" ||
    fail "the man page does not name /usr/share/merovantile/MEROPAT.HLP"
[ -f "$work/root/usr/share/merovantile/MEROPAT.HLP" ] || fail "no help file at /usr/share/merovantile"
metainfo=$(find "$work/root/usr/share/metainfo" -name '*.metainfo.xml' | head -1)
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"
echo "PASS"
