// The words of a page that a spelling check reads: those a reader of the page reads, never its
// markup. Text content (a TITLE's and a TEXTAREA's too) and the values of ALT, TITLE,
// PLACEHOLDER, LABEL, ARIA-LABEL and the CONTENT of a META description or keywords, with their
// character references decoded ("caf&eacute;" is the word "café"); never tag or attribute
// names, other attribute values, STYLE, SCRIPT or other raw text, comments, words holding
// digits, underscores or inner capitals, nor e-mail addresses and addresses in text. Each word
// carries the language of the nearest element around it that names one (LANG).
//
// Pure: it reads the page's UTF-8 bytes through the HTML lexer, and its state between two
// tokens is small, so a reading can start again from any point it passed.
#pragma once

#include "html/HtmlLexer.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace bv {

// An element that names a language, open at some point of the page.
struct LanguageFrame {
    QByteArray element; // its name in lower case
    QString language;   // the LANG value as written, without spaces around it
    bool operator==(const LanguageFrame&) const = default;
};

// Where a reading stands between two tokens.
struct SpellState {
    html::LexState lex = html::TextState;
    html::RawElement raw = html::RawElement::None; // the raw text element it is inside
    std::vector<LanguageFrame> languages;          // innermost last
    bool operator==(const SpellState&) const = default;
    QString language() const { return languages.empty() ? QString() : languages.back().language; }
};

struct SpellWord {
    qsizetype start = 0; // its bytes in the text
    qsizetype end = 0;
    QString word;     // as a reader reads it
    QString language; // of the nearest element with a LANG around it; empty: none
    bool operator==(const SpellWord&) const = default;
};

using SpellVisit = std::function<void(const SpellWord&)>;

class SpellReader {
public:
    // Reads text from `from` in the given state; nothing at or past the text's end is read.
    SpellReader(QByteArrayView text, qsizetype from = 0, SpellState state = {});

    // Reads one token and hands its words to visit; false at the text's end. A word that may
    // go on behind the text's end is kept until finish(). Without a visit only the state is
    // followed, which is quicker.
    bool step(const SpellVisit& visit);
    // The text is the page's end: the last word, if any, is read.
    void finish(const SpellVisit& visit);

    // Where the reading stands (between two tokens) and its state there.
    qsizetype position() const { return lexer_.position(); }
    SpellState state() const;

private:
    struct Character {
        char32_t c;
        qsizetype start;
        qsizetype end;
    };
    void add(char32_t c, qsizetype start, qsizetype end, const SpellVisit& visit);
    void flush(const SpellVisit& visit);
    void addText(qsizetype from, qsizetype to, const SpellVisit& visit);
    void addValue(qsizetype from, qsizetype to, const SpellVisit& visit);
    void startTag(const html::Token& token, const SpellVisit& visit);
    void endTag(const html::Token& token);

    QByteArrayView text_;
    html::Lexer lexer_;
    html::RawElement raw_;
    std::vector<LanguageFrame> languages_;
    // The characters since the last space: a word, an address or several words.
    std::vector<Character> chunk_;
    bool overlong_ = false;
    QString chunkLanguage_;
};

// Every word of a whole page, in text order.
std::vector<SpellWord> spellWords(QByteArrayView page);

} // namespace bv
