#!/usr/bin/env bash
# A journey through the real program: start it with a page on the command line, select a word
# with the keyboard, make it bold with the tags bar's Bold button, save with File "Save web",
# leave with File "Exit Branvel", and find exactly the page with the word in B tags on disk.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"

page="$BV_WORK/my pages/club news.htm"
mkdir -p "$(dirname "$page")"
printf '<HTML>\r\n<BODY>\r\nHello brave world\r\n</BODY>\r\n</HTML>\r\n' >"$page"
printf '<HTML>\r\n<BODY>\r\nHello <B>brave</B> world\r\n</BODY>\r\n</HTML>\r\n' >"$BV_WORK/expected"

bv_launch "$page"
bv_wait_main "Branvel - \[$page\]"

# Third line, seventh character: "brave" is five characters long.
bv_keys ctrl+Home Down Down Home Right Right Right Right Right Right
bv_keys shift+Right shift+Right shift+Right shift+Right shift+Right
bv_click TFrameForm Bold
bv_shot bold
bv_focus "$BV_MAIN"
bv_menu f 4 # File: New web, New from template..., Open web, Close web, Save web
bv_wait_window "Branvel - \[$page\]" >/dev/null
bv_wait_bytes "$page" "$BV_WORK/expected"

bv_menu f 9 # ... Save web as, Save as template, Print web, Printer setup, Exit Branvel
bv_wait_exit
bv_same_bytes "$page" "$BV_WORK/expected"
bv_pass
