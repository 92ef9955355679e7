// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/views/TGptView.h"

#include "llm/core/LLMAIHelper.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/views/LLMGlobalLogView.h"
#include "platform/settings/SettingsStore.h"
#include "prefs/LlmSlotSettings.h"
#include "prefs/PrefViewModel.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_LLM.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/CredentialField.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "tools/TemplateKit.h"
#include "translation/GptTranslator.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/TextHead.h"
#include "velkkit/TipPopover.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Runs the settings pane of one GPT engine slot and sends test requests with what is stored there.
// The settings store is the shared state: fields write to it when edited and are refilled through
// change bindings, so the example and snippet pickers just write settings and the fields follow. A
// test goes through startRequest, which sets m_testing and keeps the cancel handle, and ends in
// finishRequest or stopTest, which clear both and emit testFinished. Texts of the template test
// live in PrefViewModel, from which refreshResults fills the result rows.
const QString kOpenAIHost = QStringLiteral("https://api.openai.com");
const QString kGeminiHost = QStringLiteral("https://generativelanguage.googleapis.com/v1beta/openai/");
const QString kDeepSeekHost = QStringLiteral("https://api.deepseek.com");
const QString kOpenRouterHost = QStringLiteral("https://openrouter.ai/api/v1");
const QString kOllamaHost = QStringLiteral("http://127.0.0.1:11434");
// The loop variable is called st, the name the snippets also use for the row being translated, so
// inside the loop st stands for one row after another. The dash in the opening tag strips the
// whitespace before it, such as the newline that applySnippet puts in front.
const QString kFullSubtitles = QStringLiteral("{%- for st in subtitles %}\n{{ st.text }}\n{% endfor %}");
// The template syntax the message templates are written in.
const QString kHelpPage = QStringLiteral("https://jinja.palletsprojects.com/en/stable/templates/");

// Maps gpt to slot 1, gpt2 to slot 2 and anything else to slot 3, so callers must pass GPT
// engines. The pointer is dereferenced unchecked: llmSlotSettings has to know the numbers 1 to 3.
const LlmSlotSettings& slotOf(TransEngine engine) {
    return *llmSlotSettings(engine == TransEngine::gpt ? 1 : engine == TransEngine::gpt2 ? 2 : 3);
}

// The control with the info icon after it, whose click shows the help text.
QWidget* helped(QWidget* control, const QString& help, QWidget* parent, bool stretch = true) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // With stretch the control takes the free width, as a text field needs; without it the control
    // keeps its own size and the stretch after the icon pushes both to the left. Adding the
    // control to this layout makes row its parent, so hiding or deleting row takes the control
    // along.
    line->addWidget(control, stretch ? 1 : 0);
    QLabel* icon = MIcons::infoIcon(row);
    icon->setObjectName(QStringLiteral("help"));
    tooltipOnClick(icon, help, 300);
    line->addWidget(icon);
    if (!stretch)
        line->addStretch(1);
    return row;
}

// The segmented look of a row of checkable buttons.
const QString kSegmentStyle =
    QStringLiteral("QToolButton:checked { background-color: palette(highlight); color: palette(highlighted-text); }");

// Leaves equal text alone for two reasons: setPlainText would reset the cursor and the undo
// history while the person types, and an editor from addEditor writes its setting on textChanged,
// whose binding calls back into this function.
void setEditorText(QPlainTextEdit* editor, const QString& text) {
    if (editor->toPlainText() != text)
        editor->setPlainText(text);
}

QPlainTextEdit* makeEditor(QWidget* parent) {
    auto* editor = new QPlainTextEdit(parent);
    editor->setFixedHeight(60);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return editor;
}

// Returns the whole row so that refreshResults can hide caption and editor together, and hands the
// editor out through the second parameter, which must not be null.
QWidget* resultRow(const QString& label, QPlainTextEdit** editor, QWidget* parent, bool accent = false) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(label, row);
    caption->setFixedWidth(80);
    caption->setWordWrap(true);
    if (accent)
        caption->setForegroundRole(QPalette::Highlight);
    line->addWidget(caption);
    *editor = makeEditor(row);
    line->addWidget(*editor, 1);
    return row;
}

// The text rendered over the context, or the engine's reason.
std::variant<QString, QString> renderOver(const QString& text, const RProject& project, const QList<RSubtitle>& rows,
                                          const RSubtitle& row) {
    try {
        // Both alternatives of the variant are QString, so the type cannot tell them apart: index
        // 0 is the rendered text and index 1 the reason of the failure. Construction and the
        // callers' checks therefore go by index. Exceptions other than Template::Error pass
        // through to the caller.
        return std::variant<QString, QString>(std::in_place_index<0>,
                                              TemplateKit::render(text, TemplateKit::makeContext(project, rows, row)));
    } catch (const Template::Error& error) {
        const QString reason = QString::fromUtf8(error.what());
        LogMan::app().error(reason);
        return std::variant<QString, QString>(std::in_place_index<1>, reason);
    }
}

} // namespace

