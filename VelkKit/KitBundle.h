#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The kit's strings tables: a folder "VelkKit_VelkKit.bundle" holding one
// "<language>.lproj/Localizable.json" per language, each a JSON object from key
// to text. English is the development language.
class KitBundle {
public:
    static constexpr const char* folderName = "VelkKit_VelkKit.bundle";
    static constexpr const char* developmentLanguage = "en";

    // None when the folder is missing or holds no readable table.
    static std::optional<KitBundle> open(const QString& bundlePath);

    // Where the bundle folder may be, in order: in the application's resources
    // folder, in the resources built into the kit, beside the executable.
    static QStringList searchPaths();
    // The bundle of this process: the first of the search paths that holds
    // one. The process stops when none does.
    static KitBundle locate();

    // The bundle the launch holds (SharedKitBundle), which the kit's texts
    // read; the process stops when none is held.
    static const KitBundle& shared();

    QStringList localizations() const;
    // The first of the user's languages (most preferred first, as "de-DE" or
    // "zh-Hans") that the bundle carries, whole or by its language part; else
    // the development language.
    QString preferredLocalization(const QStringList& uiLanguages) const;
    QString language() const { return m_language; }
    void setLanguage(const QString& language) { m_language = language; }

    // The key's text in the chosen language, else in the development language;
    // a key without text reads as itself.
    QString text(const QString& key) const;

private:
    QHash<QString, QHash<QString, QString>> m_tables;
    QString m_language;
};

// Holds the process's kit bundle: the launch makes one, after the resources
// folder is known and before anything reads a kit text, and keeps it until the
// end; KitBundle::shared() answers it meanwhile. One at a time.
class SharedKitBundle {
public:
    explicit SharedKitBundle(KitBundle bundle = KitBundle::locate());
    ~SharedKitBundle();
    SharedKitBundle(const SharedKitBundle&) = delete;
    SharedKitBundle& operator=(const SharedKitBundle&) = delete;

    const KitBundle& bundle() const { return m_bundle; }

private:
    KitBundle m_bundle;
};
