/*
 * Answers which elements HTML5 has, which attributes they take and which have no end tag, from two
 * constant tables: a row for each element, and one string of the attributes common to them all.
 * Lookups by name go through elementNamed, which walks the rows and ignores case, and the
 * attribute strings are split into lists only when a caller asks. Nothing here changes at run
 * time, so the calls need no setup and no order.
 */
#include "document/HtmlVocabulary.h"

#include <algorithm>

namespace bv {

namespace {

// The rows stand in alphabetical order because html5Elements and html5ElementNames hand them on as
// they are here; the lookup itself would work in any order. An empty string means no attributes
// beyond the global ones. Where a list runs over several literals, each but the last must end in a
// blank, as the compiler joins them with nothing between: without it, "name" and "popovertarget"
// of button would become one word.
constexpr Html5Element Elements[] = {
    {"a", false, "href target download ping rel hreflang type referrerpolicy"},
    {"abbr", false, ""},
    {"address", false, ""},
    {"area", true, "alt coords shape href target download ping rel referrerpolicy"},
    {"article", false, ""},
    {"aside", false, ""},
    {"audio", false, "src crossorigin preload autoplay loop muted controls"},
    {"b", false, ""},
    {"base", true, "href target"},
    {"bdi", false, ""},
    {"bdo", false, ""},
    {"blockquote", false, "cite"},
    {"body", false, "onload onunload onbeforeunload onhashchange onpopstate"},
    {"br", true, ""},
    {"button", false,
     "disabled form formaction formenctype formmethod formnovalidate formtarget name "
     "popovertarget type value"},
    {"canvas", false, "width height"},
    {"caption", false, ""},
    {"cite", false, ""},
    {"code", false, ""},
    {"col", true, "span"},
    {"colgroup", false, "span"},
    {"data", false, "value"},
    {"datalist", false, ""},
    {"dd", false, ""},
    {"del", false, "cite datetime"},
    {"details", false, "open name"},
    {"dfn", false, ""},
    {"dialog", false, "open"},
    {"div", false, ""},
    {"dl", false, ""},
    {"dt", false, ""},
    {"em", false, ""},
    {"embed", true, "src type width height"},
    {"fieldset", false, "disabled form name"},
    {"figcaption", false, ""},
    {"figure", false, ""},
    {"footer", false, ""},
    {"form", false, "accept-charset action autocomplete enctype method name novalidate target rel"},
    {"h1", false, ""},
    {"h2", false, ""},
    {"h3", false, ""},
    {"h4", false, ""},
    {"h5", false, ""},
    {"h6", false, ""},
    {"head", false, ""},
    {"header", false, ""},
    {"hgroup", false, ""},
    {"hr", true, ""},
    {"html", false, ""},
    {"i", false, ""},
    {"iframe", false,
     "src srcdoc name sandbox allow allowfullscreen width height referrerpolicy loading"},
    {"img", true,
     "alt src srcset sizes crossorigin usemap ismap width height referrerpolicy decoding loading "
     "fetchpriority"},
    {"input", true,
     "accept alt autocomplete checked dirname disabled form formaction formenctype formmethod "
     "formnovalidate formtarget height list max maxlength min minlength multiple name pattern "
     "placeholder readonly required size src step type value width"},
    {"ins", false, "cite datetime"},
    {"kbd", false, ""},
    {"label", false, "for"},
    {"legend", false, ""},
    {"li", false, "value"},
    {"link", true,
     "href crossorigin rel media integrity hreflang type referrerpolicy sizes as blocking "
     "fetchpriority"},
    {"main", false, ""},
    {"map", false, "name"},
    {"mark", false, ""},
    {"menu", false, ""},
    {"meta", true, "name http-equiv content charset media"},
    {"meter", false, "value min max low high optimum"},
    {"nav", false, ""},
    {"noscript", false, ""},
    {"object", false, "data type name form width height"},
    {"ol", false, "reversed start type"},
    {"optgroup", false, "disabled label"},
    {"option", false, "disabled label selected value"},
    {"output", false, "for form name"},
    {"p", false, ""},
    {"picture", false, ""},
    {"pre", false, ""},
    {"progress", false, "value max"},
    {"q", false, "cite"},
    {"rp", false, ""},
    {"rt", false, ""},
    {"ruby", false, ""},
    {"s", false, ""},
    {"samp", false, ""},
    {"script", false,
     "src type nomodule async defer crossorigin integrity referrerpolicy blocking fetchpriority"},
    {"search", false, ""},
    {"section", false, ""},
    {"select", false, "autocomplete disabled form multiple name required size"},
    {"slot", false, "name"},
    {"small", false, ""},
    {"source", true, "type media src srcset sizes width height"},
    {"span", false, ""},
    {"strong", false, ""},
    {"style", false, "media blocking"},
    {"sub", false, ""},
    {"summary", false, ""},
    {"sup", false, ""},
    {"table", false, ""},
    {"tbody", false, ""},
    {"td", false, "colspan rowspan headers"},
    {"template", false, "shadowrootmode"},
    {"textarea", false,
     "autocomplete cols dirname disabled form maxlength minlength name placeholder readonly "
     "required rows wrap"},
    {"tfoot", false, ""},
    {"th", false, "colspan rowspan headers scope abbr"},
    {"thead", false, ""},
    {"time", false, "datetime"},
    {"title", false, ""},
    {"tr", false, ""},
    {"track", true, "default kind label src srclang"},
    {"u", false, ""},
    {"ul", false, ""},
    {"var", false, ""},
    {"video", false,
     "src crossorigin poster preload autoplay playsinline loop muted controls width height"},
    {"wbr", true, ""},
};

// These come first in what html5AttributesOf returns, so a row above need not repeat them. The
// blank at the end of a literal matters here too: "hidden" and "id" meet at such a break.
constexpr const char* GlobalAttributes =
    "accesskey autocapitalize autofocus class contenteditable dir draggable enterkeyhint hidden "
    "id inert inputmode is itemid itemprop itemref itemscope itemtype lang nonce popover "
    "spellcheck style tabindex title translate onblur onchange onclick onfocus oninput onkeydown "
    "onkeyup onmousedown onmouseout onmouseover onmouseup onsubmit";

// Splitting an empty string would give one empty word if empty parts were kept, and an element
// with no attributes of its own, such as br, would then gain an attribute without a name.
QStringList words(const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The whole name has to match, so "B" finds b but not body; an unknown or empty name gives null.
// The result points into the constant table, so it stays valid and must not be deleted.
const Html5Element* elementNamed(QByteArrayView name) {
    for (const Html5Element& e : Elements)
        if (name.compare(QByteArrayView(e.name), Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

} // namespace

// A view of the table itself, not a copy, so it can be kept as long as the program runs.
std::span<const Html5Element> html5Elements() {
    return Elements;
}

QStringList html5ElementNames() {
    QStringList out;
    for (const Html5Element& e : Elements)
        out << QString::fromLatin1(e.name);
    return out;
}

QStringList html5GlobalAttributes() {
    return words(GlobalAttributes);
}

// The element's own attributes follow the global ones in table order, leaving out one that is
// already there: "COL" gives the global list and then span.
QStringList html5AttributesOf(QByteArrayView element) {
    QStringList out = html5GlobalAttributes();
    if (const Html5Element* e = elementNamed(element))
        for (const QString& a : words(e->attributes))
            if (!out.contains(a)) out << a;
    return out;
}

// False has two meanings, an element with an end tag (div) or a name that is not in the table, so
// it does not tell whether a name is an element.
bool isHtml5VoidElement(QByteArrayView name) {
    const Html5Element* e = elementNamed(name);
    return e != nullptr && e->isVoid;
}

} // namespace bv
