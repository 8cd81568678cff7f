/*
 * Cuts a page's bytes into the words to be spell-checked, each with its byte range and language.
 * SpellReader takes one token at a time from the lexer; text and decoded references gather in
 * chunk_ until a space, tag or comment makes flush split the chunk into words and hand them to the
 * visitor. startTag and endTag keep what must last from token to token: the raw text element and
 * the stack of languages. A caller steps until false and then calls finish, which gives out the
 * chunk still waiting.
 */
#include "external/SpellText.h"

#include "html/References.h"

#include <QChar>
#include <algorithm>

namespace bv {

namespace {

using html::TokenKind;

// The longest run without a space that is still read as words; a longer one (data, a hash, a
// minified line) is passed over whole.
constexpr std::size_t LongestChunk = 256;
// The longest reference body looked for in an attribute value.
constexpr qsizetype LongestReference = 32;

// These elements have no end tag, so a language pushed for one would have no end tag of its own to
// pop it and would spread to the text behind it.
bool isVoid(QByteArrayView name) {
    for (const char* v : {"area", "base", "br", "col", "embed", "hr", "img", "input", "keygen",
                          "link", "meta", "param", "source", "track", "wbr"})
        if (html::sameName(name, v)) return true;
    return false;
}

// QChar::isSpace takes in the no-break space too, so "a&nbsp;b" is two words.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || QChar::isSpace(c);
}

// Combining marks count as letters, so an "e" followed by U+0301 does not break its word.
bool isLetter(char32_t c) {
    return QChar::isLetter(c) || QChar::isMark(c);
}

bool isApostrophe(char32_t c) {
    return c == U'\'' || c == 0x2019;
}

// Characters that stay inside a word without being part of what is checked.
bool isInvisible(char32_t c) {
    // The soft hyphen, the zero width non-joiner and the zero width joiner.
    return c == 0xAD || c == 0x200C || c == 0x200D;
}

// Decodes one UTF-8 character at i; a byte that begins none is U+FFFD, one byte long.
char32_t decodeAt(QByteArrayView t, qsizetype i, qsizetype end, qsizetype& length) {
    const auto b = static_cast<unsigned char>(t[i]);
    length = 1;
    if (b < 0x80) return b;
    int extra = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        return 0xFFFD;
    }
    // A character cut off by the end, or broken in the middle, leaves length at 1, so the caller
    // still moves on and tries the next byte by itself.
    if (i + extra >= end) return 0xFFFD;
    // Each following byte adds six bits: C3 A9 starts with c = 3, and 3 << 6 | 0x29 is 0xE9, "é".
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(t[i + k]);
        if ((n & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (n & 0x3F);
    }
    length = 1 + extra;
    return c;
}

// An address in text: an e-mail address or a URL, read as one run without spaces.
bool isAddress(const std::vector<char32_t>& run) {
    // The first "@" needs something on both sides: "a@b" is an address, "@b" is not.
    const auto at = std::find(run.cbegin(), run.cend(), U'@');
    if (at != run.cend() && at != run.cbegin() && at + 1 != run.cend()) return true;
    // Written as i + 2 < size because size() - 2 would wrap round for a run shorter than two.
    for (std::size_t i = 0; i + 2 < run.size(); ++i)
        if (run[i] == U':' && run[i + 1] == U'/' && run[i + 2] == U'/') return true;
    if (run.size() > 4 && (run[0] | 0x20) == U'w' && (run[1] | 0x20) == U'w' &&
        (run[2] | 0x20) == U'w' && run[3] == U'.')
        return true;
    return false;
}

// Words that are no words of a language: with digits or underscores, or with a capital inside
// a word that is not all capitals (CamelCase, a product's name).
bool isCheckable(const std::vector<char32_t>& word) {
    bool lower = false;
    bool innerCapital = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        if (QChar::isDigit(c) || c == U'_') return false;
        if (QChar::isLower(c)) lower = true;
        if (i > 0 && QChar::isUpper(c)) innerCapital = true;
    }
    // "Paris" has no inner capital and "HTML" no small letter, so both are checked; "CamelCase"
    // has both and is passed over.
    return !(innerCapital && lower);
}

} // namespace

SpellReader::SpellReader(QByteArrayView text, qsizetype from, SpellState state)
    : text_(text), lexer_(text, state.lex, from), raw_(state.raw),
      languages_(std::move(state.languages)) {}

// Characters gathered in chunk_ are not part of the state. A reader started from a state taken
// inside a word, say after the reference in "caf&eacute;s", sees only the "s".
SpellState SpellReader::state() const {
    return {lexer_.state(), raw_, languages_};
}

