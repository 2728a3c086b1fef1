#!/usr/bin/env bash
# The desktop program under a window manager on a virtual X display: the player maximises
# and restores the table window five times by double-clicking its title bar. Every restore
# puts the window back at the same place and size, whether the game started maximised (its
# default) or in a normal window (Start Maximized off).
#
# Usage: maximise-restore.sh PROGRAM SCRIPT-DRIVER
# Exit status 77 (skipped) only when no X server or no window manager can be started.
set -uo pipefail

program=$1
script_driver=$2

source "$(dirname "$0")/virtual-display.sh"
begin_e2e_run mero-maximise xdotool Xvfb
start_virtual_display 291 340 || skip "no virtual X display could be started"
start_window_manager || skip "no window manager (openbox) could be started"

use_leak_suppressions

# X, Y, width and height of the window's content, as the X server has it.
geometry() {
    xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

maximised() {
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

# Double-clicks the title bar, just above the content, and waits for the state to change
# and the window to settle where the manager put it: the same place three reads running, as a
# busy machine can leave a read between the manager's move and the game's answer to it.
toggle() {
    local was_maximised=no x y
    maximised && was_maximised=yes
    read -r x y _ < <(geometry)
    xdotool mousemove $((x + 150)) $((y - 8)) click --repeat 2 --delay 60 1
    for _ in $(seq 50); do
        sleep 0.1
        if maximised; then [ "$was_maximised" = no ] && break; else [ "$was_maximised" = yes ] && break; fi
    done
    local last= now steady=0
    for _ in $(seq 40); do
        sleep 0.15
        now=$(geometry)
        if [ "$now" = "$last" ]; then
            steady=$((steady + 1))
            [ "$steady" -ge 2 ] && return 0
        else
            steady=0
        fi
        last=$now
    done
}

at_the_normal_place() {
    [ "$(geometry)" = "$normal" ]
}

# check LABEL [RECORDS-FILE]
check() {
    local label=$1 records=${2:-}
    rm -rf "$work/program"
    mkdir "$work/program"
    cp "$program" "$work/program/merovantile"
    [ -n "$records" ] && cp "$records" "$work/program/MEROPAT.DAT"
    (cd "$work/program" && MERO_SCALE=1 MERO_BENCH=1 exec ./merovantile) >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Merovantile Solitaire$' |
        head -1)
    [ -n "$window" ] || fail "$label: no game window within 20 s: $(cat "$work/game.log")"
    wait_for 10 grep -q first-idle "$work/game.log" || fail "$label: the table was never painted"
    sleep 0.5

    # Bring the window to its normal state first; that place is the one every restore keeps.
    maximised && toggle
    maximised && fail "$label: a double-click on the title bar did not restore the window"
    local normal
    normal=$(geometry)
    local cycle
    for cycle in 1 2 3 4 5; do
        toggle
        maximised || fail "$label: cycle $cycle did not maximise the window"
        toggle
        maximised && fail "$label: cycle $cycle did not restore the window"
        wait_for 3 at_the_normal_place ||
            fail "$label: after $cycle maximise and restore the window is at $(geometry)," \
                "not at $normal (x y width height)"
    done
    echo "$label: restored five times at $normal"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=
}

check "started maximised"
# A records file with Start Maximized (command 125) turned off, written by the game itself.
mkdir "$work/records"
printf 'command 125\nexit\n' | "$script_driver" --dir "$work/records" - >/dev/null ||
    fail "the script driver could not write a records file"
check "started in a normal window" "$work/records/MEROPAT.DAT"
echo "PASS"
