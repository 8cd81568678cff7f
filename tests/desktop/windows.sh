#!/usr/bin/env bash
# The real program's windows as the X server sees them. On a bare X server, where nothing
# maximises windows, the main window fills the screen by itself and still asks to be
# maximised. Under a window manager the splash and the dialogs ask for a title bar without a
# system menu or any buttons, the about window for one with only a close box, and the window
# manager allows closing the about window but none of the others.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"

# Motif hints: flags (1 functions, 2 decorations), functions (1 all, 8 minimise, 16
# maximise, 32 close), decorations (1 all, 8 title, 16 menu, 32 minimise, 64 maximise).
# expect_title_bar WINDOW TITLE CLOSE: CLOSE is 1 when the close box is allowed.
expect_title_bar() {
    local hints flags functions decorations
    hints=$(bv_motif_hints "$1")
    [ -n "$hints" ] || bv_fail "\"$2\" has no Motif hints"
    read -r flags functions decorations _ <<<"$hints"
    echo "\"$2\": _MOTIF_WM_HINTS $hints"
    [ $((flags & 3)) = 3 ] || bv_fail "\"$2\" leaves its functions or decorations open: $hints"
    [ $((functions & (1 | 8 | 16))) = 0 ] || bv_fail "\"$2\" allows minimise or maximise: $hints"
    [ $((functions & 32 ? 1 : 0)) = "$3" ] || bv_fail "\"$2\" close function is not $3: $hints"
    [ $((decorations & 8)) = 8 ] || bv_fail "\"$2\" asks for no title bar: $hints"
    [ $((decorations & (1 | 16 | 32 | 64))) = 0 ] ||
        bv_fail "\"$2\" asks for a system menu or buttons: $hints"
}

# expect_closable WINDOW TITLE CLOSE: whether the window manager offers to close the window.
expect_closable() {
    local actions=""
    for _ in $(seq 30); do
        actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true)
        case "$actions" in *" = "*) break ;; esac
        sleep 0.1
    done
    case "$actions" in *" = "*) ;; *) bv_fail "the window manager lists no actions for \"$2\"" ;; esac
    local closable=0
    case "$actions" in *_NET_WM_ACTION_CLOSE*) closable=1 ;; esac
    [ "$closable" = "$3" ] || bv_fail "the window manager's close action for \"$2\" is not $3: $actions"
}

# --- A bare X server: the main window takes the whole screen itself.
read -r screen_w screen_h <<<"$(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')"
bv_launch
main=$(bv_wait_window "^Branvel - \[Untitled1\]$")
bv_wait_widget TFrameForm Buttonbar >/dev/null
sleep 0.5
geometry=$(xwininfo -id "$main")
x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")
w=$(awk '/Width:/ { print $2 }' <<<"$geometry")
h=$(awk '/Height:/ { print $2 }' <<<"$geometry")
echo "screen ${screen_w}x$screen_h, main window ${w}x$h at $x,$y"
[ "$x,$y,$w,$h" = "0,0,$screen_w,$screen_h" ] || bv_fail "the main window does not fill the screen"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
    bv_fail "the main window no longer asks to be maximised"
bv_shot bare
kill "$BV_PID"
wait "$BV_PID" 2>/dev/null || true
BV_PID=""

# --- Under a window manager.
# expect_window TITLE CLOSE: the window is shown and asks for its title bar; the window
# manager offers to close it only where CLOSE is 1. Prints the window's id.
expect_window() {
    local id
    id=$(bv_wait_window "^$1\$")
    expect_title_bar "$id" "$1" "$2" >&2
    expect_closable "$id" "$1" "$2"
    echo "$id"
}

# expect_dialog KEYS... -- TITLE: opens a dialog from the main window's menu, checks its
# title bar and leaves it with Esc, its Cancel.
expect_dialog() {
    local keys=() id
    while [ "$1" != "--" ]; do keys+=("$1"); shift; done
    bv_focus "$main"
    bv_keys "${keys[@]}"
    id=$(expect_window "$2" 0)
    bv_focus "$id"
    bv_keys Escape
    bv_wait_gone "^$2\$"
}

bv_start_wm
bv_launch
expect_window "Branvel HTML-editor v3.02" 0 >/dev/null
main=$(bv_wait_window "^Branvel - \[Untitled1\]$")
bv_wait_gone "^Branvel HTML-editor v3.02$"

# Options: the menu opens on its first item; "Find text" is the last described one, the tenth
# (Publish settings and Publish site stand after Change FTP).
expect_dialog alt+o Down Down Down Down Down Down Down Down Down Return -- "Find text"
expect_dialog alt+o Down Down Down Down Down Down Down Down Return -- "Replace text" # the item above it
expect_dialog alt+i Up Return -- "Special characters" # Insert, its last item

bv_focus "$main"
bv_keys alt+h Up Return # Help "About Branvel", the last item
about=$(expect_window "About Branvel" 1)
bv_shot about
# Its close box: the window manager is asked to close it, as a click on the box asks. The
# window hides, the program goes on and shows it again when asked.
wmctrl -i -c "$about"
bv_wait_gone "^About Branvel$"
bv_alive
bv_focus "$main"
bv_keys alt+h Up Return
bv_wait_window "^About Branvel$" >/dev/null
bv_pass
