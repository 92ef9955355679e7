// SPDX-License-Identifier: GPL-3.0-or-later
// The Whisper variant engine's model page, options panel and model picker on
// the offscreen platform.
#include "../../pipeline/PipelineFixture.h"

#include "../../models/ModelsFixture.h"
#include "engines/coreml/WhisperKitModels.h"
#include "ondevice/FluidAudioConfViewModel.h"
#include "ondevice/WhisperKitViewModel.h"
#include "ondevice/views/MoSelExtraWhisperKitView.h"
#include "ondevice/views/ModelFluidAudioView.h"
#include "ondevice/views/ModelWhisperKitView.h"
#include "ondevice/views/WhisperKitModelPickerView.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Exercises the model pages, the pickers and the options panel over two catalogue view models
// whose lists the tests fill by hand instead of scanning folders or downloading. Data flows two
// ways: a page redraws its table when its catalogue emits changed(), and a choice or edit in a
// widget is written to the project record and to the setting that new projects start from. The
// tests therefore set up the catalogue and the stored project first, then build the widget, act on
// it, and read the store and settings back.
class EngineViewsTest : public PipelineTest {
protected:
    QNetworkAccessManager network;
    RecordingCataloguePort cataloguePort;
    // Declared after the network and the port because both are handed to it during construction.
    WhisperKitViewModel catalogue{network, cataloguePort};
    FluidAudioConfViewModel toolkit{network, cataloguePort};
};

TEST_F(EngineViewsTest, EachPickerKeepsItsOwnChoiceAndWritesOnlyItsProject) {
    catalogue.localModels = {"openai_whisper-small", "openai_whisper-medium"};
    addReadyProject("a");
    // Project b starts with a model and a without one, so the two pickers begin in opposite
    // warning states.
    addReadyProject("b", [](RProject& p) { p.modelWK = QStringLiteral("openai_whisper-medium"); });
    RTask latest;
    latest.taskId = QStringLiteral("ta");
    // One transaction stores the task and links it to project a, so that the choice below can be
    // seen to reach the latest task as well as the project.
    ObjectStore::write([&](WriteTxn& t) {
        t.put(latest);
        t.modify<RProject>(QStringLiteral("a"), [&](RProject& p) { p.latestTask = Link<RTask>::to(latest); });
    });
    int managed = 0;
    WhisperKitModelPickerView first(catalogue, "a", [&] { ++managed; });
    // Built without a management callback, which is optional; the counter belongs to the first
    // picker.
    WhisperKitModelPickerView second(catalogue, "b");
    EXPECT_TRUE(first.isWarning());
    EXPECT_EQ(first.text(), Texts::textUnset());
    EXPECT_FALSE(second.isWarning());

    // One choice updates four places: the project's model, its size class, the model key of its
    // latest task, and the last-used setting.
    first.choose("openai_whisper-small");
    EXPECT_EQ(project("a").modelWK, std::optional<QString>("openai_whisper-small"));
    EXPECT_EQ(project("a").mSize, qint64(ModelSize::small));
    EXPECT_EQ(task("ta").modelKeyWk, QStringLiteral("openai_whisper-small"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_wk), std::optional<QString>("openai_whisper-small"));
    EXPECT_FALSE(first.isWarning());
    // The other project's picker and record keep their own model.
    EXPECT_EQ(second.selectedModel(), QStringLiteral("openai_whisper-medium"));
    EXPECT_EQ(project("b").modelWK, std::optional<QString>("openai_whisper-medium"));

    // The empty entry unsets the model: the large size class and the warning.
    first.choose(QString());
    // Unsetting stores an empty string inside the optional and not an empty optional. The Parakeet
    // selector further down differs: there the optional itself is emptied.
    EXPECT_EQ(project("a").modelWK, std::optional<QString>(QString()));
    EXPECT_EQ(project("a").mSize, qint64(ModelSize::large));
    EXPECT_TRUE(first.isWarning());
    // The menu: the empty entry, the local models, and the management action.
    const QList<QAction*> actions = first.menu()->actions();
    QStringList titles;
    // Separators are actions too, but have no title to compare, so they are passed over.
    for (QAction* action : actions)
        if (!action->isSeparator())
            titles << action->text();
    // The menu shows the display name and not the raw model name, so the expected title is
    // converted in the same way.
    EXPECT_TRUE(titles.contains(WhisperKitModels::modelDisplayName("openai_whisper-medium")));
    // The management entry has to be the last action; triggering it runs the callback given to the
    // first picker.
    actions.last()->trigger();
    EXPECT_EQ(managed, 1);
}

