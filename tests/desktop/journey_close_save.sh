#!/usr/bin/env bash
# A journey through the real program: File "Open web" with the path typed in the file dialog,
# a change typed into the page, File "Close web", Yes to the question "Save changes to ...?";
# the file then holds the changed page byte for byte, and the settings file beside the
# program lists it as the file opened last.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"

page="$BV_WORK/pages/notes.htm"
mkdir -p "$(dirname "$page")"
printf '<HTML>\r\n<BODY>\r\nOld text\r\n</BODY>\r\n</HTML>\r\n' >"$page"
printf '<HTML>\r\n<BODY>\r\nOld text and new\r\n</BODY>\r\n</HTML>\r\n' >"$BV_WORK/expected"
cp "$page" "$BV_WORK/original"

bv_launch
bv_wait_main "Branvel - \[Untitled1\]"
bv_menu f 2 # File "Open web"
bv_focus "$(bv_wait_window "^Open web$")"
bv_type "$page"
bv_keys Return
bv_wait_window "Branvel - \[$page\]" >/dev/null

bv_keys ctrl+Home Down Down End
bv_type " and new"
bv_same_bytes "$page" "$BV_WORK/original" # nothing is written before the question

bv_menu f 3 # File "Close web"
confirm=$(bv_wait_window "^Confirm$")
bv_focus "$confirm"
bv_shot question
bv_keys Return # "&Yes" is the default button
bv_wait_gone "^Confirm$"
bv_wait_window "Branvel - \[Untitled1\]" >/dev/null
bv_wait_bytes "$page" "$BV_WORK/expected"

# Keys are matched without regard to case: the File menu writes them as "Filename1".
awk -v want="$page" 'tolower(substr($0, 1, 10)) == "filename1=" && substr($0, 11) == want { found = 1 }
    END { exit !found }' "$BV_WORK/bin/bvdata.ini" ||
    bv_fail "the settings file beside the program does not list $page: $(cat "$BV_WORK/bin/bvdata.ini" 2>&1)"

bv_focus "$BV_MAIN"
bv_menu f 9 # Exit Branvel
bv_wait_exit
bv_same_bytes "$page" "$BV_WORK/expected"
bv_pass
