#!/usr/bin/env bash
# The desktop program on a virtual X display, its window sized to 200 pixels of content: the
# menu bar shows every title on two lines, and each title opens its menu under a real click.
# Every picture is compared with the headless rendering of the same moment.
#
# Usage: menu-wrap.sh PROGRAM SCRIPT-DRIVER
# Exit status 77 (skipped) only when no X server can be started at all.
set -uo pipefail

program=$1
script_driver=$2

source "$(dirname "$0")/virtual-display.sh"
begin_e2e_run mero-menuwrap xdotool xwininfo import convert compare Xvfb
start_virtual_display 291 340 || skip "no virtual X display could be started"

# The window's content (menu bar and client area) is 200 x 330; the headless frame adds four
# pixels on each side and the caption 20 above.
content_width=200
content_height=330
bar_lines=2
bar_height=$((bar_lines * 20))
# A point on each title, in content coordinates: Game, Edit, Options on the first line, Hints
# and Help on the second. The compared band holds the bar and the tallest menu.
titles=("20 10" "70 10" "120 10" "20 30" "65 30")
band="${content_width}x240"

script="$work/headless.script"
echo "resizewindow $((content_width + 8)) $((content_height + 28))" >"$script"
echo "snapshot window $work/h-bar.png" >>"$script"
for i in "${!titles[@]}"; do
    read -r x y <<<"${titles[$i]}"
    {
        echo "press $x $((y - bar_height))"
        echo "release $x $((y - bar_height))"
        echo "snapshot window $work/h-open$i.png"
        echo "key Escape"
        echo "key Escape"
    } >>"$script"
done
"$script_driver" "$script" >"$work/headless.log" 2>&1 ||
    fail "the headless run failed: $(cat "$work/headless.log")"

mkdir "$work/program"
cp "$program" "$work/program/merovantile"
use_leak_suppressions
(cd "$work/program" && MERO_SCALE=1 MERO_BENCH=1 exec ./merovantile) >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Merovantile Solitaire$' | head -1)
[ -n "$window" ] || fail "no game window within 20 s: $(cat "$work/game.log")"
wait_for 10 grep -q first-idle "$work/game.log" || fail "the table was never painted"

xdotool windowsize "$window" "$content_width" "$content_height"
wait_for 10 sh -c "xwininfo -id $window | grep -q 'Width: $content_width\$'" ||
    fail "the window was not resized"
sleep 0.5
read -r left top < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')

# Pixels that differ between the screen's band and the headless picture's.
differing() {
    local shot=$1 headless=$2
    import -window root -crop "${band}+${left}+${top}" +repage "$work/$shot.png" ||
        fail "no screenshot"
    convert "$work/$headless.png" -crop "${band}+4+24" +repage "$work/h-band.png"
    compare -metric AE "$work/$shot.png" "$work/h-band.png" null: 2>&1 | cut -d' ' -f1
}
expect_same() {
    [ "$2" = 0 ] || {
        keep_work=1
        fail "$1: $2 pixels differ from the headless rendering"
    }
}

# The bar's black line lies under its second line, and the client area below it.
convert "$work/h-bar.png" -crop "1x1+5+$((24 + bar_height - 1))" -format '%[hex:p]' info: |
    grep -qi '^000000' || fail "the headless bar is not $bar_lines lines tall"
expect_same "the wrapped bar" "$(differing s-bar h-bar)"
echo "-- the bar shows every title on $bar_lines lines"

for i in "${!titles[@]}"; do
    read -r x y <<<"${titles[$i]}"
    xdotool mousemove $((left + x)) $((top + y)) click 1
    sleep 0.5
    expect_same "title $i opened by a click" "$(differing "s-open$i" "h-open$i")"
    xdotool key Escape Escape
    sleep 0.3
done
echo "-- each title opens its menu by mouse"
echo "PASS"
