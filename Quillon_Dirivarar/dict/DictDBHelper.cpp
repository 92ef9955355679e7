// SPDX-License-Identifier: GPL-3.0-or-later
#include "dict/DictDBHelper.h"

#include "data/RDict.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Texts.h"
#include "velkkit/TextCatalogue.h"
#include "velkkit/UIDKit.h"

namespace DictDBHelper {

void stampInListOrder(QList<RDict>& entries) {
    const QDateTime first = QDateTime::currentDateTime();
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].create_time = first.addMSecs(i);
}

namespace {

const char kSampleKey[] = "textHopeToImproveYourProductivity";

QString englishSample() {
    return QStringLiteral("Hope to improve your productivity.");
}

QString koreanSample() {
    return QString::fromUtf8("생산성을 향상시키시길 바랍니다.");
}

// The whole-row translation reads in the interface language, into Korean;
// a Korean interface gets the English sentence as the translation.
QString sampleTranslation() {
    return InterfaceLanguage::inForce() == storedCode(MLang::korean) ? englishSample() : koreanSample();
}

// The whole-row translation sample follows the interface language: one still
// as a launch wrote it, in whatever language, is worded anew with its
// translation; one the person changed stays as they wrote it.
void rewordDemoTranslation() {
    QList<RDict> reworded;
    for (RDict entry : ObjectStore::objects<RDict>(Query().where(QStringLiteral("is_as_translate"), true))) {
        const auto keyword = Texts::catalogue().reworded(entry.keyword, QString::fromLatin1(kSampleKey));
        if (!keyword)
            continue;
        entry.keyword = *keyword;
        if (entry.replace == koreanSample() || entry.replace == englishSample())
            entry.replace = sampleTranslation();
        reworded << entry;
    }
    if (reworded.isEmpty())
        return;
    // Only its wording: a store that takes no write keeps the earlier one.
    try {
        ObjectStore::write([&](WriteTxn& t) {
            for (const RDict& entry : reworded)
                t.update(entry);
        });
    } catch (const std::exception& e) {
        LogMan::app().warning(QStringLiteral("the dictionary sample keeps its wording: ") +
                              QString::fromUtf8(e.what()));
        return;
    }
    LogMan::app().debug(QStringLiteral("dict sample worded in %1").arg(InterfaceLanguage::inForce()));
}

void insertDemoDictsOnce() {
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
    RDict translation = entry(Texts::textHopeToImproveYourProductivity(), sampleTranslation());
    translation.is_as_translate = true;
    RDict pattern = entry(QStringLiteral("(Kepler)-(\\d+\\[a-zA-Z])"), QStringLiteral("$0"));
    pattern.is_regex = true;
    QList<RDict> demos{sound, translation, pattern};
    stampInListOrder(demos);
    ObjectStore::write([&](WriteTxn& t) { t.addAll(demos); });
    SettingsStore::write(SettingsKey::is_dict_demos_added, true);
}

} // namespace

void insertDemoDicts() {
    insertDemoDictsOnce();
    rewordDemoTranslation();
}

} // namespace DictDBHelper
