// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SmtpClient.h"

#include "texts/Texts.h"
#include "velkkit/CancelToken.h"
#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace SmtpClient {

namespace {

// Sends one mail through libcurl and blocks the calling thread until it is accepted, refused or
// cancelled. transport turns the settings into a server URL and a TLS rule; send applies them to a
// fresh handle, builds envelope, headers and MIME parts, and runs the transfer while a progress
// callback watches the cancel token. Failures leave as a DomainError that carries the curl code,
// worded for the user by curlErrorInWords. The curl objects belong to local owners, so a throw at
// any step frees them.
const QString kSmtpDomain = QStringLiteral("MailKit");

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The global set-up must happen once before any handle is made. Sends may start on several threads
// together, and call_once lets the later ones wait for the first.
void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

[[noreturn]] void fail(CURLcode code, const char* detail) {
    // The client's English text and the server's answer go to the log.
    QString said = QString::fromUtf8(curl_easy_strerror(code));
    // The detail may be null or empty, and then the log gets curl's general text alone.
    if (detail && *detail)
        said += QStringLiteral(": ") + QString::fromUtf8(detail).trimmed();
    FileWrite::logSystemReason(said);
    throw DomainError(kSmtpDomain, qint64(code), curlErrorInWords(code));
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

class StringList {
public:
    void append(const QByteArray& line) {
        // curl returns the head of the list, or null with the old list untouched. For a list that
        // is not empty the head is the same pointer, so ownership is released before reset; a
        // reset alone would free the list just grown.
        curl_slist* grown = curl_slist_append(m_list.get(), line.constData());
        if (!grown)
            throw DomainError(kSmtpDomain, CURLE_OUT_OF_MEMORY, Texts::textOutOfMemory());
        m_list.release();
        m_list.reset(grown);
    }
    curl_slist* get() const { return m_list.get(); }

private:
    std::unique_ptr<curl_slist, ListDeleter> m_list;
};

// curl calls this during the transfer. A result other than 0 makes it stop with
// CURLE_ABORTED_BY_CALLBACK.
int onProgress(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const CancelToken*>(token)->isCancelled() ? 1 : 0;
}

// Control characters count as not plain, the tab among them, so a text holding one is encoded. An
// empty text is plain.
bool isPlainAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

} // namespace

// Takes any curl code. One without words of its own is shown by number: CURLE_READ_ERROR, which is
// 26, appears as "curl 26".
QString curlErrorInWords(int code) {
    switch (CURLcode(code)) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return Texts::textTheServerNameOfTheAddressIsNotKnownCheckTheA();
    case CURLE_COULDNT_CONNECT:
        return Texts::textTheServerAtTheAddressRefusedTheConnection();
    case CURLE_OPERATION_TIMEDOUT:
        return Texts::textTheServerDidNotAnswerInTime();
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return Texts::textTheMailServerRefusedTheUserNameOrThePassword();
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return Texts::textNoSecureConnectionTLSCouldBeMadeWithTheMailS();
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
        return Texts::textTheMailServerRefusedTheMessageOrTheConnectio();
    case CURLE_OUT_OF_MEMORY:
        return MText::sysReasonNoMemory();
    case CURLE_ABORTED_BY_CALLBACK:
        return Texts::textTheMailWasCancelled();
    default:
        break;
    }
    // Any other kind by the client's code, which reads alike in every language.
    return MText::sysReasonSystem1().arg(QStringLiteral("curl %1").arg(code));
}

