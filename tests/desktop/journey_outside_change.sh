#!/usr/bin/env bash
# A journey through the real program, under a window manager: text typed into a page, another
# program appending to its file, and the typing going on (Space, Enter, "y": the keys that
# would answer a question). No question comes by itself; a bar above the page tells of the
# change; every key typed is in the page, and File "Save web", which asks before it
# overwrites the other program's version, writes it byte for byte. Then another change from
# outside, the bar's Reload clicked, and Ctrl+Z bringing the typed text back.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"
bv_start_wm

page="$BV_WORK/pages/outside.htm"
mkdir -p "$(dirname "$page")"
printf '<HTML>\r\n<BODY>\r\nMine\r\n</BODY>\r\n</HTML>\r\n' >"$page"

# No window titled "Confirm" is on the screen.
no_question() {
    if xdotool search --onlyvisible --name "^Confirm$" >/dev/null 2>&1; then
        bv_shot question
        bv_fail "a question appeared by itself while the page was being typed into"
    fi
}

bv_launch "$page"
bv_wait_main "Branvel - \[$page\]"

bv_keys ctrl+Home Down Down End
bv_type " typed"
printf '<!-- x -->\n' >>"$page"
bv_wait_widget TFrameForm OutsideChange >/dev/null
bv_wait_widget TFrameForm ReloadButton >/dev/null
bv_shot bar
# Typed on, within the second after the change, with the keys a question would have taken.
bv_keys space Return y
bv_type "es and more"
no_question
# The other program's line is still only in the file.
printf '<HTML>\r\n<BODY>\r\nMine typed \r\nyes and more\r\n</BODY>\r\n</HTML>\r\n' >"$BV_WORK/typed"
printf '<HTML>\r\n<BODY>\r\nMine\r\n</BODY>\r\n</HTML>\r\n<!-- x -->\n' >"$BV_WORK/theirs"
bv_same_bytes "$page" "$BV_WORK/theirs"

# Saving is the user's own command: it asks before it overwrites their version; Yes writes.
bv_menu f 4 # File: New web, New from template..., Open web, Close web, Save web
confirm=$(bv_wait_window "^Confirm$")
bv_focus "$confirm"
bv_keys Return # "&Yes" is the default button
bv_wait_gone "^Confirm$"
bv_wait_bytes "$page" "$BV_WORK/typed"
bv_focus "$BV_MAIN"

# Another change from outside while the page has unsaved changes again; Reload loads it.
bv_keys ctrl+End
bv_type "<!-- mine -->"
printf '<!-- theirs -->\r\n' >>"$page"
cp "$page" "$BV_WORK/reloaded"
bv_click TFrameForm ReloadButton
no_question
# Loaded again, the page is the file's and not modified: saving asks nothing and writes the
# file's own bytes.
bv_menu f 4
sleep 0.5
no_question
bv_same_bytes "$page" "$BV_WORK/reloaded"

# Ctrl+Z brings back the text as it was before the reload; saved, it is what was typed.
bv_keys ctrl+z
bv_menu f 4
sleep 0.5
no_question
printf '<HTML>\r\n<BODY>\r\nMine typed \r\nyes and more\r\n</BODY>\r\n</HTML>\r\n<!-- mine -->' >"$BV_WORK/undone"
bv_wait_bytes "$page" "$BV_WORK/undone"

bv_menu f 9 # Exit Branvel
bv_wait_exit
bv_same_bytes "$page" "$BV_WORK/undone"
bv_pass
