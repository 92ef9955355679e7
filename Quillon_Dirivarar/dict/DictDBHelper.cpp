// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/DictDBHelper.h"

#include "data/RDict.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/UIDKit.h"

namespace DictDBHelper {

void stampInListOrder(QList<RDict>& entries) {
    const QDateTime first = QDateTime::currentDateTime();
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].create_time = first.addMSecs(i);
}

void insertDemoDicts() {
    if (SettingsStore::read(SettingsKey::is_dict_demos_added))
        return;
    // A restored or imported dictionary is left as it is; entries marked
    // deleted still count, since the user had a dictionary of their own.
    if (ObjectStore::count<RDict>() > 0) {
        SettingsStore::write(SettingsKey::is_dict_demos_added, true);
        LogMan::app().debug(QStringLiteral("dict table has data, skip demo insert."));
        return;
    }
    auto entry = [](const QString& keyword, const QString& replace) {
        RDict d;
        d.id = UIDKit::randomId();
        d.keyword = keyword;
        d.replace = replace;
        return d;
    };
    RDict sound = entry(QStringLiteral("[Sound]"), QString::fromUtf8("\U0001F3B6"));
    // The whole-row translation reads in the interface language, into Korean;
    // a Korean interface gets the English sentence as the translation.
    const QString korean = QString::fromUtf8("생산성을 향상시키시길 바랍니다.");
    const bool koreanInterface = InterfaceLanguage::inForce() == storedCode(MLang::korean);
    RDict translation = entry(Texts::textHopeToImproveYourProductivity(),
                              koreanInterface ? QStringLiteral("Hope to improve your productivity.") : korean);
    translation.is_as_translate = true;
    RDict pattern = entry(QStringLiteral("(Kepler)-(\\d+\\[a-zA-Z])"), QStringLiteral("$0"));
    pattern.is_regex = true;
    QList<RDict> demos{sound, translation, pattern};
    stampInListOrder(demos);
    ObjectStore::write([&](WriteTxn& t) { t.addAll(demos); });
    SettingsStore::write(SettingsKey::is_dict_demos_added, true);
}

} // namespace DictDBHelper