// The tags must match those in the table of applyExample, since a tag without a match there
// changes nothing. The first entry has an empty tag and label: it is what the picker shows before
// a choice, and choosing it again leaves the settings as they are.
const QList<TGptView::Example>& TGptView::examples() {
    static const QList<Example> list{
        {QString(), QString()},
        {QStringLiteral("openai"), QStringLiteral("OpenAI")},
        {QStringLiteral("gemini"), QStringLiteral("Gemini")},
        {QStringLiteral("deepseek"), QStringLiteral("DeepSeek")},
        {QStringLiteral("router-claude"), QStringLiteral("OpenRouter/Claude")},
        {QStringLiteral("ollama"), QStringLiteral("Ollama")},
    };
    return list;
}

// A stored name wins; an empty one falls back to GPT, GPT2 or GPT3 by engine. The window title
// follows it through showState, which runs again when the name setting changes.
QString TGptView::slotDisplayName(TransEngine engine) {
    const QString name = SettingsStore::read(slotOf(engine).name);
    if (!name.isEmpty())
        return name;
    return engine == TransEngine::gpt    ? QStringLiteral("GPT")
           : engine == TransEngine::gpt2 ? QStringLiteral("GPT2")
                                         : QStringLiteral("GPT3");
}

// Overwrites host, noV1, name, model, token and sleep of the slot and leaves organization,
// temperature, instruction and template alone. For example, the tag "ollama" stores the local
// host, noV1 false, the model gpt-oss:20b and a sleep of 0.0. An empty or unknown tag runs through
// the table and writes nothing.
void TGptView::applyExample(TransEngine engine, const QString& tag) {
    struct Fill {
        const char* tag;
        // A reference, not a copy: the static table goes on using it after this call, so it has to
        // be bound to objects that live as long as the program, as the host constants above do.
        const QString& host;
        bool noV1;
        const char* name;
        const char* model;
        double sleep;
    };
    static const Fill fills[] = {
        {"openai", kOpenAIHost, false, "ChatGPT", "gpt-4o-mini", 1.0},
        {"gemini", kGeminiHost, true, "Gemini", "gemini-2.5-flash", 1.0},
        {"deepseek", kDeepSeekHost, true, "DeepSeek", "deepseek-chat", 1.0},
        {"router-claude", kOpenRouterHost, true, "OpenRouter-Claude", "anthropic/claude-3.7-sonnet", 1.0},
        {"ollama", kOllamaHost, false, "Ollama", "gpt-oss:20b", 0.0},
    };
    const LlmSlotSettings& slot = slotOf(engine);
    for (const Fill& fill : fills) {
        if (tag != QLatin1String(fill.tag))
            continue;
        SettingsStore::write(slot.host, fill.host);
        SettingsStore::write(slot.noV1, fill.noV1);
        SettingsStore::write(slot.name, QString::fromLatin1(fill.name));
        SettingsStore::write(slot.model, QString::fromLatin1(fill.model));
        // The key is emptied along with the change of host, so that a key entered for the former
        // service is not sent to the new one. The person has to enter one again where the service
        // needs it.
        SettingsStore::write(slot.token, QString());
        SettingsStore::write(slot.sleep, fill.sleep);
        return;
    }
}

// The number is the index in the snippet picker; 0 is the picker's heading and falls to the
// default. Snippets 1 and 2 append to the stored template, so "A" becomes "A", a newline and {{
// st.text }}, while 3 and 4 replace both template and instruction.
void TGptView::applySnippet(TransEngine engine, int snippet) {
    const LlmSlotSettings& slot = slotOf(engine);
    const QString fence = QStringLiteral("```");
    switch (snippet) {
    case 1:
        SettingsStore::write(slot.messageTemplate,
                             SettingsStore::read(slot.messageTemplate) + QStringLiteral("\n{{ st.text }}"));
        break;
    case 2:
        SettingsStore::write(slot.messageTemplate,
                             SettingsStore::read(slot.messageTemplate) + QStringLiteral("\n") + kFullSubtitles);
        break;
    case 3:
        SettingsStore::write(slot.messageTemplate, QStringLiteral("{{ st.text }}"));
        SettingsStore::write(slot.instruction, Texts::textYouAreAnEnglishKoreanTransl());
        break;
    case 4:
        // The message holds just the current row and the instruction holds all rows as context.
        // The fences mark off the subtitle text from the words around it in both.
        SettingsStore::write(slot.messageTemplate, Texts::textTheContentThatNeedsToBeTran() + QStringLiteral("\n") +
                                                       fence + QStringLiteral("\n{{ st.text }}\n") + fence);
        SettingsStore::write(slot.instruction, Texts::textYouAreAnExpertInEnglishKore() + QStringLiteral("\n") + fence +
                                                   QStringLiteral("\n") + kFullSubtitles + QStringLiteral("\n") +
                                                   fence);
        break;
    default:
        break;
    }
}

// The finite check comes first because std::clamp would hand a NaN back unchanged. So 2.7 becomes
// 2.0, -1 becomes 0.0, and NaN or an infinity becomes 0.1.
double TGptView::clampTemperature(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 2.0) : 0.1;
}

