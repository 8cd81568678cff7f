// The spelling dictionaries of the desktop, through Enchant: the dictionaries installed, the
// check of a word, its suggestions, and the user's personal word list that other desktop
// programs share. Nothing is loaded until a dictionary is first asked for. One Speller serves
// the whole program behind a lock (a dictionary may not be used by two threads at once).
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

struct str_enchant_broker;
struct str_enchant_dict;

namespace bv {

// The installed dictionary for a language tag ("fr", "de-DE", "en_US"): the one of that name
// (written with "_" or "-", in any case), else the first of the same language with the
// language's own region ("de" finds "de_DE", "en" finds "en_US") or any region; empty when
// none is installed.
QString matchDictionary(const QString& language, const QStringList& installed);

class Speller {
public:
    Speller();
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    // The tags of the dictionaries installed, sorted.
    QStringList installed();
    // Whether a dictionary (an installed tag) knows the word; true for a dictionary that
    // cannot be loaded.
    bool check(const QString& dictionary, const QString& word);
    // The dictionary's suggestions for the word, at most `most` of them.
    QStringList suggest(const QString& dictionary, const QString& word, int most);
    // Adds the word to the user's personal list, for every program that reads it.
    void add(const QString& dictionary, const QString& word);
    // Whether the dictionary has been loaded.
    bool loaded(const QString& dictionary) const;

    // The program's one speller, made on first use, used under its lock.
    static void use(const std::function<void(Speller&)>& work);
    // Runs work on the program's speller at once when it is made and no other thread uses it;
    // what work returns, false when it could not run.
    static bool tryUse(const std::function<bool(Speller&)>& work);
    // Whether the program's speller has been made (it is only once spelling is wanted).
    static bool made();

private:
    str_enchant_dict* dictionary(const QString& tag);

    str_enchant_broker* broker_ = nullptr;
    QHash<QString, str_enchant_dict*> dictionaries_;
    QStringList installed_;
    bool listed_ = false;
};

} // namespace bv