bool SpellReader::step(const SpellVisit& visit) {
    html::Token token;
    if (!lexer_.next(token)) return false;
    if (!visit) {
        // Only the state is wanted: the words are passed over.
        if (token.kind == TokenKind::StartTag) startTag(token, visit);
        if (token.kind == TokenKind::EndTag) endTag(token);
        return true;
    }
    const QString language = languages_.empty() ? QString() : languages_.back().language;
    switch (token.kind) {
    case TokenKind::Text:
        // The language is fixed when a chunk begins. It cannot change before the chunk ends, since
        // tags flush first, so text and references that follow each other share it.
        if (chunk_.empty()) chunkLanguage_ = language;
        addText(token.start, token.end, visit);
        break;
    case TokenKind::CharacterReference:
        // In raw text, references count only inside TITLE and TEXTAREA, the same two whose text is
        // read below.
        if (raw_ != html::RawElement::None && raw_ != html::RawElement::Title &&
            raw_ != html::RawElement::Textarea)
            break;
        if (chunk_.empty()) chunkLanguage_ = language;
        // The decoded character takes the byte range of the whole reference, so "caf&eacute;" is a
        // four-letter word of eleven bytes. A reference that stands for no single character ends
        // the chunk as a space would.
        if (const auto c = html::referencedCharacter(
                text_.sliced(token.nameStart, token.nameEnd - token.nameStart)))
            add(*c, token.start, token.end, visit);
        else
            flush(visit);
        break;
    case TokenKind::RawText:
        if (raw_ == html::RawElement::Title || raw_ == html::RawElement::Textarea) {
            if (chunk_.empty()) chunkLanguage_ = language;
            addText(token.start, token.end, visit);
        }
        break;
    case TokenKind::StartTag:
        // The flush must come before startTag: the waiting text belongs to the language outside
        // the tag, and the attribute values are about to use the same chunk_.
        flush(visit);
        startTag(token, visit);
        break;
    case TokenKind::EndTag:
        flush(visit);
        endTag(token);
        break;
    case TokenKind::Comment:
    case TokenKind::Doctype:
    case TokenKind::BogusComment:
        flush(visit);
        break;
    }
    return true;
}

void SpellReader::finish(const SpellVisit& visit) {
    flush(visit);
}

void SpellReader::addText(qsizetype from, qsizetype to, const SpellVisit& visit) {
    for (qsizetype i = from; i < to;) {
        qsizetype length = 1;
        const char32_t c = decodeAt(text_, i, to, length);
        add(c, i, i + length, visit);
        i += length;
    }
}

void SpellReader::addValue(qsizetype from, qsizetype to, const SpellVisit& visit) {
    for (qsizetype i = from; i < to;) {
        if (text_[i] == '&') {
            // The reach holds the "&", a body of up to 32 bytes and the ";", so a stray "&" does
            // not search the whole value.
            const qsizetype reach = std::min(to, i + 2 + LongestReference);
            const qsizetype semi = text_.sliced(i, reach - i).indexOf(';');
            // The body must not be empty: "&;" gives 1 and is read as plain text, while "&amp;"
            // gives 4, a body of three bytes and a step of five.
            if (semi > 1) {
                if (const auto c = html::referencedCharacter(text_.sliced(i + 1, semi - 1))) {
                    add(*c, i, i + semi + 1, visit);
                    i += semi + 1;
                    continue;
                }
            }
        }
        qsizetype length = 1;
        const char32_t c = decodeAt(text_, i, to, length);
        add(c, i, i + length, visit);
        i += length;
    }
    // Ends the value's last word, so that it does not run into the next attribute's value.
    flush(visit);
}

void SpellReader::add(char32_t c, qsizetype start, qsizetype end, const SpellVisit& visit) {
    if (isSpace(c)) return flush(visit);
    if (overlong_) return;
    // A run of 256 characters is still read; the 257th drops it, and overlong_ makes the rest pass
    // unread until the next flush.
    if (chunk_.size() >= LongestChunk) {
        chunk_.clear();
        overlong_ = true;
        return;
    }
    chunk_.push_back({c, start, end});
}

