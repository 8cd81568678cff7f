// The one way into the editor control: each message it takes, named for what it does and what
// it takes. A position named "byte" is an offset into the control's UTF-8 buffer; one named
// "index" counts QString units (UTF-16 code units). Lines are 0-based. Positions and counts
// go in and come back as the program holds them, so that no caller casts to the control's types.
#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QtGlobal>

namespace bv {

class ScintillaCalls {
public:
    explicit ScintillaCalls(const QsciScintillaBase* control) : control_(control) {}

    // ---- the text, in bytes ----
    qsizetype lengthBytes() const { return send(Sci::SCI_GETLENGTH); }
    qsizetype lineCount() const { return send(Sci::SCI_GETLINECOUNT); }
    qsizetype lineFromByte(qsizetype byte) const { return send(Sci::SCI_LINEFROMPOSITION, byte); }
    qsizetype lineStartByte(qsizetype line) const { return send(Sci::SCI_POSITIONFROMLINE, line); }
    qsizetype lineEndByte(qsizetype line) const { return send(Sci::SCI_GETLINEENDPOSITION, line); }
    // The byte a count of characters before (negative) or after a byte stands at.
    qsizetype byteAfterCharacters(qsizetype byte, qsizetype characters) const {
        return send(Sci::SCI_POSITIONRELATIVE, byte, characters);
    }
    // The byte after the character at a byte.
    qsizetype byteAfter(qsizetype byte) const { return send(Sci::SCI_POSITIONAFTER, byte); }
    char charAtByte(qsizetype byte) const {
        return static_cast<char>(send(Sci::SCI_GETCHARAT, byte));
    }
    qsizetype charactersBetweenBytes(qsizetype from, qsizetype to) const {
        return send(Sci::SCI_COUNTCHARACTERS, from, to);
    }
    int styleAtByte(qsizetype byte) const {
        return static_cast<int>(send(Sci::SCI_GETSTYLEAT, byte));
    }
    // The whole buffer, and a range of it (which leaves the buffer's gap where it is), valid
    // until the next change.
    const char* characterPointer() const {
        return static_cast<const char*>(
            const_cast<QsciScintillaBase*>(control_)->SendScintillaPtrResult(
                Sci::SCI_GETCHARACTERPOINTER));
    }
    const char* rangePointer(qsizetype startByte, qsizetype lengthBytes) const {
        // The control returns the pointer as its message result (a long holds a pointer here).
        static_assert(sizeof(long) == sizeof(const char*));
        return reinterpret_cast<const char*>(
            static_cast<long>(send(Sci::SCI_GETRANGEPOINTER, startByte, lengthBytes)));
    }
    // Fills a Sci_TextRange with characters and their styles (two bytes each).
    void styledText(void* textRange) const { sendData(Sci::SCI_GETSTYLEDTEXT, 0, textRange); }
    bool isModified() const { return send(Sci::SCI_GETMODIFY) != 0; }

