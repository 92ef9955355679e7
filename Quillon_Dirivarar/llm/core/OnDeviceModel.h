// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// The system's on-device language model. This desktop has none: the layer
// the application uses (NoOnDeviceModel) reports the device not eligible, so
// every path that needs the model stops with that reason. Tests lend a fake.
class OnDeviceLanguageModel {
public:
    enum class Availability { available, deviceNotEligible, appleIntelligenceNotEnabled, modelNotReady, other };
    // The reply text, or the failure's description.
    using Answer = std::variant<QString, QString>;
    static bool isAnswer(const Answer& answer) { return answer.index() == 0; }

    virtual ~OnDeviceLanguageModel() = default;
    // The model's printed form, for the log.
    virtual QString description() const = 0;
    virtual Availability availability() const = 0;
    // The reason's printed form, for the log and an unrecognised reason's text.
    virtual QString reasonText() const = 0;
    virtual bool isAvailable() const { return availability() == Availability::available; }
    // A new session without tools or instructions answers the prompt once;
    // a temperature only when given. The answer arrives later on the context
    // object's thread, not inside the call, unless the context is gone.
    virtual void respond(const QString& prompt, std::optional<double> temperature, QObject* context,
                         std::function<void(const Answer&)> done) = 0;
};

// The stand-in of this desktop: never available, device not eligible.
class NoOnDeviceModel : public OnDeviceLanguageModel {
public:
    QString description() const override { return QStringLiteral("SystemLanguageModel(unavailable on this system)"); }
    Availability availability() const override { return Availability::deviceNotEligible; }
    QString reasonText() const override { return QStringLiteral("deviceNotEligible"); }
    void respond(const QString& prompt, std::optional<double> temperature, QObject* context,
                 std::function<void(const Answer&)> done) override;
};

// True when the model can be used now; otherwise logs the reason and throws
// it as a text error (DomainError::text) in the interface language. Never
// returns false for an unavailable model.
bool checkAppleModelAvailability(const OnDeviceLanguageModel& model);
