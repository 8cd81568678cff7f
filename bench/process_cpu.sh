# The CPU time of a process and of every process it started, read from /proc: sourced by the
# benchmark's scripts that measure the real program (and its peers).

# descendants PID: the processes PID started, and theirs, still running.
descendants() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}

# tree_ticks PID: the user and system clock ticks of the process and of all its descendants.
tree_ticks() {
    local all=() pid total=0 stat
    mapfile -t all < <(descendants "$1")
    for pid in "$1" "${all[@]}"; do
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
        stat=${stat##*) } # the fields after the command's name, which may hold spaces
        read -r -a f <<<"$stat"
        total=$((total + f[11] + f[12]))
    done
    echo "$total"
}
