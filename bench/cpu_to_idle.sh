#!/usr/bin/env bash
# The CPU a program uses from its launch until it falls idle with a file open: it is started
# under Xvfb with openbox, in a home of its own, and the user and system time of it and of every
# process it started is read from /proc every 100 ms until it has not grown for IDLE_QUIET
# seconds (1.5 by default), or until IDLE_CAP seconds (120 by default) have passed.
#
#   bench/cpu_to_idle.sh FILE PROGRAM [ARGUMENT...]
#
# FILE is given to the program as its last argument. A program named branvel is started from
# a copy of its own with the start-up window off (its settings file lies beside it). Prints one
# row: the CPU seconds to idle, the wall seconds to idle, and the program's command line.
# IDLE_RUNS=N measures N launches and prints a row for each.
set -euo pipefail
source "$(dirname "$0")/lib/proc.sh"
if [ $# -lt 2 ]; then
    echo "usage: $0 FILE PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
file=$(realpath "$1")
shift
quiet=${IDLE_QUIET:-1.5}
cap=${IDLE_CAP:-120}
runs=${IDLE_RUNS:-1}
tick=$(getconf CLK_TCK)
work=$(mktemp -d)
xvfb="" wm="" pid=""
cleanup() {
    for p in $pid $wm $xvfb; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The program's own copy for Branvel, so that its settings file can say what the run needs.
command=("$@")
if [ "$(basename "$1")" = branvel ]; then
    mkdir -p "$work/bin"
    cp "$(command -v "$1")" "$work/bin/branvel"
    printf '[Preferences]\r\nStartupWindow=0\r\n' >"$work/bin/bvdata.ini"
    command[0]="$work/bin/branvel"
fi

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"
mkdir -p "$work/home" "$work/config" "$work/data" "$work/state"
mkdir -p -m 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION WAYLAND_DISPLAY QT_QPA_PLATFORM \
    SESSION_MANAGER
openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 0.5

for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    "${command[@]}" "$file" >"$work/program.log" 2>&1 &
    pid=$!
    quietSteps=$(awk -v q="$quiet" 'BEGIN { printf "%d", q * 10 + 0.5 }')
    last=-1 still=0 grewAt=$start
    while kill -0 "$pid" 2>/dev/null; do
        now=$(tree_ticks "$pid")
        if [ "$now" != "$last" ]; then
            last=$now still=0 grewAt=$(date +%s.%N)
        else
            still=$((still + 1))
            [ "$still" -ge "$quietSteps" ] && break
        fi
        if awk -v s="$start" -v n="$(date +%s.%N)" -v c="$cap" 'BEGIN { exit !(n - s > c) }'; then
            echo "$0: still busy after $cap s" >&2
            break
        fi
        sleep 0.1
    done
    awk -v t="$last" -v hz="$tick" -v s="$start" -v g="$grewAt" -v c="${*}" \
        'BEGIN { printf "%6.2f s CPU to idle  %6.2f s wall  %s\n", t / hz, g - s, c }'
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
done
