# Sourced by the end-to-end tests and by scripts/bench: an X server of our
# own, with a window manager on it when one is asked for: Xvfb on a free
# display number, bare or under openbox, or GNOME's compositor (mutter)
# headless with the XWayland it starts.

X_SERVER_PID=${X_SERVER_PID:-}
WINDOW_MANAGER_PID=${WINDOW_MANAGER_PID:-}
SESSION_PID=${SESSION_PID:-}                # with mutter: dbus-run-session, leading its process session
SESSION_HOLDER_PID=${SESSION_HOLDER_PID:-}  # and the command that holds mutter up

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

# The programs that start_display needs for a window manager, or for none.
display_programs() {  # window-manager-or-empty
    case $1 in
    mutter) echo mutter Xwayland dbus-run-session setsid ;;
    *) echo Xvfb "$1" ;;
    esac
}

# The window manager has taken the screen once the root names its check
# window and that window names itself (_NET_SUPPORTING_WM_CHECK).
window_manager_running() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')
    [[ -n $check && $(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }') == "$check" ]]
}
window_manager_up_or_gone() { window_manager_running || process_gone "$WINDOW_MANAGER_PID"; }

# Starts an X server with the window manager named and exports DISPLAY (with
# mutter also WAYLAND_DISPLAY and XAUTHORITY). Xvfb serves 1280 x 1024 at 24
# bits with no TCP, no reset when its last client goes, and the Xvfb options
# given; openbox is started on it with its own defaults only, none of the
# user's settings. mutter brings its own X server (XWayland) on a virtual
# monitor of the same size. Either window manager is waited for until it
# manages the screen. Logs go into DIR; stop_display ends what was started.
# Returns 1, saying why, when the server or the window manager does not come
# up.
start_display() {  # dir window-manager-or-empty [xvfb-option...]
    local dir=$1 manager=$2
    shift 2
    X_SERVER_PID='' WINDOW_MANAGER_PID='' SESSION_PID='' SESSION_HOLDER_PID=''
    case $manager in
    "") start_xvfb "$dir" "$@" ;;
    openbox) start_xvfb "$dir" "$@" && start_openbox "$dir" ;;
    mutter) start_mutter "$dir" ;;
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

session_written_or_gone() { [[ -s $1 ]] || process_gone "$WINDOW_MANAGER_PID"; }

# XWayland's sockets go into /tmp/.X11-unix, which mutter wants writable by
# all with the sticky bit, as X servers make it. Where no X server has made
# it yet, as on a fresh machine, mutter would make it itself under the umask
# and then refuse it.
x11_socket_directory_open() {
    local directory=/tmp/.X11-unix
    [[ -d $directory ]] || mkdir -m 1777 "$directory" 2>/dev/null || [[ -d $directory ]] || {
        echo "cannot make $directory for XWayland's sockets" >&2
        return 1
    }
    [[ $(stat -c %a "$directory") == 1777 ]] || [[ ! -O $directory ]] || chmod 1777 "$directory"
    [[ $(stat -c %a "$directory") == 1777 ]] || {
        echo "$directory is not writable by all with the sticky bit, which XWayland under mutter needs" >&2
        return 1
    }
}

# mutter runs headless in a D-Bus session of its own, as the leader of a
# process session of its own, with none of the user's settings. The command
# it runs writes its pid and the displays that mutter gives it into DIR, then
# holds mutter up while this script runs: its end ends mutter, which ends its
# XWayland, and then dbus-run-session ends the bus.
start_mutter() {  # dir
    local dir=$1 home=$1/window-manager
    mkdir -p "$home"
    x11_socket_directory_open || return 1
    if [[ ! -d ${XDG_RUNTIME_DIR:-} ]]; then
        export XDG_RUNTIME_DIR=$dir/runtime
        mkdir -m 0700 "$XDG_RUNTIME_DIR"
    fi
    env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY -u SESSION_MANAGER \
        XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" XDG_CACHE_HOME="$home" \
        setsid --wait dbus-run-session -- \
        mutter --wayland --headless --virtual-monitor 1280x1024 --wayland-display "wayloom-$$" -- \
        sh -c 'printf "%s\n" "$$" "$DISPLAY" "$WAYLAND_DISPLAY" "$XAUTHORITY" >"$0.new" && mv "$0.new" "$0" &&
               exec tail --pid="$1" -f /dev/null' "$dir/session" "$$" \
        </dev/null >"$dir/window-manager.log" 2>&1 &
    WINDOW_MANAGER_PID=$! SESSION_PID=$!
    if ! wait_for 20 session_written_or_gone "$dir/session" || [[ ! -s $dir/session ]]; then
        echo "the window manager mutter did not start its session" >&2
        return 1
    fi
    { read -r SESSION_HOLDER_PID && read -r DISPLAY && read -r WAYLAND_DISPLAY && read -r XAUTHORITY; } <"$dir/session"
    export DISPLAY WAYLAND_DISPLAY XAUTHORITY
}

process_group_gone() { ! kill -0 -- "-$1" 2>/dev/null; }

# The display ended under the script: the X server no longer answers, or the
# window manager ended by itself. mutter 43 (Debian 12) now and then takes an
# X error of its own on a window that a client has just destroyed and ends
# with its XWayland, whatever the client does.
display_lost() {
    [[ -n ${X_SERVER_PID:-}${SESSION_PID:-} ]] || return 1
    xwininfo -root >/dev/null 2>&1 || return 0
    [[ -n ${WINDOW_MANAGER_PID:-} ]] && process_gone "$WINDOW_MANAGER_PID"
}

# Ends mutter through the command that holds it up. Whatever is left of its
# process session after 10 s, or when mutter never ran that command, is ended
# with the session; the bus daemon, told to end as dbus-run-session ends, is
# waited for too.
stop_session() {
    [[ -z $SESSION_HOLDER_PID ]] || kill "$SESSION_HOLDER_PID" 2>/dev/null || true
    wait_for 10 process_gone "$SESSION_PID" || kill -- "-$SESSION_PID" 2>/dev/null || true
    wait "$SESSION_PID" 2>/dev/null || true
    wait_for 5 process_group_gone "$SESSION_PID" || kill -KILL -- "-$SESSION_PID" 2>/dev/null || true
    SESSION_PID='' SESSION_HOLDER_PID='' WINDOW_MANAGER_PID=''
}

stop_display() {
    local pid
    [[ -z ${SESSION_PID:-} ]] || stop_session
    for pid in "$WINDOW_MANAGER_PID" "$X_SERVER_PID"; do
        [[ -n $pid ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    X_SERVER_PID='' WINDOW_MANAGER_PID=''
}
