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

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# The window manager has taken the screen once the root names its check
# window and that window names itself (_NET_SUPPORTING_WM_CHECK).
window_manager_running() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
    [[ -n $check && $(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }') == "$check" ]]
}
window_manager_up_or_gone() { window_manager_running || process_gone "$WINDOW_MANAGER_PID"; }

# Starts Xvfb (1280 x 1024 at 24 bits, no TCP, no reset when its last client
# goes, and the Xvfb options given) and exports DISPLAY. A window manager
# named (openbox, the only one known) is started on it with its own defaults
# only, none of the user's settings, and is waited for until it manages the
# screen. Logs go into DIR. Sets X_SERVER_PID and WINDOW_MANAGER_PID, which
# stop_display ends. Returns 1, saying why, when either does not come up.
start_display() {  # dir window-manager-or-empty [xvfb-option...]
    local dir=$1 manager=$2
    shift 2
    X_SERVER_PID='' WINDOW_MANAGER_PID=''
    case $manager in
    "") start_xvfb "$dir" "$@" ;;
    openbox) start_xvfb "$dir" "$@" && start_openbox "$dir" ;;
    *)
        echo "no window manager '$manager' known" >&2
        return 1
        ;;
    esac || return 1
    [[ -n $manager ]] || return 0
    if ! wait_for 10 window_manager_up_or_gone || ! window_manager_running; then
        echo "the window manager $manager did not take the screen" >&2
        return 1
    fi
}

display_in_use() {  # number
    [[ -e /tmp/.X$1-lock ]] || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}

display_number_written() { [[ $(head -n 1 "$1" 2>/dev/null) == [0-9]* ]] || process_gone "$X_SERVER_PID"; }

# Xvfb takes display numbers from 100 up. A Wayland compositor such as mutter
# takes the first free ones from 0 up for its XWayland, two at a time, and
# gives up after 50 taken in a row, which the suite's parallel Xvfb servers
# could fill. A number belongs to the server that binds its socket first
# (with -displayfd Xvfb writes no lock file); one taken by another server
# between the look and the start makes Xvfb exit at once, and the next one
# is tried.
start_xvfb() {  # dir [xvfb-option...]
    local dir=$1 number fd
    shift
    for ((number = 100; number < 1000; number++)); do
        display_in_use "$number" && continue
        exec {fd}>"$dir/display"
        Xvfb ":$number" -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" >"$dir/xvfb.log" 2>&1 &
        X_SERVER_PID=$!
        exec {fd}>&-
        if ! wait_for 10 display_number_written "$dir/display"; then
            echo "the X server did not start" >&2
            return 1
        fi
        if ! process_gone "$X_SERVER_PID"; then
            DISPLAY=:$number
            export DISPLAY
            return 0
        fi
        wait "$X_SERVER_PID" 2>/dev/null || true
        X_SERVER_PID=''
        if ! grep -q -e 'already running' -e 'already active' "$dir/xvfb.log"; then
            echo "the X server did not start" >&2
            return 1
        fi
    done
    echo "the X server found no free display number" >&2
    return 1
}

start_openbox() {  # dir
    local home=$1/window-manager
    mkdir -p "$home"
    env -u SESSION_MANAGER XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" XDG_CACHE_HOME="$home" \
        openbox --sm-disable >"$1/window-manager.log" 2>&1 &
    WINDOW_MANAGER_PID=$!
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
