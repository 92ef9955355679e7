// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/TypedTexts.h"

#include <QList>
#include <QPointer>

namespace {

struct Box {
    QPointer<QObject> box;
    std::function<QString()> key;
    std::function<QString()> typed;
};

QList<Box>& boxes() {
    static QList<Box> open;
    return open;
}

} // namespace

namespace TypedTexts {

QString projectMemo(const QString& projectId) {
    return QStringLiteral("project-memo:") + projectId;
}

QString textAnswer(const QString& taskId) {
    return QStringLiteral("text-answer:") + taskId;
}

void addBox(QObject* box, std::function<QString()> key, std::function<QString()> typed) {
    boxes().append({box, std::move(key), std::move(typed)});
    QObject::connect(box, &QObject::destroyed, [box] {
        boxes().removeIf([box](const Box& b) { return b.box.isNull() || b.box.data() == box; });
    });
}

QString current(const QString& key, const QString& stored) {
    for (const Box& b : boxes())
        if (b.box && b.key && b.typed && b.key() == key)
            return b.typed();
    return stored;
}

} // namespace TypedTexts
