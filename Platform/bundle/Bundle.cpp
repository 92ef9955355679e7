// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bundle/Bundle.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace Bundle {
namespace {
// One mutex guards both settings, and the getters return copies made under it, so no caller holds
// the lock while using a value.
struct MainBundle {
    QMutex mutex;
    QVariantMap info;
    QString resources;
};

MainBundle& mainBundle() {
    static MainBundle bundle;
    return bundle;
}
} // namespace

void setMainInfo(const QVariantMap& info) {
    auto& bundle = mainBundle();
    QMutexLocker lock(&bundle.mutex);
    bundle.info = info;
}

QVariantMap mainInfo() {
    auto& bundle = mainBundle();
    QMutexLocker lock(&bundle.mutex);
    return bundle.info;
}

std::optional<QString> mainInfoString(const QString& key) {
    const QVariantMap info = mainInfo();
    const auto it = info.constFind(key);
    // The exact type is checked because toString would also convert numbers: the integer 7 gives
    // none, not "7".
    if (it == info.constEnd() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

void setResourcesPath(const QString& path) {
    auto& bundle = mainBundle();
    QMutexLocker lock(&bundle.mutex);
    // Kept absolute and cleaned so that resourcePath can use it as a text prefix. An empty path
    // stays empty, since QDir would take it for the current directory.
    bundle.resources = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

QString resourcesPath() {
    auto& bundle = mainBundle();
    QMutexLocker lock(&bundle.mutex);
    return bundle.resources;
}

QString resourcePath(const QString& name, const QString& ext) {
    const QString folder = resourcesPath();
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QString fileName = ext.isEmpty() ? name : name + QLatin1Char('.') + ext;
    // In "/app/res", the name "../x" cleans to "/app/x" and fails the prefix test below, while
    // "a/../b" becomes "/app/res/b" and passes.
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    // A name with ".." must not reach files beside the resources folder.
    if (!path.startsWith(folder + QLatin1Char('/')))
        return {};
    const QFileInfo file(path);
    return file.isFile() ? path : QString();
}

} // namespace Bundle
