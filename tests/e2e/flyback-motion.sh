#!/usr/bin/env bash
# The desktop program on a virtual X display: a card dragged far over bare table and let go
# flies home in steps a watcher can see. The table is read from the screen as fast as the
# server answers from the release on; besides the picture at the release and the one with
# the card home, it must show the card at places in between.
#
# Usage: flyback-motion.sh PROGRAM SCREEN-POLL
# Exit status 77 (skipped) only when no X server can be started at all.
set -uo pipefail

program=$1
screen_poll=$2

source "$(dirname "$0")/virtual-display.sh"
begin_e2e_run mero-flyback xdotool Xvfb
start_virtual_display 241 290 || skip "no virtual X display could be started"

mkdir "$work/program"
cp "$program" "$work/program/merovantile"
use_leak_suppressions
(cd "$work/program" && MERO_SCALE=1 MERO_BENCH=1 exec ./merovantile) >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Merovantile Solitaire$' | head -1)
[ -n "$window" ] || fail "no game window within 20 s: $(cat "$work/game.log")"
for _ in $(seq 100); do
    grep -q first-idle "$work/game.log" && break
    sleep 0.1
done
read -r left top width height < <(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
client_top=$((top + 20))

# Turn a card (the stock at 46, 313 of the client area), then take it from the upturned pile
# (46, 205) and carry it 600 pixels right and 60 down over bare table: ten steps home.
xdotool mousemove $((left + 46)) $((client_top + 313)) click 1
sleep 0.5
fly_card_home() {
    xdotool mousemove $((left + 46)) $((client_top + 205)) mousedown 1
    for step in $(seq 1 12); do
        xdotool mousemove $((left + 46 + step * 50)) $((client_top + 205 + step * 5))
        sleep 0.05
    done
    sleep 0.3
    # A band the card crosses on its way home, below the waste piles and clear of the clock.
    "$screen_poll" "$left" $((client_top + 225)) 700 30 1500 >"$work/poll.txt" &
    poll_pid=$!
    sleep 0.2
    xdotool mouseup 1
    wait "$poll_pid" || fail "the screen could not be read"
    read -r pictures _ <"$work/poll.txt"
    echo "$(cat "$work/poll.txt") while the card flew home"
}
# The card at the release, at least two places on the way, the card home. A machine busy
# enough to starve the reader of a few frames gets two more tries; a card that jumps home
# fails every one.
for attempt in 1 2 3; do
    fly_card_home
    [ "$pictures" -ge 4 ] && break
    sleep 0.5
done
[ "$pictures" -ge 4 ] || fail "the card was seen at $((pictures - 2)) places between the release and home"
echo "PASS"
