// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// Sharing a text: to the clipboard, or as a draft in the user's mail program
// (a "mailto:" address handed to the desktop). Main thread.
namespace ShareManager {

// The one text shared: the text alone, or the text, a line feed and the address.
QString sharedText(const QString& text);
QString sharedText(const QString& text, const QUrl& url);

// A "mailto:" address with no recipient whose subject and body are the
// given texts, each percent-encoded as one query value.
QUrl mailDraftAddress(const QString& subject, const QString& body);

// Puts the text on the clipboard.
void share(const QString& text);
void share(const QString& text, const QUrl& url);
// Opens a mail draft with the text as its body; false when no program took it.
bool shareByMail(const QString& subject, const QString& text);

} // namespace ShareManager
