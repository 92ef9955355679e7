// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/StringExt.h"
#include "velkkit/StringExt_p.h"

#include "velkkit/MacOSKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace String {

namespace {

// Collapses runs of "/" (when asked) and drops trailing ones, the root excepted.
QString fixingSlashes(const QString& path, bool compress) {
    QString result = path;
    if (compress) {
        // One pass only halves a run, "////" becoming "//", so it repeats until no pair is left.
        while (result.contains(u"//"))
            result.replace(QStringLiteral("//"), QStringLiteral("/"));
    }
    while (result.size() > 1 && result.endsWith(u'/'))
        result.chop(1);
    return result;
}

// Where the extension of the last component starts (after its dot), or -1.
// A component that begins with its only dot (".profile") and ".." have none.
qsizetype extensionStart(const QString& path) {
    // Without a slash lastIndexOf gives -1, so the component starts at 0. In "/a/b.txt" it starts
    // at 3, the dot is at 4 and the result is 5.
    const qsizetype componentStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the component belongs to a folder name, as in "a.b/c".
    if (dot < componentStart || dot == componentStart)
        return -1;
    if (dot == path.size() - 1 && dot - 1 == componentStart && path.at(componentStart) == u'.')
        return -1;
    return dot + 1;
}

QString lastPathComponent(const QString& path) {
    const QString fixed = fixingSlashes(path, true);
    // The root has nothing after its slash, so it is returned whole instead of as an empty text.
    if (fixed == u"/")
        return fixed;
    return fixed.mid(fixed.lastIndexOf(u'/') + 1);
}

std::optional<QString> homeOfUser(const QString& user) {
    const QByteArray name = user.toUtf8();
    // sysconf gives -1 when the system states no size, and the fixed size is used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user is no error for getpwnam_r: it returns 0 and leaves found null, so both are
    // checked.
    if (getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    // pw_dir points into the local buffer, so it has to become a QString before the function
    // returns.
    return QFile::decodeName(found->pw_dir);
}

// Gives 0 to 15 for an ASCII hex digit and -1 for anything else, which percentDecoded treats as a
// malformed escape.
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

// --- Paths and file names -------------------------------------------------

QString deletingPathExtension(const QString& text) {
    const QString fixed = fixingSlashes(text, true);
    if (fixed.isEmpty() || fixed == u"/")
        return fixed;
    const qsizetype start = extensionStart(fixed);
    // start lies just after the dot, so start - 1 cuts the dot off too.
    return start < 0 ? fixed : fixed.left(start - 1);
}

QString expandingTildeInPath(const QString& text) {
    if (!text.startsWith(u'~'))
        return text;
    // The user name runs from the tilde to the first slash: "~ann/x" gives 4 and "ann", while
    // "~/x" gives 1 and an empty name, meaning the current user.
    const qsizetype nameEnd = text.contains(u'/') ? text.indexOf(u'/') : text.size();
    const QString user = text.mid(1, nameEnd - 1);
    const std::optional<QString> home = user.isEmpty() ? std::optional(QDir::homePath()) : homeOfUser(user);
    // For an unknown user the tilde stays, and only trailing slashes are dropped.
    if (!home)
        return fixingSlashes(text, false);
    return fixingSlashes(*home + text.mid(nameEnd), false);
}

QString abbreviatingWithTildeInPath(const QString& text) {
    const QString home = QDir::homePath();
    if (text == home)
        return QStringLiteral("~");
    // Comparing with the slash included keeps the home "/home/ann" from matching "/home/anna/x".
    // "/home/ann/x" gives "~/x".
    if (home != u"/" && text.startsWith(home + u'/'))
        return QLatin1Char('~') + text.mid(home.size());
    return text;
}

QString fileBaseName(const QString& text) {
    return lastPathComponent(deletingPathExtension(text));
}

QString fileExtension(const QString& text) {
    const QString component = lastPathComponent(text);
    const qsizetype start = extensionStart(component);
    return start < 0 ? QString() : component.mid(start);
}

QString homeTildePath(const QString& text) {
    QString home = QDir::homePath();
    const QStringList pieces = home.split(u'/');
    // The leading slash makes the first piece empty, so "/Users/ann/x" splits into "", "Users",
    // "ann", "x" and the home is shortened to "/Users/ann".
    if (pieces.size() >= 3 && pieces[0].isEmpty() && pieces[1] == u"Users")
        home = QStringLiteral("/Users/") + pieces[2];
    // With the root as home, every "/" would turn into "~".
    if (home.isEmpty() || home == u"/")
        return text;
    return detail::replacingAll(text, home, QStringLiteral("~"));
}

QString removingTrailingSlash(const QString& text) {
    // Only one slash goes, and the root is no exception: "a//" gives "a/" and "/" gives the empty
    // text.
    return text.endsWith(u'/') ? text.chopped(1) : text;
}

// --- Web addresses --------------------------------------------------------

QString removingURLScheme(const QString& text) {
    QString result = text;
    for (const char16_t* scheme : {u"https://www.", u"https://", u"http://", u"HTTPS://", u"HTTP://"})
        result.remove(QString::fromUtf16(scheme));
    return result;
}

QString urlQueryEncoded(const QString& text) {
    // A lone surrogate has no UTF-8 form.
    if (!text.isValidUtf16())
        return text;
    // "&" and "=" stay, so the text is treated as a whole query, not as one value in it. "%" is
    // encoded, so an already encoded "a%20b" becomes "a%2520b".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!$&'()*+,/:;=?@")));
}

QString percentDecoded(const QString& text) {
    if (!text.contains(u'%'))
        return text;
    // Bytes are gathered first and decoded together, because one character may span several
    // escapes: "%C3%A9" is a single "é".
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'%') {
            // A surrogate pair is converted in one step, since neither half has a UTF-8 form of
            // its own.
            const qsizetype next = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            bytes += QStringView(text).mid(i, next).toUtf8();
            i += next - 1;
            continue;
        }
        const int high = i + 2 < text.size() ? hexValue(text.at(i + 1)) : -1;
        const int low = i + 2 < text.size() ? hexValue(text.at(i + 2)) : -1;
        // One bad escape gives back the whole original text, never a partly decoded one: "50% off"
        // stays as it is.
        if (high < 0 || low < 0)
            return text;
        bytes += char(high * 16 + low);
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString runs the decoder, so it must come before hasError().
    QString decoded = decoder.decode(bytes);
    return decoder.hasError() ? text : decoded;
}

std::optional<QUrl> url(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    // No scheme is required, so a relative text such as "a/b" is accepted, unlike in storedUrl.
    QUrl parsed(text, QUrl::StrictMode);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

QString storedAddress(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded);
}

std::optional<QUrl> storedUrl(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    // Paths are taken literally before any parsing, so "#", "?" and "%" in a file name stay part
    // of the name.
    if (text.startsWith(u'/'))
        return QUrl::fromLocalFile(text);
    // Tolerant: a space or a letter outside ASCII as the decoded form holds
    // them is taken as its encoding, which the encoded form reads the same.
    QUrl parsed(text, QUrl::TolerantMode);
    // A relative text such as "videos/a.mp4" parses as valid, so the missing scheme is what rules
    // it out.
    if (!parsed.isValid() || parsed.scheme().isEmpty())
        return std::nullopt;
    return parsed;
}

void openAsURL(const QString& text) {
    if (!url(text))
        return;
    // Texts come from records, settings and pages; they pass the same
    // allow-list as every other address the kit opens. The desktop belongs to
    // the application's thread; from any other thread the request is queued there.
    QCoreApplication* app = QCoreApplication::instance();
    // The queued call may run after this function has returned, so the lambda holds its own copy
    // of the text. Without an application object the call is made directly on the current thread.
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(app, [text] { MacOSKit::openURL(text); });
    else
        MacOSKit::openURL(text);
}

} // namespace String

namespace URL {

QUrl expandingTildeInPath(const QString& path) {
    // The tilde must be expanded first, because QFileInfo would take "~" for an ordinary folder
    // name below the current folder.
    return QUrl::fromLocalFile(QFileInfo(String::expandingTildeInPath(path)).absoluteFilePath());
}

} // namespace URL
