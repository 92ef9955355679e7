// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/PlayerAlerts.h"

#include "player/MPreference.h"
#include "player/PlayerPool.h"
#include "player/SleepPreventer.h"
#include "velkkit/VelkAlert.h"

#include "platform/settings/SettingsStore.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>

namespace PlayerAlerts {

namespace {

// Above the window that asks (a floating preview stays on top of the others);
// that window may close while the box is up and take the box with it.
QMessageBox* errorBox(const QString& text) {
    return new QMessageBox(QMessageBox::Critical, MText::sysError(), text, QMessageBox::Ok, MacOSKit::askingWindow());
}

} // namespace

void showOptionFailed(const QString& informativeText) {
    // The player's work stopped by a quit finds nobody to answer.
    if (VelkAlert::isQuitting())
        return;
    QPointer<QMessageBox> box(errorBox(informativeText));
    box->exec();
    delete box.data();
}

void showCannotPreventSleep(int code) {
    if (SettingsStore::read(MPreference::suppressCannotPreventDisplaySleep) || VelkAlert::isQuitting())
        return;
    QPointer<QMessageBox> box(errorBox(Texts::textTheDisplayCannotBeKeptAwake().arg(qint32(code))));
    auto* suppress = new QCheckBox(Texts::textGotItDontShowThisMessageAgain());
    box->setCheckBox(suppress);
    box->exec();
    if (box && suppress->isChecked())
        SettingsStore::write(MPreference::suppressCannotPreventDisplaySleep, true);
    delete box.data();
}

void connect(PlayerPool& pool) {
    QObject::connect(&pool, &PlayerPool::optionFailed, &pool, &showOptionFailed, Qt::QueuedConnection);
    QObject::connect(&pool.sleepPreventer(), &SleepPreventer::cannotPrevent, &pool, &showCannotPreventSleep);
}

} // namespace PlayerAlerts
