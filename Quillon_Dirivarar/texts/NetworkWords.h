// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QNetworkReply;

// A request's failure in the person's words, for every client of the program
// (translation engines, LLM connections, Deepgram, the update check, the
// playlist reader, the webhook, the cloud model list): the common causes (the
// server refused the connection, its name is not known, it did not answer in
// time, the page is not there, reading it is not allowed) in the interface
// language, then what the transport said as the detail (a reply cut short,
// too large or sent on elsewhere as NetworkAccess words it). Empty when the
// reply did not fail.
namespace NetworkWords {

QString failure(const QNetworkReply* reply);
// The same for a failure known by its code and the transport's own text.
QString failure(int networkError, const QString& detail);

} // namespace NetworkWords
