/*
 * Loads the kit's translated texts from a bundle folder and answers lookups by key. Opening a
 * folder reads one table per language and then picks the language from the user's preferences;
 * locating tries the search paths in turn until one opens. A SharedKitBundle publishes its own
 * bundle through an atomic pointer, and the shared accessor reads that pointer. The holder must
 * therefore exist before the first shared lookup and outlive every reference taken from it.
 */
#include "velkkit/KitBundle.h"

#include "platform/bundle/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <atomic>

namespace {

// Set while a SharedKitBundle lives; read from any thread.
std::atomic<const KitBundle*> g_shared{nullptr};

// Entries whose value is not a string are left out, so their keys later count as having no text. A
// file that cannot be opened or is not a JSON object gives no table at all.
std::optional<QHash<QString, QString>> readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    QHash<QString, QString> table;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.value().isString())
            table.insert(it.key(), it.value().toString());
    return table;
}

} // namespace

std::optional<KitBundle> KitBundle::open(const QString& bundlePath) {
    const QDir folder(bundlePath);
    // The empty path needs its own check because QDir would take it for the current directory.
    if (bundlePath.isEmpty() || !folder.exists())
        return std::nullopt;
    KitBundle bundle;
    const QStringList projects = folder.entryList({QStringLiteral("*.lproj")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& project : projects) {
        auto table = readTable(folder.filePath(project + QStringLiteral("/Localizable.json")));
        // A language without a readable table is skipped and the others still load. The 6
        // characters cut off are ".lproj", so "de.lproj" is stored under "de".
        if (table)
            bundle.m_tables.insert(project.chopped(6), *table);
    }
    if (bundle.m_tables.isEmpty())
        return std::nullopt;
    // Must come after the loop, since the choice is made among the tables loaded so far.
    bundle.m_language = bundle.preferredLocalization(QLocale().uiLanguages());
    return bundle;
}

QStringList KitBundle::searchPaths() {
    const QString name = QString::fromLatin1(folderName);
    QStringList paths;
    if (!Bundle::resourcesPath().isEmpty())
        paths << QDir(Bundle::resourcesPath()).filePath(name);
    paths << QStringLiteral(":/") + name;
    if (QCoreApplication::instance())
        paths << QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return paths;
}

KitBundle KitBundle::locate() {
    for (const QString& candidate : searchPaths())
        if (auto found = open(candidate))
            return *found;
    qFatal("unable to find bundle named VelkKit_VelkKit");
}

const KitBundle& KitBundle::shared() {
    const KitBundle* held = g_shared.load();
    if (!held)
        qFatal("kit texts read before the launch made the kit bundle");
    return *held;
}

SharedKitBundle::SharedKitBundle(KitBundle bundle) : m_bundle(std::move(bundle)) {
    // The exchange needs a variable it can overwrite with the pointer it found, so a null literal
    // would not do. What is published is the address of the member, which is already built here
    // and cannot move because the holder is not copyable.
    const KitBundle* none = nullptr;
    if (!g_shared.compare_exchange_strong(none, &m_bundle))
        qFatal("a second kit bundle made while one is held");
}

SharedKitBundle::~SharedKitBundle() {
    // Runs before the member is destroyed, so later calls of shared() stop the process instead of
    // reading a dead bundle.
    g_shared.store(nullptr);
}

QStringList KitBundle::localizations() const {
    QStringList names = m_tables.keys();
    // The hash gives its keys in no fixed order; sorting makes the list repeatable.
    names.sort();
    return names;
}

QString KitBundle::preferredLocalization(const QStringList& uiLanguages) const {
    // Each language is tried whole and then by its first part before the next one gets a turn.
    // With tables "en" and "de", the list "fr-CA", "de-DE" fails on "fr-CA" and "fr", then on
    // "de-DE", and settles on "de".
    for (const QString& wanted : uiLanguages) {
        const QString tag = QString(wanted).replace(QLatin1Char('_'), QLatin1Char('-'));
        if (m_tables.contains(tag))
            return tag;
        const QString language = tag.section(QLatin1Char('-'), 0, 0);
        if (m_tables.contains(language))
            return language;
    }
    return QString::fromLatin1(developmentLanguage);
}

QString KitBundle::text(const QString& key) const {
    const auto chosen = m_tables.constFind(m_language);
    if (chosen != m_tables.constEnd()) {
        const auto found = chosen->constFind(key);
        // Being present decides, not being filled: a key with an empty text in the chosen language
        // gives that empty text.
        if (found != chosen->constEnd())
            return *found;
    }
    const auto base = m_tables.constFind(QString::fromLatin1(developmentLanguage));
    if (base != m_tables.constEnd())
        return base->value(key, key);
    return key;
}
