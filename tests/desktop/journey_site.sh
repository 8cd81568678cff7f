#!/usr/bin/env bash
# A journey through the real program: the site last open comes back at the start (the
# preference to open the same pages is on), Options "Find in site..." finds a word in its
# pages, Replace all lists the files and, once they are confirmed, writes each in its own encoding
# (UTF-8, Windows-1252 with CRLF) with only the word's bytes changed, leaving the file with NUL
# bytes alone; Options "Undo site
# replace" puts every file back byte for byte.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"
bv_start_wm

site="$BV_WORK/site"
mkdir -p "$site/img"
printf '<p>caf\xc3\xa9 old</p>\n' >"$site/utf8.htm"
printf '<p>caf\xe9 old</p>\r\n<p>OLD</p>\r\n' >"$site/win.htm"
printf 'old\0old' >"$site/binary.htm"
printf '\x89PNG\r\n\x1a\n' >"$site/img/logo.png"
for f in utf8.htm win.htm binary.htm; do cp "$site/$f" "$BV_WORK/$f.before"; done

# The settings file beside the program: the site last open, shown, and the preference on.
printf '[Preferences]\r\nReopenPages=1\r\n\r\n[TSite]\r\nShown=1\r\nFolder=%s\r\n' "$site" \
    >"$(dirname "$BV_INSTALLED")/bvdata.ini"

bv_launch
bv_wait_main "Branvel - \[Untitled1\]"
bv_wait_widget TFrameForm Tree >/dev/null
bv_shot pane

# Options: Page layout, Preview web, Launch FTP, Change FTP, Publish settings..., Publish
# site, File bar, Tags bar, Replace text, Find text, Search bar, Find in site...
bv_menu o 11
bv_wait_window "^Find in site - " >/dev/null
bv_click TSiteSearch FindText
bv_type "old"
bv_click TSiteSearch Find
sleep 2
bv_shot found
bv_click TSiteSearch ReplaceText
bv_type "new"
bv_click TSiteSearch ReplaceAll
list=$(bv_wait_window "^Replace all$")
bv_shot list
bv_focus "$list"
bv_keys Return # OK is the default button
bv_wait_gone "^Replace all$"

printf '<p>caf\xc3\xa9 new</p>\n' >"$BV_WORK/utf8.after"
printf '<p>caf\xe9 new</p>\r\n<p>new</p>\r\n' >"$BV_WORK/win.after"
bv_wait_bytes "$site/utf8.htm" "$BV_WORK/utf8.after"
bv_wait_bytes "$site/win.htm" "$BV_WORK/win.after"
bv_same_bytes "$site/binary.htm" "$BV_WORK/binary.htm.before"
bv_shot replaced

# Options, Undo site replace: the next item.
bv_focus "$BV_MAIN"
bv_menu o 12
bv_wait_bytes "$site/utf8.htm" "$BV_WORK/utf8.htm.before"
bv_same_bytes "$site/win.htm" "$BV_WORK/win.htm.before"
bv_same_bytes "$site/binary.htm" "$BV_WORK/binary.htm.before"

bv_focus "$BV_MAIN"
bv_menu f 9 # Exit Branvel
bv_wait_exit
bv_pass
