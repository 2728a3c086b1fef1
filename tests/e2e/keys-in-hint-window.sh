#!/usr/bin/env bash
# The desktop program on a virtual X display without a window manager, its hint window open
# and holding the keyboard: the table window's keys still work there, so F1 opens the help.
#
# Usage: keys-in-hint-window.sh PROGRAM SCRIPT-DRIVER
# Exit status 77 (skipped) only when no X server can be started.
set -uo pipefail

program=$1
script_driver=$2

source "$(dirname "$0")/virtual-display.sh"
begin_e2e_run mero-hintkeys xdotool Xvfb
start_virtual_display 441 490 || skip "no virtual X display could be started"
use_leak_suppressions

# The records of a game that closed with the hint window open, so that it opens at the start.
mkdir "$work/program"
printf 'command 134\nexit\n' | "$script_driver" --dir "$work/program" - >"$work/script.log" ||
    fail "the script driver could not write a records file"
cp "$program" "$work/program/merovantile"
(cd "$work/program" && MERO_BENCH=1 exec ./merovantile) >"$work/game.log" 2>&1 &
game_pid=$!
hint=$(timeout 20 xdotool search --sync --onlyvisible --name '^Hint Window$' | head -1)
[ -n "$hint" ] || fail "no hint window within 20 s: $(cat "$work/game.log")"
wait_for 10 grep -q first-idle "$work/game.log" || fail "the table was never painted"

xdotool windowfocus --sync "$hint" || fail "the hint window cannot take the keyboard"
[ "$(xdotool getwindowfocus)" = "$hint" ] || fail "the keyboard is not in the hint window"
xdotool key F1
help=$(timeout 5 xdotool search --sync --onlyvisible --name '^Merovantile Solitaire Help$' |
    head -1)
[ -n "$help" ] || fail "F1 in the hint window did not open the help"
echo "PASS"
