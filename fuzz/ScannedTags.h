// The tags each of the program's HTML readers finds in a page, in one shape, for the fuzz target
// that holds them against the lexer.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace fuzz {

struct SeenTag {
    bool endTag = false;
    qsizetype start = 0; // its "<"
    qsizetype end = -1;  // behind its ">"; -1 where the reader does not say
    QByteArray name;
    bool operator==(const SeenTag&) const = default;
};

// The live colouring: every "<NAME" and "</NAME" it paints as a tag, in text order.
std::vector<SeenTag> colouredTags(QByteArrayView page);
// The preview's marks and the checker: the start tags, in text order.
std::vector<SeenTag> scannedStartTags(QByteArrayView page);
// The typing aids: the tag that holds the place just behind the "<" at `at`, if it begins there.
std::optional<SeenTag> typedTagAt(QByteArrayView page, qsizetype at);
// Edit tag: the start tag that holds the place just behind the "<" at `at`, if it begins there.
std::optional<SeenTag> sourceTagAt(QByteArrayView page, qsizetype at);

} // namespace fuzz
