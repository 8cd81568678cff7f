// Marks on lines of one editor (a background behind the line), for the rows of the page
// checker, until the text changes there.
#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace bv {

class RichEdit;

class LineMarks : public QObject {
public:
    explicit LineMarks(QObject* parent = nullptr) : QObject(parent) {}
    // Takes the marks off the editor marked so far and marks this one from now on.
    void attach(RichEdit* editor);
    // Marks a 0-based line; returns the mark's handle (one for each line).
    int mark(int line);
    // The line a mark stands on now; -1 once the text changed there.
    int lineOf(int handle) const;
    bool marked(int line) const;
    // Takes the marks off the lines from first to last (0-based), at a cost of those lines
    // alone, so that marking them again asks the editor nothing about the rest.
    void unmark(qsizetype first, qsizetype last);
    void clear();

    // The editor's marker number the marks use (of the numbers free for the program's own).
    static constexpr int Marker = 24;

private:
    QPointer<RichEdit> editor_;
    QMetaObject::Connection watching_;
    QMetaObject::Connection colouring_;
    QHash<int, int> handles_; // of the lines marked by the latest marks
};

} // namespace bv
