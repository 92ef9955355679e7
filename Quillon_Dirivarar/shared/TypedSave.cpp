// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/TypedSave.h"

#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "texts/Texts.h"

QString TypedSave::noticeFor(const std::exception& error) {
    return Texts::textNotSaved1TheTextStaysHereAndIsSavedAsSoonAsI().arg(StoreFailure::reason(error));
}

bool TypedSave::save(const QString& what, const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& error) {
        LogMan::app().error(what + QStringLiteral(" not saved: ") + QString::fromUtf8(error.what()));
        setNotice(noticeFor(error));
        return false;
    }
    setNotice(QString());
    return true;
}

void TypedSave::setNotice(const QString& notice) {
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged(m_notice);
}
