// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class ProjectViewModel;
class QNetworkAccessManager;
struct RTask;

// One sentence of a pre-recorded reply, times in whole milliseconds.
struct DeepgramSentence {
    qint64 t0 = 0;
    qint64 t1 = 0;
    QString text;
    std::optional<qint64> speaker;
};

// What the program reads of a pre-recorded reply: the whole transcript and
// every sentence of every paragraph, in order (empty ones included).
struct DeepgramTranscript {
    QString transcript;
    QList<DeepgramSentence> sentences;
};
DeepgramTranscript parseDeepgramTranscript(const QByteArray& json);

// The Deepgram run of a task: marks it uploading, sends the project's (or the
// range task's own) WAV file with the task's query, and writes the reply's
// sentences as rows with their speakers before finishing the task through the
// pipeline. A failed request (no key, transport, refusal, bad reply) fails the
// task: it is cleaned up and the error reported, with the remote error kept
// on the task. Main thread; returns once the upload has started. Throws
// DomainError 4001 when the audio was not extracted (nothing written), 4002
// when there is no audio file to send (after the task was marked uploading).
void runDeepgramTask(ProjectViewModel& vm, const RTask& task, QNetworkAccessManager& network, const QUrl& host);
