# shellcheck shell=bash
# What the benchmark's scripts read of a process tree from /proc.

# descendants PID: every process the process started, and theirs, one a line.
descendants() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}

# tree_ticks PID: the user and system clock ticks of the process and of all its descendants.
tree_ticks() {
    local pid total=0 stat
    for pid in "$1" $(descendants "$1"); do
        # The fields after the command's name, which may hold spaces, start at the state.
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
        stat=${stat##*) }
        read -r -a f <<<"$stat"
        total=$((total + f[11] + f[12]))
    done
    echo "$total"
}
