# shellcheck shell=bash
# Shared helpers for the tests that drive the real program under Xvfb with xdotool.
#
#   source "$(dirname "$0")/lib/desktop.sh"
#   bv_setup "$1" "$2"        # program, artefacts folder: a display, a private home, a copy
#   bv_launch [FILE]          # starts the copy; BV_PID holds its process id
#   bv_wait_main "TITLE"      # waits for the main window, sizes it to the screen
#   bv_click WINDOW WIDGET    # clicks a named widget (see BRANVEL_GEOMETRY_LOG)
#   bv_keys KEY...            # presses keys in the focused window
#   bv_wait_bytes FILE EXPECTED_FILE, bv_same_bytes FILE EXPECTED_FILE
#   bv_start_wm               # starts a window manager (icewm) on the test's display
#   bv_motif_hints WINDOW     # the five numbers of a window's _MOTIF_WM_HINTS
#
# The program runs as a copy in a folder of its own, so its settings file, which it keeps
# beside itself, starts absent and leaves no trace in the build. Every helper fails the test
# with a message when what it waits for does not come.

set -euo pipefail

# Messages go to standard error, which a helper's caller does not capture.
bv_fail() {
    {
        echo "FAILED: $*"
        if [ -n "${BV_WORK:-}" ] && [ -s "$BV_WORK/branvel.log" ]; then
            echo "--- program output:"
            cat "$BV_WORK/branvel.log"
        fi
        echo "0 passed, 1 failed"
    } >&2
    [ -n "${DISPLAY:-}" ] && bv_shot "failure" 2>/dev/null || true
    exit 1
}

bv_cleanup() {
    if [ -n "${BV_PID:-}" ]; then kill "$BV_PID" 2>/dev/null || true; fi
    if [ -n "${BV_WM:-}" ]; then kill "$BV_WM" 2>/dev/null || true; fi
    # Waiting for the X server to end frees its display for the next test.
    if [ -n "${BV_XVFB:-}" ]; then
        kill "$BV_XVFB" 2>/dev/null || true
        wait "$BV_XVFB" 2>/dev/null || true
    fi
    if [ -n "${BV_WORK:-}" ]; then rm -rf "$BV_WORK"; fi
}

# bv_start_x: starts Xvfb on a free display and waits until it answers. The X server picks a
# free display itself; one that does not answer (a display still being given up by a server
# that just ended) is left for another try.
bv_start_x() {
    local attempt
    BV_XVFB=""
    for attempt in 1 2 3; do
        : >"$BV_WORK/display"
        Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$BV_WORK/display" \
            >"$BV_WORK/xvfb.log" 2>&1 &
        BV_XVFB=$!
        for _ in $(seq 100); do [ -s "$BV_WORK/display" ] && break; sleep 0.05; done
        if [ -s "$BV_WORK/display" ]; then
            export DISPLAY=":$(head -n 1 "$BV_WORK/display")"
            for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
        fi
        kill "$BV_XVFB" 2>/dev/null || true
        wait "$BV_XVFB" 2>/dev/null || true
        BV_XVFB=""
    done
    bv_fail "Xvfb did not start: $(cat "$BV_WORK/xvfb.log")"
}

# bv_setup PROGRAM ARTEFACTS: starts Xvfb on a free display and makes a private desktop.
bv_setup() {
    BV_PROGRAM=$1
    BV_ARTEFACTS=$2
    BV_NAME=$(basename "$0" .sh)
    mkdir -p "$BV_ARTEFACTS"
    BV_WORK=$(mktemp -d)
    trap bv_cleanup EXIT
    bv_start_x

    # A desktop of the test's own: no desktop environment, an empty home.
    mkdir -p "$BV_WORK/home" "$BV_WORK/config" "$BV_WORK/data/applications" "$BV_WORK/bin"
    export HOME="$BV_WORK/home" XDG_CONFIG_HOME="$BV_WORK/config" XDG_DATA_HOME="$BV_WORK/data"
    export XDG_RUNTIME_DIR="$BV_WORK/runtime" XDG_STATE_HOME="$BV_WORK/state"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
        MATE_DESKTOP_SESSION_ID BROWSER WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
    export QT_QPA_PLATFORMTHEME=""

    cp "$BV_PROGRAM" "$BV_WORK/bin/branvel"
    BV_INSTALLED="$BV_WORK/bin/branvel"
    BV_GEOMETRY="$BV_WORK/geometry"
}

# bv_launch [ARGUMENT...]: starts the program with the geometry log on.
bv_launch() {
    local attempt
    for attempt in 1 2; do
        BRANVEL_GEOMETRY_LOG="$BV_GEOMETRY" "$BV_INSTALLED" "$@" >"$BV_WORK/branvel.log" 2>&1 &
        BV_PID=$!
        # The program connects to the display at once. A display that no longer answers is
        # the test desktop's fault, not the program's: a new X server is started once.
        for _ in $(seq 12); do
            kill -0 "$BV_PID" 2>/dev/null || break
            sleep 0.05
        done
        kill -0 "$BV_PID" 2>/dev/null && return 0
        grep -q "could not connect to display" "$BV_WORK/branvel.log" 2>/dev/null || return 0
        [ "$attempt" = 1 ] || break
        echo "the display $DISPLAY stopped answering (X server log: $(tail -n 3 "$BV_WORK/xvfb.log" | tr '\n' ' ')); starting another" >&2
        kill "$BV_XVFB" 2>/dev/null || true
        wait "$BV_XVFB" 2>/dev/null || true
        bv_start_x
    done
}

