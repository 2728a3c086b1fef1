#!/usr/bin/env bash
# The desktop program on a virtual X display, played with real X input: the window appears
# with its title, a click on the stock turns a card, F2 deals again, Exit from the Game menu
# by keyboard ends it and leaves a 392-byte MEROPAT.DAT beside the executable. Each picture
# is compared with the headless rendering of the same moment.
#
# Usage: desktop-game.sh PROGRAM SCRIPT-DRIVER
# Exit status 77 (skipped) only when no X server can be started at all.
set -uo pipefail

program=$1
script_driver=$2

source "$(dirname "$0")/virtual-display.sh"
step() { echo "-- $*"; }

missing_xvfb="Xvfb is not installed, so the desktop program cannot be shown"
begin_e2e_run mero-e2e xdotool xwininfo import convert compare Xvfb

# ---- a virtual display of our own ----------------------------------------------------------
if ! start_virtual_display 91 140; then
    echo "SKIP: no virtual X display could be started:" >&2
    cat "$work/xvfb.log" >&2
    exit 77
fi
step "Xvfb on $DISPLAY"

# ---- the headless rendering of the same moments ---------------------------------------------
# Client coordinates of the piles at the system font's height: the stock, the upturned pile.
stock_click="46 313"
# The card backs and the turned card come from the shuffle; the clock may have ticked.
masks=(-fill black -draw "rectangle 15,269 76,356" -draw "rectangle 0,0 119,19")
turned_card_mask=(-draw "rectangle 15,161 76,248")
upturned_area="62x88+15+161"
cards_area="70x16+15+253"

cat >"$work/headless.script" <<SCRIPT
snapshot $work/h-start.png
click $stock_click
snapshot $work/h-turned.png
key F2
snapshot $work/h-dealt.png
SCRIPT
"$script_driver" --screen 1024x768 "$work/headless.script" >"$work/headless.log" 2>&1 ||
    fail "the headless run failed: $(cat "$work/headless.log")"
read -r client_width client_height < <(identify -format '%w %h' "$work/h-start.png")

# ---- the real program --------------------------------------------------------------------
mkdir "$work/program"
cp "$program" "$work/program/merovantile"
use_leak_suppressions
(cd "$work/program" && MERO_SCALE=1 MERO_BENCH=1 exec ./merovantile) >"$work/game.log" 2>&1 &
game_pid=$!

step "the window appears with its title"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Merovantile Solitaire$' | head -1)
[ -n "$window" ] || fail "no window titled \"Merovantile Solitaire\" within 20 s; log: $(cat "$work/game.log")"
wait_for 10 grep -q first-idle "$work/game.log" || fail "the table was never painted"

# The SDL window is the content: the menu bar strip, then the client area.
read -r left top < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
menu_height=20
client_left=$left
client_top=$((top + menu_height))

# The client area as the screen shows it, masked where the two runs may differ by chance.
shoot() {
    import -window root -crop "${client_width}x${client_height}+${client_left}+${client_top}" \
        +repage "$work/$1.png" || fail "no screenshot"
}
differing() { # pixels that differ between two pictures, after masking (and more masks)
    local a=$1 b=$2
    shift 2
    convert "$a" "${masks[@]}" "$@" "$work/a.png"
    convert "$b" "${masks[@]}" "$@" "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}
differing_in() { # pixels that differ inside one area
    local area=$1 a=$2 b=$3
    convert "$a" -crop "$area" +repage "$work/a.png"
    convert "$b" -crop "$area" +repage "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}
expect_same() {
    local what=$1 count=$2
    [ "$count" = 0 ] || {
        keep_work=1
        fail "$what: $count pixels differ from the headless rendering"
    }
}

step "the dealt table matches the headless rendering pixel for pixel"
shoot start
expect_same "the table at start" "$(differing "$work/start.png" "$work/h-start.png")"

step "a click on the stock turns a card"
xdotool mousemove $((client_left + ${stock_click% *})) $((client_top + ${stock_click#* })) click 1
sleep 0.5
shoot turned
expect_same "\"Cards: 47\"" "$(differing_in "$cards_area" "$work/turned.png" "$work/h-turned.png")"
expect_same "the table after the turn" \
    "$(differing "$work/turned.png" "$work/h-turned.png" "${turned_card_mask[@]}")"
changed=$(differing_in "$upturned_area" "$work/turned.png" "$work/h-start.png")
[ "$changed" -gt 1000 ] || fail "the upturned pile still shows its empty base"

step "F2 deals again"
xdotool key F2
sleep 0.5
shoot dealt
expect_same "the new deal" "$(differing "$work/dealt.png" "$work/h-dealt.png")"
expect_same "\"Cards: 48\"" "$(differing_in "$cards_area" "$work/dealt.png" "$work/h-start.png")"

step "Exit from the Game menu with Alt+G, X"
xdotool key alt+g
sleep 0.3
xdotool key x
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end after Exit"
wait "$game_pid"
status=$?
game_pid=
[ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$work/game.log")"

step "MEROPAT.DAT is beside the executable with 392 bytes"
[ -f "$work/program/MEROPAT.DAT" ] || fail "no MEROPAT.DAT"
size=$(stat -c %s "$work/program/MEROPAT.DAT")
[ "$size" = 392 ] || fail "MEROPAT.DAT has $size bytes"
echo "PASS"