TEST_F(EngineViewsTest, TheOptionsPanelWritesTheProjectAndTheDefaultsOfNewProjects) {
    addReadyProject("p");
    MoSelExtraWhisperKitView panel("p");
    panel.audioEncoder()->setCurrentIndex(panel.audioEncoder()->findText("GPU"));
    // Setting the index from code does not send activated, which Qt keeps for a user's choice, so
    // the signal is emitted by hand.
    emit panel.audioEncoder()->activated(panel.audioEncoder()->currentIndex());
    EXPECT_EQ(project("p").wkAudioEncoder, RMLComputeUnits::cpuAndGPU);
    EXPECT_EQ(SettingsStore::read(SettingsKey::wk_audio_encoder), RMLComputeUnits::cpuAndGPU);
    // A check box signals a change of state and not a repeat, so it is set to the opposite of the
    // stored value whatever the default is.
    panel.cachePrefill()->setChecked(!project("p").wkCachePrefill);
    EXPECT_EQ(SettingsStore::read(SettingsKey::wk_cache_prefill), project("p").wkCachePrefill);

    // The order matters: "not a number" expects 8 because the value of the case before it must be
    // kept. The last case shows that 0 is accepted as a number and not mistaken for a failed
    // conversion.
    const struct {
        const char* text;
        qint64 workers;
    } cases[] = {{"8", 8}, {"not a number", 8}, {"0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        panel.field(0)->setText(QString::fromUtf8(c.text));
        // setText does not send editingFinished, the signal that a user's Enter or loss of focus
        // would give, so it is emitted by hand.
        emit panel.field(0)->editingFinished();
        EXPECT_EQ(project("p").wkWorkers, c.workers);
    }
    EXPECT_EQ(SettingsStore::read(SettingsKey::wk_works), 0);
}

TEST_F(EngineViewsTest, TheModelPageShowsEachModelsActions) {
    // Three models in three states, one per row: on disk, on offer, and being downloaded.
    catalogue.availableModels = {"on-disk", "offered", "fetching"};
    catalogue.localModels = {"on-disk"};
    catalogue.currentDownloadingModel = "fetching";
    catalogue.currentDownloadingProgress = 0.425;
    catalogue.remoteState = RWKRemoteState::finished;
    ModelWhisperKitView page(catalogue);
    // The fields were filled directly, so the signal is sent by hand to have the page build its
    // rows from them.
    emit catalogue.changed();
    QTableWidget* table = page.table();
    ASSERT_EQ(table->rowCount(), 3);
    // Column 2 holds the actions, and the buttons are found by object name: delete for the model
    // on disk and download for the one on offer.
    EXPECT_TRUE(table->cellWidget(0, 2)->findChild<QPushButton*>("delete"));
    EXPECT_TRUE(table->cellWidget(1, 2)->findChild<QPushButton*>("download"));
    const QLabel* progress = table->cellWidget(2, 2)->findChild<QLabel*>();
    ASSERT_TRUE(progress);
    // The fraction 0.425 is shown as 42.5 with one decimal. The expected text goes through QLocale
    // because the decimal sign depends on the system's locale.
    EXPECT_EQ(progress->text(), QLocale().toString(42.5, 'f', 1) + "%");
    EXPECT_EQ(page.status()->text(), QStringLiteral("3 models"));
}

TEST_F(EngineViewsTest, TheToolkitPageLabelsAndActsOnEachSet) {
    // Pairs of set name and expected label. The made-up "x-v2-v3" contains both version marks and
    // pins their order: v2 is decisive, so the label is English. The diarization set, with neither
    // mark, is labelled English as well.
    const struct {
        const char* name;
        QString label;
    } labels[] = {
        {"parakeet-tdt-0.6b-v2-coreml", MText::languageName("English")},
        {"x-v2-v3", MText::languageName("English")},
        {"parakeet-tdt-0.6b-v3-coreml", Texts::textEuropeanLanguages25()},
        {"kokoro", Texts::textSpeechSynthesis()},
        {"parakeet-eou-streaming/160ms", Texts::textEuropeanLanguages25()},
        {"speaker-diarization-coreml", MText::languageName("English")},
    };
    for (const auto& c : labels)
        EXPECT_EQ(ModelFluidAudioView::languageLabel(c.name), c.label) << c.name;

    toolkit.availableModels = {"parakeet-tdt-0.6b-v2-coreml", "parakeet-tdt-0.6b-v3-coreml", "kokoro"};
    toolkit.localModels = {"kokoro"};
    toolkit.currentDownloadingModel = "parakeet-tdt-0.6b-v3-coreml";
    ModelFluidAudioView page(toolkit);
    emit toolkit.changed();
    ASSERT_EQ(page.table()->rowCount(), 3);
    EXPECT_TRUE(page.table()->cellWidget(0, 2)->findChild<QPushButton*>("download"));
    // The toolkit page shows a plain downloading text in this state, where the Whisper page shows
    // a percentage.
    EXPECT_EQ(page.table()->cellWidget(1, 2)->findChild<QLabel*>()->text(), Texts::textDownloading());
    EXPECT_TRUE(page.table()->cellWidget(2, 2)->findChild<QPushButton*>("delete"));
}

TEST_F(EngineViewsTest, TheParakeetChoiceOffersRecognitionModelsOnlyAndIsRemembered) {
    // All three sets are on disk, but diarization and speech synthesis do not recognise speech, so
    // the selector must leave them out.
    toolkit.localModels = {"parakeet-tdt-0.6b-v3-coreml", "speaker-diarization-coreml", "kokoro"};
    addReadyProject("p");
    FluidAudioModelSelectorView selector(toolkit, "p");
    EXPECT_EQ(selector.entries(), QStringList({"parakeet-tdt-0.6b-v3-coreml"}));
    EXPECT_TRUE(selector.isWarning());
    EXPECT_EQ(selector.text(), Texts::textUnset());
    // The choice goes to the project and to the last-used setting, and it clears the warning.
    selector.choose("parakeet-tdt-0.6b-v3-coreml");
    EXPECT_EQ(project("p").modelParakeet, std::optional<QString>("parakeet-tdt-0.6b-v3-coreml"));
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_use_model_parakeet),
              std::optional<QString>("parakeet-tdt-0.6b-v3-coreml"));
    EXPECT_FALSE(selector.isWarning());
    // An empty name takes the model away again: the project's optional has no value afterwards and
    // the warning returns.
    selector.choose(QString());
    EXPECT_FALSE(project("p").modelParakeet.has_value());
    EXPECT_TRUE(selector.isWarning());
}

} // namespace
