// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/Colours.h"

#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"

#include <QGuiApplication>
#include <QMutex>
#include <QPalette>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// QColor keeps 16 bits per component, so a byte read from a text comes back a
// hair below its value; the tolerance (well under one step) keeps a text read
// and written again at the same byte instead of drifting down one step a time.
int byte(double component, double scale) {
    // The clamp also serves the top end: with kByteScale a component of 1.0 reaches 256 once the
    // tolerance is added, and is brought back to 255.
    return std::clamp(int(std::trunc(component * scale + 0.002)), 0, 255);
}

// Divides 0 to 1 into 256 steps of nearly equal width: 0.999 gives 255 here, where a scale of 255
// gives 254. The NSColor texts use this scale, Color::assText uses 255.
constexpr double kByteScale = 255.999999;

QString hexByte(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Components of the colour in sRGB, as the text forms take them.
QColor asRgb(const QColor& color) {
    // An invalid colour is taken as white, so the NSColor texts and the colour arithmetic have
    // components to work with.
    if (!color.isValid())
        return QColor(Qt::white);
    return color.spec() == QColor::Rgb ? color : color.toRgb();
}

bool isOpaque(const QColor& color) {
    // Exact comparison is sound because full alpha is stored as the highest 16-bit value and reads
    // back as 1.0. An alpha of 0.999 is not opaque, even though its byte is written as FF.
    return color.alphaF() == 1.0;
}

// The process-wide muted background and its lock. The colour stays empty until the first read or
// set.
struct Muted {
    QMutex lock;
    std::optional<SchemeColor> color;
};
Muted& muted() {
    static Muted value;
    return value;
}

} // namespace

bool isLightColorScheme() {
    return SettingsStore::read(SettingsKey::color_scheme_light);
}

bool isDarkColorScheme() {
    return !isLightColorScheme();
}

// Takes the dark colour first, whereas the SchemeColor constructor takes the light one first; two
// swapped colours would still compile.
QColor schemeColor(const QColor& dark, const QColor& light) {
    return isLightColorScheme() ? light : dark;
}

// A side given as text is parsed as an opaque colour, and text that is not hex comes out black.
QColor SchemeColor::side(const Side& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return NSColor::fromHex(*text, 1.0);
    return std::get<QColor>(value);
}

// The result is a plain colour for the scheme at the time of the call, so ask again after the
// scheme changes.
QColor SchemeColor::resolved() const {
    return schemeColor(dark(), light());
}

