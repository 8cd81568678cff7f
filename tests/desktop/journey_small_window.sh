#!/usr/bin/env bash
# A journey through the real program in a small main window, where the tags bar has no room
# for its last buttons: select a word, open the rest of the tags bar with its extension button,
# make the word bold and underlined with the buttons that open there, save with the file bar's
# Save button and find exactly that page on disk.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"

page="$BV_WORK/small.htm"
printf '<HTML>\r\n<BODY>\r\nHello brave world\r\n</BODY>\r\n</HTML>\r\n' >"$page"
printf '<HTML>\r\n<BODY>\r\nHello <U><B>brave</B></U> world\r\n</BODY>\r\n</HTML>\r\n' \
    >"$BV_WORK/expected"

bv_launch "$page"
bv_wait_main "Branvel - \[$page\]"
xdotool windowsize "$BV_MAIN" 600 400
for _ in $(seq 50); do
    [ "$(bv_widget TFrameForm TFrameForm | cut -d' ' -f3,4)" = "600 400" ] && break
    sleep 0.1
done
[ "$(bv_widget TFrameForm TFrameForm | cut -d' ' -f3,4)" = "600 400" ] ||
    bv_fail "the main window did not become 600 by 400: $(bv_widget TFrameForm TFrameForm)"
[ -z "$(bv_widget TFrameForm Bold)" ] || bv_fail "Bold shows although the window is small"

# click_through_extension BUTTON: opens the tags bar's extension unless it is open (its
# button is wider than high, the file bar's higher than wide) and clicks the button there.
click_through_extension() {
    local x y w h
    if [ -n "$(bv_widget TFrameForm "$1")" ]; then
        bv_click TFrameForm "$1"
        return
    fi
    read -r x y w h _ <<<"$(awk '$1 == "TFrameForm" && $2 == "qt_toolbar_ext_button" && $5 > $6 \
        { print $3, $4, $5, $6; exit }' "$BV_GEOMETRY")"
    [ -n "$x" ] || bv_fail "the tags bar shows no extension button"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
    bv_click TFrameForm "$1"
}

bv_focus "$BV_MAIN"
# Third line, seventh character: "brave" is five characters long.
bv_keys ctrl+Home Down Down Home Right Right Right Right Right Right
bv_keys shift+Right shift+Right shift+Right shift+Right shift+Right
click_through_extension Bold
bv_shot extension
# The wrapped word stays selected with its tags: Underline wraps it all.
bv_focus "$BV_MAIN"
bv_keys ctrl+Home Down Down Home Right Right Right Right Right Right
for _ in $(seq 12); do bv_keys shift+Right; done
click_through_extension Underline

bv_focus "$BV_MAIN"
bv_click TFrameForm Save
bv_wait_bytes "$page" "$BV_WORK/expected"
bv_menu f 9 # Exit Branvel
bv_wait_exit
bv_pass
