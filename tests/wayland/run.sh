#!/usr/bin/env bash
# Runs a test program on the Wayland platform of a headless Weston compositor of its own, in a
# runtime folder of its own, and ends the compositor afterwards.
#   run.sh TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail
program=$1
shift
command -v weston >/dev/null || { echo "FAILED: weston is not installed (./scripts/deps installs it)"; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; fi
    rm -rf "$runtime"
}
trap cleanup EXIT
socket=branvel-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
    --width=1280 --height=900 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.05; done
[ -S "$runtime/$socket" ] || { echo "FAILED: weston did not start:"; cat "$runtime/weston.log"; exit 1; }
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    "$program" "$@"