namespace NSColor {

QColor fromHex(const QString& hex, double alpha) {
    QString digits = hex.startsWith(QLatin1Char('#')) ? hex.mid(1) : hex;
    // Padding lets short texts read as the low digits: "FF" becomes 0000FF, pure blue, and an
    // empty text becomes black.
    digits.prepend(QStringLiteral("000000"));
    // Checked digit by digit because toLongLong alone would also take signs, surrounding spaces
    // and a "0x" prefix. Such texts give black, as does a number too large for 64 bits.
    bool ok = std::all_of(digits.cbegin(), digits.cend(),
                          [](QChar c) { return c.unicode() < 0x80 && std::isxdigit(c.unicode()); });
    qint64 value = ok ? digits.toLongLong(&ok, 16) : 0;
    if (!ok)
        value = 0;
    // The remainder by 256 discards everything above the low six digits: "80FF0000" gives red 255,
    // and its leading 80 does not become the alpha, which comes only from the parameter.
    const double red = double((value / 65536) % 256) / 255.0;
    const double green = double((value / 256) % 256) / 255.0;
    const double blue = double(value % 256) / 255.0;
    return QColor::fromRgbF(float(red), float(green), float(blue), float(std::clamp(alpha, 0.0, 1.0)));
}

QString hexText(const QColor& color) {
    // The four-byte form puts the alpha first, as every colour reader of the kit expects.
    return argbHexText(color);
}

// Opaque red gives "#FF0000", red at half alpha "#80FF0000". NSColor::fromHex drops the leading
// alpha pair, while Color::fromHex reads it.
QString argbHexText(const QColor& color) {
    const QColor c = asRgb(color);
    const QString rgb = hexByte(byte(c.redF(), kByteScale)) + hexByte(byte(c.greenF(), kByteScale)) +
                        hexByte(byte(c.blueF(), kByteScale));
    if (isOpaque(c))
        return QLatin1Char('#') + rgb;
    return QLatin1Char('#') + hexByte(byte(c.alphaF(), kByteScale)) + rgb;
}

// The order is blue, green, red, and the leading byte is transparency, so 00 is opaque and FF is
// clear. Opaque red gives "&H000000FF&", fully clear red "&HFF0000FF&".
QString assText(const QColor& color) {
    const QColor c = asRgb(color);
    const QString bgr = hexByte(byte(c.blueF(), kByteScale)) + hexByte(byte(c.greenF(), kByteScale)) +
                        hexByte(byte(c.redF(), kByteScale));
    if (isOpaque(c))
        return QStringLiteral("&H00") + bgr + QLatin1Char('&');
    return QStringLiteral("&H") + hexByte(byte(1.0 - c.alphaF(), kByteScale)) + bgr + QLatin1Char('&');
}

QColor fromRGB255(int red, int green, int blue, std::optional<double> alpha) {
    // QColor::fromRgbF returns an invalid colour for an alpha outside 0 to 1, hence the clamp; no
    // alpha means opaque. The other components are not clamped, so callers keep them within 0 to
    // 255.
    return QColor::fromRgbF(float(red / 255.0), float(green / 255.0), float(blue / 255.0),
                            float(std::clamp(alpha.value_or(1.0), 0.0, 1.0)));
}

QColor gray255(int level) {
    return fromRGB255(level, level, level);
}

// Reads 0xRRGGBB and ignores the top byte: 0x336699 gives 51, 102, 153.
QColor fromRGB(quint32 rgb, double alpha) {
    return fromRGB255(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), alpha);
}

QColor withAlpha(const QColor& color, double alpha) {
    QColor result = color;
    result.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

QColor adjusted(const QColor& color, double amount) {
    const QColor c = asRgb(color);
    auto shift = [amount](double component) { return float(std::max(0.0, std::min(component + amount, 1.0))); };
    return QColor::fromRgbF(shift(c.redF()), shift(c.greenF()), shift(c.blueF()), c.alphaF());
}

QColor lighter(const QColor& color, double amount) {
    return adjusted(color, amount);
}

QColor darker(const QColor& color, double amount) {
    return adjusted(color, -amount);
}

QColor whitened(const QColor& color, double amount) {
    const QColor c = asRgb(color);
    // The amount counts double, so 0.5 and above give opaque white. With 0.25 a component of 0.2
    // moves halfway to 0.6, and an alpha of 0.5 rises to 0.75.
    const double f = std::clamp(amount * 2.0, 0.0, 1.0);
    auto blend = [f](double component) { return float(component + (1.0 - component) * f); };
    return QColor::fromRgbF(blend(c.redF()), blend(c.greenF()), blend(c.blueF()),
                            float(c.alphaF() + (1.0 - c.alphaF()) * f));
}

SchemeColor fromLightDark(const QColor& light, const QColor& dark) {
    return SchemeColor(light, dark);
}
SchemeColor fromLightHexDark(const QString& lightHex, const QColor& dark) {
    // The text is passed on unparsed; SchemeColor::side reads such texts with NSColor::fromHex.
    return SchemeColor(lightHex, dark);
}
SchemeColor fromLightHexDarkHex(const QString& lightHex, const QString& darkHex) {
    return SchemeColor(lightHex, darkHex);
}
SchemeColor fromLightRGBDarkRGB(quint32 lightRGB, quint32 darkRGB, double alpha) {
    return SchemeColor(fromRGB(lightRGB, alpha), fromRGB(darkRGB, alpha));
}

} // namespace NSColor