    // ---- the text, in QString indexes ----
    // The control keeps each line's start in UTF-16 code units once indexUtf16Lines is called.
    void indexUtf16Lines() const {
        send(Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
    }
    qsizetype lineStartIndex(qsizetype line) const {
        return send(Sci::SCI_INDEXPOSITIONFROMLINE, line, Sci::SC_LINECHARACTERINDEX_UTF16);
    }
    qsizetype lineFromIndex(qsizetype index) const {
        return send(Sci::SCI_LINEFROMINDEXPOSITION, index, Sci::SC_LINECHARACTERINDEX_UTF16);
    }
    // The QString units of the bytes between two bytes.
    qsizetype indexUnitsBetweenBytes(qsizetype from, qsizetype to) const {
        return send(Sci::SCI_COUNTCODEUNITS, from, to);
    }

    // ---- changing the text (byte positions) ----
    // The control takes no null pointer, not even for no bytes.
    void replaceBytes(qsizetype startByte, qsizetype lengthBytes, const char* bytes,
                      qsizetype size) const {
        send(Sci::SCI_SETTARGETRANGE, startByte, startByte + lengthBytes);
        sendData(Sci::SCI_REPLACETARGET, size, bytes);
    }
    void insertBytes(qsizetype atByte, const char* nulTerminated) const {
        sendData(Sci::SCI_INSERTTEXT, atByte, nulTerminated);
    }
    void deleteBytes(qsizetype startByte, qsizetype lengthBytes) const {
        send(Sci::SCI_DELETERANGE, startByte, lengthBytes);
    }
    void addBytesAtCaret(const char* bytes, qsizetype size) const {
        sendData(Sci::SCI_ADDTEXT, size, bytes);
    }
    void appendBytes(const char* bytes, qsizetype size) const {
        sendData(Sci::SCI_APPENDTEXT, size, bytes);
    }
    void clearAll() const { send(Sci::SCI_CLEARALL); }
    void allocateBytes(qsizetype bytes) const { send(Sci::SCI_ALLOCATE, bytes); }
    void setEolMode(int mode) const { send(Sci::SCI_SETEOLMODE, mode); }
    void setPasteConvertEndings(bool on) const { send(Sci::SCI_SETPASTECONVERTENDINGS, on); }

    // ---- the history ----
    void setUndoCollection(bool on) const { send(Sci::SCI_SETUNDOCOLLECTION, on); }
    void beginUndoAction() const { send(Sci::SCI_BEGINUNDOACTION); }
    void endUndoAction() const { send(Sci::SCI_ENDUNDOACTION); }
    void emptyUndoBuffer() const { send(Sci::SCI_EMPTYUNDOBUFFER); }
    void addUndoAction(qsizetype token, int flags) const {
        send(Sci::SCI_ADDUNDOACTION, token, flags);
    }
    void setModEventMask(qsizetype mask) const { send(Sci::SCI_SETMODEVENTMASK, mask); }

    // ---- caret and selection (byte positions) ----
    qsizetype caretByte() const { return send(Sci::SCI_GETCURRENTPOS); }
    qsizetype anchorByte() const { return send(Sci::SCI_GETANCHOR); }
    qsizetype selectionStartByte() const { return send(Sci::SCI_GETSELECTIONSTART); }
    qsizetype selectionEndByte() const { return send(Sci::SCI_GETSELECTIONEND); }
    // The caret at a byte, nothing selected, without scrolling.
    void setCaretByte(qsizetype byte) const { send(Sci::SCI_SETEMPTYSELECTION, byte); }
    // The caret at a byte, nothing selected, scrolled into view.
    void goToByte(qsizetype byte) const { send(Sci::SCI_GOTOPOS, byte); }
    void selectBytes(qsizetype anchorByte, qsizetype caretByte) const {
        send(Sci::SCI_SETSEL, anchorByte, caretByte);
    }
    void hideSelection(bool hidden) const { send(Sci::SCI_HIDESELECTION, hidden); }
    qsizetype caretPeriod() const { return send(Sci::SCI_GETCARETPERIOD); }
    void setCaretPeriod(qsizetype milliseconds) const {
        send(Sci::SCI_SETCARETPERIOD, milliseconds);
    }
    qsizetype caretFore() const { return send(Sci::SCI_GETCARETFORE); }
    void setCaretFore(qsizetype colour) const { send(Sci::SCI_SETCARETFORE, colour); }

    // ---- the view ----
    qsizetype firstVisibleLine() const { return send(Sci::SCI_GETFIRSTVISIBLELINE); }
    void setFirstVisibleLine(qsizetype displayLine) const {
        send(Sci::SCI_SETFIRSTVISIBLELINE, displayLine);
    }
    qsizetype linesOnScreen() const { return send(Sci::SCI_LINESONSCREEN); }
    qsizetype displayLineFromLine(qsizetype line) const {
        return send(Sci::SCI_VISIBLEFROMDOCLINE, line);
    }
    qsizetype lineFromDisplayLine(qsizetype displayLine) const {
        return send(Sci::SCI_DOCLINEFROMVISIBLE, displayLine);
    }
    qsizetype wrapCount(qsizetype line) const { return send(Sci::SCI_WRAPCOUNT, line); }
    void ensureLineVisible(qsizetype line) const { send(Sci::SCI_ENSUREVISIBLE, line); }
    void scrollCaret() const { send(Sci::SCI_SCROLLCARET); }
    void scrollRangeBytes(qsizetype secondaryByte, qsizetype primaryByte) const {
        send(Sci::SCI_SCROLLRANGE, secondaryByte, primaryByte);
    }
    qsizetype textHeight(qsizetype line) const { return send(Sci::SCI_TEXTHEIGHT, line); }
    qsizetype textWidth(int style, const char* text) const {
        return sendData(Sci::SCI_TEXTWIDTH, style, text);
    }
    qsizetype xOfByte(qsizetype byte) const { return send(Sci::SCI_POINTXFROMPOSITION, 0, byte); }
    qsizetype yOfByte(qsizetype byte) const { return send(Sci::SCI_POINTYFROMPOSITION, 0, byte); }
    // The byte nearest a point of the view, and the byte of the character at a point (-1 when
    // none is).
    qsizetype byteAtPoint(qsizetype x, qsizetype y) const {
        return send(Sci::SCI_POSITIONFROMPOINT, x, y);
    }
    qsizetype byteAtPointClose(qsizetype x, qsizetype y) const {
        return send(Sci::SCI_POSITIONFROMPOINTCLOSE, x, y);
    }
    qsizetype xOffset() const { return send(Sci::SCI_GETXOFFSET); }
    qsizetype horizontalScrollBar() const { return send(Sci::SCI_GETHSCROLLBAR); }
    void setHorizontalScrollBar(bool shown) const { send(Sci::SCI_SETHSCROLLBAR, shown); }
    void setScrollWidth(qsizetype pixels) const { send(Sci::SCI_SETSCROLLWIDTH, pixels); }
    void setScrollWidthTracking(bool on) const { send(Sci::SCI_SETSCROLLWIDTHTRACKING, on); }
    qsizetype layoutCache() const { return send(Sci::SCI_GETLAYOUTCACHE); }
    void setLayoutCache(qsizetype mode) const { send(Sci::SCI_SETLAYOUTCACHE, mode); }
    void setLexer(int lexer) const { send(Sci::SCI_SETLEXER, lexer); }
    void setAnnotationVisible(int mode) const { send(Sci::SCI_ANNOTATIONSETVISIBLE, mode); }

    // ---- styles ----
    // Styles a run of bytes from a byte on.
    void startStyling(qsizetype byte) const { send(Sci::SCI_STARTSTYLING, byte, 0); }
    void setStyling(qsizetype lengthBytes, int style) const {
        send(Sci::SCI_SETSTYLING, lengthBytes, style);
    }
    void setStylingEx(qsizetype lengthBytes, const char* styles) const {
        sendData(Sci::SCI_SETSTYLINGEX, lengthBytes, styles);
    }
    void styleSetFont(int style, const char* name) const {
        sendData(Sci::SCI_STYLESETFONT, style, name);
    }
    void styleSetSize(int style, qsizetype points) const {
        send(Sci::SCI_STYLESETSIZE, style, points);
    }
    void styleSetBold(int style, bool bold) const { send(Sci::SCI_STYLESETBOLD, style, bold); }
    void styleSetFore(int style, qsizetype colour) const {
        send(Sci::SCI_STYLESETFORE, style, colour);
    }
    void styleSetBack(int style, qsizetype colour) const {
        send(Sci::SCI_STYLESETBACK, style, colour);
    }
    // The font's name into a buffer large enough for it.
    void styleFont(int style, char* name) const { sendData(Sci::SCI_STYLEGETFONT, style, name); }
    qsizetype styleSizeFractional(int style) const {
        return send(Sci::SCI_STYLEGETSIZEFRACTIONAL, style);
    }
    qsizetype styleWeight(int style) const { return send(Sci::SCI_STYLEGETWEIGHT, style); }
    qsizetype styleItalic(int style) const { return send(Sci::SCI_STYLEGETITALIC, style); }
    qsizetype styleBold(int style) const { return send(Sci::SCI_STYLEGETBOLD, style); }
    qsizetype styleFore(int style) const { return send(Sci::SCI_STYLEGETFORE, style); }
    qsizetype styleBack(int style) const { return send(Sci::SCI_STYLEGETBACK, style); }

    // ---- indicators (byte positions) ----
    void setIndicatorCurrent(int indicator) const { send(Sci::SCI_SETINDICATORCURRENT, indicator); }
    void setIndicatorValue(qsizetype value) const { send(Sci::SCI_SETINDICATORVALUE, value); }
    void indicatorFillBytes(qsizetype startByte, qsizetype lengthBytes) const {
        send(Sci::SCI_INDICATORFILLRANGE, startByte, lengthBytes);
    }
    void indicatorClearBytes(qsizetype startByte, qsizetype lengthBytes) const {
        send(Sci::SCI_INDICATORCLEARRANGE, startByte, lengthBytes);
    }
    qsizetype indicatorValueAtByte(int indicator, qsizetype byte) const {
        return send(Sci::SCI_INDICATORVALUEAT, indicator, byte);
    }
    qsizetype indicatorEndByte(int indicator, qsizetype byte) const {
        return send(Sci::SCI_INDICATOREND, indicator, byte);
    }
    void indicSetStyle(int indicator, int style) const {
        send(Sci::SCI_INDICSETSTYLE, indicator, style);
    }
    void indicSetFore(int indicator, qsizetype colour) const {
        send(Sci::SCI_INDICSETFORE, indicator, colour);
    }
    void indicSetAlpha(int indicator, int alpha) const {
        send(Sci::SCI_INDICSETALPHA, indicator, alpha);
    }
    void indicSetOutlineAlpha(int indicator, int alpha) const {
        send(Sci::SCI_INDICSETOUTLINEALPHA, indicator, alpha);
    }
    void indicSetUnder(int indicator, bool under) const {
        send(Sci::SCI_INDICSETUNDER, indicator, under);
    }
    void indicSetFlags(int indicator, int flags) const {
        send(Sci::SCI_INDICSETFLAGS, indicator, flags);
    }
    qsizetype indicStyle(int indicator) const { return send(Sci::SCI_INDICGETSTYLE, indicator); }
    qsizetype indicFore(int indicator) const { return send(Sci::SCI_INDICGETFORE, indicator); }
    qsizetype indicAlpha(int indicator) const { return send(Sci::SCI_INDICGETALPHA, indicator); }

    // ---- markers and line states ----
    void markerDefine(int marker, int symbol) const { send(Sci::SCI_MARKERDEFINE, marker, symbol); }
    void markerSetBack(int marker, qsizetype colour) const {
        send(Sci::SCI_MARKERSETBACK, marker, colour);
    }
    int markerAdd(qsizetype line, int marker) const {
        return static_cast<int>(send(Sci::SCI_MARKERADD, line, marker));
    }
    void markerDelete(qsizetype line, int marker) const {
        send(Sci::SCI_MARKERDELETE, line, marker);
    }
    void markerDeleteAll(int marker) const { send(Sci::SCI_MARKERDELETEALL, marker); }
    qsizetype markerLineFromHandle(int handle) const {
        return send(Sci::SCI_MARKERLINEFROMHANDLE, handle);
    }
    qsizetype markersOnLine(qsizetype line) const { return send(Sci::SCI_MARKERGET, line); }
    qsizetype lineState(qsizetype line) const { return send(Sci::SCI_GETLINESTATE, line); }
    void setLineState(qsizetype line, qsizetype state) const {
        send(Sci::SCI_SETLINESTATE, line, state);
    }

    // ---- margins ----
    qsizetype margins() const { return send(Sci::SCI_GETMARGINS); }
    qsizetype marginType(int margin) const { return send(Sci::SCI_GETMARGINTYPEN, margin); }
    void setMarginType(int margin, int type) const { send(Sci::SCI_SETMARGINTYPEN, margin, type); }
    qsizetype marginWidth(int margin) const { return send(Sci::SCI_GETMARGINWIDTHN, margin); }
    void setMarginWidth(int margin, qsizetype pixels) const {
        send(Sci::SCI_SETMARGINWIDTHN, margin, pixels);
    }
    qsizetype marginLeft() const { return send(Sci::SCI_GETMARGINLEFT); }
    void setMarginLeft(qsizetype pixels) const { send(Sci::SCI_SETMARGINLEFT, 0, pixels); }

    // ---- the completion list ----
    void autoCompletionSetIgnoreCase(bool on) const { send(Sci::SCI_AUTOCSETIGNORECASE, on); }
    void autoCompletionSetOrder(int order) const { send(Sci::SCI_AUTOCSETORDER, order); }
    bool autoCompletionActive() const { return send(Sci::SCI_AUTOCACTIVE) != 0; }
    void autoCompletionCancel() const { send(Sci::SCI_AUTOCCANCEL); }
    // Shows a list of words (space-separated) for the bytes typed before the caret.
    void autoCompletionShow(qsizetype typedBytes, const char* words) const {
        sendData(Sci::SCI_AUTOCSHOW, typedBytes, words);
    }
    // The chosen word into a buffer large enough for it.
    void autoCompletionCurrentText(char* text) const {
        sendData(Sci::SCI_AUTOCGETCURRENTTEXT, 0, text);
    }

private:
    using Sci = QsciScintillaBase;

    qsizetype send(unsigned int message, qsizetype w = 0, qsizetype l = 0) const {
        return control_->SendScintilla(message, static_cast<unsigned long>(w),
                                       static_cast<long>(l));
    }
    qsizetype sendData(unsigned int message, qsizetype w, const void* l) const {
        return control_->SendScintilla(message, static_cast<unsigned long>(w),
                                       const_cast<void*>(l));
    }

    const QsciScintillaBase* control_;
};

// While it lives, the control keeps the layout of the caret's line only. Every change of text or
// style makes the control drop the layouts it keeps, one by one, and it keeps some for every
// line of a large page: over many changes in a row that costs changes times lines.
class CaretLineLayoutOnly {
public:
    explicit CaretLineLayoutOnly(const ScintillaCalls& sci) : sci_(sci), kept_(sci.layoutCache()) {
        sci_.setLayoutCache(QsciScintillaBase::SC_CACHE_CARET);
    }
    ~CaretLineLayoutOnly() { sci_.setLayoutCache(kept_); }
    CaretLineLayoutOnly(const CaretLineLayoutOnly&) = delete;
    CaretLineLayoutOnly& operator=(const CaretLineLayoutOnly&) = delete;

private:
    const ScintillaCalls& sci_;
    qsizetype kept_;
};

} // namespace bv
