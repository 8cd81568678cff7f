// The one way into the editor control: its messages, sent with positions and counts as the
// program holds them and answered the same way, so that no caller casts to the control's types.
#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QtGlobal>

namespace bv {

class ScintillaCalls {
public:
    explicit ScintillaCalls(const QsciScintillaBase* control) : control_(control) {}

    // A message with up to two numbers.
    qsizetype operator()(unsigned int message, qsizetype w = 0, qsizetype l = 0) const {
        return control_->SendScintilla(message, static_cast<unsigned long>(w),
                                       static_cast<long>(l));
    }
    // A message whose second argument points at bytes or a structure.
    qsizetype data(unsigned int message, qsizetype w, const void* l) const {
        return control_->SendScintilla(message, static_cast<unsigned long>(w),
                                       const_cast<void*>(l));
    }
    // A message that answers with a pointer.
    const char* pointer(unsigned int message) const {
        return static_cast<const char*>(
            const_cast<QsciScintillaBase*>(control_)->SendScintillaPtrResult(message));
    }

private:
    const QsciScintillaBase* control_;
};

// While it lives, the control keeps the layout of the caret's line only. Every change of text or
// style makes the control drop the layouts it keeps, one by one, and it keeps some for every
// line of a large page: over many changes in a row that costs changes times lines.
class CaretLineLayoutOnly {
public:
    explicit CaretLineLayoutOnly(const ScintillaCalls& sci)
        : sci_(sci), kept_(sci(QsciScintillaBase::SCI_GETLAYOUTCACHE)) {
        sci_(QsciScintillaBase::SCI_SETLAYOUTCACHE, QsciScintillaBase::SC_CACHE_CARET);
    }
    ~CaretLineLayoutOnly() { sci_(QsciScintillaBase::SCI_SETLAYOUTCACHE, kept_); }
    CaretLineLayoutOnly(const CaretLineLayoutOnly&) = delete;
    CaretLineLayoutOnly& operator=(const CaretLineLayoutOnly&) = delete;

private:
    const ScintillaCalls& sci_;
    qsizetype kept_;
};

} // namespace bv
