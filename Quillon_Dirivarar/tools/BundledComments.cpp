// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/BundledComments.h"

#include "texts/Texts.h"
#include "velkkit/TextCatalogue.h"

#include <QHash>

namespace {

// Pairs a catalogue key with the accessor of the same text. The key serves to find the English
// wording, the accessor to read the text in the interface language.
struct BundledComment {
    const char* key;
    const QString& (*text)();
};
// Writes both fields from one name, so they cannot drift apart: textPutsATextOnTheClipboard gives
// the string "textPutsATextOnTheClipboard" and the address of Texts::textPutsATextOnTheClipboard.
// A name without an accessor in Texts does not compile.
#define BUNDLED_COMMENT(key)                                                                                           \
    { #key, &Texts::key }
// Holds names and function addresses only, so no text is looked up until the table below is built
// or a comment is asked for. A bundled comment that has no entry here is not found by inLanguage.
constexpr BundledComment kBundledComments[] = {
    // The scripts (resources/scripts: the built-in processors, the library and the examples).
    BUNDLED_COMMENT(textTrimsFillerWordsUmUhFromEveryRowARowThatWasO),
    BUNDLED_COMMENT(textMergesRowsIntoSentencesEveryRowSTextIsCutAft),
    BUNDLED_COMMENT(textUpperCasesTheSpeakerNameOfEveryRowThatHasOne),
    BUNDLED_COMMENT(textTheCommonLibraryEvaluatedBeforeEveryProcesso),
    BUNDLED_COMMENT(textLogsEveryArgumentOnOneLineObjectsThroughThei),
    BUNDLED_COMMENT(textPutsATextOnTheClipboard),
    BUNDLED_COMMENT(textOffersATextToBeSavedUnderTheProposedFileName),
    BUNDLED_COMMENT(textWordsThatCarryNoMeaningInATranscriptMatchedW),
    BUNDLED_COMMENT(textTheTextWithoutFillerWordsAndTheCommaAfterOne),
    BUNDLED_COMMENT(textTheFirstLetterOfTheTextUpperCased),
    BUNDLED_COMMENT(textPutsTheRowSNumberInFrontOfItsText1Hello),
    BUNDLED_COMMENT(textDeletesRowsThatOnlyDescribeASoundMusicApplau),
    BUNDLED_COMMENT(textWrapsLongRowsARowLongerThanMaxLengthCharacte),
    BUNDLED_COMMENT(textMergesRowsIntoSentencesTheRowsTextsAreCutAtT),
    BUNDLED_COMMENT(textReplacesWordsOrSignsEverywhereEachPairIsWhat),
    BUNDLED_COMMENT(textRemovesAFillerWordAtTheStartOfARowSoWellUm),
    BUNDLED_COMMENT(textStartsEveryRowWithACapitalLetter),
    BUNDLED_COMMENT(textCopiesTheRowsTextsOnePerLineToTheClipboard),
    BUNDLED_COMMENT(textTranslatesEveryRowThroughAnotherLanguageMode),
    BUNDLED_COMMENT(textMarksTheRowsThatAskAQuestionSoTheyStandOutIn),
    BUNDLED_COMMENT(textSavesTheRowsWithTheirTimesAsATextFileASavePa),
    BUNDLED_COMMENT(textSplitsRowsThatHoldSeveralSentencesIntoOneRow),
    // The example templates (resources/templates of tools and docmodes).
    BUNDLED_COMMENT(textASequenceForPremiereProFinalCutPro7Interchan),
    BUNDLED_COMMENT(textACaptionFileForMediaComposerSSubCapEffectThe),
    BUNDLED_COMMENT(textMarkersForMediaComposerSMarkersWindowImportM),
    BUNDLED_COMMENT(textSeveralProjectsInOneCSVProjectsHoldsEveryPro),
    BUNDLED_COMMENT(textSeveralProjectsInOneMarkdownTextProjectsHold),
    BUNDLED_COMMENT(textAdvancedSubStationAlphaWithTheTranslationEac),
    BUNDLED_COMMENT(textAdvancedSubStationAlphaTheScriptSSizeIsTheVi),
    BUNDLED_COMMENT(textSubtitleXMLForFlameAndSmokeOneTitlePerRowAtT),
    BUNDLED_COMMENT(textAShellScriptThatSendsEachRowToAWebServiceWit),
    BUNDLED_COMMENT(textDistributionFormatExchangeProfileTheTimedTex),
    BUNDLED_COMMENT(textTimelineMarkersForDaVinciResolveImportTimeli),
    BUNDLED_COMMENT(textSpeakerFilterSRTWithoutTheRowsOfOneSpeakerPu),
    BUNDLED_COMMENT(textFinalCutProAt2398FramesPerSecond240001001Eve),
    BUNDLED_COMMENT(textFinalCutProAt24FramesPerSecondEveryTimeIsAWh),
    BUNDLED_COMMENT(textFinalCutProAt25FramesPerSecondEveryTimeIsAWh),
    BUNDLED_COMMENT(textFinalCutProAt2997FramesPerSecond300001001Non),
    BUNDLED_COMMENT(textFinalCutProAt30FramesPerSecondEveryTimeIsAWh),
    BUNDLED_COMMENT(textFinalCutProAt50FramesPerSecondEveryTimeIsAWh),
    BUNDLED_COMMENT(textFinalCutProAt5994FramesPerSecond600001001Non),
    BUNDLED_COMMENT(textFinalCutProAt60FramesPerSecondEveryTimeIsAWh),
    BUNDLED_COMMENT(textITunesTimedTextTimesAreSMPTETimeCodesHoursMi),
    BUNDLED_COMMENT(textJSONTheProjectAndOneObjectPerRowTimesInMilli),
    BUNDLED_COMMENT(textLyricsOneLinePerRowAtItsStartMinutesSecondsH),
    BUNDLED_COMMENT(textMarkdownWithTheRowsInATableAVerticalBarInATe),
    BUNDLED_COMMENT(textSQLATableAndOneINSERTPerRowInOneTransactionT),
    BUNDLED_COMMENT(textATranscriptInParagraphsANewParagraphHeadedBy),
    BUNDLED_COMMENT(textTimedTextMarkupLanguageTimesAreMediaTimesInH),
    BUNDLED_COMMENT(textTheRowsNewestFirstALiveTranscriptReadsFromTh),
    BUNDLED_COMMENT(textEachRowWithItsTimeThenItsTranslationOnTheNex),
};
#undef BUNDLED_COMMENT

// Each bundled comment's text by its English wording.
const QHash<QString, const QString& (*)()>& bundledCommentsByEnglish() {
    // Built on the first call and constant afterwards. The language guarantees that a local static
    // is initialised once even when several threads arrive together, and the later reads change
    // nothing.
    static const QHash<QString, const QString& (*)()> byEnglish = [] {
        // A catalogue object of its own, separate from Texts::catalogue(), through which the
        // launch puts the interface language in force. The hash keys must be the English wording,
        // because that is what the bundled files contain; keys in the interface language would
        // match none of them.
        const TextCatalogue english(QStringLiteral("quillon"));
        QHash<QString, const QString& (*)()> table;
        // Two entries with the same English wording would share one hash key, and the later one in
        // the table would win.
        for (const BundledComment& comment : kBundledComments)
            table.insert(english.text(QLatin1String(comment.key)), comment.text);
        return table;
    }();
    return byEnglish;
}

} // namespace

namespace BundledComments {

// The whole text is the hash key, so the match is exact: a comment the person has changed by a
// single letter or space gives no result, and the caller can tell this from a found text by the
// empty optional.
std::optional<QString> inLanguage(const QString& english) {
    // Both calls return a reference to the same static table, which is what makes the iterator
    // comparable with the end taken in the next line.
    const auto found = bundledCommentsByEnglish().constFind(english);
    if (found == bundledCommentsByEnglish().constEnd())
        return std::nullopt;
    // The hash value is a function, called only now. The accessor looks its text up on the first
    // read and keeps it, so asking again for the same comment costs no new catalogue look-up; the
    // caller gets a copy.
    return (*found)();
}

} // namespace BundledComments
