// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/views/TranslateServicePane.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class GptTranslator;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class LLMGlobalLogView;
struct LlmSlotSettings;

// The settings of one LLM translator slot (gpt, gpt2 or gpt3): connection
// (address, key, organisation, name, the "/v1" switch), model (model,
// temperature, pause, result column, ready-made examples), instruction and
// message template with snippets, and the slot's two tests.
//
// Every field writes its setting: texts on every edit, the key and
// organisation into the keychain, numbers on commit (temperature 0 to 2,
// pause not below 0). The quick test sends the instruction as typed with
// "Hello world"; the template test renders the message template and the
// instruction over the newest project's rows (the last gpt_max_subtitles,
// the first of them as the current row), shows both, sends them and shows
// the reply. The rendered texts and the reply are the preferences' shared
// texts, so every slot's pane shows the last ones. Both tests switch the LLM
// request log on for their request and off after every outcome; the log
// shows under the buttons while it holds entries. One test at a time.
class TGptView : public QWidget {
    Q_OBJECT
public:
    // The example picker's entries: tag and label, the empty entry first.
    struct Example {
        QString tag;
        QString label;
    };
    static const QList<Example>& examples();

    TGptView(TransEngine engine, TranslatePaneHooks hooks, QWidget* parent = nullptr);
    ~TGptView() override;

    TransEngine engine() const { return m_engine; }
    // The slot's name setting, else "GPT", "GPT2" or "GPT3".
    static QString slotDisplayName(TransEngine engine);

    // Fills the slot's connection from an example; an unknown tag changes nothing.
    static void applyExample(TransEngine engine, const QString& tag);
    // Applies snippet 0 to 4 to the slot's template and instruction.
    static void applySnippet(TransEngine engine, int snippet);
    // The committed temperature and pause, bounded.
    static double clampTemperature(double value);
    static double clampSleep(double value);

    bool isTesting() const { return m_testing; }
    void runHelloWorldTest();
    void runTemplateTest();
    // Ends the running test at once: its answer is dropped and nothing is told.
    void stopTest();

    QComboBox* examplePicker() const { return m_example; }
    QComboBox* snippetPicker() const { return m_snippet; }
    QLineEdit* field(const QString& settingName) const;
    QPlainTextEdit* instructionEditor() const { return m_instruction; }
    QPlainTextEdit* templateEditor() const { return m_template; }
    QCheckBox* instructionOnceSwitch() const { return m_instructionOnce; }
    QPushButton* helloWorldButton() const { return m_helloButton; }
    QPushButton* templateTestButton() const { return m_templateButton; }
    QPushButton* stopTestButton() const { return m_stopButton; }
    // The three result rows' editors (instruction, message, reply).
    QPlainTextEdit* renderedInstruction() const { return m_shownInstruction; }
    QPlainTextEdit* renderedMessage() const { return m_shownMessage; }
    QPlainTextEdit* replyText() const { return m_shownReply; }
    LLMGlobalLogView* logView() const { return m_log; }

signals:
    void testFinished();

private:
    QLineEdit* addLine(QWidget* form, const QString& label, const Setting<QString>& key, const QString& help);
    QLineEdit* addSecret(QWidget* form, const QString& label, const SettingsCredentialKey& key, bool masked,
                         const QString& help);
    QLineEdit* addNumber(QWidget* form, const QString& label, const Setting<double>& key, double (*clamp)(double),
                         const QString& help);
    QPlainTextEdit* addEditor(const Setting<QString>& key);
    void refreshResults();
    void refreshButtons();
    void startRequest(const QString& instruction, const QString& text, bool templateTest);
    void finishRequest(const TranslateOutcome& outcome, bool templateTest);

    TransEngine m_engine;
    const LlmSlotSettings& m_slot;
    TranslatePaneHooks m_hooks;
    QList<QLineEdit*> m_lines;
    QComboBox* m_example = nullptr;
    QComboBox* m_snippet = nullptr;
    QButtonGroup* m_saveTo = nullptr;
    QCheckBox* m_noV1 = nullptr;
    QPlainTextEdit* m_instruction = nullptr;
    QPlainTextEdit* m_template = nullptr;
    QWidget* m_instructionOnceRow = nullptr;
    QCheckBox* m_instructionOnce = nullptr;
    QWidget* m_instructionRow = nullptr;
    QWidget* m_messageRow = nullptr;
    QWidget* m_replyRow = nullptr;
    QPlainTextEdit* m_shownInstruction = nullptr;
    QPlainTextEdit* m_shownMessage = nullptr;
    QPlainTextEdit* m_shownReply = nullptr;
    QWidget* m_buttons = nullptr;
    QWidget* m_busy = nullptr;
    QPushButton* m_helloButton = nullptr;
    QPushButton* m_templateButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    LLMGlobalLogView* m_log = nullptr;
    bool m_testing = false;
    std::shared_ptr<GptTranslator> m_translator;
    CancelRequest m_cancel;
};
