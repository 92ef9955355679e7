// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "platform/settings/SettingsKey.h"
#include "translation/RowTranslator.h"
#include "translation/ServiceEngines.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class LLMChatOllama;
class LLMGlobalVM;
class PrefViewModel;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class QVBoxLayout;

// What the translation settings panes reach: the network manager their tests
// send on, the two fixed service addresses, the LLM core's request log and
// Ollama back end, the preferences' shared state (the LLM template test's
// texts and project), the alerts and the analytics event. Empty callbacks
// take the kit's alerts, the newest project and no event.
struct TranslatePaneHooks {
    QNetworkAccessManager* network = nullptr;
    ServiceHosts hosts = ServiceHosts::defaults();
    LLMGlobalVM* llm = nullptr;
    LLMChatOllama* ollama = nullptr;
    PrefViewModel* prefs = nullptr;
    std::function<std::optional<RProject>()> projectForTest;
    std::function<void(const QString& message)> showAlert; // informational, empty title
    std::function<void(const QString& message)> showError;
    std::function<void(const QString& event)> track;

    // The same hooks with every empty callback given its default.
    TranslatePaneHooks completed() const;
};

// The pattern every translation service pane shares: the service's field
// rows, each writing its setting (text on every edit, keys into the keychain),
// a threads section (parallel requests 1 to 5, the workers' pause, taken on
// commit) and a test button that translates "Hello world" into German and
// reports the outcome in an alert. One test at a time: the button is disabled
// and shows a busy text while one runs; the request is asynchronous and its
// outcome arrives on the main thread. A pane that goes while its test runs
// ends the request.
class TranslateServicePane : public QWidget {
    Q_OBJECT
public:
    static inline const QString kSampleText = QStringLiteral("Hello world");

    ~TranslateServicePane() override;

    bool isTesting() const { return m_testing; }
    // Test, and Stop while a test waits for its answer.
    QPushButton* testButton() const { return m_testButton; }
    // Under the button: how long a test has waited, or that it was stopped.
    QLabel* testWaitLine() const { return m_waitLine; }
    // The threads section (absent in a pane without one).
    QButtonGroup* threadsChoices() const { return m_threads; }
    QLineEdit* sleepField() const { return m_sleep; }
    // A field by its setting's name.
    QLineEdit* field(const QString& settingName) const;

    // What the test button does: a test, or the Stop of the one waiting.
    void runTest();
    void stopTest();

    // The alert texts of an outcome.
    static QString successMessage(const QString& translation);
    static QString emptyMessage();
    // Why a test's answer to the sample text cannot be a translation (blank,
    // or far longer than the sample), as a run would refuse it for a row.
    static std::optional<QString> testAnswerProblem(const QString& answer);

signals:
    // After the outcome of a test has been shown and the busy state cleared.
    void testFinished();

protected:
    // The numbers of requests and the pause are named with the service the
    // section shows (its accessible name, given by the section), so that two
    // services' rows of one window read apart.
    void showEvent(QShowEvent* event) override;

    // A failed test is told under the error icon, in every pane alike.
    TranslateServicePane(const QString& testText, TranslatePaneHooks hooks, QWidget* parent);

    // The column the pane's own rows go into, above the threads and test rows.
    QVBoxLayout* fields() const { return m_fields; }
    // A row goes into the given column, else into fields().
    QLineEdit* addTextRow(const QString& label, const Setting<QString>& key, QVBoxLayout* into = nullptr);
    QLineEdit* addKeyRow(const QString& label, const SettingsCredentialKey& key, QVBoxLayout* into = nullptr);
    QLabel* addHint(const QString& text, QVBoxLayout* into = nullptr);
    // Returns the section's column (for what a pane adds under its hint).
    QVBoxLayout* addThreads(const Setting<qint64>& threads, const Setting<double>& sleep, const QString& hint);
    // Adds the test row and the free space; called last.
    void finishLayout();

    // The set-up text when the pane lacks what its test needs (nothing is sent).
    virtual std::optional<QString> precondition() const { return std::nullopt; }
    // Starts the test request; the reply comes later on the main thread.
    virtual CancelRequest sendTest(TranslateReply reply) = 0;

    const TranslatePaneHooks& hooks() const { return m_hooks; }
    QNetworkAccessManager& network() const { return *m_hooks.network; }

private:
    void finish(const TranslateOutcome& outcome);
    void showBusy();
    void showWaited();

    QString m_testText;
    TranslatePaneHooks m_hooks;
    QVBoxLayout* m_column = nullptr;
    QVBoxLayout* m_fields = nullptr;
    QButtonGroup* m_threads = nullptr;
    QLineEdit* m_sleep = nullptr;
    QString m_threadsLabel;
    QString m_sleepLabel;
    QPushButton* m_testButton = nullptr;
    QList<QLineEdit*> m_fieldList;
    bool m_testing = false;
    CancelRequest m_cancel;
    QLabel* m_waitLine = nullptr;
    // A tick a second while a test waits; the seconds are counted in ticks.
    QTimer m_waitTick;
    int m_waitedSeconds = 0;
    // Whether the test under way is still asked for (false once stopped).
    std::shared_ptr<bool> m_stillAsked;
};

// A number as the panes' number fields show it: in the interface language's
// form, no grouping, at most one fraction digit.
QString paneNumberText(double value);
