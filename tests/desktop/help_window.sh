#!/usr/bin/env bash
# The help window in front of the main window, under a window manager (icewm, then openbox):
# the main window's menu bar, tool bars and page stay drawn and in sight beside it. A picture
# of the main window alone is taken while the help window is in front; its menu bar and its
# file bar must hold what they show (more than a couple of colours), not a blank or covered
# area.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"
mkdir -p "$(dirname "$BV_INSTALLED")/help"
cp "$(dirname "$1")/help/"*.html "$(dirname "$BV_INSTALLED")/help/"

# colours FILE GEOMETRY: the number of colours in that part of a picture.
colours() {
    convert "$1" -crop "$2" +repage -format '%k' info:
}

# look_at_main WM MAIN CASE: with the help window in front, the main window's menu bar and
# file bar show what they hold.
look_at_main() {
    local wm=$1 main=$2 shot="$BV_ARTEFACTS/$BV_NAME-$1-$3-main.png" help x y w h state mx my
    help=$(bv_wait_window "Branvel Help")
    sleep 1.5
    import -window "$main" "$shot"
    bv_shot "$wm-$3-screen"
    # The main window's own top left: its menu bar, then its file bar below it.
    read -r x y w h state <<<"$(bv_widget TFrameForm CoolBar)"
    read -r mx my _ <<<"$(bv_widget TFrameForm TFrameForm)"
    local bar_top=$((y - my)) menu tools
    menu=$(colours "$shot" "300x$((bar_top > 4 ? bar_top - 2 : 18))+0+1")
    tools=$(colours "$shot" "300x$((h - 4))+2+$((bar_top + 2))")
    echo "$wm, $3: help window $help in front; menu bar shows $menu colours, file bar $tools"
    [ "$menu" -gt 2 ] || bv_fail "$wm, $3: the main window's menu bar is blank or covered while help is in front"
    [ "$tools" -gt 2 ] || bv_fail "$wm, $3: the main window's file bar is blank or covered while help is in front"
}

check_under() {
    local wm=$1 main help x y w h state
    "$wm" >"$BV_WORK/wm-$wm.log" 2>&1 &
    BV_WM=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    : >"$BV_GEOMETRY"
    # Each window manager meets the program as first started: no panes remembered.
    rm -f "$(dirname "$BV_INSTALLED")/bvdata.ini"
    bv_launch
    main=$(bv_wait_window "Branvel - ")
    bv_wait_widget TFrameForm TFrameForm >/dev/null
    # The window manager chooses the first size: openbox's is too narrow for the tool bar, which
    # then keeps Help behind its overflow button. The screen's size shows every tool button.
    xdotool windowmove "$main" 0 0 windowsize "$main" 100% 100% || true
    sleep 1
    bv_click TFrameForm Help
    look_at_main "$wm" "$main" plain
    # Once more with the live preview shown, which has the main window drawn through OpenGL.
    bv_focus "$main"
    bv_menu o 14 # Options, Live preview
    bv_wait_widget TFrameForm TLivePreview >/dev/null
    sleep 3
    main=$(bv_wait_window "Branvel - ")
    bv_click TFrameForm Help
    look_at_main "$wm" "$main" preview
    kill "$BV_PID" 2>/dev/null || true
    wait "$BV_PID" 2>/dev/null || true
    BV_PID=""
    kill "$BV_WM" 2>/dev/null || true
    wait "$BV_WM" 2>/dev/null || true
    BV_WM=""
    sleep 0.5
}

check_under icewm
command -v openbox >/dev/null && check_under openbox
bv_pass
