// Page contents that a test and its helper program both make, so either can tell them apart.
#pragma once

#include <QByteArray>

namespace bvtest {

// size bytes of HTML lines; a different tag gives a different page of the same size.
inline QByteArray patternPage(qsizetype size, char tag) {
    QByteArray line = "<P>line of the page, version ?</P>\r\n";
    line[line.indexOf('?')] = tag;
    QByteArray page;
    page.reserve(size);
    while (page.size() + line.size() <= size)
        page += line;
    page += QByteArray(size - page.size(), tag);
    return page;
}

} // namespace bvtest
