// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ServiceSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

class CancelToken;

// Sending one mail over SMTP with libcurl: TLS from the first byte on port
// 465, STARTTLS required on every other port, the server's certificate and
// name checked against the system's trust settings, never a fall-back to
// plain text. Only a server on this computer may be reached without TLS.
namespace SmtpClient {

struct Transport {
    QString url;            // smtp:// or smtps://, host, port and the greeting name "localhost"
    bool requireTls = true; // false only for a loopback host
    int connectTimeoutSeconds = 10;
};
Transport transport(const ServiceSettings::SmtpConnection& connection);

struct Address {
    QString name; // may be empty
    QString address;
};

struct Message {
    Address from;
    QList<Address> to;
    QString subject;
    QString body;            // plain text, UTF-8
    QStringList attachments; // local file paths, sent as application/octet-stream
};

// Whether the text is one plain mailbox address: local part, "@" and domain,
// with no blanks, line breaks or the characters that end an address.
bool isUsableAddress(const QString& address);
// A header value: line breaks become blanks, so nothing can add a header; a
// text that is not printable ASCII is sent as an RFC 2047 encoded word.
QByteArray headerText(const QString& text);
// "Name <address>" (the name encoded or quoted as needed), or the bare address.
QByteArray mailbox(const Address& address);

// One of the mail client's error codes (CURLcode) in the interface language:
// the common kinds (an unknown or refusing server, no answer, a refused
// login, no TLS, a refused message or a broken connection) worded, any other
// as the system reporting the code ("curl 56"). The client's English text
// goes to the program's log.
QString curlErrorInWords(int code);

// Sends the message with the account's login (none when the account is
// empty). Throws DomainError with the failure's reason (curlErrorInWords) on any failure:
// connection, TLS, login, a refused sender or recipient, an unreadable
// attachment, or the token cancelled. Blocks: run it as long work.
void send(const Transport& transport, const QString& account, const QString& password, const Message& message,
          const CancelToken& cancel);

} // namespace SmtpClient
