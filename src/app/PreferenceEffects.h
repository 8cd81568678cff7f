// What the preferences do to the main window and its document windows: each one in force is
// applied to every document window and to each new one, and to the menus, the document area
// and the status line; with every preference at its default nothing is applied at all. Also
// keeps the open pages for the next start when the user wants them back.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QMdiSubWindow;

namespace bv {

class TFrameForm;
class TEditForm;
class RichEdit;

class PreferenceEffects : public QObject {
    Q_OBJECT
public:
    explicit PreferenceEffects(TFrameForm& main);

    // A new document window gets the preferences in force.
    void documentCreated(TEditForm& doc);
    // At a clean exit, once every document window may close: the saved pages open, in their
    // order, with their caret lines, are stored in the settings file's "OpenPages" section.
    void programEnds();
    // At start, after the first document window: the pages stored at the last exit open again.
    void reopenPages();

    // The third status panel: line, column, encoding; null until it is first shown.
    QLabel* statusDetailsPanel() const { return StatusPanel2; }

    static QString openPagesSection() { return QStringLiteral("OpenPages"); }

private:
    void applyChanges();
    void applyToEditor(RichEdit& editor, const QString& key, const QString& value);
    void applyTabs(bool on);
    // While the pages are tabs: each tab's name, tool tip and mark, and the main window's title.
    void updateTabs();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyStatusDetails(bool on);
    void updateStatusDetails();

    TFrameForm& main_;
    QHash<QString, QString> applied_; // the values last applied; the defaults at first
    QLabel* StatusPanel2 = nullptr;
    bool tabs_ = false;
    QPointer<QMdiSubWindow> lastActive_; // the document window active last
};

} // namespace bv
