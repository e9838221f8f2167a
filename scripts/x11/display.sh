# Sourced by the end-to-end tests and by scripts/bench: an X server of our
# own, Xvfb on a free display number, with a window manager on it when one is
# asked for.

X_SERVER_PID=${X_SERVER_PID:-}
WINDOW_MANAGER_PID=${WINDOW_MANAGER_PID:-}

# Runs a command every 50 ms until it succeeds; returns 1 after the given
# whole seconds.
wait_for() {  # seconds command...
    local tries=$(($1 * 20))
    shift
    until "$@"; do
        tries=$((tries - 1))
        ((tries > 0)) || return 1
        sleep 0.05
    done
}

display_number_written() { [[ $(head -n 1 "$1" 2>/dev/null) == [0-9]* ]] || ! kill -0 "$X_SERVER_PID" 2>/dev/null; }

# The window manager has taken the screen once the root names its check
# window and that window names itself (_NET_SUPPORTING_WM_CHECK).
window_manager_running() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
    [[ -n $check && $(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }') == "$check" ]]
}
window_manager_up_or_gone() { window_manager_running || ! kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null; }

# Starts Xvfb (1280 x 1024 at 24 bits, no TCP, no reset when its last client
# goes, and the Xvfb options given) and exports DISPLAY. A window manager
# named (openbox, the only one known) is started on it with its own defaults
# only, none of the user's settings, and is waited for until it manages the
# screen. Logs go into DIR. Sets X_SERVER_PID and WINDOW_MANAGER_PID, which
# stop_display ends. Returns 1, saying why, when either does not come up.
start_display() {  # dir window-manager-or-empty [xvfb-option...]
    local dir=$1 manager=$2 fd
    shift 2
    X_SERVER_PID='' WINDOW_MANAGER_PID=''
    exec {fd}>"$dir/display"
    Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" >"$dir/xvfb.log" 2>&1 &
    X_SERVER_PID=$!
    exec {fd}>&-
    if ! wait_for 10 display_number_written "$dir/display" || ! kill -0 "$X_SERVER_PID" 2>/dev/null; then
        echo "the X server did not start" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$dir/display")
    export DISPLAY
    case $manager in
    "") return 0 ;;
    openbox) ;;
    *)
        echo "no window manager '$manager' known" >&2
        return 1
        ;;
    esac
    local home=$dir/window-manager
    mkdir -p "$home"
    env -u SESSION_MANAGER XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" XDG_CACHE_HOME="$home" \
        openbox --sm-disable >"$dir/window-manager.log" 2>&1 &
    WINDOW_MANAGER_PID=$!
    if ! wait_for 10 window_manager_up_or_gone || ! window_manager_running; then
        echo "the window manager $manager did not take the screen" >&2
        return 1
    fi
}

stop_display() {
    local pid
    for pid in "$WINDOW_MANAGER_PID" "$X_SERVER_PID"; do
        [[ -n $pid ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    X_SERVER_PID='' WINDOW_MANAGER_PID=''
}
