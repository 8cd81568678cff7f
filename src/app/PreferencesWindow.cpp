/*
 * Builds its rows from the table that preferenceSpecs() returns, so a preference of an existing
 * kind needs no code here. The constructor makes one widget per entry and files it by key in the
 * hash for its kind; showValues then copies the preferences in force into those widgets. Changes
 * stay in the widgets, and for fonts in fontValues_, until OkButtonClick gathers them into one
 * hash and hands it to Preferences::apply. Cancelling loads the values in force again and hides
 * the window. A new kind needs a branch in the constructor and a loop in both showValues and
 * OkButtonClick.
 */
#include "app/PreferencesWindow.h"

#include "app/Language.h"
#include "document/EditorOptions.h"
#include "platform/DialogFields.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace bv {

TPreferences::TPreferences(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TPreferences"), tr("Preferences")) {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("PreferenceList"));
    auto* rows = new QVBoxLayout(list);
    for (const PreferenceSpec& spec : preferenceSpecs()) {
        if (spec.kind == PreferenceSpec::Kind::Flag) {
            auto* box = new QCheckBox(translatedCaption(spec), list);
            box->setObjectName(spec.key);
            rows->addWidget(box);
            flags_.insert(spec.key, box);
        } else if (spec.kind == PreferenceSpec::Kind::Font) {
            auto* b = new QPushButton(list);
            b->setObjectName(spec.key);
            // In a dialog, an auto-default button takes over Enter while it has the focus; with
            // this off, Enter stays with OK.
            b->setAutoDefault(false);
            rows->addWidget(b, 0, Qt::AlignLeft);
            fonts_.insert(spec.key, b);
            // The key is captured by copy, since the click comes long after this loop and its spec
            // reference have ended.
            connect(b, &QPushButton::clicked, this,
                    guarded([this, key = spec.key] { FontButtonClick(key); }));
        } else if (spec.kind == PreferenceSpec::Kind::Choice) {
            // The language: its caption, the list, and when a change takes effect.
            auto* list2 = new QComboBox(list);
            list2->setObjectName(spec.key);
            // The name is what the user sees; the value rides along as item data, which showValues
            // searches and OkButtonClick saves.
            for (const LanguageChoice& c : languageChoices())
                list2->addItem(c.name, c.value);
            // The object names all derive from the key: a key "Lang" gives "Lang" for the list,
            // "LangLabel" for its caption and "LangNote" for the note.
            const QByteArray name = spec.key.toLatin1();
            QLabel* label =
                makeLabel(list, (name + "Label").constData(), translatedCaption(spec) + u':');
            labelFor(label, list2);
            auto* note = makeLabel(list, (name + "Note").constData(),
                                   tr("(takes effect at the next start)"));
            auto* row = new QHBoxLayout;
            row->addWidget(label);
            row->addWidget(list2);
            row->addWidget(note, 1);
            rows->addLayout(row);
            choices_.insert(spec.key, list2);
        } else {
            // A text: its caption, and the field beside it.
            const QByteArray name = spec.key.toLatin1();
            // Each kind other than Flag, Font and Choice ends up here and is edited as plain text.
            QLineEdit* edit = makeEdit(list, name.constData());
            QLabel* label =
                makeLabel(list, (name + "Label").constData(), translatedCaption(spec) + u':');
            labelFor(label, edit);
            auto* row = new QHBoxLayout;
            row->addWidget(label);
            row->addWidget(edit, 1);
            rows->addLayout(row);
            texts_.insert(spec.key, edit);
        }
    }
    // Takes up the spare height, so that a short list stays at the top instead of spreading its
    // rows.
    rows->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("PreferenceScroll"));
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As tall as the list while it is short; it scrolls once it is longer than that.
    scroll->setMinimumHeight(std::min(list->sizeHint().height(), 420));
    // With the horizontal bar off nothing could be scrolled into view sideways, so the width
    // follows the list's own hint: a hint of 300 gives 324. The rows must be in the list before
    // this is asked.
    scroll->setMinimumWidth(list->sizeHint().width() + 24);

    OkButton = makeButton(this, "OkButton", tr("OK"), ButtonRole::Default);
    CancelButton = makeButton(this, "CancelButton", tr("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttonRow({OkButton, CancelButton}));
    connect(OkButton, &QPushButton::clicked, this, guarded([this] { OkButtonClick(); }));
    connect(CancelButton, &QPushButton::clicked, this, guarded([this] { CancelButtonClick(); }));
    // Comes last because it walks the hashes filled above.
    showValues();
}

// Overwrites whatever the widgets hold, so edits that were not confirmed with OK are lost here;
// showDialog and CancelButtonClick rely on that.
void TPreferences::showValues() {
    for (auto it = flags_.cbegin(); it != flags_.cend(); ++it)
        it.value()->setChecked(Preferences::current().flag(it.key()));
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it)
        it.value()->setText(Preferences::current().value(it.key()));
    for (auto it = choices_.cbegin(); it != choices_.cend(); ++it) {
        // findData returns -1 for a stored value that is not in the list; the first entry is then
        // selected, and OK would save that entry's value.
        const int at = it.value()->findData(Preferences::current().value(it.key()));
        it.value()->setCurrentIndex(std::max(at, 0));
    }
    for (auto it = fonts_.cbegin(); it != fonts_.cend(); ++it) {
        fontValues_.insert(it.key(), Preferences::current().value(it.key()));
        showFont(it.key());
    }
}

// The key must belong to a font preference: fonts_.value gives a null pointer for any other key,
// and it is used unchecked.
void TPreferences::showFont(const QString& key) {
    QString caption;
    for (const PreferenceSpec& spec : preferenceSpecs())
        if (spec.key == key) caption = translatedCaption(spec);
    fonts_.value(key)->setText(caption + QStringLiteral(" (") +
                               editorFontName(editorFontFrom(fontValues_.value(key))) +
                               QLatin1Char(')'));
}

void TPreferences::showDialog() {
    showValues();
    ModelessDialog::showDialog();
}

void TPreferences::FontButtonClick(const QString& key) {
    const EditorFont now = editorFontFrom(fontValues_.value(key));
    // Black is only a filler for the colour FontChoice asks for; the preference keeps just the
    // name and size of what was chosen.
    const auto chosen = platform().chooseEditorFont(FontChoice{now.family, now.size, Qt::black});
    if (!chosen) return;
    fontValues_.insert(key, editorFontText(chosen->name, chosen->size));
    showFont(key);
}

void TPreferences::OkButtonClick() {
    // Each key sits in the hash of one kind, so the four loops do not overwrite each other's
    // values. Values not changed in the window are passed along too.
    QHash<QString, QString> values;
    for (auto it = flags_.cbegin(); it != flags_.cend(); ++it)
        values.insert(it.key(),
                      it.value()->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (auto it = fontValues_.cbegin(); it != fontValues_.cend(); ++it)
        values.insert(it.key(), it.value());
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it)
        values.insert(it.key(), it.value()->text().trimmed());
    for (auto it = choices_.cbegin(); it != choices_.cend(); ++it)
        values.insert(it.key(), it.value()->currentData().toString());
    // The window is hidden before the values are applied, so it is gone even if apply throws.
    hide();
    Preferences::current().apply(values);
}

void TPreferences::CancelButtonClick() {
    showValues();
    hide();
}

} // namespace bv
