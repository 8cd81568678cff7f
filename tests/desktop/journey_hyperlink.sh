#!/usr/bin/env bash
# A journey through the real program: select a word, press the tags bar's "Create hyperlink",
# type the address into the dialog and confirm with Return, save with the file bar's Save
# button and leave; the page holds the word as a link, byte for byte.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"

page="$BV_WORK/links.htm"
printf '<HTML>\r\n<BODY>\r\nRead the news today.\r\n</BODY>\r\n</HTML>\r\n' >"$page"
printf '<HTML>\r\n<BODY>\r\nRead the <A HREF="HTTP://www.example.org/news.htm" >news</A> today.\r\n</BODY>\r\n</HTML>\r\n' \
    >"$BV_WORK/expected"

bv_launch "$page"
bv_wait_main "Branvel - \[$page\]"
# "news" on the third line, behind "Read the ".
bv_keys ctrl+Home Down Down Home
for _ in $(seq 9); do bv_keys Right; done
bv_keys shift+Right shift+Right shift+Right shift+Right
bv_click TFrameForm Hyperlink

bv_focus "$(bv_wait_window "^Create hyperlink$")"
bv_click THyper LinkTo
bv_type "www.example.org/news.htm"
bv_shot dialog
bv_keys Return # "Create link" is the default button
bv_wait_gone "^Create hyperlink$"

bv_focus "$BV_MAIN"
bv_click TFrameForm Save # the file bar's Save saves under the page's own name
bv_wait_bytes "$page" "$BV_WORK/expected"
bv_menu f 9 # Exit Branvel
bv_wait_exit
bv_same_bytes "$page" "$BV_WORK/expected"
bv_pass
