// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/views/EditorTopSpeechView.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/BarStyle.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "speech/SpeechVoices.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// Builds the speech bar and keeps it in step with the editor model and two stored settings. The
// constructor creates and wires the widgets once; the controls write the model or the settings,
// and refresh then sets the widgets again from those sources, run by the model's changed signal or
// by the settings bindings. The menus are refilled whenever they open, so their check marks show
// the values of that moment. Generate hands the model to the callback, and the run state in the
// model decides whether the button or the progress shows.
QToolButton* popupButton(QWidget* parent, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(button);
    menu->setToolTipsVisible(true);
    button->setMenu(menu);
    return button;
}

// The disabled first line of a menu and the divider under it.
void addCaption(QMenu* menu, const QString& text) {
    menu->addAction(text)->setEnabled(false);
    menu->addSeparator();
}

QString strategyLabel(RSpeechGenStrategy strategy) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a strategy is added. The return below serves a value outside the three.
    switch (strategy) {
    case RSpeechGenStrategy::base:
        return Texts::textSimple();
    case RSpeechGenStrategy::padding:
        return Texts::textPadding();
    case RSpeechGenStrategy::replace:
        return MText::sysReplace();
    }
    return Texts::textSimple();
}

} // namespace

// The model is kept as a reference and used by refresh and the handlers, so it must outlive the
// view. The callback may be empty; Generate then does nothing.
EditorTopSpeechView::EditorTopSpeechView(TaskEditorViewModel& editor, Generate generate, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_generateCall(std::move(generate)) {
    setObjectName(QStringLiteral("editorTopSpeechView"));
    QHBoxLayout* row = BarStyle::roundedBar(this);
    QWidget* box = row->parentWidget();

    m_help = BarStyle::iconButton(QStringLiteral("message.and.waveform"), MText::sysHelp(), box);
    m_help->setObjectName(QStringLiteral("speechHelp"));
    // The bars' Help, Generate and Settings read apart: each says its bar.
    m_help->setAccessibleName(Texts::textSpeechSynthesis() + QStringLiteral(": ") + MText::sysHelp());
    connect(m_help, &QToolButton::clicked, this, [this] {
        m_editor.services().port.showAlert(QString(), Texts::textGenerateSpeechFilesFromTheSelectedLinesCurre());
    });
    row->addWidget(m_help);
    row->addStretch(1);

    m_translation = new QCheckBox(Texts::textTranslation(), box);
    m_translation->setObjectName(QStringLiteral("speechTranslation"));
    connect(m_translation, &QCheckBox::toggled, this, [this](bool on) {
        // A value the model already holds ends here, so it emits no changed signal and starts no
        // further refresh.
        if (m_editor.speechTranslationField == on)
            return;
        m_editor.speechTranslationField = on;
        emit m_editor.changed();
    });
    row->addWidget(m_translation);

    m_language = popupButton(box, QStringLiteral("speechLanguage"));
    m_voice = popupButton(box, QStringLiteral("speechVoice"));
    m_strategy = popupButton(box, QStringLiteral("speechStrategy"));
    row->addWidget(m_language);
    row->addWidget(m_voice);
    row->addWidget(m_strategy);
    // Filling a menu replaces its actions but keeps the menu object, so these connections last as
    // long as the buttons.
    connect(m_language->menu(), &QMenu::aboutToShow, this, [this] { fillLanguageMenu(); });
    connect(m_voice->menu(), &QMenu::aboutToShow, this, [this] { fillVoiceMenu(); });
    connect(m_strategy->menu(), &QMenu::aboutToShow, this, [this] { fillStrategyMenu(); });

    m_generate = new QPushButton(MIcons::symbolIcon(QStringLiteral("sparkles")), MText::sysGenerate(), box);
    m_generate->setObjectName(QStringLiteral("speechGenerate"));
    m_generate->setAccessibleName(Texts::textSpeechSynthesis() + QStringLiteral(": ") + MText::sysGenerate());
    m_generate->setDefault(true);
    m_generate->setMinimumHeight(28);
    connect(m_generate, &QPushButton::clicked, this, [this] {
        // The button is hidden at the next refresh, not at the moment the state changes, so the
        // state is tested again here. This keeps a second click from starting another run.
        if (m_editor.speechGenState == RSpeechGenState::running || !m_generateCall)
            return;
        m_generateCall(m_editor);
    });
    row->addWidget(m_generate);

    m_progress = new QWidget(box);
    m_progress->setObjectName(QStringLiteral("speechProgress"));
    auto* progressRow = new QHBoxLayout(m_progress);
    progressRow->setContentsMargins(8, 0, 8, 0);
    m_spinner = new QProgressBar(m_progress);
    // An empty range turns the bar into a busy indicator without a percentage; the label beside it
    // carries any detail.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(48, 10);
    m_progressText = new QLabel(m_progress);
    m_progressText->setObjectName(QStringLiteral("speechProgressText"));
    // Digits of equal width, so a counting text does not jitter.
    m_progressText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    progressRow->addWidget(m_spinner);
    progressRow->addWidget(m_progressText);
    row->addWidget(m_progress);

    // The view is the context object of the connection, so Qt drops it with the view and the
    // lambda cannot run on a destroyed one.
    connect(&m_editor, &TaskEditorViewModel::changed, this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::speech_kokoro_voice).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::speech_gen_strategy).onChange(this, [this] { refresh(); });
    // Gives the bar its first state: until here the menu buttons have no text, and both Generate
    // and the progress would show.
    refresh();
}