namespace Color {

QColor fromHex(const QString& hex) {
    // Strips "#", spaces and other signs from both ends. The length of what remains picks the
    // layout in the switch below.
    qsizetype start = 0, end = hex.size();
    while (start < end && !hex[start].isLetterOrNumber())
        ++start;
    while (end > start && !hex[end - 1].isLetterOrNumber())
        --end;
    const QString trimmed = hex.mid(start, end - start);
    QStringView scan(trimmed);
    if (scan.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        scan = scan.mid(2);
    quint64 v = 0;
    for (const QChar c : scan) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        // Reading stops at the first character that is not a hex digit and keeps the digits so
        // far: "12G456" gives the value 0x12 but still counts as six characters, so only blue is
        // set.
        if (digit < 0 || c.unicode() > 0x7F)
            break;
        v = (v << 4) | quint64(digit);
    }
    quint64 a = 255, r = 1, g = 1, b = 0;
    switch (trimmed.size()) {
    case 3:
        // Multiplying by 17 doubles the digit: F becomes 255 and 8 becomes 136, which is 0x88.
        // "F80" therefore equals "FF8800".
        r = (v >> 8) * 17;
        g = ((v >> 4) & 0xF) * 17;
        b = (v & 0xF) * 17;
        break;
    case 6:
        r = v >> 16;
        g = (v >> 8) & 0xFF;
        b = v & 0xFF;
        break;
    case 8:
        // Eight characters put the alpha first, matching the form NSColor::argbHexText writes for
        // colours that are not opaque.
        a = v >> 24;
        r = (v >> 16) & 0xFF;
        g = (v >> 8) & 0xFF;
        b = v & 0xFF;
        break;
    default:
        a = 1;
        break;
    }
    auto unit = [](quint64 value) { return float(std::min<quint64>(value, 255) / 255.0); };
    return QColor::fromRgbF(unit(r), unit(g), unit(b), unit(a));
}

QColor fromAssText(const QString& text) {
    QString rest = text;
    rest.remove(QStringLiteral("&H"));
    // The closing "&" of the other writer's form is accepted, so its texts read back.
    if (rest.endsWith(QLatin1Char('&')))
        rest.chop(1);
    if (rest.startsWith(QLatin1Char('+')))
        rest = rest.mid(1);
    bool ok = !rest.isEmpty();
    // Only plain hex digits may remain, as toUInt would accept spaces and a prefix by itself. An
    // empty text, a foreign character or a value beyond 32 bits gives fully transparent black.
    for (const QChar c : rest)
        ok = ok && c.unicode() < 0x80 && std::isxdigit(c.unicode());
    const quint32 v = ok ? rest.toUInt(&ok, 16) : 0;
    if (!ok)
        return QColor(0, 0, 0, 0);
    // The top byte is transparency and is inverted; red sits in the lowest byte. "&H000000FF" is
    // opaque red, and a text with only six digits is opaque because its top byte is 0.
    const double opacity = 1.0 - double(v >> 24) / 255.0;
    return QColor::fromRgbF(float((v & 0xFF) / 255.0), float(((v >> 8) & 0xFF) / 255.0),
                            float(((v >> 16) & 0xFF) / 255.0), float(opacity));
}

// Differs from NSColor::assText in three ways: no closing "&", a byte scale of 255, and opaque
// black instead of white for an invalid colour.
QString assText(const QColor& color) {
    if (!color.isValid())
        return QStringLiteral("&H00000000");
    const QColor c = asRgb(color);
    return QStringLiteral("&H") + hexByte(byte(1.0 - c.alphaF(), 255.0)) + hexByte(byte(c.blueF(), 255.0)) +
           hexByte(byte(c.greenF(), 255.0)) + hexByte(byte(c.redF(), 255.0));
}

QLinearGradient liftGradient(const QColor& color) {
    // Runs from the bottom edge to the top, in fractions of the painted shape, so the colour
    // itself is at the bottom.
    QLinearGradient gradient(QPointF(0, 1), QPointF(0, 0));
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, color);
    const QColor c = asRgb(color);
    // Moves each component 12 percent of the way to white, so 0.5 becomes 0.56; the alpha is kept.
    auto blend = [](double component) { return float(component + (1.0 - component) * 0.12); };
    gradient.setColorAt(1, QColor::fromRgbF(blend(c.redF()), blend(c.greenF()), blend(c.blueF()), c.alphaF()));
    return gradient;
}

