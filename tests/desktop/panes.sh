#!/usr/bin/env bash
# The live preview through two runs of the real program: on first use it takes two fifths of
# the main window's width; its edge dragged with the mouse gives it a width of the user's,
# which the settings file keeps, and the next run shows it again, as wide.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"
settings="$(dirname "$BV_INSTALLED")/bvdata.ini"

# pane_section: the preview's section of the settings file (opening the File menu writes the
# recent files, which is no concern here).
pane_section() {
    awk '/^\[/ { on = ($0 == "[TLivePreview]") } on' "$settings"
}

# near A B: A is within a few pixels of B.
near() {
    [ "$1" -ge $(($2 - 4)) ] && [ "$1" -le $(($2 + 4)) ]
}

bv_launch
bv_wait_main "Branvel - "
read -r _ _ main_w _ <<<"$(bv_wait_widget TFrameForm TFrameForm)"
bv_menu o 14 # Options, Live preview
read -r px py pw ph _ <<<"$(bv_wait_widget TFrameForm TLivePreview)"
sleep 1
read -r px py pw ph _ <<<"$(bv_widget TFrameForm TLivePreview)"
echo "first use: the preview is $pw of $main_w pixels wide"
near "$pw" $((main_w * 2 / 5)) || bv_fail "the preview is $pw pixels wide, not two fifths of $main_w"
bv_shot first-use

# The edge between the document area and the preview, dragged 150 pixels to the right.
edge_x=$((px - 3))
edge_y=$((py + ph / 2))
xdotool mousemove --sync "$edge_x" "$edge_y" mousedown 1
for step in 30 60 90 120 150; do
    xdotool mousemove --sync $((edge_x + step)) "$edge_y"
    sleep 0.1
done
xdotool mouseup 1
sleep 1
read -r px py dragged ph _ <<<"$(bv_widget TFrameForm TLivePreview)"
echo "dragged: the preview is $dragged pixels wide"
near "$dragged" $((pw - 150)) || bv_fail "the drag left the preview $dragged pixels wide"
for _ in $(seq 30); do
    grep -q "^Width=$dragged" "$settings" 2>/dev/null && break
    sleep 0.1
done
grep -q "^Width=$dragged" "$settings" || bv_fail "the width was not kept: $(cat "$settings" 2>/dev/null)"
grep -q "^Shown=1" "$settings" || bv_fail "the preview was not kept as shown"
kept=$(pane_section)

# The main window was made anew to draw the engine's pane in it: it is found again.
BV_MAIN=$(bv_wait_window "Branvel - ")
bv_focus "$BV_MAIN"
bv_menu f 9 # File, Exit Branvel
bv_wait_exit
[ "$(pane_section)" = "$kept" ] || bv_fail "the preview's settings changed at exit: $(pane_section)"

# The next run: shown again at once, as wide as it was left, and nothing written.
: >"$BV_GEOMETRY"
bv_launch
bv_wait_main "Branvel - "
bv_wait_widget TFrameForm TLivePreview >/dev/null
sleep 1.5
read -r _ _ again _ <<<"$(bv_widget TFrameForm TLivePreview)"
echo "next run: the preview is $again pixels wide"
near "$again" "$dragged" || bv_fail "the preview came back $again pixels wide, not $dragged"
[ "$(pane_section)" = "$kept" ] || bv_fail "the preview's settings changed at start: $(pane_section)"
bv_shot next-run
bv_pass
