/*
 * Finds the installed dictionary for a language and passes words to Enchant for checking,
 * suggestions and the personal list. A Speller loads each dictionary on first request and keeps it
 * until it is destroyed, but does no locking of its own; use and tryUse hand out the program's
 * shared one under a mutex. Without a broker or dictionary, words count as right and suggestions
 * are empty.
 */
#include "external/Speller.h"

#include <enchant.h>

#include <QSet>
#include <atomic>
#include <memory>

namespace bv {

namespace {

QString normalTag(const QString& tag) {
    // " de-DE " becomes "de_DE"; case is left to the comparisons.
    QString t = tag.trimmed();
    t.replace(QLatin1Char('-'), QLatin1Char('_'));
    return t;
}

// Atomic so that made() can answer without waiting for the lock.
std::atomic_bool speller_made{false};

} // namespace

QString matchDictionary(const QString& language, const QStringList& installed) {
    const QString wanted = normalTag(language);
    if (wanted.isEmpty()) return {};
    for (const QString& tag : installed)
        if (tag.compare(wanted, Qt::CaseInsensitive) == 0) return tag;
    // With de_CH and de_DE installed, "de-AT" finds de_DE. Doubling the code is only a guess: "sv"
    // gives "sv_SV", which matches nothing, and the first Swedish dictionary serves.
    const QString code = wanted.section(QLatin1Char('_'), 0, 0).toLower();
    // English is American unless the region is named, every other language its own country's.
    const QString own = code + QLatin1Char('_') +
                        (code == QLatin1String("en") ? QStringLiteral("US") : code.toUpper());
    QString first;
    for (const QString& tag : installed) {
        if (tag.section(QLatin1Char('_'), 0, 0).toLower() != code) continue;
        if (tag.compare(own, Qt::CaseInsensitive) == 0) return tag;
        if (first.isEmpty()) first = tag;
    }
    return first;
}

Speller::Speller() : broker_(enchant_broker_init()) {
    // Hunspell's dictionaries before the other providers' for the same language.
    if (broker_ != nullptr)
        enchant_broker_set_ordering(broker_, "*", "hunspell,nuspell,aspell,myspell");
}

Speller::~Speller() {
    if (broker_ == nullptr) return;
    // A failed load is kept as null and has nothing to free. The dictionaries go before the broker
    // they came from.
    for (EnchantDict* d : std::as_const(dictionaries_))
        if (d != nullptr) enchant_broker_free_dict(broker_, d);
    enchant_broker_free(broker_);
}

QStringList Speller::installed() {
    if (!listed_ && broker_ != nullptr) {
        // Providers may offer the same tag more than once; the set keeps it once. The list is
        // taken a single time, so dictionaries installed later do not show up in this Speller.
        QSet<QString> tags;
        enchant_broker_list_dicts(
            broker_,
            [](const char* const tag, const char* const, const char* const, const char* const,
               void* data) { static_cast<QSet<QString>*>(data)->insert(QString::fromUtf8(tag)); },
            &tags);
        installed_ = QStringList(tags.cbegin(), tags.cend());
        installed_.sort();
        listed_ = true;
    }
    return installed_;
}

EnchantDict* Speller::dictionary(const QString& tag) {
    if (broker_ == nullptr || tag.isEmpty()) return nullptr;
    if (const auto it = dictionaries_.constFind(tag); it != dictionaries_.cend()) return *it;
    EnchantDict* d = enchant_broker_request_dict(broker_, tag.toUtf8().constData());
    // Null is stored as well, so a dictionary that fails to load is not tried again at each word.
    dictionaries_.insert(tag, d);
    return d;
}

bool Speller::loaded(const QString& tag) const {
    return dictionaries_.value(tag) != nullptr;
}

bool Speller::check(const QString& tag, const QString& word) {
    EnchantDict* d = dictionary(tag);
    if (d == nullptr) return true;
    const QByteArray w = word.toUtf8();
    // Enchant answers 0 for a known word, a positive number for an unknown one and a negative one
    // on error; an error thus does not mark the word as wrong.
    return enchant_dict_check(d, w.constData(), w.size()) <= 0;
}

QStringList Speller::suggest(const QString& tag, const QString& word, int most) {
    EnchantDict* d = dictionary(tag);
    if (d == nullptr || most <= 0) return {};
    const QByteArray w = word.toUtf8();
    size_t count = 0;
    char** list = enchant_dict_suggest(d, w.constData(), w.size(), &count);
    QStringList out;
    for (size_t i = 0; i < count && out.size() < most; ++i)
        out << QString::fromUtf8(list[i]);
    // Enchant made the whole list, so it is freed whole, even when only the first few were copied.
    if (list != nullptr) enchant_dict_free_string_list(d, list);
    return out;
}

void Speller::add(const QString& tag, const QString& word) {
    EnchantDict* d = dictionary(tag);
    if (d == nullptr) return;
    const QByteArray w = word.toUtf8();
    enchant_dict_add(d, w.constData(), w.size());
}

namespace {

std::mutex& spellerLock() {
    static std::mutex lock;
    return lock;
}

std::unique_ptr<Speller>& theSpeller() {
    static std::unique_ptr<Speller> speller;
    return speller;
}

} // namespace

void Speller::use(const std::function<void(Speller&)>& work) {
    // The lock is held while work runs and is not recursive: work must not call use or tryUse
    // itself.
    const std::lock_guard<std::mutex> held(spellerLock());
    if (!theSpeller()) {
        theSpeller() = std::make_unique<Speller>();
        speller_made = true;
    }
    work(*theSpeller());
}

bool Speller::tryUse(const std::function<bool(Speller&)>& work) {
    const std::unique_lock<std::mutex> held(spellerLock(), std::try_to_lock);
    // The pointer is looked at only once the lock is held. False may mean that work did not run or
    // that work itself returned false.
    if (!held.owns_lock() || !theSpeller()) return false;
    return work(*theSpeller());
}

bool Speller::made() {
    return speller_made;
}

} // namespace bv
