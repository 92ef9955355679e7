// SPDX-License-Identifier: GPL-3.0-or-later
// The ten system kits and the four launch steps that insert them. Names,
// descriptions and parameter names are written in the interface language of
// the launch that inserts them, and worded anew at a launch in another
// language for as long as the person has not changed them.
#include "batch/KitsViewModel.h"

#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/TextCatalogue.h"

#include <functional>

namespace {

struct SystemKit {
    const char* key;
    QString prefix;
    const QString& (*name)();
    const QString& (*desc)();
    // The keys of the three texts, to recognise them in another language.
    const char* nameKey;
    const char* descKey;
    RKitInputType input;
    RKitInputParamType paramType = RKitInputParamType::none;
    const QString& (*paramName)() = nullptr;
    const char* paramNameKey = "";
    const char* paramDefault = "";
    bool enable = true;
    const char* nameSuffix = "";
};

// A text's constant and its key; a kit's name and description.
#define KIT_TEXT(text) text, #text
#define KIT_TEXTS(name, desc) name, desc, #name, #desc

// Rows 1 to 10 of the system kits, in insertion order.
const QList<SystemKit>& systemKits() {
    using In = RKitInputType;
    using P = RKitInputParamType;
    using namespace Texts;
    static const QList<SystemKit> kits{
        {"sys-reformatByPunctuation", QStringLiteral("\u26F3 "),
         KIT_TEXTS(textReformatBasedOnPunctuation, textBasedOnCommonSentenceEndingPunctuationMarksS), In::allRows},
        {"sys-hyphenAutoFix", QStringLiteral("\U0001FA9B "),
         KIT_TEXTS(textHyphenAutoFix, textAutomaticallySplitsTranscriptionLinesThatBeg), In::selecedRows},
        {"sys-reformatByMaxLineChars", QStringLiteral("\u21A9\uFE0F "),
         KIT_TEXTS(textWrapByCharacters, textAdjustsLineBreaksWithinASubtitleBasedOnTheSp), In::allRows, P::int_,
         KIT_TEXT(textMaxCharacters), "37"},
        {"sys-reformatByMaxLineCharsTranslate", QStringLiteral("\U0001F30F\u21A9\uFE0F "),
         KIT_TEXTS(textWrapTranslateField, textAdjustsLineBreaksWithinASubtitleBasedOnTheSp), In::allRows, P::int_,
         KIT_TEXT(textMaxCharacters), "37", false},
        {"sys-mergeTranslateToOriginal", QStringLiteral("\U0001F310 "),
         KIT_TEXTS(textMergeTranslateToOriginal, textMergeTheTranslatedTextWithTheOriginalTextSug), In::allRows,
         P::none, nullptr, "", "", false},
        {"sys-splitOriginalToTranslate", QStringLiteral("\U0001F310 "),
         KIT_TEXTS(textSplitOriginal, textSplitLinesWithBothOriginalAndTranslatedTextM), In::allRows, P::none, nullptr,
         "", "", false},
        {"sys-pasteOtherAppFormatA", QStringLiteral("\U0001F4CB "),
         KIT_TEXTS(textPasteFormatedText, textPaste3ColumnFormattedTextCopiedFromOtherApps), In::clipboard, P::none,
         nullptr, "", "", false, " - A"},
        {"sys-parseSubtitleSpeakers", QStringLiteral("\U0001F5E3\uFE0F "),
         KIT_TEXTS(textReformatBaseSpeakerKeywords, textExtractSpeakerTagsThatStartWithSxxxFromTheBe), In::allRows},
        {"sys-eraseMusicRows", QStringLiteral("\U0001F9F9 "),
         KIT_TEXTS(textEraseMusicSubtitles, textScanAllFieldsAndIfAnEntireFieldLineMatchesTh), In::allRows},
        {"sys-mergeContinueSpeakerRows", QStringLiteral("\U0001F4AC "),
         KIT_TEXTS(textMergeByConsecutiveSpeakers, textMergeConsecutiveSegmentsFromTheSameSpeakerWi), In::allRows,
         P::bool_, KIT_TEXT(textSeparatedByLineBreaks)},
    };
    return kits;
}

#undef KIT_TEXTS
#undef KIT_TEXT

RKit recordOf(const SystemKit& seed) {
    RKit kit;
    kit.kitKey = QString::fromLatin1(seed.key);
    kit.name = seed.prefix + seed.name() + QString::fromLatin1(seed.nameSuffix);
    kit.desc = seed.desc();
    kit.input = seed.input;
    kit.inputArea = seed.input == RKitInputType::clipboard ? RKitInputArea::clipboard : RKitInputArea::tableRows;
    kit.inputParamType = seed.paramType;
    if (seed.paramName)
        kit.inputParamName = seed.paramName();
    kit.inputParamDefault = QString::fromLatin1(seed.paramDefault);
    kit.inputParam = kit.inputParamDefault;
    kit.enable = seed.enable;
    return kit;
}

// One step: nothing but its debug line when its marker kit is there, else
// its kits (rows first to last, counted from 1) in one write. A kit of the
// step that is stored already is left as it is: the step only inserts.
void seedStep(const char* marker, const char* presentLine, int first, int last) {
    if (ObjectStore::object<RKit>(QString::fromLatin1(marker))) {
        LogMan::app().debug(QString::fromLatin1(presentLine));
        return;
    }
    ObjectStore::write([&](WriteTxn& txn) {
        for (int row = first; row <= last; ++row) {
            const RKit kit = recordOf(systemKits().at(row - 1));
            if (!ObjectStore::object<RKit>(kit.kitKey))
                txn.add(kit);
        }
    });
}

// A system kit's texts as the launch's language words them, where they are
// still as a launch in some language wrote them.
void rewordSystemKits() {
    QList<RKit> reworded;
    for (const SystemKit& seed : systemKits()) {
        auto stored = ObjectStore::object<RKit>(QString::fromLatin1(seed.key));
        if (!stored)
            continue;
        const TextCatalogue& texts = Texts::catalogue();
        bool changed = false;
        const auto reword = [&](QString& field, const char* key, const std::function<QString(const QString&)>& form) {
            if (const auto now = texts.reworded(field, QString::fromLatin1(key), form)) {
                field = *now;
                changed = true;
            }
        };
        reword(stored->name, seed.nameKey,
               [&](const QString& wording) { return seed.prefix + wording + QString::fromLatin1(seed.nameSuffix); });
        reword(stored->desc, seed.descKey, {});
        if (seed.paramName)
            reword(stored->inputParamName, seed.paramNameKey, {});
        if (changed)
            reworded << *stored;
    }
    if (reworded.isEmpty())
        return;
    // Only their wording: a store that takes no write keeps the earlier one.
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            for (const RKit& kit : reworded)
                txn.update(kit);
        });
    } catch (const std::exception& e) {
        LogMan::app().warning(QStringLiteral("the system kits keep their wording: ") + QString::fromUtf8(e.what()));
        return;
    }
    LogMan::app().debug(QStringLiteral("%1 system kits worded anew").arg(reworded.size()));
}

} // namespace

void KitsViewModel::seedKitsV93() {
    seedStep("sys-reformatByPunctuation", "v93 kits already inited.", 1, 7);
}

void KitsViewModel::seedSpeakerTagKitV94() {
    seedStep("sys-parseSubtitleSpeakers", "v94 kits already inited.", 8, 8);
}

void KitsViewModel::seedEraseMusicKitV94() {
    seedStep("sys-eraseMusicRows", "v94 kits already inited.", 9, 9);
}

void KitsViewModel::seedSpeakerMergeKitV102() {
    seedStep("sys-mergeContinueSpeakerRows", "v102 kits already inited.", 10, 10);
}

void KitsViewModel::seedSystemKits() {
    seedKitsV93();
    seedSpeakerTagKitV94();
    seedEraseMusicKitV94();
    seedSpeakerMergeKitV102();
    rewordSystemKits();
}
