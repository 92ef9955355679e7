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

    // The process-wide bundle, found once: in the application's resources folder,
    // then in the resources built into the kit, then beside the executable. The
    // process stops when none of them holds it.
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
