// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download/YTPlaylistParser.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace OnlineMedia {

enum class YTFetchState { idle, fetching, fetched };

// The state of one playlist window: the address, the one read of its
// playlist, the listed videos and the selection (by video id), and what the
// user does with the picked videos. Main thread.
class YTPlaylistViewModel : public QObject {
    Q_OBJECT
public:
    // What the window reaches outside itself; a member left empty does nothing.
    struct Hooks {
        QNetworkAccessManager* network = nullptr;
        // The video site's web origin the reader talks to.
        QUrl origin;
        // The picked videos become URL projects: addresses, titles, format-name prefix.
        std::function<void(const QList<QUrl>& addresses, const QStringList& titles, const QString& prefix)>
            addURLProjects;
        // Why the playlist could not be read, under the error icon.
        std::function<void(const QString& message)> showAlert;
        std::function<void(const QString& text)> copyToClipboard;
        std::function<void(const QUrl& url)> openUrl;
    };

    YTPlaylistViewModel(const QString& url, Hooks hooks, QObject* parent = nullptr);

    QString playListURL;
    QSet<QString> selection;
    YTFetchState fetchState() const { return m_fetchState; }
    const QList<YTChapterVideoInfo>& tableData() const { return m_tableData; }
    YTPlaylistParser* fetcher() const { return m_fetcher; }

    // Reads the playlist once: nothing happens unless the state is idle.
    void fetch();
    QList<YTChapterVideoInfo> selectedItems() const;
    // Adds the picked videos with their titles and the prefix setting, then
    // asks the window to close; nothing with an empty selection.
    void addSelected();
    void copySelected();
    void openSelected();
    void setSelection(const QSet<QString>& ids);

signals:
    void changed();
    // The window should close (the picked videos were added).
    void closeRequested();

private:
    Hooks m_hooks;
    YTFetchState m_fetchState = YTFetchState::idle;
    QList<YTChapterVideoInfo> m_tableData;
    QPointer<YTPlaylistParser> m_fetcher;
};

} // namespace OnlineMedia
