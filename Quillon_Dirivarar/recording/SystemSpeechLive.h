// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recognizers/LanguageSwitchManager.h"
#include "recognizers/SystemSpeechRun.h"
#include "recording/LiveEngine.h"
#include "recording/LiveRuns.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class RecordPort;
class SessionClock;

// The languages of a system recognizer session, from its task: English may
// have a second language beside it; any other primary language is alone.
struct SystemSpeechLanguages {
    QString primary;
    std::optional<QString> second;
    static SystemSpeechLanguages of(const QString& primary, const std::optional<QString>& second);
};

// The result loops of one session: the primary and second-language
// recognizers hear the application audio, the microphone recognizer the
// microphone. With two languages the switch manager decides which results
// show; a second language in a CJK script has the Latin text before its
// first character of that script cut off. Accepted results go to `accepted`
// (text, final, microphone, language, where the speech was heard). One
// thread per audio input.
class SystemSpeechResults {
public:
    enum class Loop { primary, second, mic };
    using Accepted = std::function<void(const QString& text, bool isFinal, bool isMic, const QString& language,
                                        const AudioTimeRange& heard)>;

    SystemSpeechResults(SystemSpeechLanguages languages, Accepted accepted, std::function<double()> clock = {});

    void handle(Loop loop, const QString& text, bool isFinal, const AudioTimeRange& range);
    bool switches() const { return bool(m_switch); }

private:
    SystemSpeechLanguages m_languages;
    Accepted m_accepted;
    std::unique_ptr<LanguageSwitchManager> m_switch;
};

// The system recognizer as a live engine: one pocketsphinx decoder per
// language for the application audio (one analyzer) and one for the
// microphone when the recording keeps it apart, fed as audio arrives on a
// worker thread per analyzer. Partial hypotheses show while speech goes on,
// the final words when it ends. A language without an installed model is
// refused by the start check, naming the package that installs it.
class SystemSpeechLiveEngine : public LiveEngine {
public:
    SystemSpeechLiveEngine(SystemSpeechSetup setup, RecordPort& port, SessionClock& clock);
    ~SystemSpeechLiveEngine() override;

    std::optional<QString> startProblem(const RecordViewModel& session) const override;
    void start(RecordViewModel& session) override;
    void feed(std::span<const float>, bool) override {}
    void feedSession(RecordViewModel& session, std::span<const float> samples, bool isMic) override;
    void stop(RecordViewModel& session) override;

    // Main thread: the task's languages take the project's (the second one
    // only when the primary changed); a project without one speaks en_US.
    static void syncAppleSpeechLanguages(RecordViewModel& session);

private:
    class Run;
    SystemSpeechSetup m_setup;
    RecordPort& m_port;
    SessionClock& m_clock;
    LiveRuns<Run> m_runs;
    // Stopped runs whose decoders may still be on a stretch: each goes once
    // its workers ran out of work, so a stop never waits on the main thread
    // for a decode (its workers join as it goes).
    std::shared_ptr<std::vector<std::shared_ptr<Run>>> m_retiring =
        std::make_shared<std::vector<std::shared_ptr<Run>>>();
};