QColor random() {
    auto* generator = QRandomGenerator::global();
    return QColor::fromRgbF(float(generator->generateDouble()), float(generator->generateDouble()),
                            float(generator->generateDouble()), 1.0f);
}

QColor tertiaryLabel() {
    return QGuiApplication::palette().color(QPalette::PlaceholderText);
}

QColor controlBackground() {
    // Read from the palette once, at the first call, and kept from then on; tertiaryLabel() asks
    // the palette each time.
    static const QColor value = QGuiApplication::palette().color(QPalette::Base);
    return value;
}

const SchemeColor& mutedBackground() {
    Muted& state = muted();
    QMutexLocker locker(&state.lock);
    // The default is filled in only when nothing has been set, so a colour set before the first
    // read is kept.
    if (!state.color)
        state.color = SchemeColor(NSColor::fromHex(QStringLiteral("#cccccc"), 1.0), QColor(Qt::black));
    return *state.color;
}

void setMutedBackground(const SchemeColor& color) {
    Muted& state = muted();
    QMutexLocker locker(&state.lock);
    state.color = color;
}

SchemeColor fromLightColorDarkColor(const QColor& light, const QColor& dark) {
    return SchemeColor(light, dark);
}
// The texts are parsed here by NSColor::fromHex, not by this namespace's fromHex, so the
// three-digit short form is not expanded: "FFF" is read as 000FFF.
SchemeColor fromLightHexDarkHex(const QString& lightHex, const QString& darkHex) {
    return SchemeColor(NSColor::fromHex(lightHex, 1.0), NSColor::fromHex(darkHex, 1.0));
}
SchemeColor fromLightHexDark(const QString& lightHex, const QColor& dark) {
    return SchemeColor(NSColor::fromHex(lightHex, 1.0), dark);
}
SchemeColor fromLightDarkHex(const QColor& light, const QString& darkHex) {
    return SchemeColor(light, NSColor::fromHex(darkHex, 1.0));
}

} // namespace Color

namespace NSAppearance {
namespace {
// The order matters: each light name sits at an even index with its dark partner right after it.
// isDark and variantName rely on this, so new names must be added in such pairs.
const QString kNames[8] = {
    QStringLiteral("NSAppearanceNameAqua"),
    QStringLiteral("NSAppearanceNameDarkAqua"),
    QStringLiteral("NSAppearanceNameVibrantLight"),
    QStringLiteral("NSAppearanceNameVibrantDark"),
    QStringLiteral("NSAppearanceNameAccessibilityHighContrastAqua"),
    QStringLiteral("NSAppearanceNameAccessibilityHighContrastDarkAqua"),
    QStringLiteral("NSAppearanceNameAccessibilityHighContrastVibrantLight"),
    QStringLiteral("NSAppearanceNameAccessibilityHighContrastVibrantDark"),
};
} // namespace

QString aqua() {
    return kNames[0];
}
QString darkAqua() {
    return kNames[1];
}
QString vibrantLight() {
    return kNames[2];
}
QString vibrantDark() {
    return kNames[3];
}

bool isDark(const QString& name) {
    return name == kNames[1] || name == kNames[3] || name == kNames[5] || name == kNames[7];
}

QString variantName(const QString& name, bool dark) {
    for (int i = 0; i < 8; ++i)
        if (name == kNames[i]) {
            // Integer division rounds down to the light name of the pair: index 3 gives 2, so the
            // dark variant is at 3 and the light one at 2.
            const int pair = i / 2 * 2;
            return dark ? kNames[pair + 1] : kNames[pair];
        }
    // A name not in the table gives the plain light name, whichever variant was asked for.
    return kNames[0];
}

QString vibrant(bool light) {
    return light ? kNames[2] : kNames[3];
}

} // namespace NSAppearance