void SpellReader::flush(const SpellVisit& visit) {
    overlong_ = false;
    if (chunk_.empty()) return;
    // run holds the same characters as chunk_ at the same indexes; chunk_ adds their places in the
    // page.
    std::vector<char32_t> run;
    run.reserve(chunk_.size());
    for (const Character& ch : chunk_)
        run.push_back(ch.c);
    if (!isAddress(run)) {
        // Words are letters, with apostrophes between letters and the invisible characters
        // they may hold.
        const std::size_t n = chunk_.size();
        std::size_t i = 0;
        while (i < n) {
            // An apostrophe needs a letter on each side within the word, so quotes around a word
            // fall away: 'don't' in single quotes gives don't. Digits and underscores are taken in
            // so that "abc1" is rejected whole instead of being read as "abc".
            auto wordish = [&](std::size_t k) {
                const char32_t c = run[k];
                if (isLetter(c) || QChar::isDigit(c) || c == U'_' || isInvisible(c)) return true;
                return isApostrophe(c) && k > i && k + 1 < n && isLetter(run[k - 1]) &&
                       isLetter(run[k + 1]);
            };
            // An invisible character may stand inside a word but not begin one, so letters below
            // is never empty.
            if (!wordish(i) || isInvisible(run[i])) {
                ++i;
                continue;
            }
            std::size_t j = i;
            std::vector<char32_t> letters;
            while (j < n && wordish(j)) {
                if (!isInvisible(run[j])) letters.push_back(run[j]);
                ++j;
            }
            if (isCheckable(letters)) {
                SpellWord w;
                // The range runs over the invisible characters that the word leaves out: "co", a
                // soft hyphen and "op" give the word "coop", but a range that includes the
                // hyphen's bytes.
                w.start = chunk_[i].start;
                w.end = chunk_[j - 1].end;
                w.word = QString::fromUcs4(letters.data(), static_cast<qsizetype>(letters.size()));
                w.language = chunkLanguage_;
                visit(w);
            }
            i = j;
        }
    }
    chunk_.clear();
}

void SpellReader::startTag(const html::Token& token, const SpellVisit& visit) {
    if (token.continued) return;
    const QByteArrayView name = text_.sliced(token.nameStart, token.nameEnd - token.nameStart);
    auto valueOf = [&](const html::Attribute& a) {
        return text_.sliced(a.valueStart, a.valueEnd - a.valueStart);
    };
    auto attributeNamed = [&](const char* wanted) -> const html::Attribute* {
        for (const html::Attribute& a : token.attributes)
            if (!a.duplicate &&
                html::sameName(text_.sliced(a.nameStart, a.nameEnd - a.nameStart), wanted))
                return &a;
        return nullptr;
    };
    QString language = languages_.empty() ? QString() : languages_.back().language;
    if (const html::Attribute* lang = attributeNamed("lang")) {
        QString decoded;
        for (qsizetype i = lang->valueStart; i < lang->valueEnd; ++i)
            decoded += QLatin1Char(text_[i]);
        // An empty LANG is kept as an empty language and hides the outer one, so words inside
        // carry none.
        language = decoded.trimmed();
        if (!isVoid(name)) languages_.push_back({name.toByteArray().toLower(), language});
    }
    // chunkLanguage_ is lent to the attribute values: an element's own LANG holds for its ALT or
    // TITLE, even when written after them and even on a void element.
    const QString before = chunkLanguage_;
    chunkLanguage_ = language;
    // Settled before the values are read, because CONTENT may stand before NAME in the tag.
    bool describes = false;
    if (html::sameName(name, "meta"))
        if (const html::Attribute* n = attributeNamed("name"))
            describes = html::sameName(valueOf(*n), "description") ||
                        html::sameName(valueOf(*n), "keywords");
    for (const html::Attribute& a : token.attributes) {
        if (a.duplicate || !a.hasValue) continue;
        const QByteArrayView an = text_.sliced(a.nameStart, a.nameEnd - a.nameStart);
        const bool read = html::sameName(an, "alt") || html::sameName(an, "title") ||
                          html::sameName(an, "placeholder") || html::sameName(an, "label") ||
                          html::sameName(an, "aria-label") ||
                          (describes && html::sameName(an, "content"));
        if (read && visit) addValue(a.valueStart, a.valueEnd, visit);
    }
    chunkLanguage_ = before;
    const html::RawElement raw = html::rawElement(name);
    // Other start tags leave raw_ as it is; endTag is what clears it.
    if (raw != html::RawElement::None) raw_ = raw;
}

void SpellReader::endTag(const html::Token& token) {
    raw_ = html::RawElement::None;
    if (token.continued) return;
    const QByteArrayView name = text_.sliced(token.nameStart, token.nameEnd - token.nameStart);
    // The innermost frame of that name goes, together with frames inside it that were left open:
    // with div, p, span on the stack, </p> leaves div. An end tag without a frame changes nothing.
    for (auto it = languages_.size(); it > 0; --it)
        if (html::sameName(name, languages_[it - 1].element.constData())) {
            languages_.resize(it - 1);
            return;
        }
}

std::vector<SpellWord> spellWords(QByteArrayView page) {
    std::vector<SpellWord> words;
    const SpellVisit keep = [&](const SpellWord& w) { words.push_back(w); };
    SpellReader reader(page);
    while (reader.step(keep)) {
    }
    // step does not flush at the text's end, so without this a page ending in a bare word would
    // lose it.
    reader.finish(keep);
    return words;
}

} // namespace bv