bv_alive() {
    kill -0 "$BV_PID" 2>/dev/null || bv_fail "the program ended unexpectedly"
}

# bv_wait_window TITLE: waits for a visible window whose title matches; prints its id.
bv_wait_window() {
    local id=""
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        bv_alive
        sleep 0.1
    done
    bv_fail "no window titled \"$1\" appeared"
}

# bv_wait_gone TITLE: waits until no visible window's title matches.
bv_wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    bv_fail "the window titled \"$1\" did not go away"
}

# bv_wait_main TITLE: waits for the main window and, there being no window manager, sizes it
# to the screen and gives it the keyboard focus.
# A main window that comes up with the live preview shown is made anew once the engine draws
# in it, so a window that went away meanwhile is looked for again.
bv_wait_main() {
    local _
    for _ in $(seq 20); do
        BV_MAIN=$(bv_wait_window "$1")
        xdotool windowmove "$BV_MAIN" 0 0 windowsize "$BV_MAIN" 100% 100% 2>/dev/null && break
        sleep 0.2
    done
    bv_wait_widget TFrameForm TFrameForm >/dev/null
    sleep 0.3
    BV_MAIN=$(bv_wait_window "$1")
    bv_focus "$BV_MAIN"
}

bv_focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.2
}

# bv_widget WINDOW WIDGET: the "X Y WIDTH HEIGHT STATE" of a visible named widget, or nothing.
bv_widget() {
    [ -f "$BV_GEOMETRY" ] || return 0
    awk -v w="$1" -v n="$2" '$1 == w && $2 == n { print $3, $4, $5, $6, $7; exit }' "$BV_GEOMETRY"
}

# bv_wait_widget WINDOW WIDGET [STATE]: waits until the widget is shown (and in that state).
bv_wait_widget() {
    local g=""
    for _ in $(seq 300); do
        g=$(bv_widget "$1" "$2")
        if [ -n "$g" ] && { [ -z "${3:-}" ] || [ "${g##* }" = "$3" ]; }; then
            echo "$g"
            return 0
        fi
        bv_alive
        sleep 0.1
    done
    bv_fail "widget $2 of $1 never showed${3:+ $3}"
}

# bv_click WINDOW WIDGET: one left click in the middle of an enabled named widget.
bv_click() {
    local x y w h state
    read -r x y w h state <<<"$(bv_wait_widget "$1" "$2" enabled)"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
    sleep 0.3
}

bv_keys() {
    xdotool key --clearmodifiers --delay 60 "$@"
    sleep 0.3
}

bv_type() {
    xdotool type --clearmodifiers --delay 30 -- "$1"
    sleep 0.2
}

# bv_menu ACCELERATOR DOWNS: opens a top-level menu with Alt and its letter, goes down the
# given number of items and chooses the one reached.
bv_menu() {
    bv_keys "alt+$1"
    local i
    for ((i = 0; i < $2; i++)); do bv_keys Down; done
    bv_keys Return
}

bv_shot() {
    import -window root "$BV_ARTEFACTS/$BV_NAME-$1.png"
}

# bv_wait_exit: waits for the program to end by itself and checks that it ended well.
bv_wait_exit() {
    for _ in $(seq 300); do
        kill -0 "$BV_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$BV_PID" 2>/dev/null && bv_fail "the program did not end"
    local rc=0
    wait "$BV_PID" || rc=$?
    BV_PID=""
    [ "$rc" -eq 0 ] || bv_fail "the program ended with status $rc"
}

# bv_same_bytes FILE EXPECTED: the file holds exactly the expected bytes.
bv_same_bytes() {
    [ -f "$1" ] || bv_fail "$1 was not written"
    if ! cmp -s "$1" "$2"; then
        {
            echo "--- expected:"
            od -c "$2" | head -n 40
            echo "--- found:"
            od -c "$1" | head -n 40
        } >&2
        bv_fail "$1 does not hold the expected bytes"
    fi
}

# bv_wait_bytes FILE EXPECTED: waits up to thirty seconds for the file to hold the expected bytes.
bv_wait_bytes() {
    for _ in $(seq 300); do
        cmp -s "$1" "$2" 2>/dev/null && return 0
        sleep 0.1
    done
    bv_same_bytes "$1" "$2"
}

bv_pass() {
    echo "1 passed, 0 failed"
}

# bv_start_wm: starts a window manager on the test's display and waits until it has taken
# charge of the screen, which it announces on the root window.
bv_start_wm() {
    icewm >"$BV_WORK/wm.log" 2>&1 &
    BV_WM=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        kill -0 "$BV_WM" 2>/dev/null || break
        sleep 0.1
    done
    bv_fail "the window manager did not start: $(cat "$BV_WORK/wm.log")"
}

# bv_motif_hints WINDOW: the flags, functions, decorations, input mode and status of the
# window's _MOTIF_WM_HINTS, as five decimal numbers; nothing when it has none.
bv_motif_hints() {
    local line
    line=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null || true)
    case "$line" in
    *" = "*) ;;
    *) return 0 ;;
    esac
    local n out=""
    for n in $(echo "${line#* = }" | tr ',' ' '); do out="$out $((n))"; done
    echo "${out# }"
}
