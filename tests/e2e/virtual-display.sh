# Sourced by the end-to-end scripts: a scratch folder and a virtual X display of the script's
# own, and whatever the script started ended with it however it ends.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# How a run without Xvfb is explained; a script may say more.
missing_xvfb="Xvfb is not installed"
# What ends a game still running when the script ends. A script whose game may already have
# ignored the ending it was sent sets KILL, so that the wait for it cannot hang.
game_stop_signal=TERM

# Ends what is still running (the game first, so that it never loses its display under it)
# and removes $work, unless keep_work=1 (set by a script on a failure worth looking into, or
# in the environment) keeps it.
end_e2e_run() {
    [ -n "$game_pid" ] && kill -s "$game_stop_signal" "$game_pid" 2>/dev/null &&
        wait "$game_pid" 2>/dev/null
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null && wait "$manager_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ "${keep_work:-0}" = 1 ]; then
        echo "pictures and logs kept in $work" >&2
    else
        rm -rf "$work"
    fi
}

# The desktop's own libraries keep some allocations until the process ends (not ours to free):
# the programs started after this do not count them as leaks.
use_leak_suppressions() {
    export LSAN_OPTIONS="suppressions=$e2e_dir/leak-suppressions.txt:print_suppressions=0"
}

# begin_e2e_run NAME TOOL...: makes the scratch folder $work (/tmp/NAME.XXXXXX) and sees
# that the run ends by end_e2e_run, also when interrupted; then checks the tools in the order
# given. A missing Xvfb skips the run, since nothing can be shown; any other missing tool
# fails it, since ./test installs them all.
begin_e2e_run() {
    local name=$1 tool
    shift
    work=$(mktemp -d "/tmp/$name.XXXXXX") || fail "cannot make a temporary folder"
    game_pid=
    manager_pid=
    xvfb_pid=
    trap end_e2e_run EXIT
    # Interrupted, the run fails with status 1 like any other failure.
    trap 'exit 1' INT TERM HUP
    for tool in "$@"; do
        command -v "$tool" >/dev/null && continue
        [ "$tool" = Xvfb ] && skip "$missing_xvfb"
        fail "$tool is missing (./test installs it)"
    done
}

# The functions below need $work (begin_e2e_run makes it): the server's log is $work/xvfb.log.

# waits up to $1 seconds for the command after it to succeed
wait_for() {
    local tries=$(($1 * 10))
    shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb on the first free display number from $1 to $2, so that scripts running side by
# side take numbers clear of each other's; sets DISPLAY and xvfb_pid. Fails when none starts.
# The screen is 1024 x 768 unless $3 gives another size (WIDTHxHEIGHT).
start_virtual_display() {
    local n size=${3:-1024x768}
    for n in $(seq "$1" "$2"); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        if wait_for 10 xwininfo -display ":$n" -root; then
            export DISPLAY=":$n"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    return 1
}

# Starts openbox with its own default settings (a player's cannot change what the scripts
# do) on $DISPLAY; sets manager_pid. Fails when it is missing or does not take the display.
start_window_manager() {
    command -v openbox >/dev/null || return 1
    mkdir -p "$work/config/openbox"
    XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=/etc/xdg openbox >"$work/openbox.log" 2>&1 &
    manager_pid=$!
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || return 1
    # openbox claims the display before it has finished starting, and a window mapped in that
    # gap is never managed; the work area is set late in its start, and a moment more covers
    # the rest of it.
    wait_for 10 sh -c 'xprop -root _NET_WORKAREA | grep -q "="' || return 1
    sleep 0.5
}
