// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QNetworkRequest>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>

// What the live side makes of its settings: the name of a new live project, the
// realtime voice service's connection request and default prompt, extra line
// breaks for Chinese, Japanese and Korean recognition, and the tiny mode's
// opacity steps.
namespace LiveSettings {

// The stored format of a new live project's name. The built-in format (the
// key's default, which is also what a stored value holds when nobody changed
// it) reads with the interface language's word for a meeting; a format a
// person set stays theirs.
QString newLiveProjectNameFormat();
// Every "{{pattern}}" becomes `now` written with that date pattern; "$windowName" stays.
QString newLiveProjectName(const QString& format, const QDateTime& now);
// Fills "$windowName" once a window recording starts: parenthesised numbers are
// dropped from the title first, and the result is trimmed.
QString nameWithWindow(const QString& name, const QString& windowTitle);

struct RealtimeConnection {
    QNetworkRequest request;
    QString error;          // set when no request may be sent
    QString displayAddress; // the address as configured, without the model item and with no credential
};
// The WebSocket request for the configured service, with its credential header.
// A credential only travels over wss, or ws to a loopback address.
RealtimeConnection realtimeConnection();
// Why a realtime address may not carry a credential (not wss, nor ws to a
// loopback address; not an address at all); empty when it may.
QString realtimeTransportError(const QUrl& url);

// The default system prompt in the first preferred interface language.
QString defaultRealtimeSystemPrompt(const QStringList& preferredLocalisations);

// The tiny mode's opacity steps; none when the value is not a step or is already
// at the end in that direction.
std::optional<double> steppedOpacity(double current, bool up);

// Cuts the growing text of one recognition result into finished rows after
// every sentence mark or sentence-final particle of the recognizer's language.
class CjkSentenceBreaker {
public:
    // None when the locale has no extra breaks or its switch is off.
    static std::optional<CjkSentenceBreaker> forLocale(const QString& localeIdentifier);

    struct Update {
        QStringList finishedRows; // new rows finished by this delivery
        QString pending;          // the row still being recognised
    };
    Update feed(const QString& text, bool isFinal);

private:
    CjkSentenceBreaker(QString marks, QString particles)
        : m_marks(std::move(marks)), m_particles(std::move(particles)) {}
    void finish(const QString& piece, QStringList& rows);

    QString m_marks;
    QString m_particles;
    qsizetype m_lastCut = 0;
    std::set<QString> m_written;
};

} // namespace LiveSettings
