// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/core/OnDeviceModel.h"

#include "llm/core/LLMPort.h"
#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"

// Answers for a system that has no on-device model, and turns a model's status into either a
// normal return or a thrown error that can be shown. respond drops the prompt and the temperature
// and hands done to LLMMain::post with the context, so the failure takes the same deferred path as
// a real reply. It is built by index 1 because both alternatives of Answer are QString: only the
// index tells a failure from a reply. checkAppleModelAvailability works on the abstract model,
// logs what it finds and throws a separate text for each known reason.
void NoOnDeviceModel::respond(const QString&, std::optional<double>, QObject* context,
                              std::function<void(const Answer&)> done) {
    LLMMain::post(context,
                  [done = std::move(done)] { done(Answer(std::in_place_index<1>, Texts::textDeviceNotEligible())); });
}

bool checkAppleModelAvailability(const OnDeviceLanguageModel& model) {
    const LogMan& log = LogMan::app();
    log.trace(QStringLiteral("Checking Apple Intelligence model availability..."));
    log.trace(QStringLiteral("Model: ") + model.description());
    // Read once, so that the test below and the switch act on the same status even if the model's
    // state changes meanwhile.
    const auto availability = model.availability();
    if (availability == OnDeviceLanguageModel::Availability::available) {
        log.trace(QStringLiteral("✅ Status: Available"));
        log.trace(QStringLiteral("Apple Intelligence model is fully available and ready to use."));
        return model.isAvailable();
    }
    log.warning(QStringLiteral("❌ Status: Unavailable"));
    log.warning(QStringLiteral("Reason: ") + model.reasonText());
    // Each branch logs its advice first and then throws, as nothing after the throw would run. No
    // branch falls through to the next.
    switch (availability) {
    case OnDeviceLanguageModel::Availability::deviceNotEligible:
        for (const char* line : {"🔒 Device Not Eligible", "This device does not support Apple Intelligence.",
                                 "Apple Intelligence requires Apple Silicon M4 or later.",
                                 "Please check device compatibility requirements."})
            log.warning(QString::fromUtf8(line));
        throw DomainError::text(Texts::textDeviceNotEligible());
    case OnDeviceLanguageModel::Availability::appleIntelligenceNotEnabled:
        for (const char* line :
             {"⚙️ Apple Intelligence Not Enabled", "Apple Intelligence is not enabled on this system.",
              "To enable:", "  1. Open System Settings", "  2. Go to Apple Intelligence & Siri",
              "  3. Enable Apple Intelligence"})
            log.warning(QString::fromUtf8(line));
        throw DomainError::text(Texts::textAppleIntelligenceNotEnabled());
    case OnDeviceLanguageModel::Availability::modelNotReady:
        for (const char* line :
             {"⏳ Model Not Ready", "The model(s) aren't available on your device yet.",
              "Models are downloaded automatically based on:", "  - Network status", "  - Battery level",
              "  - System load",
              "Please ensure your device is connected to power and Wi-Fi, then wait for automatic download."})
            log.info(QString::fromUtf8(line));
        throw DomainError::text(Texts::textModelNotReady());
    // Takes Availability::other and any value without a case of its own. The model's own reason is
    // appended after a colon, since the general text alone would not tell which reason it was.
    default:
        log.warning(QStringLiteral("❓ Unknown Reason: ") + model.reasonText());
        log.warning(QStringLiteral("This may be a new unavailable reason added in a future OS version."));
        throw DomainError::text(Texts::textUnknownReason() + QStringLiteral(": ") + model.reasonText());
    }
}
