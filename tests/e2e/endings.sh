#!/usr/bin/env bash
# Every way the desktop program can be ended short of SIGKILL saves its records as Exit does:
# the X server killed under it (once with a dialog open), SIGTERM, SIGHUP and SIGINT. Each
# run changes the difficulty to Hard first, so MEROPAT.DAT holds 2 at byte 98 only when the
# ending saved.
#
# Usage: endings.sh PROGRAM
# Exit status 77 (skipped) only when no X server can be started at all.
set -uo pipefail

program=$1

source "$(dirname "$0")/virtual-display.sh"

# A game still running at the end has outlived the ending it was given (and maybe its
# display), so nothing short of KILL is sure to stop it.
game_stop_signal=KILL
begin_e2e_run mero-endings Xvfb xdotool xwininfo
use_leak_suppressions

# Plays up to the ending $1 (xserver, xserver-in-dialog, TERM, HUP or INT), then checks the
# exit status ($2) and the records.
run_ending() {
    local ending=$1 expected_status=$2
    echo "-- $ending"
    start_virtual_display 151 190 ||
        skip "no virtual X display could be started: $(cat "$work/xvfb.log")"
    local folder="$work/$ending"
    mkdir "$folder"
    cp "$program" "$folder/merovantile"
    (cd "$folder" && MERO_SCALE=1 MERO_BENCH=1 exec ./merovantile) >"$folder/game.log" 2>&1 &
    game_pid=$!
    wait_for 20 grep -q first-idle "$folder/game.log" ||
        fail "$ending: the table was never painted: $(cat "$folder/game.log")"
    xdotool search --sync --onlyvisible --name '^Merovantile Solitaire$' >/dev/null
    xdotool key alt+o
    sleep 0.3
    xdotool key h
    sleep 0.3
    case $ending in
    xserver-in-dialog)
        xdotool key alt+g
        sleep 0.3
        xdotool key r
        timeout 10 xdotool search --sync --onlyvisible --name '^Merovantile Solitaire Records$' >/dev/null ||
            fail "$ending: the records dialog did not open"
        kill "$xvfb_pid"
        ;;
    xserver) kill "$xvfb_pid" ;;
    *) kill -s "$ending" "$game_pid" ;;
    esac
    local started=$SECONDS
    while kill -0 "$game_pid" 2>/dev/null && [ $((SECONDS - started)) -lt 10 ]; do
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "$ending: the program did not end"
    wait "$game_pid"
    local status=$?
    game_pid=
    [ "$status" = "$expected_status" ] ||
        fail "$ending: exit status $status, not $expected_status: $(cat "$folder/game.log")"
    [ -f "$folder/MEROPAT.DAT" ] || fail "$ending: no MEROPAT.DAT"
    local difficulty
    difficulty=$(od -An -tu1 -j98 -N1 "$folder/MEROPAT.DAT" | tr -d ' ')
    [ "$difficulty" = 2 ] || fail "$ending: MEROPAT.DAT holds difficulty $difficulty, not 2"
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

run_ending xserver 1
run_ending xserver-in-dialog 1
run_ending TERM 0
run_ending HUP 0
run_ending INT 0
echo "PASS"
