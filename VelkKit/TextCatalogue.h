// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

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

private:
    QString m_name;
    QString m_folder;
    std::unique_ptr<QTranslator> m_english;
    mutable QReadWriteLock m_lock;
    std::unique_ptr<QTranslator> m_chosen;
    QString m_language;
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
