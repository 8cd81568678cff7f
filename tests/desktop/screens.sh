#!/usr/bin/env bash
# Runs branvel-screens, which pictures every window of the program, and checks that each
# picture was made, is not blank and has a window's size. The pictures stay in the artefacts
# folder (screens/) for review.
source "$(dirname "$0")/lib/desktop.sh"
bv_setup "$1" "$2"
tool="$(dirname "$BV_PROGRAM")/branvel-screens"
[ -x "$tool" ] || bv_fail "$tool is not built"
out="$BV_ARTEFACTS/screens"
rm -rf "$out"
timeout 120 "$tool" "$out" >"$BV_WORK/screens.log" 2>&1 ||
    bv_fail "branvel-screens failed: $(cat "$BV_WORK/screens.log")"

# The main window with documents, tiled and without any; the 29 windows of the start-up
# order (the document window and the splash among them); the pages of the image dialog; the
# menus; the help viewer and the font dialog; the question, notice, information, error, choice
# and Yes/No boxes; the recovery window.
expected=(
    01-TFrameForm 01-TFrameForm-tiled 01-TFrameForm-no-documents 02-TEditForm
    03-THyper 04-TAboutBV 05-THorLine 06-TStartUp 06-TStartUp-loading 07-TBackImage
    08-TImageAdd 08-TImageAdd-page2 08-TImageAdd-page3 09-TBackSound 10-TBullets 11-TFonts
    12-TFontColor 13-TChars2 14-TFrames 15-TFrames1 16-TFrames2 17-TLinkColor 18-TTables
    19-TFormAdd 20-TListboxs 21-TReplace 22-TFind 23-TFTPing 24-TXTables 25-TXForms 26-TXLinks
    27-TXImages1 28-TXImages2 29-TTagslist
    menu-File1 menu-Edit1 menu-Insert1 menu-Tags1 menu-Special1 menu-Options1 menu-Window1
    menu-Help1 help-BVHelp fontdialog 30-confirm 31-notice 31-information 32-error 33-choice
    34-yesno 35-TRecovery
)
failed=0
for name in "${expected[@]}"; do
    png="$out/$name.png"
    if [ ! -s "$png" ]; then
        echo "missing: $name.png"
        failed=1
        continue
    fi
    # A drawn window holds text and frames: many colours, and more than a few pixels wide.
    read -r colours width height <<<"$(convert "$png" -format '%k %w %h' info:)"
    if [ "$colours" -le 16 ] || [ "$width" -lt 80 ] || [ "$height" -lt 40 ]; then
        echo "blank or too small: $name.png ($colours colours, ${width}x$height)"
        failed=1
    fi
done
made=$(find "$out" -name '*.png' | wc -l)
[ "$made" -eq "${#expected[@]}" ] || {
    echo "branvel-screens made $made pictures, ${#expected[@]} expected"
    failed=1
}
[ "$failed" -eq 0 ] || bv_fail "some pictures are missing or blank"
bv_pass
