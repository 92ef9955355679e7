// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/PlayerAlerts.h"

#include "player/MPreference.h"
#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"

#include "platform/settings/SettingsStore.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QMessageBox>

namespace PlayerAlerts {

void showOptionFailed(const QString& informativeText) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("Error"));
    box.setInformativeText(informativeText);
    box.exec();
}

void showCannotPreventSleep(int code) {
    if (SettingsStore::read(MPreference::suppressCannotPreventDisplaySleep))
        return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("Error"));
    box.setInformativeText(Texts::textTheDisplayCannotBeKeptAwake().arg(qint32(code)));
    auto* suppress = new QCheckBox(Texts::textGotItDontShowThisMessageAgain());
    box.setCheckBox(suppress);
    box.exec();
    if (suppress->isChecked())
        SettingsStore::write(MPreference::suppressCannotPreventDisplaySleep, true);
}

void connect(PlayerPool& pool) {
    QObject::connect(&pool, &PlayerPool::optionFailed, &pool, &showOptionFailed, Qt::QueuedConnection);
    QObject::connect(&pool.sleepPreventer(), &SleepPreventer::cannotPrevent, &pool, &showCannotPreventSleep);
}

} // namespace PlayerAlerts
