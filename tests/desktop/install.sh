#!/usr/bin/env bash
# `cmake --install` into a folder whose path holds a space: the program, its help documents,
# the desktop entry, the icon and the AppStream metadata land there; the entry and metadata
# are valid; the desktop offers the entry for HTML files and starts the installed program with
# a page through it; the installed program finds its help and keeps its settings file beside
# itself.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(dirname "$BV_PROGRAM")

prefix="$BV_WORK/my apps/Branvel"
cmake --install "$build_dir" --prefix "$prefix" >"$BV_WORK/install.log" 2>&1 ||
    bv_fail "cmake --install failed: $(cat "$BV_WORK/install.log")"
entry="$prefix/share/applications/branvel.desktop"
metainfo="$prefix/share/metainfo/org.example.branvel.metainfo.xml"
for f in branvel help/BVHelp.html help/HTMLintro.html share/applications/branvel.desktop \
    share/icons/hicolor/scalable/apps/branvel.svg share/metainfo/org.example.branvel.metainfo.xml; do
    [ -f "$prefix/$f" ] || bv_fail "$f was not installed"
done
[ -x "$prefix/branvel" ] || bv_fail "the installed program is not executable"
cmp -s "$prefix/help/BVHelp.html" "$source_dir/resources/help/BVHelp.html" ||
    bv_fail "the installed help differs from the source"

for e in "$source_dir/data/branvel.desktop" "$entry"; do
    out=$(desktop-file-validate "$e" 2>&1) || bv_fail "desktop-file-validate $e: $out"
    [ -z "$out" ] || bv_fail "desktop-file-validate $e: $out"
done
for m in "$source_dir/data/org.example.branvel.metainfo.xml" "$metainfo"; do
    out=$(appstreamcli validate --pedantic --no-net --explain "$m" 2>&1) || bv_fail "appstreamcli $m: $out"
done
grep -qx "Exec=\"$prefix/branvel\" %f" "$entry" || bv_fail "Exec does not name the installed program: $(grep Exec "$entry")"
grep -qx "Icon=branvel" "$entry" || bv_fail "Icon does not name the icon by its name: $(grep Icon "$entry")"
# The icon in every PNG size of the icon theme, each a square of its size, and the scalable one.
[ -f "$prefix/share/icons/hicolor/scalable/apps/branvel.svg" ] || bv_fail "the scalable icon was not installed"
for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/branvel.png"
    [ -f "$png" ] || bv_fail "the ${size}px icon was not installed"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] ||
        bv_fail "the ${size}px icon is $(identify -format '%wx%h' "$png")"
    # Not blank: the picture has more than one colour.
    [ "$(convert "$png" -format '%k' info:)" -gt 1 ] || bv_fail "the ${size}px icon is blank"
done
# Each screenshot the metadata names is installed beside it, as a picture of a window.
names=$(sed -n 's|.*<image>.*/\([^/<]*\.png\)</image>.*|\1|p' "$metainfo")
[ "$(printf '%s\n' "$names" | grep -c .)" -ge 3 ] || bv_fail "the metadata names too few screenshots: $names"
for name in $names; do
    shot="$prefix/share/metainfo/screenshots/$name"
    [ -f "$shot" ] || bv_fail "the screenshot $name was not installed"
    [ "$(identify -format '%w' "$shot")" -ge 200 ] || bv_fail "the screenshot $name is too small"
done
grep -q '^MimeType=.*text/html;' "$entry" || bv_fail "the entry is not offered for text/html"

# The user's own desktop, as the README says: the entry copied into ~/.local/share. The desktop
# then offers it for HTML files ("Open with") and starts it with a page.
apps="$XDG_DATA_HOME/applications"
cp "$entry" "$apps/"
update-desktop-database "$apps"
export XDG_DATA_DIRS=/usr/local/share:/usr/share # the system's MIME database
offered=$(gio mime text/html 2>&1) || true
printf '%s\n' "$offered" | sed -n '/^Registered applications:/,/^[^[:space:]]/p' |
    grep -q 'branvel.desktop' || bv_fail "text/html does not offer Branvel: $offered"

page="$BV_WORK/opened with.htm"
printf '<HTML>\r\n<BODY>\r\nFrom the desktop\r\n</BODY>\r\n</HTML>\r\n' >"$page"
BRANVEL_GEOMETRY_LOG="$BV_GEOMETRY" gio launch "$apps/branvel.desktop" "$page" \
    >"$BV_WORK/branvel.log" 2>&1 || bv_fail "gio launch failed: $(cat "$BV_WORK/branvel.log")"
BV_PID=$$ # the program is not this shell's child: bv_alive has nothing to watch
BV_MAIN=$(bv_wait_window "Branvel - \[$page\]")
pid=$(xdotool getwindowpid "$BV_MAIN")
[ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$prefix/branvel")" ] ||
    bv_fail "the window belongs to $(readlink -f "/proc/$pid/exe"), not the installed program"
BV_PID=""
trap 'kill "$pid" 2>/dev/null || true; bv_cleanup' EXIT
xdotool windowmove "$BV_MAIN" 0 0 windowsize "$BV_MAIN" 100% 100%
bv_wait_widget TFrameForm TFrameForm >/dev/null
bv_focus "$BV_MAIN"

bv_menu h 0 # Help "Show help": the help viewer with the installed document, no complaint
bv_wait_widget HelpViewer HelpBrowser >/dev/null
[ -z "$(bv_widget QMessageBox QMessageBox)" ] || bv_fail "the help document was not found"
bv_shot help

bv_focus "$BV_MAIN"
bv_menu f 9 # Exit Branvel; opening the File menu wrote the recent files
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && bv_fail "the installed program did not end"
grep -qi '^\[RecentFiles\]' "$prefix/bvdata.ini" 2>/dev/null ||
    bv_fail "no settings file beside the installed program"
found=$(find "$HOME" "$XDG_CONFIG_HOME" -name bvdata.ini 2>/dev/null)
[ -z "$found" ] || bv_fail "a settings file was written elsewhere: $found"
bv_pass
