// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;

// The maker's other applications: a list the kit ships as a resource
// (":/velkkit/pelloran_apps.json", empty in this build), a view of it and a
// window around the view. Main thread only.
//
// The list file is a JSON object:
//   { "maker": { "handle": "@name", "profile": "https://..." },
//     "apps": [ { "id": "...", "name": "...", "icon": "icon.png",
//                 "description": "...", "feature": "...",
//                 "screenshots": ["a.webp"], "link": "https://...",
//                 "layout": "standard" | "singleScreenshot" } ] }
// File names are relative to the list file's folder; links must be https.

struct PelloranAppEntry {
    QString id;
    QString name;
    QString iconPath;
    QString description;
    QString feature;
    QStringList screenshotPaths;
    QUrl link; // empty when the entry has none
    bool singleScreenshot = false;
};

struct PelloranAppsList {
    QString makerHandle;
    QUrl makerProfile;
    QList<PelloranAppEntry> apps; // each id once, in file order
};

namespace PelloranApps {
inline constexpr const char* kErrorDomain = "PelloranApps";
enum Code : qint64 { unreadableCode = 1, malformedCode };
inline constexpr const char* builtInPath = ":/velkkit/pelloran_apps.json";

// Reads a list file. Throws DomainError (unreadableCode, malformedCode) for a
// file that cannot be read, is no JSON object, or has an entry without id or
// name; an entry whose id came before is skipped.
PelloranAppsList load(const QString& path);
// The list the kit ships.
PelloranAppsList builtIn();
} // namespace PelloranApps

// Where the list is shown; decides the header, the introduction, the feature
// texts and the text styles.
enum class PelloranAppsViewDisplayPlace { pref, singleWin, tiny, tinyWithFeatures };

class PelloranAppsView : public QWidget {
    Q_OBJECT
public:
    // In `pref` the details start folded until the day `goodDate`
    // ("yyyy-MM-dd") has passed; elsewhere they start open. The callback hears
    // of every click on a Get button, before the page opens.
    PelloranAppsView(PelloranAppsList list, const QString& goodDate, PelloranAppsViewDisplayPlace place,
                     std::function<void(const QString& appId)> clickCallback = {}, QWidget* parent = nullptr);

    bool isExpandDetails() const { return m_isExpandDetails; }
    void expandDetails();
    // The Get button's action: the callback, then the entry's page.
    void openApp(const QString& appId);
    // The card of each shown entry, in order.
    QList<QWidget*> cards() const { return m_cards; }

private:
    void rebuild();
    QWidget* makeHeader();
    QWidget* makeCard(const PelloranAppEntry& entry);

    PelloranAppsList m_list;
    PelloranAppsViewDisplayPlace m_place;
    std::function<void(const QString&)> m_clickCallback;
    bool m_isExpandDetails = true;
    QVBoxLayout* m_column;
    QList<QWidget*> m_cards;
};

// A window holding the list in a scroll view; deleted when closed.
class PelloranAppsWin : public QWidget {
    Q_OBJECT
public:
    explicit PelloranAppsWin(const PelloranAppsList& list);
    PelloranAppsView* content() const { return m_content; }

    // Opens a new window in front for the list; none when the list is empty.
    static PelloranAppsWin* openIfAny(const PelloranAppsList& list);

private:
    PelloranAppsView* m_content;
};
