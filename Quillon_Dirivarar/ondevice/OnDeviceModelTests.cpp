// SPDX-License-Identifier: GPL-3.0-or-later
// The model tests of the on-device catalogues: each transcribes the built-in
// test project through the pipeline with the model under test.
#include "ondevice/FluidAudioConfViewModel.h"
#include "ondevice/WhisperKitViewModel.h"

#include "pipeline/PipelinePort.h"
#include "pipeline/PipelineServices.h"
#include "pipeline/ProjectViewModel.h"
#include "pipeline/SystemProjectTest.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"

namespace {
// The first test of a session may load for a while: said once per installation.
void tellFirstTest(PipelineServices& services, const Setting<bool>& firstTime) {
    // The stored flag is cleared once the alert has been shown, so later calls end here.
    if (!SettingsStore::read(firstTime))
        return;
    services.port.showAlert(QString(), QStringLiteral("✨") + Texts::textTheInitialUseOfEachLocalCoremlModelMayTakeAd());
    SettingsStore::write(firstTime, false);
}
} // namespace

bool WhisperKitViewModel::testModel(const QString& name, PipelineServices& services) {
    // A filled slot means that a test is under way, so a second request brings no alert on top of
    // it.
    if (currentTestingModel.isEmpty())
        tellFirstTest(services, SettingsKey::is_firsttime_test_whisperkit);
    SystemProjectTest::CatalogueTest test;
    test.domain = QStringLiteral("WhisperKitViewModel");
    test.model = name;
    // The test gets a pointer to this object's own field, so the view model has to stay alive for
    // as long as the slot is used.
    test.slot = &currentTestingModel;
    // The name is captured by value, so the closure does not depend on the caller's string when
    // the test makes its task.
    test.makeTask = [name](ProjectViewModel& vm) {
        return vm.createTask(std::nullopt, name, std::nullopt, std::nullopt, QStringLiteral("en"), 0);
    };
    test.slotChanged = [this] { emit changed(); };
    return SystemProjectTest::startCatalogueTest(services, std::move(test), this);
}

bool FluidAudioConfViewModel::testModel(const QString& name, PipelineServices& services) {
    if (currentTestingModel.isEmpty())
        tellFirstTest(services, SettingsKey::is_firsttime_test_fluidaudio);
    // Refused before the slot is handed over, so currentTestingModel stays untouched.
    if (name != kParakeetV2 && name != kParakeetV3) {
        LogMan::app().info(QStringLiteral("no test of ") + name + QStringLiteral(" on this system"));
        return false;
    }
    LogMan::app().info(QStringLiteral("start to test model time use"));
    SystemProjectTest::CatalogueTest test;
    test.domain = QStringLiteral("FluidAudioConfViewModel");
    test.model = name;
    test.slot = &currentTestingModel;
    test.makeTask = [name](ProjectViewModel& vm) {
        // Unlike in the WhisperKit test, the name goes in as the third argument and the second
        // stays empty; swapping them would hand it over as the other catalogue's model.
        return vm.createTask(std::nullopt, std::nullopt, name, std::nullopt, QStringLiteral("en"), 0);
    };
    test.slotChanged = [this] { emit changed(); };
    return SystemProjectTest::startCatalogueTest(services, std::move(test), this);
}
