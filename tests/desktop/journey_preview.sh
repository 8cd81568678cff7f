#!/usr/bin/env bash
# A journey through the real program: a change typed into a page, then the tags bar's
# "Preview webpage". A stub program, registered in the test's private desktop as the default
# for HTML, is started by the desktop with the page's path and finds the saved page there.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"

page="$BV_WORK/preview me.htm"
printf '<HTML>\r\n<BODY>\r\nDraft\r\n</BODY>\r\n</HTML>\r\n' >"$page"
printf '<HTML>\r\n<BODY>\r\nDraft two\r\n</BODY>\r\n</HTML>\r\n' >"$BV_WORK/expected"

# The stub writes down its arguments and a copy of the file it was given.
cat >"$BV_WORK/browser" <<STUB
#!/bin/sh
cp "\$1" '$BV_WORK/browser-saw.part' && mv '$BV_WORK/browser-saw.part' '$BV_WORK/browser-saw'
printf '%s\n' "\$@" > '$BV_WORK/browser-args'
STUB
chmod +x "$BV_WORK/browser"
printf '[Desktop Entry]\nType=Application\nName=Test browser\nExec=%s %%f\nMimeType=text/html;\n' \
    "$BV_WORK/browser" >"$XDG_DATA_HOME/applications/bvtest-browser.desktop"
printf '[Default Applications]\ntext/html=bvtest-browser.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"

bv_launch "$page"
bv_wait_main "Branvel - \[$page\]"
bv_keys ctrl+Home Down Down End
bv_type " two"
bv_click TFrameForm prview

for _ in $(seq 100); do [ -f "$BV_WORK/browser-args" ] && break; sleep 0.1; done
[ -f "$BV_WORK/browser-args" ] || bv_fail "the desktop's program for HTML was never started"
[ "$(cat "$BV_WORK/browser-args")" = "$page" ] ||
    bv_fail "the desktop's program was given: $(cat "$BV_WORK/browser-args")"
bv_same_bytes "$BV_WORK/browser-saw" "$BV_WORK/expected"
bv_same_bytes "$page" "$BV_WORK/expected"

bv_focus "$BV_MAIN"
bv_menu f 9 # Exit Branvel; the preview saved the page, so nothing is asked
bv_wait_exit
bv_pass
