// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/TextCatalogue.h"

#include "velkkit/KeyNames.h"

#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <limits>

namespace {

// The form is "<name>_<language>.qm"; languages cuts codes out of file names by this same form, so
// the two must change together.
QString fileName(const QString& name, const QString& language) {
    return name + QLatin1Char('_') + language + QStringLiteral(".qm");
}

// An empty translation counts as none, which lets callers fall back to English. With n left at -1
// no counted form is asked for; counted passes 0 or more.
std::optional<QString> lookUp(const QTranslator& translator, const QString& id, int n = -1) {
    // Id-based files hold their messages under no context.
    QString found = translator.translate(nullptr, id.toUtf8().constData(), nullptr, n);
    if (found.isEmpty())
        return std::nullopt;
    // The texts name shortcuts with modifier symbols; menus here spell them out.
    return desktopKeyNames(found);
}

} // namespace

TextCatalogue::TextCatalogue(const QString& name, const QString& folder)
    : m_name(name), m_folder(folder), m_english(std::make_unique<QTranslator>()),
      m_language(QString::fromLatin1(developmentLanguage)) {
    const QString english = fileName(name, m_language);
    // A file that loads but holds no messages stops the process too, since lookups fall back on
    // this translator.
    if (!m_english->load(english, folder) || m_english->isEmpty())
        qFatal("unable to load the text catalogue %s", qPrintable(QDir(folder).filePath(english)));
}

TextCatalogue::~TextCatalogue() = default;

QStringList TextCatalogue::languages() const {
    const QString prefix = m_name + QLatin1Char('_');
    QStringList found;
    const QStringList files = QDir(m_folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        found << file.mid(prefix.size()).chopped(3);
    // Sorted again because the suffix affects the order: "en-US.qm" comes before "en.qm", as '-'
    // precedes '.', while the bare "en" comes before "en-US".
    found.sort();
    return found;
}

QString TextCatalogue::useLanguage(const QString& language) {
    std::unique_ptr<QTranslator> chosen;
    QString inForce = QString::fromLatin1(developmentLanguage);
    if (language != inForce && !language.isEmpty()) {
        // The file is read before the lock is taken, so readers wait only for the swap. If loading
        // fails, chosen stays null and English is answered.
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(fileName(m_name, language), m_folder)) {
            chosen = std::move(translator);
            inForce = language;
        }
    }
    QWriteLocker lock(&m_lock);
    // This destroys the translator used until now; the write lock makes sure that no reader is
    // still inside it.
    m_chosen = std::move(chosen);
    m_language = inForce;
    return inForce;
}

QString TextCatalogue::language() const {
    QReadLocker lock(&m_lock);
    return m_language;
}

std::optional<QString> TextCatalogue::find(const QString& id) const {
    {
        // Held through the lookup, because useLanguage may destroy m_chosen. The English
        // translator is never replaced, so the fallback needs no lock.
        QReadLocker lock(&m_lock);
        if (m_chosen)
            if (auto found = lookUp(*m_chosen, id))
                return found;
    }
    return lookUp(*m_english, id);
}

QString TextCatalogue::text(const QString& id) const {
    return find(id).value_or(id);
}

QString TextCatalogue::counted(const QString& id, qint64 n) const {
    // Only the choice of form is clamped: -3 takes the form for 0, and 5000000000 the one for
    // 2147483647, while the text still shows n itself.
    const int form = int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
    std::optional<QString> found;
    {
        QReadLocker lock(&m_lock);
        if (m_chosen)
            found = lookUp(*m_chosen, id, form);
    }
    if (!found)
        found = lookUp(*m_english, id, form);
    QString text = found.value_or(id);
    return text.replace(QStringLiteral("%n"), QLocale().toString(n));
}

QStringList TextCatalogue::everyWording(const QString& id) const {
    // Threads arriving during the first read wait for it to finish. The list never changes
    // afterwards, so it is read without m_lock.
    std::call_once(m_everyLanguageRead, [this] {
        for (const QString& language : languages()) {
            if (language == QLatin1String(developmentLanguage))
                continue;
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(fileName(m_name, language), m_folder))
                m_everyLanguage.push_back(std::move(translator));
        }
    });
    QStringList wordings;
    if (auto english = lookUp(*m_english, id))
        wordings << *english;
    for (const auto& translator : m_everyLanguage)
        if (auto found = lookUp(*translator, id); found && !wordings.contains(*found))
            wordings << *found;
    return wordings;
}

// Say English is in force with "Copy", and compose puts "* " before a wording. A stored "* Kopie"
// differs from "* Copy", matches the composed German wording, and "* Copy" is returned.
std::optional<QString> TextCatalogue::reworded(const QString& stored, const QString& id,
                                               const std::function<QString(const QString&)>& compose) const {
    const auto form = [&](const QString& wording) { return compose ? compose(wording) : wording; };
    // The usual case, the text already in the language in force, reads no
    // other language's file.
    const QString now = form(text(id));
    if (stored == now)
        return std::nullopt;
    for (const QString& wording : everyWording(id))
        if (form(wording) == stored)
            return now;
    return std::nullopt;
}

// The wording is that of the language in force at the first read; a later useLanguage does not
// change it. The reference points into slot, which must outlive its use.
const QString& keptText(KeptText& slot, TextCatalogue& (*catalogue)(), const char* key) {
    std::call_once(slot.once, [&] { slot.value = catalogue().text(QString::fromLatin1(key)); });
    return slot.value;
}
