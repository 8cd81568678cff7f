#!/usr/bin/env bash
# A journey through the real program: File "New web", Special "Create Table" with 2 rows,
# 3 columns and a border typed and clicked into the dialog, "Create table", File "Save web as"
# into a new path typed in the file dialog, File "Exit Branvel"; the saved file holds the
# new page with the table at the caret, byte for byte.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"

target="$BV_WORK/site/new table.htm"
mkdir -p "$(dirname "$target")"
cell='     <TD>  </TD>\r\n'
row="<TR>\r\n$cell$cell$cell</TR>\r\n"
printf "<HTML>\r\n<HEAD>\r\n<TITLE> What's the title ?? </TITLE>\r\n</HEAD>\r\n<BODY>\r\n\
<TABLE  BORDER>\r\n$row$row</TABLE>\r\n\
\r\nCreate your web here...\r\n\r\n</BODY>\r\n</HTML>\r\n" >"$BV_WORK/expected"

bv_launch
bv_wait_main "Branvel - \[Untitled1\]"
bv_menu f 0 # File "New web"
bv_wait_window "Branvel - \[Untitled2\]" >/dev/null
# The caret to the empty line behind <BODY>.
bv_keys ctrl+Home Down Down Down Down Down

bv_menu s 0 # Special "Create Table"
bv_focus "$(bv_wait_window "^Create table$")"
bv_click TTables ComboBox1
bv_keys ctrl+a
bv_type 2
bv_click TTables ComboBox2
bv_keys ctrl+a
bv_type 3
bv_click TTables CheckBox1
bv_shot dialog
bv_click TTables BitBtn1
bv_wait_gone "^Create table$"

bv_focus "$BV_MAIN"
bv_menu f 5 # File: New web, New from template..., Open web, Close web, Save web, Save web as
bv_focus "$(bv_wait_window "^Save")"
bv_type "$target"
bv_keys Return
bv_wait_window "Branvel - \[$target\]" >/dev/null
bv_wait_bytes "$target" "$BV_WORK/expected"

bv_focus "$BV_MAIN"
bv_menu f 9 # Exit Branvel; neither page holds unsaved changes
bv_wait_exit
bv_same_bytes "$target" "$BV_WORK/expected"
bv_pass