// Bounded from below only: -1.5 becomes 0.0 and 120 stays 120. An infinity or NaN counts as no
// pause.
double TGptView::clampSleep(double value) {
    return std::isfinite(value) ? std::max(value, 0.0) : 0.0;
}

// Order matters here. The result rows, button row and busy row have to exist before showState and
// refreshButtons run at the end, since those use them unchecked. Of the hooks, prefs, llm and
// network may be null and are tested before use, while showError, showAlert, track and
// projectForTest are called without a test.
TGptView::TGptView(TransEngine engine, TranslatePaneHooks hooks, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_slot(slotOf(engine)), m_hooks(hooks.completed()) {
    setObjectName(QStringLiteral("TGptView"));
    setWindowTitle(slotDisplayName(engine));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(20);

    // Connection and model, side by side.
    auto* forms = new QHBoxLayout;
    forms->setSpacing(20);
    auto* connection = new QWidget(this);
    connection->setObjectName(QStringLiteral("connectionForm"));
    auto* connectionForm = new QFormLayout(connection);
    connectionForm->setContentsMargins(0, 0, 0, 0);
    const QString hostHelp = Texts::textChatgptOfficialHostNot() +
                             QStringLiteral("\n\nAzure: https://{YOUR_RESOURCE_NAME}.openai.azure.com/openai/"
                                            "deployments/gpt-4o-mini?api-version=2024-05-01-preview"
                                            "\n\nGemini: https://generativelanguage.googleapis.com/v1beta/openai"
                                            "\n\nDeepSeek:https://api.deepseek.com"
                                            "\n\nOllama:http://127.0.0.1:11434");
    // The placeholder is just a hint for an empty field. It is not written to the settings, so an
    // empty host stays empty there.
    addLine(connection, Texts::textHost(), m_slot.host, hostHelp)->setPlaceholderText(kOpenAIHost);
    addSecret(connection, MText::sysApiKey(), m_slot.token, true, Texts::textCanBeEmptyIfYourLlmServiceN());
    addSecret(connection, Texts::textOrganization(), m_slot.org, false, Texts::textCanBeEmptyIfYourLlmServiceN());
    addLine(connection, MText::sysName(), m_slot.name,
            Texts::textCanBeEmptyItWillShowInSubti() + QStringLiteral("\n\n") +
                Texts::textIfYoureUsingALocalOllamaModelItsNameMustBegi());
    m_noV1 = new QCheckBox(MText::sysRemove() + QStringLiteral(" /v1 <think>"), connection);
    m_noV1->setObjectName(m_slot.noV1.name());
    connectionForm->addRow(QString(),
                           helped(m_noV1,
                                  Texts::textForSomeAiServiceProvidersCompatibleWithTheCh() + QStringLiteral("\n\n") +
                                      Texts::textToRemoveThoughtRelatedContentSuchAsSegmentsW(),
                                  connection, false));
    connect(m_noV1, &QCheckBox::toggled, this, [this](bool on) { SettingsStore::write(m_slot.noV1, on); });
    forms->addWidget(connection, 1, Qt::AlignTop);

    auto* model = new QWidget(this);
    model->setObjectName(QStringLiteral("modelForm"));
    auto* modelForm = new QFormLayout(model);
    modelForm->setContentsMargins(0, 0, 0, 0);
    addLine(model, Texts::textModel(), m_slot.model,
            QStringLiteral("OpenAI: gpt-3.5-turbo-16k gpt-4 gpt-4-turbo gpt-4o gpt-4o-mini\n\nGemini: "
                           "gemini-2.5-flash \n\nDeepSeek: deepseek-chat \n\nOllama:llama3.3\n\n⚠️ ") +
                Texts::textPleaseFillInTheCorrectModelStringAccordingTo());
    addNumber(model, Texts::textTemperature(), m_slot.temperature, &TGptView::clampTemperature,
              Texts::textHigherValuesLike08WillMakeT());
    addNumber(model, Texts::textSleep(), m_slot.sleep, &TGptView::clampSleep, Texts::textSleepTimeBetweenBatchSendQu());
    auto* saveTo = new QWidget(model);
    auto* saveToRow = new QHBoxLayout(saveTo);
    saveToRow->setContentsMargins(0, 1, 0, 0);
    saveToRow->setSpacing(0);
    m_saveTo = new QButtonGroup(this);
    const QList<std::pair<QString, TranslateSaveToColumn>> columns{
        {Texts::textTranslate(), TranslateSaveToColumn::text1},
        {Texts::textSource(), TranslateSaveToColumn::text},
        {MText::sysMemo(), TranslateSaveToColumn::memo}};
    for (const auto& [label, column] : columns) {
        auto* choice = new QToolButton(saveTo);
        choice->setText(label);
        choice->setCheckable(true);
        // The button id is the column's enum value, which lets the click handler and showState
        // convert between the two by a cast. No column may have the value -1, which QButtonGroup
        // takes as a request to choose an id itself.
        m_saveTo->addButton(choice, int(column));
        saveToRow->addWidget(choice);
    }
    saveTo->setStyleSheet(kSegmentStyle);
    modelForm->addRow(Texts::textResult(), helped(saveTo, Texts::textSaveLlmServiceResponseConte(), model, false));
    // idClicked comes from clicks and not from setChecked, so showState can select the stored
    // column without a signal blocker and without writing it back.
    connect(m_saveTo, &QButtonGroup::idClicked, this,
            [this](int id) { SettingsStore::write(m_slot.saveTo, TranslateSaveToColumn(id)); });
    m_example = new QComboBox(model);
    m_example->setObjectName(QStringLiteral("examplePicker"));
    m_example->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Adding the first item to an empty combo box makes it current and emits currentIndexChanged.
    // The connection to applyExample is made after the filling, so building the pane does not
    // apply an example.
    for (const Example& example : examples())
        m_example->addItem(example.label, example.tag);
    modelForm->addRow(MText::sysExample(),
                      helped(m_example, Texts::textTheExamplesProvideBasicConnectionParametersF(), model, false));
    // A change of the choice fills; choosing the entry already shown does nothing.
    connect(m_example, &QComboBox::currentIndexChanged, this,
            [this](int index) { applyExample(m_engine, m_example->itemData(index).toString()); });
    forms->addWidget(model, 1, Qt::AlignTop);
    page->addLayout(forms);

    // Instruction.
    auto* instructionSection = new QHBoxLayout;
    auto* instructionHead = new QVBoxLayout;
    auto* instructionLabel = new QLabel(Texts::textInstructions(), this);
    instructionLabel->setFixedWidth(80);
    instructionLabel->setWordWrap(true);
    instructionHead->addWidget(instructionLabel, 0, Qt::AlignHCenter);
    QLabel* instructionHelp = MIcons::infoIcon(this);
    instructionHelp->setObjectName(QStringLiteral("help"));
    tooltipOnClick(instructionHelp, Texts::textWhenUsingLargeLanguageModelsLlmsForTranslati(), 300);
    instructionHead->addWidget(instructionHelp, 0, Qt::AlignHCenter);
    instructionSection->addLayout(instructionHead);
    auto* instructionColumn = new QVBoxLayout;
    m_instruction = addEditor(m_slot.instruction);
    instructionColumn->addWidget(m_instruction);
    m_instructionOnceRow = new QWidget(this);
    auto* onceRow = new QHBoxLayout(m_instructionOnceRow);
    onceRow->setContentsMargins(0, 0, 0, 0);
    m_instructionOnce = new QCheckBox(Texts::textSendInstructionsOnlyOnce(), m_instructionOnceRow);
    m_instructionOnce->setObjectName(m_slot.instructionOnce.name());
    onceRow->addWidget(helped(m_instructionOnce, Texts::textEachTimeAProjectWindowIsOpenedTheInstruction(),
                              m_instructionOnceRow, false),
                       1);
    instructionColumn->addWidget(m_instructionOnceRow);
    connect(m_instructionOnce, &QCheckBox::toggled, this, [this](bool on) {
        SettingsStore::write(m_slot.instructionOnce, on);
        if (on)
            m_hooks.showAlert(Texts::textInMostCasesYouDontNeedToEnableThisOptionItIs());
    });
    instructionSection->addLayout(instructionColumn, 1);
    page->addLayout(instructionSection);

    // Message template.
    auto* templateSection = new QHBoxLayout;
    auto* templateLabel = new QLabel(MText::sysTemplate(), this);
    templateLabel->setFixedWidth(80);
    templateSection->addWidget(templateLabel);
    auto* templateColumn = new QVBoxLayout;
    m_template = addEditor(m_slot.messageTemplate);
    templateColumn->addWidget(m_template);
    auto* under = new QHBoxLayout;
    // The one arg() call fills both %1 places, because QString::arg replaces every occurrence of
    // the lowest marker. The page address thus becomes the link target and the visible text.
    auto* manual = new QLabel(
        Texts::textTranslateManualCanBeFoundIn() + QStringLiteral(" <a href=\"%1\">%1</a>").arg(kHelpPage), this);
    manual->setTextFormat(Qt::RichText);
    manual->setOpenExternalLinks(true);
    manual->setForegroundRole(QPalette::PlaceholderText);
    QFont small = manual->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    manual->setFont(small);
    manual->setWordWrap(true);
    under->addWidget(manual, 1);
    under->addWidget(new QLabel(QStringLiteral("↰"), this));
    m_snippet = new QComboBox(this);
    m_snippet->setObjectName(QStringLiteral("snippetPicker"));
    // The order of these entries is the contract with applySnippet, which switches on the index:
    // heading 0, current row 1, all rows 2, then the two full examples. A new entry needs its case
    // at the same position.
    m_snippet->addItems({Texts::textSnippets(), QStringLiteral("{{ st.text }}"), Texts::textFullSubtitles(),
                         MText::sysExample() + QStringLiteral("-1"), MText::sysExample() + QStringLiteral("-2")});
    connect(m_snippet, &QComboBox::currentIndexChanged, this, [this](int index) { applySnippet(m_engine, index); });
    under->addWidget(m_snippet);
    templateColumn->addLayout(under);
    templateSection->addLayout(templateColumn, 1);
    page->addLayout(templateSection);

    // Results, buttons and the request log.
    m_instructionRow = resultRow(Texts::textInstructionRender(), &m_shownInstruction, this);
    m_messageRow = resultRow(MText::sysMessage(), &m_shownMessage, this);
    m_replyRow = resultRow(MText::sysResult(), &m_shownReply, this, true);
    m_shownInstruction->setObjectName(QStringLiteral("renderedInstruction"));
    m_shownMessage->setObjectName(QStringLiteral("renderedMessage"));
    m_shownReply->setObjectName(QStringLiteral("replyText"));
    page->addWidget(m_instructionRow);
    page->addWidget(m_messageRow);
    page->addWidget(m_replyRow);

    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    m_helloButton = new QPushButton(MText::sysTest() + QStringLiteral(" - Hello world"), m_buttons);
    m_helloButton->setObjectName(QStringLiteral("helloWorldTest"));
    m_helloButton->setMinimumSize(24, 20);
    m_helloButton->setDefault(true);
    MenuBarButton2DModifier{}.apply(m_helloButton);
    m_templateButton = new QPushButton(MText::sysTest() + QStringLiteral(" - ") + MText::sysTemplate(), m_buttons);
    m_templateButton->setObjectName(QStringLiteral("templateTest"));
    m_templateButton->setMinimumSize(24, 20);
    MenuBarButton2DModifier{}.apply(m_templateButton);
    buttons->addWidget(m_helloButton);
    buttons->addWidget(m_templateButton);
    buttons->addStretch(1);
    page->addWidget(m_buttons);
    // While a test runs: its progress and its Stop, which ends it at once.
    m_busy = new QWidget(this);
    auto* busyRow = new QHBoxLayout(m_busy);
    busyRow->setContentsMargins(0, 0, 0, 0);
    auto* busy = new QProgressBar(m_busy);
    // A range of 0 to 0 makes Qt draw a moving busy bar. A request reports its final outcome and
    // no progress, so there is no value to show.
    busy->setRange(0, 0);
    busy->setMaximumWidth(120);
    busy->setTextVisible(false);
    busyRow->addWidget(busy);
    m_stopButton = new QPushButton(Texts::textStop(), m_busy);
    m_stopButton->setObjectName(QStringLiteral("gptTestStop"));
    MenuBarButton2DModifier{}.apply(m_stopButton);
    busyRow->addWidget(m_stopButton);
    page->addWidget(m_busy, 0, Qt::AlignHCenter);
    connect(m_stopButton, &QPushButton::clicked, this, &TGptView::stopTest);
    connect(m_helloButton, &QPushButton::clicked, this, &TGptView::runHelloWorldTest);
    connect(m_templateButton, &QPushButton::clicked, this, &TGptView::runTemplateTest);
    // Without the LLM view model there is no log view. refreshButtons relies on this pairing: it
    // tests m_log and then uses m_hooks.llm without a check of its own.
    if (m_hooks.llm) {
        m_log = new LLMGlobalLogView(*m_hooks.llm, true, this);
        page->addWidget(m_log);
        connect(m_hooks.llm, &LLMGlobalVM::logsChanged, this, &TGptView::refreshButtons);
        connect(m_hooks.llm, &LLMGlobalVM::logAppended, this, &TGptView::refreshButtons);
    }
    page->addStretch(1);

    // Keep the controls that are not plain fields in step with their settings.
    const auto showState = [this] {
        setWindowTitle(slotDisplayName(m_engine));
        {
            const QSignalBlocker quiet(m_noV1);
            m_noV1->setChecked(SettingsStore::read(m_slot.noV1));
        }
        {
            // With signals blocked, loading the stored value does not run the toggled handler,
            // which would write the setting again and, for a value of true, show the alert meant
            // for a person ticking the box.
            const QSignalBlocker quiet(m_instructionOnce);
            m_instructionOnce->setChecked(SettingsStore::read(m_slot.instructionOnce));
        }
        // The general setting decides whether the slot's own checkbox is offered. Hiding the row
        // does not touch the slot's stored value, which is there again when the row comes back.
        m_instructionOnceRow->setVisible(SettingsStore::read(SettingsKey::plugin_gpt_instruction_once));
        // button() returns null for an id that no button has, so a stored column that is not among
        // the three choices leaves the selection as it was.
        if (QAbstractButton* chosen = m_saveTo->button(int(SettingsStore::read(m_slot.saveTo))))
            chosen->setChecked(true);
        refreshResults();
    };
    SettingsViewBinding(m_slot.name).onChange(this, showState);
    SettingsViewBinding(m_slot.noV1).onChange(this, showState);
    SettingsViewBinding(m_slot.instructionOnce).onChange(this, showState);
    SettingsViewBinding(m_slot.saveTo).onChange(this, showState);
    // The instruction is watched although its editor has its own binding, because refreshResults
    // decides by the stored instruction whether the rendered one is worth showing.
    SettingsViewBinding(m_slot.instruction).onChange(this, showState);
    SettingsViewBinding(SettingsKey::plugin_gpt_instruction_once).onChange(this, showState);
    if (m_hooks.prefs)
        connect(m_hooks.prefs, &PrefViewModel::translateTestTextsChanged, this, &TGptView::refreshResults);
    // What is typed in a result row changes only the text shown.
    const auto keepShown = [this](QPlainTextEdit* editor, void (PrefViewModel::*set)(const QString&)) {
        connect(editor, &QPlainTextEdit::textChanged, this, [this, editor, set] {
            if (m_hooks.prefs) {
                // Blocks the view model's signals during the setter, so translateTestTextsChanged
                // cannot lead back to refreshResults while the person types. That would hide a row
                // the moment its text was deleted to nothing. Other listeners of the view model do
                // not hear of the edit either.
                const QSignalBlocker quiet(m_hooks.prefs);
                (m_hooks.prefs->*set)(editor->toPlainText());
            }
        });
    };
    keepShown(m_shownInstruction, &PrefViewModel::setTranslateTestInstructionText);
    keepShown(m_shownMessage, &PrefViewModel::setTranslateTestTemplateText);
    keepShown(m_shownReply, &PrefViewModel::setTranslateTestResultText);
    showState();
    refreshButtons();
}

// Ends a request still in flight together with the pane. m_cancel is empty when no request runs,
// and calling an empty std::function would throw, hence the test. An answer that arrives after the
// pane is gone is dropped by the QPointer in startRequest.
TGptView::~TGptView() {
    if (m_cancel)
        m_cancel();
}

// Looks a field up by the setting's name, which addLine, addSecret and addNumber give it as object
// name. The multi-line editors and the checkboxes are not kept in m_lines, so their names give
// null.
QLineEdit* TGptView::field(const QString& settingName) const {
    for (QLineEdit* line : m_lines)
        if (line->objectName() == settingName)
            return line;
    return nullptr;
}

// The form must already have a QFormLayout, as the cast is unchecked. The handlers keep the
// address of the setting rather than a copy, so the setting has to outlive the field.
QLineEdit* TGptView::addLine(QWidget* form, const QString& label, const Setting<QString>& key, const QString& help) {
    auto* line = new QLineEdit(form);
    line->setObjectName(key.name());
    line->setText(SettingsStore::read(key));
    static_cast<QFormLayout*>(form->layout())->addRow(label, helped(line, help, form));
    const Setting<QString>* stored = &key;
    // textEdited is emitted for typing but not for setText, so a refill from the binding below
    // does not write the setting again.
    connect(line, &QLineEdit::textEdited, this, [stored](const QString& text) { SettingsStore::write(*stored, text); });
    SettingsViewBinding(key).onChange(line, [line, stored] {
        // Typing writes the setting, which brings the change back here with the same text. Without
        // the comparison setText would run after each key press and move the cursor to the end.
        if (line->text() != SettingsStore::read(*stored))
            line->setText(SettingsStore::read(*stored));
    });
    m_lines << line;
    return line;
}

QLineEdit* TGptView::addSecret(QWidget* form, const QString& label, const SettingsCredentialKey& key, bool masked,
                               const QString& help) {
    auto* line = new QLineEdit(form);
    line->setObjectName(key.name());
    auto* refused = new QLabel(Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil(), form);
    refused->setObjectName(key.name() + QStringLiteral("_refused"));
    refused->setWordWrap(true);
    UiColors::setThemedTextColor(refused, &UiColors::systemRed);
    // This function neither reads nor writes the credential itself; the field, the refusal label
    // and the key are handed over here. The label sits in the same column as the field, so the
    // form treats both as one row.
    CredentialField::forSetting(line, refused, key);
    // Done after forSetting so that the plain display holds whatever echo mode was set there. The
    // organization uses this: it is stored like the key but shown readable.
    if (!masked)
        line->setEchoMode(QLineEdit::Normal);
    auto* column = new QWidget(form);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(helped(line, help, column));
    stack->addWidget(refused);
    static_cast<QFormLayout*>(form->layout())->addRow(label, column);
    m_lines << line;
    return line;
}

QLineEdit* TGptView::addNumber(QWidget* form, const QString& label, const Setting<double>& key, double (*clamp)(double),
                               const QString& help) {
    auto* line = new QLineEdit(form);
    line->setObjectName(key.name());
    line->setPlaceholderText(QStringLiteral("1..5"));
    auto* validator = new QDoubleValidator(line);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setDecimals(1);
    validator->setLocale(Double::fieldLocale());
    line->setValidator(validator);
    line->setText(paneNumberText(SettingsStore::read(key)));
    static_cast<QFormLayout*>(form->layout())->addRow(label, helped(line, help, form));
    const Setting<double>* stored = &key;
    // Rounds to one decimal before clamping: 2.5 typed as temperature gives 25, then 2.5, which
    // clampTemperature stores as 2.0. Text that is not a number stores nothing. In both cases the
    // line is then rewritten from the store, so it shows the value in force and not what was
    // typed.
    connect(line, &QLineEdit::editingFinished, this, [line, stored, clamp] {
        if (const auto value = Double::fieldValue(line->text()))
            SettingsStore::write(*stored, clamp(std::round(*value * 10) / 10));
        line->setText(paneNumberText(SettingsStore::read(*stored)));
    });
    SettingsViewBinding(key).onChange(line, [line, stored] {
        // A field being edited is left alone, so a change from elsewhere does not replace
        // half-typed input. The editingFinished handler brings it back in step afterwards.
        if (!line->hasFocus())
            line->setText(paneNumberText(SettingsStore::read(*stored)));
    });
    m_lines << line;
    return line;
}

QPlainTextEdit* TGptView::addEditor(const Setting<QString>& key) {
    QPlainTextEdit* editor = makeEditor(this);
    editor->setObjectName(key.name());
    editor->setPlainText(SettingsStore::read(key));
    const Setting<QString>* stored = &key;
    // textChanged is also emitted for text set by code, unlike textEdited of a line edit. The
    // comparison here and the one in setEditorText stop the circle between editor and setting
    // after one round.
    connect(editor, &QPlainTextEdit::textChanged, this, [editor, stored] {
        if (SettingsStore::read(*stored) != editor->toPlainText())
            SettingsStore::write(*stored, editor->toPlainText());
    });
    SettingsViewBinding(key).onChange(editor,
                                      [editor, stored] { setEditorText(editor, SettingsStore::read(*stored)); });
    return editor;
}

// Without a PrefViewModel all three texts are empty, which hides all three rows.
void TGptView::refreshResults() {
    const QString instruction = m_hooks.prefs ? m_hooks.prefs->translateTestInstructionText() : QString();
    const QString message = m_hooks.prefs ? m_hooks.prefs->translateTestTemplateText() : QString();
    const QString reply = m_hooks.prefs ? m_hooks.prefs->translateTestResultText() : QString();
    for (auto [editor, text] : {std::pair{m_shownInstruction, instruction}, std::pair{m_shownMessage, message},
                                std::pair{m_shownReply, reply}}) {
        // Keeps the keepShown handlers quiet, so text coming from the view model is not written
        // straight back to it.
        const QSignalBlocker quiet(editor);
        setEditorText(editor, text);
    }
    // An instruction without {{ is sent as it stands, so showing it again below its own editor
    // would add nothing. With {{ st.text }} in it the row appears once a test has rendered a
    // non-empty text.
    m_instructionRow->setVisible(SettingsStore::read(m_slot.instruction).contains(QLatin1String("{{")) &&
                                 !instruction.isEmpty());
    m_messageRow->setVisible(!message.isEmpty());
    m_replyRow->setVisible(!reply.isEmpty());
}

// Exchanges the test buttons for the busy row according to m_testing, so callers have to set
// m_testing first. It also runs on log changes, which is how the log view appears with its first
// entry and goes when the log is emptied.
void TGptView::refreshButtons() {
    // A focused button that goes away hands the focus on, and the scroll area
    // around the pane would scroll to wherever it lands.
    if (m_testing)
        if (QWidget* focus = QApplication::focusWidget(); focus && m_buttons->isAncestorOf(focus))
            focus->clearFocus();
    m_buttons->setVisible(!m_testing);
    m_busy->setVisible(m_testing);
    if (m_log)
        m_log->setVisible(!m_hooks.llm->logs().isEmpty());
}

// Refuses in order: a running test returns silently, a slot that is not configured and a host that
// gives no URL are each reported. The false passed at the end makes finishRequest judge the reply
// as a translation of the sample text and show it in an alert.
void TGptView::runHelloWorldTest() {
    if (m_testing)
        return;
    const GptSlot slot = GptSlot::load(m_engine);
    if (!slot.isConfigured()) {
        m_hooks.showError(Texts::textPleaseSetupTranslateEngineP());
        return;
    }
    if (!LLMAIHelper::makeURL(slot.gpt_host, QString())) {
        m_hooks.showError(Texts::textHostIsInvalidate());
        return;
    }
    // The instruction goes as typed: its tags are not rendered.
    startRequest(SettingsStore::read(m_slot.instruction), TranslateServicePane::kSampleText, false);
}

void TGptView::runTemplateTest() {
    if (m_testing || !m_hooks.prefs)
        return;
    PrefViewModel& prefs = *m_hooks.prefs;
    const std::optional<RProject> project = m_hooks.projectForTest();
    if (!project) {
        prefs.setTranslateTestTemplateText(Texts::textNoLatestProject());
        return;
    }
    const QList<RSubtitle> rows = ServiceEngines::contextRows(*project);
    if (rows.isEmpty()) {
        prefs.setTranslateTestTemplateText(Texts::textLatestProjectNoTranscribeRo());
        return;
    }
    // The first row plays the part of the row being translated, while the whole list is available
    // to the template as context. The empty check above must stay ahead of first(), which requires
    // a non-empty list.
    const RSubtitle& current = rows.first();
    const auto message = renderOver(SettingsStore::read(m_slot.messageTemplate), *project, rows, current);
    // A template that fails to render is treated like one that renders to nothing: both give an
    // empty text and the same notice in the message row. The reason of a failure goes to the log
    // in renderOver.
    const QString messageText = message.index() == 0 ? std::get<0>(message) : QString();
    prefs.setTranslateTestTemplateText(messageText);
    if (messageText.isEmpty()) {
        prefs.setTranslateTestTemplateText(Texts::textTemplateRenderResultIsEmpty());
        return;
    }
    const auto instruction = renderOver(SettingsStore::read(m_slot.instruction), *project, rows, current);
    if (instruction.index() == 1) {
        // An instruction that does not render is not sent empty: the test stops and says why.
        prefs.setTranslateTestInstructionText(std::get<1>(instruction));
        m_hooks.showError(std::get<1>(instruction));
        return;
    }
    // An instruction that renders to an empty text is accepted and sent, unlike an empty message,
    // which ended the test above.
    prefs.setTranslateTestInstructionText(std::get<0>(instruction));
    startRequest(std::get<0>(instruction), messageText, true);
}

// Takes one request at a time, as there is one m_cancel and one m_translator; both callers return
// early while m_testing is set. The network check comes before any state changes, so a refusal
// leaves nothing to undo.
void TGptView::startRequest(const QString& instruction, const QString& text, bool templateTest) {
    if (!m_hooks.network) {
        m_hooks.showError(Texts::textNotAvailableOnThisSystem());
        return;
    }
    m_testing = true;
    refreshButtons();
    // Logging is on just for the length of the test. finishRequest and stopTest both switch it off
    // again, and a new way to end a test has to do the same.
    if (m_hooks.llm)
        m_hooks.llm->setLogEnable(true);
    // Held as a member so that the translator lives on after this function returns, while its
    // request is still under way.
    m_translator = GptTranslator::make(m_engine, {*m_hooks.network, m_hooks.llm, m_hooks.ollama});
    QPointer<TGptView> self(this);
    // The callback may run before request() returns. finishRequest has then already cleared
    // m_cancel, and storing the returned handle would leave one for a finished request. The flag
    // is shared because the callback can outlive this call, and reading it touches no member,
    // which matters if the pane was deleted meanwhile.
    auto answered = std::make_shared<bool>(false);
    CancelRequest cancel =
        m_translator->request(instruction, text, [self, answered, templateTest](TranslateOutcome outcome) {
            *answered = true;
            if (self)
                self->finishRequest(outcome, templateTest);
        });
    if (!*answered)
        m_cancel = std::move(cancel);
}

void TGptView::stopTest() {
    if (!m_testing)
        return;
    // The answer still on its way is dropped; nothing is told.
    if (CancelRequest cancel = std::exchange(m_cancel, {}))
        cancel();
    if (m_hooks.llm)
        m_hooks.llm->setLogEnable(false);
    m_testing = false;
    refreshButtons();
    emit testFinished();
}

// The order of the checks decides what is reported: a failed request, then a blank reply, then for
// the hello test a reply that testAnswerProblem objects to, and success last. The reply declared
// in the second condition stays in scope for the later branches. A template test skips the third
// check, since its text is not the fixed sample.
void TGptView::finishRequest(const TranslateOutcome& outcome, bool templateTest) {
    // The request is over, so its handle goes before anything else; otherwise the destructor or
    // stopTest could still call it.
    m_cancel = {};
    if (const auto* failure = std::get_if<TranslateFailure>(&outcome)) {
        m_hooks.showError(failure->message);
    } else if (const QString& reply = std::get<QString>(outcome); TextHead::isBlank(reply)) {
        m_hooks.showError(TranslateServicePane::emptyMessage());
    } else if (const auto problem = templateTest ? std::nullopt : TranslateServicePane::testAnswerProblem(reply)) {
        m_hooks.showError(*problem);
    } else if (templateTest) {
        // The reply goes to the view model and not straight to the editor;
        // translateTestTextsChanged then has refreshResults fill and show the row.
        if (m_hooks.prefs)
            m_hooks.prefs->setTranslateTestResultText(reply);
        if (SettingsStore::read(SettingsKey::enable_analytics))
            m_hooks.track(QStringLiteral("GPT Test Success"));
    } else {
        m_hooks.showAlert(QStringLiteral("🎉 ") + Texts::textTestComplete() + QStringLiteral(": Hello world -> ") +
                          reply);
        if (SettingsStore::read(SettingsKey::enable_analytics))
            m_hooks.track(QStringLiteral("Translate Test Success"));
    }
    if (m_hooks.llm)
        m_hooks.llm->setLogEnable(false);
    // m_testing is cleared before refreshButtons reads it, and the signal comes last, so a
    // listener that starts another test from it finds the pane ready and is not turned away.
    m_testing = false;
    refreshButtons();
    emit testFinished();
}
