#!/usr/bin/env bash
# Nothing typed is lost when the program is killed: text typed into a saved page and into an
# untitled page, the real program killed with SIGKILL once their recovery records hold it,
# started again; the recovery window "Recover unsaved pages" appears after the main window,
# and "Recover" gives back both pages as typed (saved here to compare their bytes), the file
# on disk untouched meanwhile; a clean exit leaves no record. A second kill answered with
# "Discard" leaves nothing, and the next start offers nothing.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"
helper="$(dirname "$BV_PROGRAM")/tests/reliability_helper"
[ -x "$helper" ] || bv_fail "$helper is not built"
records="$XDG_STATE_HOME/branvel/recovery"

page="$BV_WORK/pages/notes.htm"
mkdir -p "$(dirname "$page")"
printf '<HTML>\r\n<BODY>\r\nSaved text\r\n</BODY>\r\n</HTML>\r\n' >"$page"
cp "$page" "$BV_WORK/original"
printf 'Typed after the save. <HTML>\r\n<BODY>\r\nSaved text\r\n</BODY>\r\n</HTML>\r\n' \
    >"$BV_WORK/expected-page"
printf 'Typed into a new page. <HTML>\r\n<HEAD>\r\n<TITLE> What'"'"'s the title ?? </TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\nCreate your web here...\r\n\r\n</BODY>\r\n</HTML>\r\n' \
    >"$BV_WORK/expected-new"

# wait_recorded TEXT: waits until a recovery record holds the text.
wait_recorded() {
    for _ in $(seq 100); do
        "$helper" recovered "$1" >/dev/null 2>&1 && return 0
        bv_alive
        sleep 0.1
    done
    bv_fail "no recovery record holds \"$1\" (records: $(ls -A "$records" 2>&1 | tr '\n' ' '))"
}

# kill_program: SIGKILL, as a crash, a power cut or a forced logout ends it.
kill_program() {
    kill -KILL "$BV_PID"
    wait "$BV_PID" 2>/dev/null || true
    BV_PID=""
}

# no_records: the state folder holds no record (nor lock) any more.
no_records() {
    for _ in $(seq 50); do
        [ -z "$(ls -A "$records" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    bv_fail "records are left: $(ls -A "$records" | tr '\n' ' ')"
}

# ---- typed, killed, recovered ----
bv_launch "$page"
bv_wait_main "Branvel - \[$page\]"
bv_keys ctrl+Home
bv_type "Typed after the save. "
bv_menu f 0 # File "New web"
bv_wait_window "Branvel - \[Untitled2\]" >/dev/null
bv_type "Typed into a new page. "
wait_recorded "Typed after the save. <HTML>"
wait_recorded "Typed into a new page. <HTML>"
# Never beside the page, never in the settings file.
[ "$(ls -A "$(dirname "$page")")" = "notes.htm" ] || bv_fail "files beside the page: $(ls -A "$(dirname "$page")")"
! grep -q "Typed" "$BV_WORK/bin/bvdata.ini" 2>/dev/null || bv_fail "the settings file holds the typed text"
kill_program
bv_same_bytes "$page" "$BV_WORK/original"

bv_launch
bv_wait_main "Branvel - \[Untitled1\]"
bv_focus "$(bv_wait_window "^Recover unsaved pages$")"
bv_wait_widget TRecovery Pages >/dev/null
bv_shot offer
bv_click TRecovery Recover
bv_wait_gone "^Recover unsaved pages$"
# The untitled page is the last window opened, under a new caption.
bv_wait_window "Branvel - \[Untitled3\]" >/dev/null
bv_same_bytes "$page" "$BV_WORK/original" # recovering writes nothing
bv_shot recovered
bv_focus "$BV_MAIN"
bv_menu f 4 # File "Save web": the page has no file yet, so the save dialog asks for one
bv_focus "$(bv_wait_window "^Save web as$")"
bv_type "$BV_WORK/pages/new.htm"
bv_keys Return
bv_wait_window "Branvel - \[$BV_WORK/pages/new.htm\]" >/dev/null
bv_wait_bytes "$BV_WORK/pages/new.htm" "$BV_WORK/expected-new"
bv_focus "$BV_MAIN"
bv_menu w 5 # Window: the second document window, the recovered page
bv_wait_window "Branvel - \[$page\]" >/dev/null
bv_menu f 4 # File "Save web"
bv_wait_bytes "$page" "$BV_WORK/expected-page"
bv_menu f 9 # Exit Branvel: nothing is left unsaved, nothing is asked
bv_wait_exit
no_records

# ---- typed, killed, discarded ----
bv_launch
bv_wait_main "Branvel - \[Untitled1\]"
bv_type "Thrown away. "
wait_recorded "Thrown away. <HTML>"
kill_program
bv_launch
bv_wait_main "Branvel - \[Untitled1\]"
bv_focus "$(bv_wait_window "^Recover unsaved pages$")"
bv_click TRecovery Discard
bv_wait_gone "^Recover unsaved pages$"
no_records
bv_focus "$BV_MAIN"
bv_menu f 9
bv_wait_exit

# The next start offers nothing: the main window takes the keys at once.
bv_launch
bv_wait_main "Branvel - \[Untitled1\]"
bv_menu f 0 # File "New web"
bv_wait_window "Branvel - \[Untitled2\]" >/dev/null
[ -z "$(bv_widget TRecovery TRecovery)" ] || bv_fail "the recovery window was shown again"
bv_menu f 9
bv_wait_exit
no_records
bv_pass
