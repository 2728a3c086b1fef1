#!/usr/bin/env bash
# The hint window opened at its default place by the desktop program, at every factor from 1
# to the largest that fits a 2560 x 1600 display, with and without a window manager: it lands
# where the game put it beside the table (the same place at every factor, so clear of the
# piles as the game lays it out), and the place the game saves at the end is still the
# default one, not one the window manager chose while taking the window in.
#
# Usage: hint-window-place.sh PROGRAM SCRIPT-DRIVER
# Exit status 77 (skipped) only when no X server or no window manager can be started.
set -uo pipefail

program=$1
script_driver=$2

source "$(dirname "$0")/virtual-display.sh"
begin_e2e_run mero-hintplace xdotool Xvfb
start_virtual_display 341 390 2560x1600 || skip "no virtual X display could be started"
use_leak_suppressions

# The records of a game that closed with the hint window open; the window's place is then
# forgotten (both coordinates 0), so that it opens at its default place.
mkdir "$work/records"
printf 'command 134\nexit\n' | "$script_driver" --dir "$work/records" - >"$work/script.log" ||
    fail "the script driver could not write a records file"
read -r _ _ default_x default_y outer_width outer_height < <(grep '^hintwindow open' "$work/script.log")
[ -n "$outer_height" ] || fail "the script driver did not open the hint window: $(cat "$work/script.log")"
printf '\0\0\0\0' | dd of="$work/records/MEROPAT.DAT" bs=1 seek=105 conv=notrunc status=none

# saved_place FILE: the hint window's place as the records file holds it
saved_place() {
    od -An -tu2 -j105 -N4 --endian=little "$1" | awk '{print $1, $2}'
}

# X, Y, width and height of a window's content, as the X server has it.
geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# check LABEL SCALE: the hint window's place in table pixels (scaled down), as "X Y"
check() {
    local label=$1 scale=$2
    rm -rf "$work/program"
    mkdir "$work/program"
    cp "$program" "$work/program/merovantile"
    cp "$work/records/MEROPAT.DAT" "$work/program/"
    (cd "$work/program" && MERO_SCALE=$scale MERO_BENCH=1 exec ./merovantile) >"$work/game.log" 2>&1 &
    game_pid=$!
    local table hint
    table=$(timeout 20 xdotool search --sync --onlyvisible --name '^Merovantile Solitaire$' | head -1)
    hint=$(timeout 20 xdotool search --sync --onlyvisible --name '^Hint Window$' | head -1)
    [ -n "$table" ] && [ -n "$hint" ] || fail "$label: no table or hint window: $(cat "$work/game.log")"
    grep -q "using" "$work/game.log" && fail "$label: the display is too small: $(cat "$work/game.log")"
    wait_for 10 grep -q first-idle "$work/game.log" || fail "$label: the table was never painted"
    # Time for a window manager to have finished placing it.
    sleep 1.5
    local table_x table_y hint_x hint_y hint_width hint_height
    read -r table_x table_y _ < <(geometry "$table")
    read -r hint_x hint_y hint_width hint_height < <(geometry "$hint")
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=
    [ "$(saved_place "$work/program/MEROPAT.DAT")" = "$default_x $default_y" ] ||
        fail "$label: the game saved the hint window's place as $(saved_place "$work/program/MEROPAT.DAT")," \
            "not its default $default_x $default_y"
    # The content inside the outer place the game gave: a border around it, the caption above.
    local border=$(((outer_width - hint_width / scale) / 2))
    local want_left=$((default_x + border))
    # Table pixels from the top-left of the table window's content (its menu bar included).
    local left=$(((hint_x - table_x) / scale)) top=$(((hint_y - table_y) / scale))
    echo "$label: hint window content at $left $top (table pixels)"
    # A table placed at a desktop pixel between two table pixels puts the hint window up to
    # one table pixel off; nothing else may move it.
    near "$left" "$want_left" || fail "$label: the hint window is at table x $left, not $want_left"
    if [ -z "$reference_top" ]; then
        reference_top=$top
    else
        near "$top" "$reference_top" ||
            fail "$label: the hint window is at table y $top, not $reference_top as without a" \
                "window manager at factor 1"
    fi
}

# near A B: A is B or one more or less
near() {
    [ "$1" -ge "$(($2 - 1))" ] && [ "$1" -le "$(($2 + 1))" ]
}

# The first check, without a window manager at factor 1, puts the window where it is asked:
# the others must agree with it.
reference_top=
for manager in none openbox; do
    if [ "$manager" = openbox ]; then
        start_window_manager || skip "no window manager (openbox) could be started"
    fi
    for scale in 1 2 3; do
        check "$manager, factor $scale" "$scale"
    done
done
echo "PASS"
