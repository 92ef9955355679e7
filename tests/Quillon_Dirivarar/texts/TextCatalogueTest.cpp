// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/TextCatalogue.h"
#include "download/UniTexts.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "vocab/SettingsEnums.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>

namespace {

QStringList idList(std::initializer_list<const char*> ids) {
    QStringList list;
    for (const char* id : ids)
        list << QString::fromUtf8(id);
    return list;
}

QStringList applicationIds() {
    return idList({
#define QUILLON_TEXT_ID(id) id,
#include "texts/quillon_ids.inc"
#undef QUILLON_TEXT_ID
    });
}

QStringList downloaderIds() {
    return idList({
#define UNI_TEXT_ID(id) id,
#include "download/UNI_ids.inc"
#undef UNI_TEXT_ID
    });
}

QStringList kitIds() {
    return idList({
#define VELK_TEXT_ID(id) id,
#include "velkkit/velkkit_ids.inc"
#undef VELK_TEXT_ID
    });
}

// Texts whose keys are put together at run time: from a model's key, or the
// kit's language names from "sysLang_" and an English language name.
bool isBuiltAtRunTime(const QString& id) {
    for (const char* prefix : {"textMName_", "textMDesc_", "textCoreMA_", "sysLang_"})
        if (id.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

TEST(TextCatalogue, EveryKeyHasAnEnglishTextAndEveryConstantReadsIt) {
    const QStringList ids = applicationIds();
    EXPECT_GE(ids.size(), 1526);
    QStringList missing;
    for (const QString& id : ids) {
        const auto english = Texts::catalogue().find(id);
        if (!english || english->trimmed().isEmpty() || *english == id)
            missing << id;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();

    struct Constant {
        const char* key;
        const QString& (*read)();
    };
    static const Constant constants[] = {
#define QUILLON_TEXT(key) {#key, &Texts::key},
#include "texts/quillon_keys.inc"
#undef QUILLON_TEXT
    };
    QStringList differing;
    for (const Constant& constant : constants)
        if (constant.read() != Texts::localizedText(QString::fromLatin1(constant.key)))
            differing << QString::fromLatin1(constant.key);
    EXPECT_TRUE(differing.isEmpty()) << differing.join(u' ').toStdString();

    EXPECT_EQ(Texts::textOK(), "OK");
    EXPECT_EQ(Texts::textTheRecordingTaskHasBeenStoppedAndSavedAutoma(),
              "The recording task has been stopped and saved automatically.");
    EXPECT_EQ(&Texts::textOK(), &Texts::textOK()) << "looked up once and kept";
}

TEST(TextCatalogue, KeysBuiltAtRunTimeHaveTheirTextsAndUnknownOnesReadAsTheKey) {
    EXPECT_EQ(Texts::localizedText(QStringLiteral("textMName_") + QStringLiteral("ggml-large-v3-turbo")),
              "Large v3 Turbo");
    EXPECT_FALSE(Texts::localizedText(QStringLiteral("textMDesc_ggml-tiny.en")).startsWith(QLatin1String("text")));
    EXPECT_FALSE(Texts::localizedText(QStringLiteral("textCoreMA_ggml-base")).startsWith(QLatin1String("text")));
    EXPECT_EQ(Texts::localizedText(QStringLiteral("textMName_my-own-model")), "textMName_my-own-model");
    EXPECT_EQ(Texts::localizedText(QStringLiteral("⌘+g/g")), "⌘+g/g");
    // A text naming a shortcut by its symbols reads with this desktop's key names.
    EXPECT_EQ(Texts::textUseYToApplyTheDefaultDictionaryToTheSelected(),
              "Use Ctrl+Y to apply the default dictionary to the selected rows, or Ctrl+Shift+Y to all rows.");
}

// A key is "text" and the English wording in upper camel case, cut at 27, 31
// or 48 characters; a shorter key is the whole wording, give or take an
// inflection ending. A few keys carry a suffix that tells them apart from a
// key with the same beginning.
TEST(TextCatalogue, KeysAreTheBeginningOfTheirWording) {
    const QHash<QString, QString> suffixes{{"textYouAreAnEnglishKoreanTransl2", "2"},
                                           {"textYouAreAnEnglishJapaneseTran3", "3"},
                                           {"textLoadExampleWillReplaceCurreJs", "Js"},
                                           {"textOriginalSize", "Size"}};
    // The wording mends a slip of the key (spelling, grammar) or the key was
    // cut elsewhere.
    const QSet<QString> mended{
        "textAddVideoUrlOfYtIngTk",
        "textAllTheSplittedMediaFileWill",
        "textAppendAnNewRowUnderSelected",
        "textAutoCreateAnNewSnapshotToRecordEachTimeYouSt",
        "textBatchScriptProcessWillChagn",
        "textBeforeTranscriptionTheAudioWillBeConverted",
        "textCancelCanOutCoreML",
        "textCantGetDeepgramProjectPlease",
        "textChatgptOfficialHostNot",
        "textCleanAllTheSplitDulpicateWa",
        "textContentIsMoreThenTheMaxUser",
        "textCurrentDotNotSelectAnyS",
        "textCurrentHasDownloadTask",
        "textDoNotFoundAnMicrophoneI",
        "textDownloadedCoreMLNotCompile",
        "textDownloadedFileSizeIsErrorPl",
        "textExportChortClipTest",
        "textFailToSplitMediaAudioToSile",
        "textGenerateAn32RandomChars",
        "textHavingTheAiReturnWillPreventAnyModifications",
        "textHostIsInvalidate",
        "textIfSetToTrueWillShowAnChange",
        "textIfSetToTrueWillShowAnNeedFi",
        "textIfYouEncounterAnCompile",
        "textItAlsoCanUseToCutVideoKeyPa",
        "textItNeedFirstAddAnIncomingWeb",
        "textItSeemThatYouEncounterTheFi",
        "textKeepQuillonStayInBa",
        "textKnowedIssueTableUiSometimeW",
        "textLastCutPointIsAnVirtualPoin",
        "textLoadWavefromDataFail",
        "textLocalHostTypeSendByJ",
        "textLongTimeWarnning",
        "textMakeAnSnapshotOfCurrentProj",
        "textMaximumNumberOfTokensToGeneratePerLoopNcanBe",
        "textModelNotExist",
        "textMsformatArgumentMustAnStrin",
        "textPasteFormatedText",
        "textPlaySoundWhenBatchTranscriptio",
        "textPleaseCreateAnNewFolderAsOu",
        "textPleaseEnterAnMailToAddress",
        "textPleaseEnterKeywordsToTestIs",
        "textPleaseSelectAnAppWindowIfAp",
        "textPleaseSelectAnFolderToMonit",
        "textPleaseSelectAnNotificationT",
        "textProjectContainPyannoteResul",
        "textProjectNotAccessable",
        "textProjectNotExist",
        "textPyannotResultReplaceDone",
        "textPyannoteAudioIsAnSpeakerDia",
        "textQuickWillBreakRunningApp",
        "textQuillonSupportsMultiplePopularTranscript",
        "textRecordInRealtimeTranscrWarn",
        "textRemoveDownloadModelIfHasDownlo",
        "textRowStarttimeAndEndtimeLengh",
        "textScriptProcessIsAnPluginFeat",
        "textSubtitleAudioClipNotExi",
        "textSubtitleObjMustPlaceIns",
        "textSupportUsePythonPyannoteToo",
        "textSwitchLanguageNeedRestart",
        "textTemplateMustHaveAnMenuNameT",
        "textThisIsAnDemoNotMeansAlwaysS",
        "textThisIsAnMergedRowSingle",
        "textThisIsAnSplitedRowSingl",
        "textThisIsHasBeenReplacedSomeWo",
        "textThisIsTheFirstTimeClose",
        "textThisRowIsAnDuplicateRow",
        "textTrySwitchModelDownloadServe",
        "textUncheckedChunkWillBeIgnoreT",
        "textWaveformDragable",
        "textWhenFileAddedWillShowAnNoti",
        "textWhenFirstLongTime",
        "textWhenSlackNotificationConfig",
        "textWhenUseUpDownLayoutPleaseSelectLayoutToDispl",
        "textWhenYouRecordAnLongTimeAudi",
        "textWhisperAiParametersTempalte",
        "textYouCanGetAnFreeDeepl",
        // Worded for what runs here, and new texts worded for clarity.
        "textShortcut4ToCaptureTheRelevantScreenThenUploa",
        "textSupportsWhisperCppWhisperkitFluidaudioAndApp",
        "textTheEndLiesBeforeTheStart",
        "textTimeRangeFormatHint",
        // Reworded in plain English for what the window really does.
        "textForFirstTimeRunTaskItNe",
        "textAfterEnteringANamePressEnterInTheInputBoxToQ",
        "textSelectedRowsNotContainA",
        // Its shortcut is read with this desktop's key names ("Ctrl+Y").
        "textUseYToApplyTheDefaultDictionaryToTheSelected",
        // QuickCut's texts say what its export does: an output folder, chunks
        // cut to their frames, chunks sent to transcription with any engine.
        "textPleaseSetupTheQuickCutCache",
        "textOpenProjectCacheFolder",
        "textSendChunkToWhisperNow",
        "textSendCheckedToWhisper",
        "textCreateProjectCacheFolderFai",
        "textEachChunkHoldsExactlyTheFramesOfItsRange",
        "textThePictureWasEncodedAs1NoEncoderForTheSour",
    };
    static const QRegularExpression notAlphanumeric(QStringLiteral("[^A-Za-z0-9]"));
    QStringList wrong;
    for (const QString& id : applicationIds()) {
        // A counted text ("%n rows") is named by its plural: "textNRows".
        const bool counted = Texts::localizedText(id).contains(QLatin1String("%n"));
        if (isBuiltAtRunTime(id) || mended.contains(id) || (counted && id.startsWith(QLatin1String("textN"))))
            continue;
        const QString suffix = suffixes.value(id);
        const QString body = id.mid(4).chopped(suffix.size()).toLower();
        const QString wording = Texts::localizedText(id).remove(notAlphanumeric).toLower();
        const qsizetype cut = id.size() - suffix.size();
        const QString rest = wording.mid(body.size());
        const bool whole =
            cut == 27 || cut == 31 || cut == 48
                ? wording.startsWith(body)
                : wording.startsWith(body) && QStringList{"", "d", "ed", "s", "es", "ing"}.contains(rest);
        if (!id.startsWith(QLatin1String("text")) || !whole)
            wrong << id;
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
}

// What a translation must carry over from the English text unchanged, each
// counted: the arguments (%1, %L2, %n), template fields ({{name}}), variables
// ($windowName) and markup tags (<think>, </b>).
std::map<QString, int> placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral(
        "%L?[1-9][0-9]?|%n|\\{\\{[^{}]*\\}\\}|\\$[A-Za-z_][A-Za-z0-9_]*|</?[a-z][a-z0-9]*(?:\\s[^<>]*)?/?>"));
    std::map<QString, int> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        ++found[it.next().captured(0).remove(u'L')];
    return found;
}

// The languages whose tables are complete: each of their messages has a text.
QStringList translatedLanguages() {
    return QStringLiteral(QUILLON_TRANSLATED_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

// Reads every compiled table of the catalogue: a text must keep the English
// text's placeholders, and a translated language has a text for every id.
void expectTablesAgreeWithEnglish(const TextCatalogue& catalogue, const QStringList& ids) {
    const QStringList translated = translatedLanguages();
    for (const QString& language : catalogue.languages()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(catalogue.name() + QLatin1Char('_') + language, catalogue.folder()));
        QStringList empty;
        for (const QString& id : ids) {
            const QString text = translator.translate(nullptr, id.toUtf8().constData());
            if (text.trimmed().isEmpty()) {
                empty << id;
                continue;
            }
            EXPECT_EQ(placeholders(text), placeholders(catalogue.text(id)))
                << catalogue.name().toStdString() << " " << language.toStdString() << ": " << id.toStdString()
                << " reads \"" << text.toStdString() << "\"";
        }
        if (translated.contains(language)) {
            EXPECT_TRUE(empty.isEmpty()) << catalogue.name().toStdString() << " " << language.toStdString()
                                         << " has no text for: " << empty.join(u' ').toStdString();
        }
    }
}

TEST(TextCatalogue, PlaceholdersAgreeBetweenLanguages) {
    expectTablesAgreeWithEnglish(Texts::catalogue(), applicationIds());
    expectTablesAgreeWithEnglish(MText::catalogue(), kitIds());
    expectTablesAgreeWithEnglish(UniTexts::catalogue(), downloaderIds());
    EXPECT_EQ(placeholders(MText::text(QStringLiteral("%d minutes ago"))), (std::map<QString, int>{{"%1", 1}}));
    const std::map<QString, int> all{{"%1", 2},          {"%n", 1},  {"{{title}}", 1},
                                     {"$windowName", 1}, {"<b>", 1}, {"</b>", 1}};
    EXPECT_EQ(placeholders(QStringLiteral("%1 and %L1: %n <b>{{title}}</b> of $windowName <None> 5%")), all);
}

TEST(TextCatalogue, EveryInterfaceLanguageHasItsFiles) {
    QStringList expected{QStringLiteral("en")};
    for (MLang language : allCases<MLang>())
        if (language != MLang::system && language != MLang::english)
            expected << storedCode(language);
    expected.sort();
    EXPECT_EQ(Texts::catalogue().languages(), expected);
    EXPECT_EQ(MText::catalogue().languages(), expected);
}

// Code names texts through the generated constants; a key written as a string
// (a lookup, a table of keys) must still be one of the catalogue's.
TEST(TextCatalogue, EveryKeyWrittenInTheSourcesIsInTheCatalogue) {
    const QStringList applicationList = applicationIds();
    const QStringList kitList = kitIds();
    const QSet<QString> application(applicationList.begin(), applicationList.end());
    const QSet<QString> kit(kitList.begin(), kitList.end());
    static const QRegularExpression literal(QStringLiteral("\"((?:text|sys)[A-Z0-9][A-Za-z0-9_]*)\""));
    QStringList unknown;
    int files = 0;
    for (const char* folder : {"Quillon_Dirivarar", "VelkKit"}) {
        QDirIterator it(QStringLiteral(QUILLON_SOURCE_DIR "/") + QLatin1String(folder), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++files;
            const QString source = QString::fromUtf8(file.readAll());
            for (auto match = literal.globalMatch(source); match.hasNext();) {
                const QString key = match.next().captured(1);
                const bool known = key.startsWith(QLatin1String("sys")) ? kit.contains(key) : application.contains(key);
                // Fields of a row (stored, and as templates see it) share the prefix, as does a
                // translation service's "textType" parameter; they name no text.
                static const QSet<QString> rowFields{QStringLiteral("text1"),   QStringLiteral("text2"),
                                                     QStringLiteral("text3"),   QStringLiteral("textWithTranslate"),
                                                     QStringLiteral("textLen"), QStringLiteral("textType")};
                if (!known && !isBuiltAtRunTime(key) && !rowFields.contains(key))
                    unknown << QFileInfo(file.fileName()).fileName() + QLatin1Char(':') + key;
            }
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u' ').toStdString();
}

// The texts of one table and language from its .ts file: id and text (the
// source for English, else the translation).
QHash<QString, QString> tableTexts(const QString& stem, const QString& language) {
    QFile file(stem + QLatin1Char('_') + language + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QHash<QString, QString> texts;
    QXmlStreamReader xml(&file);
    QString id;
    const QString wanted = language == QLatin1String("en") ? QStringLiteral("source") : QStringLiteral("translation");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == wanted && !id.isEmpty())
            texts.insert(id, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    EXPECT_FALSE(xml.hasError()) << file.fileName().toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

// A label compared as a person reads it: case, a closing ellipsis, colon or
// mark and an English plural ending make no difference.
QString readAs(const QString& text) {
    static const QRegularExpression closing(QStringLiteral("[.…:!?！？。：]+$"));
    QString read = text.trimmed().toLower().remove(closing).trimmed();
    return read;
}

QString singular(const QString& english) {
    QStringList words = readAs(english).split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words)
        if (word.size() > 3 && word.endsWith(u's'))
            word.chop(1);
    return words.join(u' ');
}

// The texts of the code that reach a person as a failure: a thrown error, a
// failure's reason returned or handed on, an error text, a failed mark, an
// alert, what follows a worded failure's beginning ("failed + ..."), what
// stands in for an error's description when there is none, a "[cancelled]"
// after a sentence. A text is English words written in the code: a sentence
// ("Cannot write the file"), a lower-case detail after a worded sentence
// ("cannot open the media: ", " - not a 16-bit PCM WAV: ", "yt-dlp exec file
// not found") or a lone word handed on as the reason ("cancelled"). Lines for
// the log are told apart by where they go (the log, a breadcrumb, a crash
// report, the console) and may stay English; so may names ("Motion JPEG", a
// protocol's "HTTP %1") and style sheets.
QStringList failuresWrittenInEnglish(const QString& source) {
    static const QRegularExpression shown(QStringLiteral(
        R"((?:(?:\bthrow\b|\berror\(\w+,|DomainError(?:::text)?\(|\b(?:fail|failed|failure|keepOriginal)\()"
        R"(|\w+Failed\(|\b\w*[Aa]lert\(|\bfailed\s*\+|\bthrow(?:Libav|Read)Error\(|\b(?:appendLog|recordException|jsObjectsThrow)\()"
        R"(|\b(?:error|errorText|failed|why|reason|failure|m_error)\s*=(?!=)))"
        R"([^;{}]*?|\breturn\s+(?:[^;{}]*?\?\s*)?(?:QStringLiteral|QLatin1String)\()"
        R"(|\blocalizedDescription\(\)\s*:\s*(?:QStringLiteral|QLatin1String)\())"
        R"(("[\s\[\-]*(?:[a-z][A-Za-z'\-]*:?\s+[A-Za-z%('])"
        R"(|[A-Z][A-Za-z']*:?\s+[a-z%(])[^"]*"))"
        R"(|(?:\b(?:fail|failure)\(|\berror\s*=[^;{}]*?\?\s*|\blocalizedDescription\(\)\s*:\s*))"
        R"(((?:QStringLiteral|QLatin1String)\("[a-z]+"\)))"
        R"(|(QStringLiteral\(" \[[a-z]+\]"\)))"));
    static const QRegularExpression logged(QStringLiteral(
        R"(\b(?:LogMan|breadcrumb|print|crashMessage|analyticsEvent|addBreadcrumb|captureError|qDebug|qWarning|qInfo|PlayerConsole)\b)"));
    static const QRegularExpression styleSheet(QStringLiteral(R"(^"[a-z-]+:\s[^"]*;"$)"));
    // A protocol's name and its status code read the same in every language.
    static const QRegularExpression protocolStatus(QStringLiteral(R"(^"HTTP %1(?:: %2)?"$)"));
    // The context after a reported error goes with the forwarded report, not to the alert.
    static const QRegularExpression reportContext(
        QStringLiteral(R"(\bMErr::report\([^;{}]*?\),\s*(?:QStringLiteral|QLatin1String)\($)"));
    QStringList found;
    for (auto it = shown.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString text;
        int group = 1;
        for (; group <= 3 && text.isEmpty(); ++group)
            text = match.captured(group);
        qsizetype begin = 0;
        for (const QChar end : {u';', u'{', u'}'})
            begin = std::max(begin, source.lastIndexOf(end, match.capturedStart()) + 1);
        if (logged.match(source.mid(begin, match.capturedEnd() - begin)).hasMatch() ||
            reportContext.match(source.mid(begin, match.capturedStart(group - 1) - begin)).hasMatch() ||
            styleSheet.match(text).hasMatch() || protocolStatus.match(text).hasMatch())
            continue;
        found << text;
    }
    return found;
}

// The rule on planted lines: what reaches a person is found, what goes to the
// log, a name or a value is not.
TEST(TextCatalogue, AFailureWrittenInEnglishIsFoundByWhereItGoes) {
    const struct {
        const char* line;
        bool found;
    } cases[] = {
        {R"(throw error(cutFailed, QStringLiteral("Invalid time range"));)", true},
        {R"(return fail(QStringLiteral("cancelled"));)", true},
        {R"(outcome.error = cancel.isCancelled() ? QStringLiteral("cancelled") : Texts::textCutAudioFail();)", true},
        {R"(throw DomainError(QStringLiteral("libav"), code, QStringLiteral("cannot open the media: ") + why);)", true},
        {R"(return failed("cannot write the edge", written);)", true},
        {R"(throwLibavError(rc, "no decoder");)", true},
        {R"(errorText = QStringLiteral("FFmpeg session is nil");)", true},
        {R"(return QStringLiteral("no answer from the file within %1 s").arg(seconds);)", true},
        {R"(throw error(4, Texts::textExtractMediaToWavFail() + QStringLiteral(" - not a 16-bit PCM WAV: ") + name);)",
         true},
        {R"(throw error(wavConversionFailed, Texts::textExtractMediaToWavFail() + QStringLiteral(" [cancelled]"));)",
         true},
        {R"(run.target.markAudioExtractFailed(QStringLiteral("Audio channel is 0"));)", true},
        {R"(LogMan::app().error(QStringLiteral("cannot read the source: ") + why);)", false},
        {R"(detail::breadcrumb(QStringLiteral("extractWav failed: ") + cause);)", false},
        {R"(throw DomainError(QStringLiteral("libav"), code, Texts::textCannotOpenTheMedia1().arg(why));)", false},
        {R"(return fail(Texts::textCancelled());)", false},
        {R"(return QStringLiteral("Motion JPEG");)", false},
        {R"(return QStringLiteral("color: %1;").arg(name);)", false},
        {R"(const QString reason = probe.error.isEmpty() ? QStringLiteral("mkv") : probe.error;)", false},
        {R"(if (error == QStringLiteral("moov atom not found")) return;)", false},
        {R"(MErr::report(DomainError::text(failure), QStringLiteral(" convert recording ") + *source, false);)", false},
        {R"(MErr::report(DomainError::text(QStringLiteral("Cannot convert the recording")), std::nullopt, true);)",
         true},
        {R"(task->setState(YTDownloadState::failed(QStringLiteral("yt-dlp exec file not found")));)", true},
        {R"(m_target.showAlert(QString(), QStringLiteral("Most errors come from a language that does not match"));)",
         true},
        {R"(m_target.showAlert(Texts::textTheDeepgramServiceAnsweredHTTP1().arg(status), where);)", false},
        {R"(editor.endDiarizationProcessing(failed + QStringLiteral("model unavailable"));)", true},
        {R"(end(failed + (result.error ? result.error->localizedDescription() : QStringLiteral("cancelled")));)", true},
        {R"(const QString text = error ? error->localizedDescription() : QStringLiteral("The test was cancelled.");)",
         true},
        {R"(end(failed + (result.error ? result.error->localizedDescription() : Texts::textCancelled()));)", false},
        {R"(return code == 1 ? QStringLiteral("cancelled by the user") : Texts::textRefused1().arg(code);)", true},
        {R"(return said.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : QStringLiteral("HTTP %1: %2").arg(said);)",
         false},
        {R"(return sameYear ? QStringLiteral("%1 %2") : QStringLiteral("%1");)", false},
        // A script's log, which its test run shows.
        {R"(recordException(QStringLiteral("the script was stopped: the run was cancelled"));)", true},
        {R"(jsObjectsThrow(this, QStringLiteral("st takes a row or null"));)", true},
        {R"(m_handler.appendLog(QStringLiteral("write clipboard refused: more than %1 writes").arg(n));)", true},
        {R"(m_handler.appendLog(QStringLiteral("_http error: get: ") + Texts::textTheAnswerIsNotUTF8Text());)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!failuresWrittenInEnglish(QString::fromUtf8(c.line)).isEmpty(), c.found) << c.line;
}

// A failure the program tells, from any folder of the application and the
// kit (a folder added later too), is worded through the catalogues: English
// written in the code would reach a German, French or Japanese alert, status
// or failed mark as English. The libraries' own details (libav's, ffmpeg's
// log, the system's file errors) that follow a worded text are left, and so
// are the texts below, which reach no window: a file named alone leaves all
// its texts, a file with a text leaves that text.
TEST(TextCatalogue, EveryFailureTheProgramTellsIsWordedThroughTheCatalogue) {
    struct NotShown {
        const char* file;
        const char* text = nullptr;
    };
    const NotShown notShown[] = {
        // The converter's refusals of a captured buffer: the buffer is dropped and the log says why.
        {"Quillon_Dirivarar/recording/LiveAudioConverter.cpp"},
        // The WebVTT reader's account of cues it left out goes to the log.
        {"Quillon_Dirivarar/subtitles/VttCoder.cpp"},
        // The lines of an ASS file ("Dialogue: ...") are the format's own words.
        {"Quillon_Dirivarar/subtitles/ExportKit_Ass.cpp"},
        {"Quillon_Dirivarar/editor/kits/ExportKit_Editor.cpp", R"("Dialogue: %1,")"},
        // A rank file that cannot be read leaves the token counts estimates; the log says why.
        {"Quillon_Dirivarar/llm/core/TokenCounter.cpp"},
        // The windows' names the tests open and place them by; no window shows them.
        {"Quillon_Dirivarar/shell/views/MWinKit.cpp"},
        // An mpv node described for the log and the tests.
        {"Quillon_Dirivarar/player/MPVNode.cpp"},
        // A click gesture's count is the code's own: its refusal is a fault of the code, not of a person.
        {"Quillon_Dirivarar/shared/ui/SlideableDivider.cpp", R"("a click gesture needs a count of 1 or more")"},
        // The log line of a drop.
        {"Quillon_Dirivarar/projectlist/ProjectDrops.cpp", R"("drag file in files: ")"},
        // The damaged database's report is forwarded without an alert; the launch tells the person in its own words.
        {"Quillon_Dirivarar/data/DBStartup.cpp", R"("The database file is damaged and was left as it is: %1")"},
        // The English sample entry of the dictionary, beside each language's own sample.
        {"Quillon_Dirivarar/dict/DictDBHelper.cpp", R"("Hope to improve your productivity.")"},
        // The kit's own list of the maker's applications: a fault leaves the list out and the log says why.
        {"VelkKit/PelloranApps.cpp"},
        // A date pattern.
        {"VelkKit/DateKit.cpp", R"("MMM d")"},
        // The content of a sample file.
        {"VelkKit/FileKit.cpp", R"("The string I want to save")"},
        // An image that cannot be written is told on the console.
        {"VelkKit/ImageKit.cpp", R"("The image could not be encoded.")"},
        // A file's attributes that cannot be read are told on the console.
        {"VelkKit/URLExt_Files.cpp", R"("No such file or directory")"},
        // The name of a modal response, for the log.
        {"VelkKit/MacOSKit_Alerts.cpp", R"("Other situation——default")"},
        // The records of a script's requests in its log, in the words the scripts' documentation gives them.
        {"Quillon_Dirivarar/tools/JSCommunicationHandler.cpp", R"("write clipboard: ")"},
        {"Quillon_Dirivarar/tools/JSCommunicationHandler.cpp", R"("save to file: ")"},
        // The JSON library's own parse error, beside its other ones.
        {"VelkKit/StringExt_Parse.cpp", R"("top-level value must be an object or an array")"},
    };
    const QString root = QStringLiteral(QUILLON_SOURCE_DIR "/");
    QSet<QString> used;
    int read = 0;
    QStringList found;
    for (const char* tree : {"Quillon_Dirivarar", "VelkKit"}) {
        QDirIterator it(root + QLatin1String(tree), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++read;
            const QString name = file.fileName().mid(root.size());
            const auto left = [&](const QString& text) {
                for (const NotShown& entry : notShown)
                    if (name == QLatin1String(entry.file) && (!entry.text || text == QString::fromUtf8(entry.text))) {
                        used << QString::fromUtf8(entry.file) + QString::fromUtf8(entry.text ? entry.text : "");
                        return true;
                    }
                return false;
            };
            for (const QString& text : failuresWrittenInEnglish(QString::fromUtf8(file.readAll())))
                if (!left(text))
                    found << name + QStringLiteral(": ") + text;
        }
    }
    EXPECT_GT(read, 1000);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    // An entry whose text was since worded, or whose file is gone, goes too.
    for (const NotShown& entry : notShown)
        EXPECT_TRUE(used.contains(QString::fromUtf8(entry.file) + QString::fromUtf8(entry.text ? entry.text : "")))
            << entry.file << " " << (entry.text ? entry.text : "");
}

// Different commands and labels one source file puts before a person (a menu,
// a window, a bar) must read differently in every translated language: two
// labels whose English differs may not share a translation there. The labels
// are the texts of up to three English words that a file names through the
// catalogues' constants.
TEST(TextCatalogue, DifferentLabelsOfOneWindowReadDifferentlyInEveryLanguage) {
    const QString root = QStringLiteral(QUILLON_SOURCE_DIR "/");
    const std::map<QString, QString> stems{
        {QStringLiteral("Texts"), root + QStringLiteral("Quillon_Dirivarar/texts/translations/quillon")},
        {QStringLiteral("MText"), root + QStringLiteral("VelkKit/translations/velkkit")},
        {QStringLiteral("UniTexts"), root + QStringLiteral("Quillon_Dirivarar/download/translations/UNI")}};
    // Pairs that name one thing twice, as a short and a long label.
    const QSet<QString> sameThing{
        QStringLiteral("Texts::textDiarization|Texts::textSpeakerDiarization"),
        // The connection table's column "Remove /v1 <think>" strips a suffix;
        // Delete is the row menu's command: no two commands of one list.
        QStringLiteral("MText::sysDelete|MText::sysRemove"),
    };
    std::map<QString, QHash<QString, QString>> english;
    for (const auto& [space, stem] : stems)
        english[space] = tableTexts(stem, QStringLiteral("en"));

    // The labels each source file names.
    static const QRegularExpression named(QStringLiteral("\\b(Texts|MText|UniTexts)::([A-Za-z0-9_]+)\\("));
    std::map<QString, QStringList> labelsByFile;
    for (const char* folder : {"Quillon_Dirivarar", "VelkKit"}) {
        QDirIterator it(root + QLatin1String(folder), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString source = QString::fromUtf8(file.readAll());
            QStringList labels;
            for (auto match = named.globalMatch(source); match.hasNext();) {
                const auto m = match.next();
                const QString key = m.captured(1) + QStringLiteral("::") + m.captured(2);
                const QString text = english[m.captured(1)].value(m.captured(2));
                if (!text.isEmpty() && text.split(u' ', Qt::SkipEmptyParts).size() <= 3 && !labels.contains(key))
                    labels << key;
            }
            if (labels.size() > 1)
                labelsByFile[file.fileName().mid(root.size())] = labels;
        }
    }
    ASSERT_GT(labelsByFile.size(), 100u);

    QStringList alike;
    for (const QString& language : translatedLanguages()) {
        std::map<QString, QHash<QString, QString>> translated;
        for (const auto& [space, stem] : stems)
            translated[space] = tableTexts(stem, language);
        const auto text = [&](auto& tables, const QString& key) {
            const qsizetype cut = key.indexOf(QStringLiteral("::"));
            return tables[key.left(cut)].value(key.mid(cut + 2));
        };
        for (const auto& [fileName, labels] : labelsByFile)
            for (qsizetype a = 0; a < labels.size(); ++a)
                for (qsizetype b = a + 1; b < labels.size(); ++b) {
                    const QString first = std::min(labels[a], labels[b]), second = std::max(labels[a], labels[b]);
                    if (sameThing.contains(first + u'|' + second))
                        continue;
                    if (singular(text(english, first)) == singular(text(english, second)))
                        continue;
                    const QString reads = text(translated, first);
                    if (!reads.isEmpty() && readAs(reads) == readAs(text(translated, second)))
                        alike << language + QStringLiteral(" ") + fileName + QStringLiteral(": ") + first + " \"" +
                                     text(english, first) + "\" and " + second + " \"" + text(english, second) +
                                     "\" both read \"" + reads + "\"";
                }
    }
    EXPECT_TRUE(alike.isEmpty()) << alike.join(u'\n').toStdString();
}

} // namespace
