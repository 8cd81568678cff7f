#!/usr/bin/env bash
# The CPU the real program and the browser engine's processes use while nothing happens, with
# the live preview shown and with it hidden. The program starts under Xvfb on a 30 KB page; a
# key is typed into the page, and after a pause of IDLE_SETTLE seconds (2 by default) the
# user and system time of the program and of every process it started is read from /proc
# before and after IDLE_SECONDS (10 by default) of nothing happening.
#
#   bench/idle_preview.sh PROGRAM
#
# Prints one row per state: the CPU seconds used and the share of one core.
source "$(dirname "$0")/../tests/desktop/lib/desktop.sh"
source "$(dirname "$0")/lib/proc.sh"
program=$(realpath "$1")
settle=${IDLE_SETTLE:-2}
seconds=${IDLE_SECONDS:-10}
tick=$(getconf CLK_TCK)
artefacts=$(mktemp -d)

# measure SHOWN: one run, the preview shown (1) or hidden (0).
measure() {
    bv_setup "$program" "$artefacts"
    printf '[TLivePreview]\r\nShown=%s\r\n' "$1" >"$(dirname "$BV_INSTALLED")/bvdata.ini"
    local page="$BV_WORK/page.htm" i
    {
        printf '<!DOCTYPE html>\n<html><head><title>Idle</title></head><body>\n'
        for i in $(seq 300); do
            printf '<h2>Section %d</h2><p class="c">Some <b>words</b> and a <a href="#s%d">link</a>.</p>\n' "$i" "$i"
        done
        printf '</body></html>\n'
    } >"$page"
    bv_launch "$page"
    bv_wait_main "Branvel - "
    # The engine starts and shows the page; then one key, and the pause after it.
    sleep 4
    bv_keys ctrl+End
    bv_type " "
    sleep "$settle"
    local before after
    before=$(tree_ticks "$BV_PID")
    sleep "$seconds"
    after=$(tree_ticks "$BV_PID")
    local processes
    processes=$((1 + $(descendants "$BV_PID" | wc -l)))
    awk -v t=$((after - before)) -v hz="$tick" -v s="$seconds" -v shown="$1" -v n="$processes" \
        'BEGIN { printf "%-34s %6.2f s CPU in %d s  %5.1f%% of a core  (%d processes)\n",
                 shown ? "Idle, live preview shown" : "Idle, live preview hidden",
                 t / hz, s, 100 * t / hz / s, n }'
    kill "$BV_PID" 2>/dev/null || true
    wait "$BV_PID" 2>/dev/null || true
    BV_PID=""
    bv_cleanup
    trap - EXIT
}

measure 1
measure 0
rm -rf "$artefacts"