// Reads the model and the settings and writes widgets alone. It must not emit changed itself: it
// runs from that signal and would call itself without end.
void EditorTopSpeechView::refresh() {
    const bool kokoro = m_editor.speechEngine == ENUSpeechEngine::kokoro;
    m_translation->setVisible(m_editor.task().showText1);
    {
        // setChecked emits toggled when the value differs. The block, which ends with this scope,
        // keeps a value coming from the model from being handled as a click by the user.
        const QSignalBlocker block(m_translation);
        m_translation->setChecked(m_editor.speechTranslationField);
    }
    m_language->setVisible(kokoro);
    m_language->setText(QStringLiteral("🇺🇸 ") + MText::sysEnglish());
    // The voice needs both the Kokoro engine and English as the target; the language and strategy
    // menus need the engine alone.
    m_voice->setVisible(kokoro && m_editor.speechTargetLang == ENUSpeechLang::en);
    const auto voice = SettingsStore::read(SettingsKey::speech_kokoro_voice);
    // Stands for no stored voice and also for a stored id that the list does not contain. In the
    // second case the voice menu ticks no entry, because Recommended is ticked there only when
    // nothing is stored.
    QString voiceLabel = Texts::textRecommended();
    if (voice)
        for (const SpeechVoices::Voice& entry : SpeechVoices::voices())
            if (entry.id == *voice)
                voiceLabel = SpeechVoices::kokoroVoiceDisplayName(entry.labelSource);
    m_voice->setText(voiceLabel);
    m_strategy->setVisible(kokoro);
    m_strategy->setText(strategyLabel(SettingsStore::read(SettingsKey::speech_gen_strategy)));

    const bool running = m_editor.speechGenState == RSpeechGenState::running;
    // Exactly one of the two is visible, so the progress takes the button's place in the row.
    m_generate->setVisible(!running);
    m_progress->setVisible(running);
    m_progressText->setText(m_editor.speechGenStateMsg.value_or(QString()));
    // Without a message the label is hidden as well as emptied, which leaves the spinner alone in
    // the progress row.
    m_progressText->setVisible(m_editor.speechGenStateMsg.has_value());
}

void EditorTopSpeechView::fillLanguageMenu() {
    QMenu* menu = m_language->menu();
    // Clearing deletes the actions the menu owns and their connections with them, so handlers do
    // not pile up from one opening to the next.
    menu->clear();
    addCaption(menu, MText::sysLanguage());
    QAction* english = menu->addAction(QStringLiteral("🇺🇸 ") + MText::sysEnglish());
    english->setCheckable(true);
    english->setChecked(m_editor.speechTargetLang == ENUSpeechLang::en);
    connect(english, &QAction::triggered, this, [this] {
        m_editor.speechTargetLang = ENUSpeechLang::en;
        // The signal brings refresh, which shows the voice button once English is the target.
        emit m_editor.changed();
    });
}

void EditorTopSpeechView::fillVoiceMenu() {
    QMenu* menu = m_voice->menu();
    menu->clear();
    addCaption(menu, MText::sysVoice() + QStringLiteral(" (espeak-ng)"));
    const auto stored = SettingsStore::read(SettingsKey::speech_kokoro_voice);
    QAction* recommended = menu->addAction(Texts::textRecommended());
    recommended->setCheckable(true);
    recommended->setChecked(!stored);
    // Recommended is stored as an empty optional, not as an id, so it cannot be confused with a
    // named voice.
    connect(recommended, &QAction::triggered, this,
            [] { SettingsStore::write(SettingsKey::speech_kokoro_voice, std::optional<QString>()); });
    menu->addSeparator();
    for (const SpeechVoices::Voice& voice : SpeechVoices::voices()) {
        QAction* action = menu->addAction(SpeechVoices::kokoroVoiceDisplayName(voice.labelSource));
        action->setCheckable(true);
        // An empty optional equals no id, so no voice is ticked while Recommended is.
        action->setChecked(stored == voice.id);
        action->setToolTip(QStringLiteral("espeak-ng voice"));
        // The id is captured as a copy because the handler runs long after this loop has ended.
        connect(action, &QAction::triggered, this, [id = voice.id] {
            SettingsStore::write(SettingsKey::speech_kokoro_voice, std::optional<QString>(id));
        });
    }
}

void EditorTopSpeechView::fillStrategyMenu() {
    QMenu* menu = m_strategy->menu();
    menu->clear();
    addCaption(menu, MText::sysStrategy());
    const RSpeechGenStrategy stored = SettingsStore::read(SettingsKey::speech_gen_strategy);
    const RProject& project = m_editor.project();
    // Replace is left out in one case: the project has no video stream and none is being added. A
    // stored replace strategy is not changed by that; the button still names it, but the menu then
    // has no ticked entry.
    const bool replaceOffered = !project.isNoVideoStream || project.isAddingVideoStream;
    struct Choice {
        RSpeechGenStrategy strategy;
        QString tip;
    };
    QList<Choice> choices = {{RSpeechGenStrategy::base, Texts::textCombineTheSelectedSubtitlesIntoASingleContin()},
                             {RSpeechGenStrategy::padding, Texts::textMatchTheAudioSegmentsToTheOriginalSubtitleTi()}};
    if (replaceOffered)
        choices.append({RSpeechGenStrategy::replace, Texts::textFirstGenerateTheSpeechUsingAPaddingStrategyT()});
    for (const Choice& choice : choices) {
        QAction* action = menu->addAction(strategyLabel(choice.strategy));
        action->setToolTip(choice.tip);
        action->setCheckable(true);
        action->setChecked(stored == choice.strategy);
        // choices is gone when the handler runs, so the strategy is captured by value.
        connect(action, &QAction::triggered, this,
                [strategy = choice.strategy] { SettingsStore::write(SettingsKey::speech_gen_strategy, strategy); });
    }
}