Transport transport(const ServiceSettings::SmtpConnection& connection) {
    Transport t;
    QString host = connection.host.trimmed();
    if (host.contains(u':'))
        host = u'[' + host + u']';
    // The path names this side in the greeting.
    t.url = QStringLiteral("%1://%2:%3/localhost")
                .arg(connection.implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"), host)
                .arg(connection.port);
    // Only a loopback host without implicit TLS may go unencrypted. The test takes the host
    // without brackets, since QHostAddress does not read the bracketed form.
    t.requireTls = connection.implicitTls || !isLoopbackHost(connection.host.trimmed());
    t.connectTimeoutSeconds = connection.timeoutSeconds;
    return t;
}

// Asks for one "@" with text on both sides and none of the characters that structure an address
// header. "a@b" passes, as no dot is required; "Ann <a@b>" does not, because of the blank and the
// brackets.
bool isUsableAddress(const QString& address) {
    static const QRegularExpression pattern(QStringLiteral(R"(^[^\s<>()\[\],;:"\\@]+@[^\s<>()\[\],;:"\\@]+$)"));
    return pattern.match(address).hasMatch();
}

// A line break inside a value would end the header and begin another, so breaks become blanks
// first. Plain text then passes as it is, while "Hé" becomes "=?UTF-8?B?SMOp?=".
QByteArray headerText(const QString& text) {
    QString flat = text;
    flat.replace(u'\r', u' ').replace(u'\n', u' ');
    if (isPlainAscii(flat))
        return flat.toLatin1();
    return "=?UTF-8?B?" + flat.toUtf8().toBase64() + "?=";
}

QByteArray mailbox(const Address& address) {
    const QByteArray bare = "<" + headerText(address.address) + ">";
    if (address.name.isEmpty())
        return bare;
    QString name = address.name;
    name.replace(u'\r', u' ').replace(u'\n', u' ');
    if (isPlainAscii(name)) {
        // Backslashes are doubled before quotes are escaped; the other way round, the backslashes
        // added for the quotes would be doubled too.
        name.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return "\"" + name.toLatin1() + "\" " + bare;
    }
    // An encoded word is not recognised inside quotes, so a name beyond ASCII stands unquoted.
    return headerText(name) + " " + bare;
}

void send(const Transport& transport, const QString& account, const QString& password, const Message& message,
          const CancelToken& cancel) {
    initialiseCurl();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
        throw DomainError(kSmtpDomain, CURLE_FAILED_INIT, Texts::textTheMailClientCouldNotStart());
    CURL* c = easy.get();
    // curl writes here during the transfer, so the buffer has to live as long as the handle is in
    // use. It starts empty, which fail reads as no detail.
    char errorText[CURL_ERROR_SIZE] = {};
    // Throws at the first option curl refuses, so no transfer runs with a TLS or certificate
    // setting missing. curl_easy_setopt is variadic and converts nothing, so numbers must be
    // passed as long, hence 1L and long(...).
    auto set = [&](CURLoption option, auto value) {
        const CURLcode code = curl_easy_setopt(c, option, value);
        if (code != CURLE_OK)
            fail(code, nullptr);
    };
    set(CURLOPT_ERRORBUFFER, errorText);
    set(CURLOPT_NOSIGNAL, 1L);
    const QByteArray url = transport.url.toUtf8();
    set(CURLOPT_URL, url.constData());
    set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // TLS is required unless the server is this computer; even then it is
    // used whenever the server offers it. Certificates are always checked.
    set(CURLOPT_USE_SSL, long(transport.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT, long(transport.connectTimeoutSeconds));
    // A server that stops answering ends the send instead of holding it.
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, 60L);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<const void*>(&cancel));
    const QByteArray user = account.toUtf8();
    const QByteArray pass = password.toUtf8();
    // Without an account no login is set up and the password goes unused.
    if (!account.isEmpty()) {
        set(CURLOPT_USERNAME, user.constData());
        set(CURLOPT_PASSWORD, pass.constData());
    }

    const QByteArray from = "<" + headerText(message.from.address) + ">";
    set(CURLOPT_MAIL_FROM, from.constData());
    // The envelope list decides who receives the mail; the To header only shows the names. One
    // loop fills both so that they agree. curl does not copy its lists, so this one and the
    // headers must live until the transfer ends.
    StringList recipients;
    QList<QByteArray> toHeader;
    for (const Address& to : message.to) {
        recipients.append("<" + headerText(to.address) + ">");
        toHeader.append(mailbox(to));
    }
    set(CURLOPT_MAIL_RCPT, recipients.get());

    StringList headers;
    headers.append("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    headers.append("From: " + mailbox(message.from));
    headers.append("To: " + toHeader.join(", "));
    headers.append("Subject: " + headerText(message.subject));
    headers.append("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@quillon>");
    set(CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    const QByteArray body = message.body.toUtf8();
    // curl copies the bytes, and the explicit size keeps a body with a null character whole.
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    // Quoted-printable keeps the body in ASCII with short lines, so text in any language passes
    // servers limited to 7 bits.
    curl_mime_encoder(text, "quoted-printable");
    for (const QString& path : message.attachments) {
        const QFileInfo file(path);
        // Checked while the mail is still being built, so one unreadable attachment fails the send
        // before the server is contacted. The content itself is read during the transfer.
        if (!file.isFile() || !file.isReadable())
            throw DomainError(kSmtpDomain, CURLE_READ_ERROR, Texts::textCannotReadTheAttachment1().arg(path));
        curl_mimepart* part = curl_mime_addpart(mime.get());
        const CURLcode code = curl_mime_filedata(part, QFile::encodeName(path).constData());
        if (code != CURLE_OK)
            fail(code, path.toUtf8().constData());
        curl_mime_type(part, "application/octet-stream");
        // Replaces the name curl took from the path with one encoded for a header, so names beyond
        // ASCII survive.
        curl_mime_filename(part, headerText(QFileInfo(path).fileName()).constData());
        curl_mime_encoder(part, "base64");
    }
    set(CURLOPT_MIMEPOST, mime.get());

    const CURLcode result = curl_easy_perform(c);
    // Asked before the result, so a cancelled send is told as cancelled whatever code curl
    // returned, even when the transfer had just completed.
    if (cancel.isCancelled())
        throw DomainError(kSmtpDomain, CURLE_ABORTED_BY_CALLBACK, Texts::textTheMailWasCancelled());
    if (result != CURLE_OK)
        fail(result, errorText);
}

} // namespace SmtpClient
