#!/usr/bin/env bash
# The desktop program started maximised (its default) on a 1920 x 1080 virtual display. Without
# a window manager the table window covers the whole screen from its top-left corner, at the
# automatic factor and at factor 1, with the table drawn down to the screen's last row; its
# system menu restores it to a normal window and maximises it again. Under a window manager
# the window fills the work area below the title bar the manager draws.
#
# Usage: maximised-fills-screen.sh PROGRAM
# Exit status 77 (skipped) only when no X server or no window manager can be started.
set -uo pipefail

program=$1

source "$(dirname "$0")/virtual-display.sh"
begin_e2e_run mero-maximised xdotool xwininfo import convert Xvfb
start_virtual_display 391 440 1920x1080 || skip "no virtual X display could be started"
use_leak_suppressions

# X, Y, width and height of the window's content, as the X server has it.
geometry() {
    xwininfo -id "$window" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# waits up to 5 s for the geometry to be $1 (to be anything else with "not" before it)
geometry_becomes() {
    local want=yes
    [ "$1" = not ] && want=no && shift
    for _ in $(seq 50); do
        if [ "$(geometry)" = "$1" ]; then [ $want = yes ] && return 0; else [ $want = no ] && return 0; fi
        sleep 0.1
    done
    return 1
}

# The colour of one screen pixel, as six hex digits.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" +repage -depth 8 -format '%[hex:p]' info: 2>/dev/null | cut -c1-6
}

# start LABEL SCALE: starts the game (SCALE "auto" leaves the choice to it) and finds its window
start() {
    local label=$1 scale=$2
    rm -rf "$work/program"
    mkdir "$work/program"
    cp "$program" "$work/program/merovantile"
    if [ "$scale" = auto ]; then
        (cd "$work/program" && unset MERO_SCALE && MERO_BENCH=1 exec ./merovantile) \
            >"$work/game.log" 2>&1 &
    else
        (cd "$work/program" && MERO_SCALE=$scale MERO_BENCH=1 exec ./merovantile) \
            >"$work/game.log" 2>&1 &
    fi
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Merovantile Solitaire$' |
        head -1)
    [ -n "$window" ] || fail "$label: no game window within 20 s: $(cat "$work/game.log")"
    wait_for 10 grep -q first-idle "$work/game.log" || fail "$label: the table was never painted"
    # Time for a window manager to have finished placing it.
    sleep 1.5
}

stop() {
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=
}

# system_menu LETTER: the table window's system menu (Alt+Space), then one of its items
system_menu() {
    xdotool key --clearmodifiers alt+space
    sleep 0.3
    xdotool key "$1"
}

table_green=008000
for scale in auto 1; do
    label="no window manager, factor $scale"
    start "$label" "$scale"
    [ "$(geometry)" = "0 0 1920 1080" ] ||
        fail "$label: the maximised window's content is at $(geometry) (x y width height)," \
            "not 0 0 1920 1080"
    [ "$(screen_pixel 4 1076)" = "$table_green" ] ||
        fail "$label: the screen's last rows show $(screen_pixel 4 1076), not the table"
    system_menu r
    geometry_becomes not "0 0 1920 1080" ||
        fail "$label: Restore on the system menu left the window covering the screen"
    sleep 0.3
    restored=$(geometry)
    system_menu x
    geometry_becomes "0 0 1920 1080" ||
        fail "$label: Maximize on the system menu put the content at $(geometry)"
    system_menu r
    geometry_becomes "$restored" ||
        fail "$label: restored again, the window is at $(geometry), not at $restored"
    echo "$label: maximised at 0 0 1920 1080, restored at $restored"
    stop
done

start_window_manager || skip "no window manager (openbox) could be started"
label="openbox, automatic factor"
start "$label" auto
read -r x y width height < <(geometry)
[ "$x" = 0 ] && [ "$width" = 1920 ] && [ "$y" -gt 0 ] && [ $((y + height)) = 1080 ] ||
    fail "$label: the maximised window's content is at $x $y $width $height, not across the" \
        "screen from under its title bar to the bottom"
echo "$label: maximised at $x $y $width $height"
stop
echo "PASS"
