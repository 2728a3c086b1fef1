# Sourced by the end-to-end scripts: a virtual X display of the script's own.
# Needs $work (a scratch folder, for the server's log in $work/xvfb.log).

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
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}
