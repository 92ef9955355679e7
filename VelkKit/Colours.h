// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QString>

#include <optional>
#include <variant>

// Colour texts, lightening and darkening, and colours that follow the
// application's own light or dark look (the setting "color_scheme_light"), not
// the desktop's.

bool isLightColorScheme();
bool isDarkColorScheme();
QColor schemeColor(const QColor& dark, const QColor& light);

// A colour with a light and a dark side, picked from the setting each time it
// is resolved, so a change of the look shows at the next drawing. A side given
// as a hex text is read at each resolution.
class SchemeColor {
public:
    using Side = std::variant<QColor, QString>;
    SchemeColor(Side light, Side dark) : m_light(std::move(light)), m_dark(std::move(dark)) {}

    QColor resolved() const;
    QColor light() const { return side(m_light); }
    QColor dark() const { return side(m_dark); }

private:
    static QColor side(const Side& value);
    Side m_light;
    Side m_dark;
};

// Colours of the widget layer's kind (AppKit's in the original design).
namespace NSColor {
// "#RRGGBB" or "RRGGBB"; eight digits read as AARRGGBB with the AA ignored (the
// alpha argument decides); anything unreadable is black.
QColor fromHex(const QString& hex, double alpha = 1.0);
// "#RRGGBB" when opaque, else "#AARRGGBB", upper-case.
QString hexText(const QColor& color);
// "#RRGGBB" when opaque, else "#AARRGGBB", upper-case.
QString argbHexText(const QColor& color);
// Subtitle-style text "&H00BBGGRR&" or "&HTTBBGGRR&" (TT: transparency).
QString assText(const QColor& color);

QColor fromRGB255(int red, int green, int blue, std::optional<double> alpha = std::nullopt);
QColor gray255(int level);
QColor fromRGB(quint32 rgb, double alpha);
QColor withAlpha(const QColor& color, double alpha);
QColor adjusted(const QColor& color, double amount);
QColor lighter(const QColor& color, double amount);
QColor darker(const QColor& color, double amount);
QColor whitened(const QColor& color, double amount);

SchemeColor fromLightDark(const QColor& light, const QColor& dark);
SchemeColor fromLightHexDark(const QString& lightHex, const QColor& dark);
SchemeColor fromLightHexDarkHex(const QString& lightHex, const QString& darkHex);
SchemeColor fromLightRGBDarkRGB(quint32 lightRGB, quint32 darkRGB, double alpha);
} // namespace NSColor

// Colours of the view layer's kind (the declarative framework's in the original design).
namespace Color {
// Three (RGB), six (RRGGBB) or eight (AARRGGBB) hex digits, punctuation and
// blanks around them ignored; other lengths give an almost black, almost clear colour.
QColor fromHex(const QString& hex);
// "&HTTBBGGRR" (TT: transparency, 00 opaque), with or without a closing "&";
// clear when unreadable.
QColor fromAssText(const QString& text);
// "&HTTBBGGRR", always four bytes.
QString assText(const QColor& color);

// Bottom to top, in the bounding box of whatever it fills.
QLinearGradient liftGradient(const QColor& color);
QColor random();
QColor tertiaryLabel();
QColor controlBackground();
const SchemeColor& mutedBackground();
void setMutedBackground(const SchemeColor& color);

// Hex sides are read once, when the colour is made.
SchemeColor fromLightColorDarkColor(const QColor& light, const QColor& dark);
SchemeColor fromLightHexDarkHex(const QString& lightHex, const QString& darkHex);
SchemeColor fromLightHexDark(const QString& lightHex, const QColor& dark);
SchemeColor fromLightDarkHex(const QColor& light, const QString& darkHex);
} // namespace Color

// Appearance names ("NSAppearanceNameAqua" and its kin, as texts).
namespace NSAppearance {
QString aqua();
QString darkAqua();
QString vibrantLight();
QString vibrantDark();
bool isDark(const QString& name);
QString variantName(const QString& name, bool dark);
QString vibrant(bool light);
} // namespace NSAppearance
