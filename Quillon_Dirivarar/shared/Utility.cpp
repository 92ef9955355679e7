// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/Utility.h"

#include "platform/settings/SettingsValue.h"
#include "platform/settings/UserDefaults.h"
#include "velkkit/Hashes.h"

#include <QColor>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Shortest text that reads back as the same double, always with a fraction.
QString doubleText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // A whole number such as 2 comes out as "2" and gets ".0". Text with an exponent ("1e-05") and
    // "nan" or "inf" are left alone, since a suffix would spoil them.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')) &&
        !text.contains(QLatin1Char('i')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

namespace ExceptionGuard {

bool silenced(const std::function<void()>& block) {
    try {
        block();
        return true;
    } catch (...) {
        // Catches whatever is thrown, also what doesn't derive from std::exception. An empty
        // function throws when called and so gives false too.
        return false;
    }
}

} // namespace ExceptionGuard

std::optional<QString> mpvColorText(const QString& key) {
    const auto stored = UserDefaults::standard().object(key);
    if (!stored)
        return std::nullopt;
    const auto color = SettingsValue<QColor>::decode(*stored);
    if (!color || !color->isValid())
        return std::nullopt;
    // The stored colour may be in another model such as HSV; the components below are read from
    // its RGB form.
    const QColor rgb = color->toRgb();
    if (!rgb.isValid())
        return std::nullopt;
    // From the 16-bit components, so 8-bit values come out as short decimals.
    const QRgba64 c = rgb.rgba64();
    // An 8-bit component is widened by 257: 51 becomes 13107, and 13107 / 65535 gives "0.2"; 255
    // becomes 65535 and gives "1.0".
    const auto component = [](quint16 v) { return doubleText(v / 65535.0); };
    return QStringList{component(c.red()), component(c.green()), component(c.blue()), component(c.alpha())}.join(
        QLatin1Char('/'));
}

namespace Data {

QString md5Hex(const QByteArray& bytes) {
    return hash(bytes, HashType::md5, HashOutputType::hex);
}

} // namespace Data

const QByteArray& urlAllowedCharacters() {
    // Letters and digits are never encoded; these are the rest of the union.
    static const QByteArray characters = QByteArrayLiteral("-._~!$&'()*+,;=:@/?[]%");
    return characters;
}

QString percentEncodedWithURLAllowedCharacters(const QString& text) {
    // By hand: Qt's encoder always encodes "%", which must stay here.
    static const char* hex = "0123456789ABCDEF";
    QByteArray out;
    // Works on UTF-8 bytes, not characters, so "é" becomes "%C3%A9" and a space "%20".
    for (const char byte : text.toUtf8()) {
        // Where char is signed, a byte such as 0xC3 is negative; unsigned, its two halves index
        // the hex table within 0 to 15.
        const auto c = static_cast<unsigned char>(byte);
        // With "%" among the kept characters, an address already encoded passes unchanged: "%20"
        // doesn't turn into "%2520".
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            urlAllowedCharacters().contains(byte)) {
            out += byte;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return QString::fromLatin1(out);
}

std::optional<QUrl> fileURL(const QString& path) {
    // The optional holds a value for every path; whether the file exists isn't tested.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

namespace Utility {

const QStringList& fileExtensions(MediaTrackKind kind) {
    static const QStringList video{"mkv", "mp4",  "avi", "m4v", "mov",  "3gp", "ts",   "mts", "m2ts",
                                   "wmv", "flv",  "f4v", "asf", "webm", "rm",  "rmvb", "qt",  "dv",
                                   "mpg", "mpeg", "mxf", "vob", "gif",  "ogv", "ogm"};
    static const QStringList audio{"mp3",  "aac", "mka", "dts",  "flac", "ogg", "oga", "mogg", "m4a", "ac3",
                                   "opus", "wav", "wv",  "aiff", "aif",  "ape", "tta", "tak",  "caf"};
    static const QStringList sub{"utf", "utf8", "utf-8", "idx", "sub", "srt", "smi", "rt", "ssa",
                                 "aqt", "jss",  "js",    "ass", "mks", "vtt", "sup", "scc"};
    switch (kind) {
    case MediaTrackKind::video:
        return video;
    case MediaTrackKind::audio:
        return audio;
    case MediaTrackKind::sub:
        // Leaves the switch for the return after it, so that every path through the function
        // returns a list.
        break;
    }
    return sub;
}

const QStringList& playableFileExtensions() {
    static const QStringList list = fileExtensions(MediaTrackKind::video) + fileExtensions(MediaTrackKind::audio);
    return list;
}

bool isVideoFile(const QUrl& url) {
    // Goes by the name alone, by what follows the last dot. Lowering the case is needed because
    // the lists are in lower case: "Film.MKV" is found as "mkv".
    return fileExtensions(MediaTrackKind::video).contains(QFileInfo(url.path()).suffix().toLower());
}

} // namespace Utility

std::optional<QString> FloatingPointFormatter::string(const QVariant& value) const {
    // The type is tested, not converted: an integer variant gives none even though it could be
    // read as a double.
    if (value.typeId() != QMetaType::Double)
        return std::nullopt;
    QString text = QString::asprintf("%.2f", value.toDouble());
    if (text.contains(QLatin1Char('.'))) {
        // Stops at the point, so zeros of the whole part survive: 100 goes from "100.00" to "100."
        // and then to "100".
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

std::optional<double> FloatingPointFormatter::value(const QString& text) const {
    QString kept;
    // Separators and units fall away: "1,234.5 px" is read as 1234.5. Text without digits, or with
    // two points as in "1.2.3", fails the conversion below and gives none.
    for (const QChar c : text)
        if (c.isDigit() || c == QLatin1Char('.'))
            kept += c;
    bool ok = false;
    const double number = kept.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}
