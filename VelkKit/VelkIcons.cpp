// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/VelkIcons.h"

#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/VelkAlert.h"

#include "platform/settings/SettingsStore.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QStyle>
#include <QWidget>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace VelkIcons {
namespace {

QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback) {
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (icon.isNull() && qApp)
        icon = QApplication::style()->standardIcon(fallback);
    return icon;
}

QLabel* label12(const QIcon& icon, QWidget* parent) {
    auto* label = new QLabel(parent);
    const int side = 12;
    label->setPixmap(icon.pixmap(QSize(side, side), label->devicePixelRatioF()));
    label->setFixedHeight(side);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QIcon infoIcon() {
    return themeIcon("dialog-information", QStyle::SP_MessageBoxInformation);
}

QIcon errorIcon() {
    return themeIcon("dialog-warning", QStyle::SP_MessageBoxWarning);
}

QLabel* info12(QWidget* parent) {
    return label12(infoIcon(), parent);
}

QLabel* error12(QWidget* parent) {
    return label12(errorIcon(), parent);
}

} // namespace VelkIcons

namespace VelkKit {

std::optional<QString> registerFontFile(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return std::nullopt;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return std::nullopt;
    return families.first();
}

QString registerFontAwesome() {
    static const QString family = [] {
        const std::optional<QString> registered = registerFontFile(QString::fromLatin1(fontAwesomePath));
        if (!registered) {
            std::fputs("Couldn't create font from data\n", stderr);
            std::abort();
        }
        return *registered;
    }();
    return family;
}

} // namespace VelkKit

namespace ThemeMode {

Scheme schemeFor(qint64 themeIndex) {
    if (themeIndex == 0)
        return Scheme::system;
    return themeIndex == 1 ? Scheme::light : Scheme::dark;
}

QPalette lightPalette() {
    QPalette palette(QColor(236, 236, 236));
    palette.setColor(QPalette::Window, QColor(236, 236, 236));
    palette.setColor(QPalette::WindowText, QColor(30, 30, 30));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    palette.setColor(QPalette::Text, QColor(30, 30, 30));
    palette.setColor(QPalette::Button, QColor(236, 236, 236));
    palette.setColor(QPalette::ButtonText, QColor(30, 30, 30));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(120, 120, 120));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0, 102, 204));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(150, 150, 150));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
    return palette;
}

QPalette darkPalette() {
    QPalette palette(QColor(50, 50, 52));
    palette.setColor(QPalette::Window, QColor(40, 40, 42));
    palette.setColor(QPalette::WindowText, QColor(228, 228, 228));
    palette.setColor(QPalette::Base, QColor(30, 30, 32));
    palette.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    palette.setColor(QPalette::Text, QColor(228, 228, 228));
    palette.setColor(QPalette::Button, QColor(55, 55, 58));
    palette.setColor(QPalette::ButtonText, QColor(228, 228, 228));
    palette.setColor(QPalette::ToolTipBase, QColor(60, 60, 62));
    palette.setColor(QPalette::ToolTipText, QColor(228, 228, 228));
    palette.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
    palette.setColor(QPalette::Highlight, QColor(42, 110, 170));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(90, 160, 230));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    return palette;
}

std::optional<QPalette> paletteFor(qint64 themeIndex) {
    switch (schemeFor(themeIndex)) {
    case Scheme::system:
        return std::nullopt;
    case Scheme::light:
        return lightPalette();
    case Scheme::dark:
        return darkPalette();
    }
    return std::nullopt;
}

namespace {

void applyNow(QWidget* view) {
    // An empty palette lets the view take its parent's, the desktop's, again.
    view->setPalette(paletteFor(SettingsStore::read(SettingsKey::setting_themeIndex)).value_or(QPalette()));
}

} // namespace

void apply(QWidget* view) {
    applyNow(view);
    SettingsViewBinding<Setting<qint64>>(SettingsKey::setting_themeIndex).onChange(view, [view] { applyNow(view); });
}

} // namespace ThemeMode

namespace VelkKitDetail {

QString unqualifiedName(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    const QString full = QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
    // The last "::" outside template arguments ends the qualification.
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < full.size(); ++i) {
        const QChar c = full.at(i);
        if (c == u'<')
            ++depth;
        else if (c == u'>')
            --depth;
        else if (depth == 0 && c == u':' && i + 1 < full.size() && full.at(i + 1) == u':')
            start = i + 2;
    }
    return full.mid(start);
}

} // namespace VelkKitDetail

void velkAlert(const QString& message) {
    VelkAlert alert;
    alert.setAlertStyle(AlertStyle::warning);
    alert.setMessageText(message);
    alert.addButton(MText::sysOK());
    alert.runModal();
}
