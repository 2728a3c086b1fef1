#!/usr/bin/env bash
# The desktop program's command line and its start without a display: --help and --version
# print and exit 0; anything else prints the usage on standard error and exits 2; with no
# display, or one that refuses the connection, one line naming it and status 1, never a run
# on an invisible driver (which the time limit would end with status 124).
#
# Usage: command-line.sh PROGRAM
set -uo pipefail

program=$1
work=$(mktemp -d /tmp/mero-cli.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with the arguments after "--" in the environment before it; sets status,
# out and err.
run() {
    local settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    timeout 10 env -u SDL_VIDEODRIVER "${settings[@]}" "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run -- --help
[ "$status" = 0 ] || fail "--help exited $status"
[[ $out == "usage: merovantile"* ]] || fail "--help printed: $out"
[ -z "$err" ] || fail "--help wrote to standard error: $err"

run -- --version
[ "$status" = 0 ] || fail "--version exited $status"
[[ $out == "Merovantile Solitaire "* ]] || fail "--version printed: $out"

for wrong in --bogus -z extra; do
    run -- "$wrong"
    [ "$status" = 2 ] || fail "$wrong exited $status"
    [ -z "$out" ] || fail "$wrong wrote to standard output: $out"
    [[ $err == *"$wrong"*"usage: merovantile"* ]] || fail "$wrong: standard error held: $err"
done

# Display numbers nobody listens on: no lock file, no socket.
free_display=
for n in $(seq 241 299); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || {
        free_display=":$n"
        break
    }
done
[ -n "$free_display" ] || fail "no free display number"

for case in "no display" "refused"; do
    if [ "$case" = "no display" ]; then
        run -u DISPLAY -u WAYLAND_DISPLAY --
        names="DISPLAY"
    else
        run -u WAYLAND_DISPLAY DISPLAY="$free_display" --
        names="\"$free_display\""
    fi
    [ "$status" = 1 ] || fail "$case: exit status $status (standard error: $err)"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$case: more than one line: $err"
    [[ $err == "merovantile: "*"$names"* ]] || fail "$case: the message does not name $names: $err"
done
# Without X11 a Wayland display is for the SDL2 build beside the program, where it was built:
# it takes over and names the display it could not open.
if [ -x "$(dirname "$program")/merovantile-wayland" ]; then
    run -u DISPLAY WAYLAND_DISPLAY=mero-no-such-wayland --
    [ "$status" = 1 ] || fail "Wayland only: exit status $status (standard error: $err)"
    [[ $err == *"merovantile: "*"\"mero-no-such-wayland\""* ]] ||
        fail "Wayland only: the message does not name the Wayland display: $err"
fi
echo "PASS"
