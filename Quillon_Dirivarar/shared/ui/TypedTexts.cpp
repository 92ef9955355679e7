// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/TypedTexts.h"

#include <QList>
#include <QPointer>
#include <QWidget>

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
    // A box the person cannot see holds nothing typed there now: a hidden
    // view that has not followed the store yet is no one's edit.
    for (const Box& b : boxes()) {
        const auto* widget = qobject_cast<const QWidget*>(b.box.data());
        if (b.box && b.key && b.typed && (!widget || widget->isVisible()) && b.key() == key)
            return b.typed();
    }
    return stored;
}

} // namespace TypedTexts
