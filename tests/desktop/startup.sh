#!/usr/bin/env bash
# Starts the real program under Xvfb with a page on its command line, waits until its main
# window is up with that page loaded, opens a second document with the keyboard, saves a
# screenshot of each state as a test artefact, and ends the program.
set -euo pipefail
program=$1
artefacts=$2
mkdir -p "$artefacts"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

display=":$((90 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

page="$work/welcome page.htm"
printf '<HTML>\r\n<BODY>\r\n<P>Hello from the command line</P>\r\n</BODY>\r\n</HTML>\r\n' >"$page"
unset QT_QPA_PLATFORM
export XDG_STATE_HOME="$work/state" # recovery records, never the user's
"$program" "$page" >"$work/branvel.log" 2>&1 &
pid=$!

# The main window's title names the maximised document: the page is loaded when it shows.
found=""
for _ in $(seq 150); do
  found=$(xdotool search --onlyvisible --name "welcome page.htm" 2>/dev/null | head -n 1 || true)
  [ -n "$found" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "branvel exited early"; cat "$work/branvel.log"; exit 1; }
  sleep 0.1
done
[ -n "$found" ] || { echo "the main window with the page never appeared"; cat "$work/branvel.log"; exit 1; }
title=$(xdotool getwindowname "$found")
echo "main window: $title"
case "$title" in
  "Branvel - [$page]") ;;
  *) echo "unexpected title: $title"; exit 1 ;;
esac
# Without a window manager nothing maximises the window: size it to the screen instead.
xdotool windowmove "$found" 0 0 windowsize "$found" 100% 100% || true
sleep 0.5
import -window root "$artefacts/startup.png"

# File > New web with the keyboard: a second document window.
xdotool windowactivate --sync "$found" 2>/dev/null || xdotool windowfocus --sync "$found"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key Return
second=""
for _ in $(seq 50); do
  second=$(xdotool search --onlyvisible --name "Untitled2" 2>/dev/null | head -n 1 || true)
  [ -n "$second" ] && break
  sleep 0.1
done
[ -n "$second" ] || { echo "New web did not open a second document"; exit 1; }
sleep 0.5
import -window root "$artefacts/two-documents.png"

# Both pictures hold more than one colour: the window really was drawn.
for shot in startup two-documents; do
  colours=$(convert "$artefacts/$shot.png" -format '%k' info:)
  echo "$shot.png: $colours colours"
  [ "$colours" -gt 16 ] || { echo "$shot.png looks blank"; exit 1; }
done
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "1 passed, 0 failed"
