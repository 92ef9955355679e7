// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QTranslator;

// One catalogue of interface texts in the Qt Linguist form: compiled id-based
// translation files "<name>_<language>.qm" in one folder (":/i18n" for the
// files the build embeds), one per interface language, English complete.
//
// A text is looked up by its id in the language in force, then in English; an
// id that neither knows reads as the id itself. The language in force is
// English until `useLanguage` puts another one in force, which the launch does
// once, before any text is shown.
//
// Safe to read from any thread; `useLanguage` may run while others read.
class TextCatalogue {
public:
    static constexpr const char* developmentLanguage = "en";

    // The English file must be there: without it no text can be given, and
    // the process stops naming the missing file.
    explicit TextCatalogue(const QString& name, const QString& folder = QStringLiteral(":/i18n"));
    ~TextCatalogue();
    TextCatalogue(const TextCatalogue&) = delete;
    TextCatalogue& operator=(const TextCatalogue&) = delete;

    QString name() const { return m_name; }
    QString folder() const { return m_folder; }

    // The languages this catalogue has files for (English included), sorted.
    QStringList languages() const;

    // Puts the language's file in force ("de", "zh-Hans"); English, or a
    // language without a file, leaves English alone in force. Answers the
    // language now in force.
    QString useLanguage(const QString& language);
    QString language() const;

    // The id's text, or none when neither the language in force nor English
    // has a text for it.
    std::optional<QString> find(const QString& id) const;
    // The id's text, or the id itself.
    QString text(const QString& id) const;
    // A counted text ("%n rows"): the form the rules of the language in force
    // choose for `n`, with "%n" written as the default locale writes `n`.
    QString counted(const QString& id, qint64 n) const;

    // The id's text in every language of the catalogue, English first, each
    // wording once. The other languages' files are read on the first call and
    // kept. For texts the program wrote for the person in whatever language
    // was in force then, to recognise them in a later language.
    QStringList everyWording(const QString& id) const;
    // `stored`, a text the program wrote from the id's wording in whatever
    // language was in force then, as the language in force words it;
    // `compose` makes the stored form of a wording (an emoji before a name).
    // None when `stored` reads so already, or is no language's form of the
    // id: then the person wrote it, and it stays theirs.
    std::optional<QString> reworded(const QString& stored, const QString& id,
                                    const std::function<QString(const QString&)>& compose = {}) const;

private:
    QString m_name;
    QString m_folder;
    std::unique_ptr<QTranslator> m_english;
    mutable QReadWriteLock m_lock;
    std::unique_ptr<QTranslator> m_chosen;
    QString m_language;
    mutable std::once_flag m_everyLanguageRead;
    mutable std::vector<std::unique_ptr<QTranslator>> m_everyLanguage;
};

// One constant of a catalogue: the text of its key, looked up on the first
// read and then kept for the run. The constants of a catalogue are a table of
// these beside a table of their keys; any thread may read them.
struct KeptText {
    std::once_flag once;
    QString value;
};

// The text kept in `slot`; the first read looks `key` up in the catalogue that
// `catalogue` answers (called then only, so the catalogue is made on first use).
const QString& keptText(KeptText& slot, TextCatalogue& (*catalogue)(), const char* key);
