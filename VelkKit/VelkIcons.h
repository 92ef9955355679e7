// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

#include <optional>
#include <typeinfo>

class QLabel;
class QWidget;

// Two ready-made 12-point icons that take the colour of their surroundings.
namespace VelkIcons {
QIcon infoIcon();  // the desktop theme's information icon
QIcon errorIcon(); // the desktop theme's warning triangle
// A label showing the icon 12 points high.
QLabel* info12(QWidget* parent = nullptr);
QLabel* error12(QWidget* parent = nullptr);
} // namespace VelkIcons

// Icon fonts. Font Awesome comes from the system package fonts-font-awesome.
namespace VelkKit {
inline constexpr const char* fontAwesomePath = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
// Registers the font file for this process; its family name, or none when
// the file is missing or no font.
std::optional<QString> registerFontFile(const QString& path);
// Registers Font Awesome once and returns its family name; registering again
// is harmless. A missing font is a packaging error and stops the process
// with "Couldn't create font from data".
QString registerFontAwesome();
} // namespace VelkKit

// Process-wide UI switches of the kit. The launch owns the one instance.
struct VelkState {
    bool swipeEnabled = true;
};

// The application's stored light or dark choice ("setting-themeIndex"):
// 0 follows the desktop, 1 is light, anything else dark.
namespace ThemeMode {
enum class Scheme { system, light, dark };
Scheme schemeFor(qint64 themeIndex);
QPalette lightPalette();
QPalette darkPalette();
// The palette for the index; none for the desktop's own.
std::optional<QPalette> paletteFor(qint64 themeIndex);
// Gives the view the palette of the stored choice now and again whenever the
// setting changes, until the view goes.
void apply(QWidget* view);
} // namespace ThemeMode

// The unqualified name of a value's dynamic type ("ProjectViewModel" for an
// instance of that class, whatever namespace it is in), or of a type given as
// typeName<T>(). Used as the domain of errors the application builds.
namespace VelkKitDetail {
QString unqualifiedName(const char* mangled);
}
template <class T> QString typeName(const T& value) {
    return VelkKitDetail::unqualifiedName(typeid(value).name());
}
template <class T> QString typeName() {
    return VelkKitDetail::unqualifiedName(typeid(T).name());
}

// A modal warning with the message and one OK button; returns once it is closed.
void velkAlert(const QString& message);
