// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class MUpdateViewModel;
struct UpdateOffer;

// The about page's actions: the version line, the update feed's address
// (the setting update_feed_host) and the update check with its outcome as a
// line of text, and the links. Links open only as https or mailto
// addresses. Main thread.
class PrefAboutViewModel : public QObject {
    Q_OBJECT
public:
    explicit PrefAboutViewModel(MUpdateViewModel& updates, QObject* parent = nullptr);

    // "V1.2.3 Build 45"; a missing build number is 0.
    static QString versionText();
    static QString versionText(const QString& version, qint64 buildNumber);

    // The feed's host as stored, and a new one (stored as typed).
    QString feedHost() const;
    void setFeedHost(const QString& host);
    // Why the stored feed address cannot be used; empty when it can.
    QString feedHostProblem() const;

    // Starts a check of the release feed; with no usable feed address the
    // outcome says why at once. A check asked for while one runs is dropped.
    void checkForUpdates();
    bool isChecking() const { return m_checking; }
    // The outcome of the last check (or refused link), shown under the version.
    const QString& status() const { return m_status; }
    bool statusIsError() const { return m_statusIsError; }

    // https with a host, or mailto with an address.
    static bool isOpenableLink(const QUrl& url);
    // Opens it when it is openable; otherwise the outcome says so. False then.
    bool openLink(const QUrl& url);
    // The maker's support address as a new mail.
    static QUrl supportMailAddress();
    void reportIssue();
    void writeToSupport();
    // Puts "Quillon" and the application's page on the clipboard; nothing
    // when the page's address cannot be made.
    bool share();
    void rate();

signals:
    void statusChanged();

private:
    void setStatus(const QString& text, bool isError);

    MUpdateViewModel& m_updates;
    bool m_checking = false;
    QString m_status;
    bool m_statusIsError = false;
};
