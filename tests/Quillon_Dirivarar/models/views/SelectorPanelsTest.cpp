// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../pipeline/PipelineFixture.h"
#include "models/views/MoSelExtraOthersView.h"
#include "models/views/MoSelExtraPromptView.h"
#include "models/views/MoSelExtraTemplateView.h"
#include "models/views/MoSelWrapView.h"
#include "models/views/ModelEngineAudioView.h"
#include "models/views/ModelEngineSelectorView.h"
#include "models/views/ModelPickerView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TipPopover.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Drives the option panels inside a real engine selector and checks that input reaches the project
// record and, for wrapping and decoding values, the settings too. A test stores a project, builds
// the selector, fetches a panel, acts on it and fetches it again. The second fetch matters: a
// stored change makes the selector redraw, which may replace the panel and leave older pointers
// dangling. Input is simulated by emitting signals or sending events directly, so no window has to
// be shown.
class SelectorPanelsTest : public PipelineTest {
protected:
    // The whisper.cpp extra section of a real selector, unfolded.
    std::unique_ptr<ModelEngineSelectorView> selector(const RProject& p) {
        SettingsStore::write(SettingsKey::engine_whispercpp_extra_show, true);
        ModelEngineSelectorView::Options options;
        // Both the default here and the setting above ask for an open section. The collapse key is
        // one of the test's own, so a fold state kept under another key does not interfere.
        options.extraCollapsedDefault = false;
        options.extraCollapsedKey = QStringLiteral("test.extraCollapsed");
        return std::make_unique<ModelEngineSelectorView>(p.projectId, *global, options);
    }
    // Changes reach the views after the current event; the selector then redraws.
    static void settle() {
        // Handling one event can post others, so several rounds are run. Deferred deletes are sent
        // explicitly because processEvents alone does not deliver them outside a running event
        // loop, and a replaced panel could otherwise still be found as a child.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Settles first, so the search sees the redrawn widgets. The result belongs to the view, is
    // null when no such panel exists, and should be fetched again after each change that is
    // stored.
    template <class Panel> static Panel* panel(QWidget& view) {
        settle();
        return view.findChild<Panel*>();
    }
    static void tap(QLabel* label) {
        // The labels are tapped with a release event alone; sendEvent delivers it before
        // returning, so the handler has run when tap returns.
        QMouseEvent press(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
    }
    static void type(QLineEdit* field, const QString& text) {
        field->setText(text);
        // setText clears the modified flag, so the flag has to be set after it for the text to
        // count as typed by a user. The finishing signal is emitted by hand because the field has
        // no real focus to lose.
        field->setModified(true);
        emit field->editingFinished();
    }
};

// Each choice is checked in the project and, for the mode and the quick length, in the settings as
// well. The length row appears once wrapping is on, and text that is not a number changes nothing.
TEST_F(SelectorPanelsTest, WrapModeAndLengthAreStoredAndMirrored) {
    const RProject p = addReadyProject("talk.wav", [](RProject& r) { r.engine = TranscribeEngine::localWhisper; });
    SettingsStore::write(SettingsKey::whisper_wrap, RWrap::noWrap);
    SettingsStore::write(SettingsKey::whisper_n_segment_max_len, qint64(0));
    auto view = selector(p);
    auto* wrap = panel<MoSelWrapView>(*view);
    ASSERT_NE(wrap, nullptr);
    EXPECT_TRUE(wrap->lengthRow()->isHidden()) << "no length while rows are not wrapped";

    emit wrap->modePicker()->activated(wrap->modePicker()->findData(int(RWrap::newSegment)));
    wrap = panel<MoSelWrapView>(*view);
    EXPECT_EQ(project(p.projectId).wrap, RWrap::newSegment);
    EXPECT_EQ(SettingsStore::read(SettingsKey::whisper_wrap), RWrap::newSegment);
    EXPECT_FALSE(wrap->lengthRow()->isHidden());

    // The second quick button stands for 42, which must arrive in both the project and the
    // setting.
    wrap->quickLengths().at(1)->click();
    wrap = panel<MoSelWrapView>(*view);
    EXPECT_EQ(project(p.projectId).segmentMaxLen, 42);
    EXPECT_EQ(SettingsStore::read(SettingsKey::whisper_n_segment_max_len), 42);
    type(wrap->lengthField(), "55");
    wrap = panel<MoSelWrapView>(*view);
    EXPECT_EQ(project(p.projectId).segmentMaxLen, 55);
    // The stored length is 55 at this point. "abc" is refused, so the record stays at 55 and the
    // field goes back to it.
    type(wrap->lengthField(), "abc");
    wrap = panel<MoSelWrapView>(*view);
    EXPECT_EQ(project(p.projectId).segmentMaxLen, 55);
    EXPECT_EQ(wrap->lengthField()->text(), "55") << "the field shows the stored length again";
}

// A template is recognised from the project's values and writes its own values when picked. The
// starting values 0.1, 5, 2.8 and 64 are those the picker names as the one against repeats.
TEST_F(SelectorPanelsTest, TemplatesShowTheirMatchAndWriteTheirValues) {
    const RProject p = addReadyProject("talk.wav", [](RProject& r) {
        r.engine = TranscribeEngine::localWhisper;
        r.temperatureInc = 0.1f;
        r.beamSize = 5;
        r.entropyThold = 2.8f;
        r.nMaxTextCtx = 64;
    });
    SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
    auto view = selector(p);
    auto* templ = panel<MoSelExtraTemplateView>(*view);
    ASSERT_NE(templ, nullptr);
    EXPECT_EQ(templ->picker()->currentText(), Texts::textReduceRepeat());

    emit templ->picker()->activated(templ->picker()->findData(int(AIParamTemplate::hybird)));
    const RProject stored = project(p.projectId);
    EXPECT_EQ(stored.temperatureInc, 0.4f);
    EXPECT_EQ(stored.beamSize, 4.0f);
    EXPECT_EQ(stored.entropyThold, 2.6f);
    EXPECT_EQ(stored.nMaxTextCtx, 256);

    emit templ->picker()->activated(templ->picker()->findData(int(AIParamTemplate::default_)));
    // Picking the default switches the extra parameters off and writes no decoding values, so the
    // 256 from the previous template is still in the project.
    EXPECT_FALSE(SettingsStore::read(SettingsKey::use_extra_whispercpp));
    EXPECT_EQ(project(p.projectId).nMaxTextCtx, 256) << "the defaults leave the values alone";
}

TEST_F(SelectorPanelsTest, DecodingValuesAreCheckedAsTypedAndMirroredOnChange) {
    const RProject p = addReadyProject("talk.wav", [](RProject& r) {
        r.engine = TranscribeEngine::localWhisper;
        r.temperatureInc = 0.1f;
        r.beamSize = 5;
    });
    SettingsStore::write(SettingsKey::use_extra_whispercpp, true);
    // Differs from the project's 0.1 on purpose: if building the panel copied the project's value
    // to the settings, the check for 0.7 would fail.
    SettingsStore::write(SettingsKey::whisper_temperature_inc, 0.7);
    auto view = selector(p);
    auto* values = panel<MoSelExtraOthersView>(*view);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(SettingsStore::read(SettingsKey::whisper_temperature_inc), 0.7) << "nothing stored on first sight";

    tap(values->suggestions(MoSelExtraOthersView::temperature).last());
    values = panel<MoSelExtraOthersView>(*view);
    EXPECT_EQ(project(p.projectId).temperatureInc, 0.4f);
    // The setting is compared with the double 0.4. The project's float 0.4f widened to double is
    // about 0.400000006 and would not be equal, so the setting has to receive the decimal value
    // itself.
    EXPECT_EQ(SettingsStore::read(SettingsKey::whisper_temperature_inc), 0.4);

    using Row = MoSelExtraOthersView::Row;
    // The cases run in order on one project, each starting from what the last accepted one left.
    // Beam size takes -1 or whole numbers from 1, shown by 3, and refuses 0, 0.5 and -5; context
    // takes 0 but not -1, and reads "16,384" as 16384.
    const struct {
        Row row;
        QString typed;
        bool stored;
    } cases[] = {
        {Row::beam, "-1", true},   {Row::beam, "0", false},        {Row::beam, "0.5", false},
        {Row::beam, "-5", false},  {Row::beam, "3", true},         {Row::context, "-1", false},
        {Row::context, "0", true}, {Row::context, "16,384", true}, {Row::entropy, "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const RProject before = project(p.projectId);
        type(values->field(c.row), c.typed);
        // A refused value leaves the record alone, so the same panel shows why.
        const QString refusal = values->error(c.row);
        values = panel<MoSelExtraOthersView>(*view);
        const RProject after = project(p.projectId);
        const bool changed = before.beamSize != after.beamSize || before.nMaxTextCtx != after.nMaxTextCtx ||
                             before.entropyThold != after.entropyThold;
        EXPECT_EQ(refusal.isEmpty(), c.stored);
        // An accepted value normally changes the record. For "-1" the test is content with the
        // absence of an error, so it also passes if the value was already stored.
        if (c.stored)
            EXPECT_TRUE(changed || c.typed == "-1");
        else
            EXPECT_FALSE(changed);
    }
    EXPECT_EQ(project(p.projectId).nMaxTextCtx, 16384);
    EXPECT_EQ(SettingsStore::read(SettingsKey::whisper_n_max_text_ctx), 16384);
    EXPECT_EQ(SettingsStore::read(SettingsKey::whisper_beam_size), 3.0);
}

TEST_F(SelectorPanelsTest, PromptExamplesReplaceThePromptAndLongPromptsAreKeptWhole) {
    const RProject p = addReadyProject("talk.wav", [](RProject& r) {
        r.engine = TranscribeEngine::localWhisper;
        r.prompt = "abc";
    });
    auto view = selector(p);
    auto* prompt = panel<MoSelExtraPromptView>(*view);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->box()->toPlainText(), "abc");
    prompt->examplesPopover()->open();
    const auto buttons = prompt->exampleButtons();
    ASSERT_EQ(buttons.size(), 4);
    // The third example replaces the stored "abc" entirely instead of being added to it, and the
    // click also closes the popover.
    buttons.at(2)->click();
    EXPECT_EQ(project(p.projectId).prompt, QStringLiteral("以下是普通話的句子。"));
    EXPECT_FALSE(prompt->examplesPopover()->isShown());

    const QString longPrompt(10000, QLatin1Char('w'));
    // This panel is built from the project id alone, with no selector around it, and still saves
    // to the same record. The 10000 characters must come back uncut.
    MoSelExtraPromptView alone(p.projectId);
    alone.box()->setPlainText(longPrompt);
    alone.box()->setFocus();
    alone.box()->clearFocus();
    QEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(alone.box(), &out);
    EXPECT_EQ(project(p.projectId).prompt, longPrompt);
}

TEST_F(SelectorPanelsTest, AudioOptionsFollowTracksCleaningAndExtraction) {
    // One audio track per line, with fields parted by bars: a stereo English track and a
    // six-channel Japanese one.
    const QString twoTracks = QStringLiteral("STREAM|index=1|codec_name=aac|channels=2|TAG:language=eng\n"
                                             "STREAM|index=2|codec_name=aac|channels=6|TAG:language=jpn");
    const RProject p = addReadyProject("movie.mkv", [&](RProject& r) {
        r.engine = TranscribeEngine::localWhisper;
        r.channelsMeta = "audio,video";
        r.audioChannelsMeta = twoTracks;
        r.audioSelected = 0;
        r.denoise = RDenoise::denoiseV3;
    });
    auto view = selector(p);
    auto* audio = panel<ModelEngineAudioView>(*view);
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->denoiseMark(), nullptr);
    EXPECT_EQ(audio->denoiseMark()->objectName(), "captions.bubble");
    EXPECT_EQ(audio->denoiseMark()->toolTip(), "") << "an old cleaning mode shows its icon with no help";
    // The list is worked out from the project and leaves out the old mode even though the project
    // still uses it, so that mode can be displayed but not picked again.
    const QList<RDenoise> offered = ModelEngineAudioView::offeredDenoise(project(p.projectId));
    EXPECT_FALSE(offered.contains(RDenoise::denoiseV3));
    EXPECT_TRUE(offered.contains(RDenoise::merge));

    // Unreadable track data together with empty channel data is what the panel reports as not
    // decoded. The project also has no model, hence the warning on the model picker.
    update(p.projectId, [](RProject& r) {
        r.audioChannelsMeta = "garbage";
        r.channelsMeta.clear();
    });
    audio = panel<ModelEngineAudioView>(*view);
    ASSERT_NE(audio->notDecodedText(), nullptr);
    EXPECT_EQ(audio->notDecodedText()->text(), Texts::textNotDecoded());
    ASSERT_NE(view->modelPicker(), nullptr);
    EXPECT_TRUE(view->modelPicker()->showsWarning());

    // A project read from a subtitle file has no audio to decode and needs
    // no model: neither is shown as a fault.
    for (const ProjectFileKind kind : {ProjectFileKind::srt, ProjectFileKind::fcpxml}) {
        update(p.projectId, [kind](RProject& r) { r.fileKind = kind; });
        audio = panel<ModelEngineAudioView>(*view);
        EXPECT_EQ(audio->notDecodedText(), nullptr);
        ASSERT_TRUE(waitFor([&] { return view->modelPicker() && !view->modelPicker()->showsWarning(); }));
    }
    // Back to a media file before the extraction checks, because the subtitle kinds suppress the
    // audio messages.
    update(p.projectId, [](RProject& r) { r.fileKind = ProjectFileKind::file; });

    // Progress is the extracted length over the full length: 500 of 2000 gives 25.0%. While
    // extraction runs, the audio menu is absent.
    update(p.projectId, [](RProject& r) {
        r.state = ProjectState::audioExtracting;
        r.audioLen = 500;
        r.audioAssetLen = 2000;
    });
    audio = panel<ModelEngineAudioView>(*view);
    ASSERT_NE(audio->progressText(), nullptr);
    EXPECT_EQ(audio->progressText()->text(), "25.0%");
    EXPECT_EQ(audio->audioMenu(), nullptr);

    // Seconds become hours, minutes, seconds and milliseconds: 3725.5 is 3600 + 120 + 5.5, so
    // 01:02:05.500. The half millisecond in 61.2345 does not round up, which leaves .234.
    EXPECT_EQ(ModelEngineAudioView::chunkText(61.2345, 3725.5), "00:01:01.234 - 01:02:05.500");
}

} // namespace
