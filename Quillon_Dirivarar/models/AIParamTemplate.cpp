// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/AIParamTemplate.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

namespace AIParamTemplates {

// Translates between a named preset and the four decoding numbers of a project, in both
// directions. apply writes the numbers of a choice and sets the application-wide switch; matching
// finds the name again by comparing a project's numbers with the same table, and shown consults
// the switch before it does so. Since values is the table for both directions, a number edited
// there also changes which stored projects are recognised as that preset.
QList<AIParamTemplate> allCases() {
    return {AIParamTemplate::default_, AIParamTemplate::user,   AIParamTemplate::fast,  AIParamTemplate::balance,
            AIParamTemplate::accuracy, AIParamTemplate::reduce, AIParamTemplate::hybird};
}

QList<AIParamTemplate> presets() {
    return {AIParamTemplate::fast, AIParamTemplate::balance, AIParamTemplate::accuracy, AIParamTemplate::reduce,
            AIParamTemplate::hybird};
}

std::optional<Values> values(AIParamTemplate preset) {
    switch (preset) {
    case AIParamTemplate::fast:
        return Values{0.4f, -1.0f, 2.4f, 0};
    // Differs from fast in the last number alone, so the text context decides between the two when
    // matching: 0 gives fast, 16384 gives balance.
    case AIParamTemplate::balance:
        return Values{0.4f, -1.0f, 2.4f, 16384};
    case AIParamTemplate::accuracy:
        return Values{0.1f, 5.0f, 2.4f, 1024};
    case AIParamTemplate::reduce:
        return Values{0.1f, 5.0f, 2.8f, 64};
    case AIParamTemplate::hybird:
        return Values{0.4f, 4.0f, 2.6f, 256};
    case AIParamTemplate::default_:
    case AIParamTemplate::user:
        break;
    }
    return std::nullopt;
}

QString description(AIParamTemplate value) {
    switch (value) {
    case AIParamTemplate::default_:
        return MText::sysDefault();
    case AIParamTemplate::user:
        return MText::sysCustom();
    case AIParamTemplate::fast:
        return Texts::textFast();
    case AIParamTemplate::balance:
        return Texts::textBalance();
    case AIParamTemplate::accuracy:
        return Texts::textAccuracy();
    case AIParamTemplate::reduce:
        return Texts::textReduceRepeat();
    case AIParamTemplate::hybird:
        return Texts::textHybridLanguage();
    }
    return {};
}

AIParamTemplate matching(const RProject& project) {
    for (AIParamTemplate preset : presets()) {
        // The dereference relies on values answering for each case listed in presets(); a preset
        // added to that list needs its numbers there too.
        const Values v = *values(preset);
        // Exact comparison of the stored single-precision values; NaN equals nothing.
        if (project.temperatureInc == v.temperatureInc && project.beamSize == v.beamSize &&
            project.entropyThold == v.entropyThold && project.nMaxTextCtx == v.nMaxTextCtx)
            return preset;
    }
    // One differing number is enough to end here: 0.4, -1, 2.4 with a context of 100 agrees with
    // fast and balance in three values and is still user.
    return AIParamTemplate::user;
}

AIParamTemplate shown(const RProject& project) {
    return SettingsStore::read(SettingsKey::use_extra_whispercpp) ? matching(project) : AIParamTemplate::default_;
}

void apply(AIParamTemplate choice, const QString& projectId) {
    SettingsStore::write(SettingsKey::use_extra_whispercpp, choice != AIParamTemplate::default_);
    // Default and user have no numbers, so the project keeps the ones it has. They come into force
    // again when the switch is next turned on.
    const auto v = values(choice);
    if (!v)
        return;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RProject>(projectId, [&](RProject& p) {
            p.nMaxTextCtx = v->nMaxTextCtx;
            p.beamSize = v->beamSize;
            p.entropyThold = v->entropyThold;
            p.temperatureInc = v->temperatureInc;
        });
    });
}

} // namespace AIParamTemplates
