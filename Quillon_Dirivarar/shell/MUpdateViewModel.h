// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

// One release named by an update feed.
struct UpdateOffer {
    QString version;
    // The release's page, offered to the user; https only (plain http only to
    // this computer), none otherwise.
    std::optional<QUrl> link;
};
Q_DECLARE_METATYPE(UpdateOffer)

// Update checks: reads the release or pre-release feed (an RSS document whose
// items carry a version and a link) from the host in the setting
// update_feed_host, and offers the newest release when it is newer than the
// running one. Nothing is downloaded or installed: the user gets a link.
// The launch makes one and lends it. Main thread.
class MUpdateViewModel : public QObject {
    Q_OBJECT
public:
    MUpdateViewModel(QNetworkAccessManager& network, QString runningVersion, QObject* parent = nullptr);
    ~MUpdateViewModel() override;

    // Set by a caller just before it asks for a check.
    bool usesPreReleaseFeed = false;
    // False while a check runs.
    bool canCheckForUpdates() const { return !m_reply; }

    // The feed address the flag selects; none without a usable host.
    std::optional<QUrl> feedAddress() const;
    // Once at launch: a check of the release feed when auto_check_upgrade is on.
    void startAutoCheck();
    // A check of the feed the flag selects; false when none could start.
    bool checkForUpdates();

    // The newest release of a feed document; none when it names none.
    static std::optional<UpdateOffer> newestRelease(const QByteArray& feed);

signals:
    void canCheckForUpdatesChanged(bool can);
    // The feed names a newer release.
    void updateFound(const UpdateOffer& offer);
    // The running version is the newest.
    void upToDate();
    void checkFailed(const QString& message);

private:
    void onFeedReplyFinished();

    QNetworkAccessManager& m_network;
    QString m_runningVersion;
    QPointer<QNetworkReply> m_reply;
};
