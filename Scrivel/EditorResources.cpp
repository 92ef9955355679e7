// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrivel/EditorResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace Scrivel::EditorResources {

namespace {

struct Variants {
    QColor light;
    QColor dark;
};

// Read once for the process: a colour for each name and appearance.
const QHash<QString, Variants>& colours() {
    static const QHash<QString, Variants> table = [] {
        QFile file(QStringLiteral(":/scrivel/colours.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("unable to find bundle named Scrivel_Scrivel");
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        QHash<QString, Variants> read;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QJsonObject variants = it.value().toObject();
            read.insert(it.key(), {QColor::fromString(variants.value(QStringLiteral("light")).toString()),
                                   QColor::fromString(variants.value(QStringLiteral("dark")).toString())});
        }
        return read;
    }();
    return table;
}

} // namespace

QColor colour(const QString& name, Appearance appearance) {
    const auto found = colours().constFind(name);
    if (found == colours().cend() || !found->light.isValid() || !found->dark.isValid())
        qFatal("The editor's colour %s is missing.", qPrintable(name));
    return appearance == Appearance::light ? found->light : found->dark;
}

QString text(const char* key, const char* fallback) {
    const QString translated = QCoreApplication::translate("Scrivel", key);
    QString chosen = translated == QLatin1String(key) ? QString::fromUtf8(fallback) : translated;
    return chosen.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QString cutMenuTitle() {
    static const QString value = text("menu.item_title.cut", "Cut");
    return value;
}

QString copyMenuTitle() {
    static const QString value = text("menu.item_title.copy", "Copy");
    return value;
}

QString pasteMenuTitle() {
    static const QString value = text("menu.item_title.paste", "Paste");
    return value;
}

QString typingUndoActionName() {
    static const QString value = text("undo.action_name.typing", "Typing");
    return value;
}

} // namespace Scrivel::EditorResources
