// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LeftOutRows.h"

#include "data/RProject.h"
#include "data/RProjectPreset.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace {

// A stored text field of the row, read as it is stored: the row cannot be read whole.
template <class R> QString storedText(const QString& key, const QString& field) {
    try {
        const auto values =
            ObjectStore::fieldValues<R>({field}, Query().where(QString::fromLatin1(R::primaryKeyName), key).limit(1));
        if (!values.isEmpty() && !values.first().isEmpty())
            if (const auto* text = std::get_if<QString>(&values.first().first()))
                return *text;
    } catch (const ObjectStoreError&) {
    }
    return {};
}

bool namesAnEngine(const QString& field) {
    return field.contains(QLatin1String("engine"), Qt::CaseInsensitive);
}

} // namespace

namespace LeftOutRows {

QString sentenceFor(const LeftOutRow& row) {
    if (row.recordClass == QLatin1String(RProjectPreset::recordClassName)) {
        QString name = storedText<RProjectPreset>(row.key, QStringLiteral("presetName"));
        if (name.isEmpty())
            name = row.key;
        return namesAnEngine(row.field) ? Texts::textThePreset1NamesAnEngineThisVersionDoesNotKno().arg(name)
                                        : Texts::textThePreset1HoldsASettingThisVersionDoesNotKno().arg(name);
    }
    if (row.recordClass == QLatin1String(RProject::recordClassName)) {
        QString name = QFileInfo(storedText<RProject>(row.key, QStringLiteral("fileName"))).completeBaseName();
        if (name.isEmpty())
            name = row.key;
        return namesAnEngine(row.field) ? Texts::textTheProject1NamesAnEngineThisVersionDoesNotKn().arg(name)
                                        : Texts::textTheProject1HoldsAValueThisVersionDoesNotKnow().arg(name);
    }
    return {};
}

void tellWhileAlive(QObject* context) {
    auto pending = std::make_shared<QStringList>();
    auto seen = std::make_shared<QSet<QString>>();
    const auto tell = [pending, seen](const LeftOutRow& row) {
        const QString identity = row.recordClass + QLatin1Char('\n') + row.key;
        if (seen->contains(identity))
            return;
        seen->insert(identity);
        LogMan::app().warn(
            QStringLiteral("a stored %1 (key \"%2\") was left out: %3").arg(row.recordClass, row.key, row.reason));
        const QString sentence = sentenceFor(row);
        if (sentence.isEmpty() || pending->contains(sentence))
            return;
        pending->append(sentence);
        if (pending->size() > 1)
            return;
        // The rows of one read (a list of presets) come one after another:
        // they are told together once they have all come.
        QTimer::singleShot(0, qApp, [pending] {
            const QString text = std::exchange(*pending, {}).join(QLatin1Char('\n'));
            if (!text.isEmpty())
                MacOSKit::showAlert(QString(), text);
        });
    };
    QObject::connect(ObjectStoreNotifier::instance(), &ObjectStoreNotifier::rowLeftOut, context, tell);
    // What reads met before anyone listened (the rows are noted once each).
    for (const LeftOutRow& row : ObjectStore::leftOutRows())
        tell(row);
}

} // namespace LeftOutRows
