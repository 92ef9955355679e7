// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelEngineSelectorView.h"

#include "models/AIParamTemplate.h"
#include "models/EngineSelection.h"
#include "models/views/EnginePickers.h"
#include "models/views/MoSelExtraOthersView.h"
#include "models/views/MoSelExtraPromptView.h"
#include "models/views/MoSelExtraTemplateView.h"
#include "models/views/MoSelWrapView.h"
#include "models/views/ModelEngineAudioView.h"
#include "models/views/ModelLangSelectorNewView.h"
#include "models/views/ModelPickerView.h"
#include "pipeline/AutoLangDetect.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkApp.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows the engine settings of one project and redraws them as a whole from the stored project and
// the settings. Controls write their change to the store; the reports that come back from the
// store, the view model and the settings are gathered into one deferred rebuild(). That replaces
// the body with the engine section, for whisper.cpp an optional extra section, and the automation
// panel if one is lent. Nothing shown is cached here, so each build reads the project afresh. The
// global view model is held by reference and must outlive the view.
ValueBinding<bool> foldedBinding(const QString& key, bool fallback) {
    return ValueBinding<bool>(
        [key, fallback] {
            const auto v = UserDefaults::standard().object(key);
            // The fallback counts only while the key has never been written; a stored false wins
            // over a fallback of true.
            return v ? v->toBool() : fallback;
        },
        [key](const bool& value) { UserDefaults::standard().setObject(key, value); }, {});
}

// Leaves two threads to the rest of the system and stops at eight: 16 threads give 8, and 6 give
// 4. With 2 threads the result is 0.
qint64 maxCPUCount() {
    return std::min<qint64>(8, QThread::idealThreadCount() - 2);
}

// The box is checked before the signal is connected, so its initial state doesn't reach the
// callback. The parent is also the connection's context, and the callback is dropped when it dies.
QCheckBox* toggle(const QString& text, bool on, QWidget* parent, std::function<void(bool)> changed) {
    auto* box = new QCheckBox(text, parent);
    box->setChecked(on);
    QObject::connect(box, &QCheckBox::toggled, parent, std::move(changed));
    return box;
}

} // namespace

ModelEngineSelectorView::ModelEngineSelectorView(const QString& projectId, GlobalViewModel& globalViewModel,
                                                 Options options, QWidget* parent)
    : QWidget(parent), m_projectId(projectId), m_globalViewModel(globalViewModel), m_options(std::move(options)),
      m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignTop);
    // Fills in the usual detection when the caller lends none. It captures the services and not
    // this view, because chooseEngine() may run it after the view is closed. The services must
    // still exist then.
    if (!m_options.detectLanguage)
        m_options.detectLanguage = [&services = globalViewModel.services()](const RProject& p) {
            AutoLangDetect::detectLanguage(p.projectId, services);
        };
    // Redrawn after the current event, so a change never rebuilds the control
    // that made it; the changes that come meanwhile share that one rebuild (a
    // bulk action over many projects sends a change at every step).
    auto later = [this] {
        if (m_rebuildPending)
            return;
        m_rebuildPending = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the rebuild, so a change reported while it runs schedules another one
            // and is not lost.
            m_rebuildPending = false;
            rebuild();
        });
    };
    // What the view shows is its own project's: other projects' changes pass.
    ObjectStore::observe<RProject>(this, [this, later](const RecordChange& change) {
        if (change.names(m_projectId))
            later();
    });
    connect(&m_globalViewModel, &GlobalViewModel::changed, this, later);
    if (m_options.followSystemRecognizer)
        m_options.followSystemRecognizer(this, later);
    // Extra parameters in force open their section on first sight.
    if (SettingsStore::read(SettingsKey::use_extra_whispercpp) &&
        !SettingsStore::read(SettingsKey::engine_whispercpp_extra_show)) {
        // Done only if the section was still switched off. Once it is on, a user who folds it
        // finds it folded the next time. These writes come before the observers below are
        // attached, so they don't reach them.
        SettingsStore::write(SettingsKey::engine_whispercpp_extra_show, true);
        foldedBinding(m_options.extraCollapsedKey, m_options.extraCollapsedDefault).setValue(false);
    }
    ValueBinding<bool>::setting(SettingsKey::plugin_deepgram).observe(this, later);
    ValueBinding<bool>::setting(SettingsKey::use_extra_whispercpp).observe(this, later);
    ValueBinding<bool>::setting(SettingsKey::engine_whispercpp_extra_show).observe(this, later);
    // Built directly and not through the timer, so the view has its content when the constructor
    // returns.
    rebuild();
}

// Reads the store at each call. If the project is gone, a default one stands in and the view can
// still be drawn.
RProject ModelEngineSelectorView::project() const {
    return ObjectStore::object<RProject>(m_projectId).value_or(RProject());
}

// Goes through the same binding as the sections, so the summaries and the sections agree on what
// is folded.
bool ModelEngineSelectorView::folded(const QString& key, bool fallback) const {
    return foldedBinding(key, fallback).value();
}

QList<TranscribeEngine> ModelEngineSelectorView::engineChoices() const {
    // The system recognizer needs a locale to run, so it is offered only where
    // its locale picker can be shown and a locale model is installed (or the
    // project uses it already, so its choice stays visible).
    const bool installed = !m_options.systemRecognizerInstalled || m_options.systemRecognizerInstalled() ||
                           project().engine == TranscribeEngine::apple;
    // A lent picker is required in each case. Without an installed hook the recognizer counts as
    // installed, and a project that already uses it passes that test too, but not the picker test.
    const bool systemRecognizer = m_options.pickers && m_options.pickers->has(TranscribeEngine::apple) && installed;
    return EngineSelection::offeredEngines({SettingsStore::read(SettingsKey::plugin_deepgram), systemRecognizer});
}

// Choosing the current engine again does nothing, so neither the follow-up of an engine change nor
// a language detection is started.
void ModelEngineSelectorView::chooseEngine(TranscribeEngine engine) {
    if (project().engine == engine)
        return;
    // The engine must be stored first, because engineChanged() is given only the project's id.
    EngineSelection::writeProject(m_projectId, [engine](RProject& p) { p.engine = engine; });
    // Detection starts after this change has been handled everywhere, also
    // when this view is rebuilt or closed meanwhile.
    EngineSelection::engineChanged(m_projectId, [this](const RProject& p) {
        // The detection function and the project are copied into the timer, which hangs on the
        // view model. It therefore needs nothing from this view when it fires.
        QTimer::singleShot(0, &m_globalViewModel, [detect = m_options.detectLanguage, p] { detect(p); });
    });
}

// The text depends on whether the section is folded, so folding has to redraw the header;
// rebuild() connects that.
QString ModelEngineSelectorView::engineSummaryText() const {
    const RProject p = project();
    return EngineSelection::engineSummary(p, ObjectStore::resolve(p.model),
                                          folded(m_options.engineCollapsedKey, m_options.engineCollapsedDefault));
}

QString ModelEngineSelectorView::extraSummaryText() const {
    return EngineSelection::whisperExtraSummary(project(),
                                                folded(m_options.extraCollapsedKey, m_options.extraCollapsedDefault));
}

void ModelEngineSelectorView::rebuild() {
    // Stops a rebuild started from within this one, which would replace the body while it is being
    // filled. Such a nested call is dropped, not queued.
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    // The old body lives until control returns to the event loop, so a signal still being handled
    // in it can finish.
    if (m_body)
        m_body->deleteLater();
    m_body = new QWidget(this);
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    // Depending on the engine and the options these may not be set again, and would otherwise
    // point into the old body. The engine menu needs no reset, since buildEngineRows() sets it
    // each time.
    m_modelPicker = nullptr;
    m_presetPicker = m_threadsPicker = nullptr;
    m_enginePicker = nullptr;
    m_language = nullptr;
    m_translationChooser = nullptr;

    const RProject p = project();
    auto* engineHeader = configurationHeader(QStringLiteral("cpu"), MText::sysEngine(), engineSummaryText());
    auto* engineSection =
        new ConfigurationSection(foldedBinding(m_options.engineCollapsedKey, m_options.engineCollapsedDefault),
                                 engineHeader, buildEngineRows(), {}, m_body);
    // The header's summary changes with the fold state. The timer puts the rebuild after the
    // signal, so the section isn't replaced while it is still emitting.
    connect(engineSection, &ConfigurationSection::collapsedChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { rebuild(); }); });
    column->addWidget(engineSection);

    // Needs both the engine and the setting. The menu entry that switches the setting is disabled
    // for other engines, but the setting keeps its value for when whisper.cpp is chosen again.
    if (p.engine == TranscribeEngine::localWhisper && SettingsStore::read(SettingsKey::engine_whispercpp_extra_show)) {
        auto* header = configurationHeader(QStringLiteral("slider.vertical.3"), Texts::textExtra(), extraSummaryText());
        auto* extra =
            new ConfigurationSection(foldedBinding(m_options.extraCollapsedKey, m_options.extraCollapsedDefault),
                                     header, buildWhisperExtra(), {}, m_body);
        connect(extra, &ConfigurationSection::collapsedChanged, this,
                [this] { QTimer::singleShot(0, this, [this] { rebuild(); }); });
        column->addWidget(extra);
    }
    // Left out in a retranscription even when a panel is lent.
    if (m_options.automationPanel && !m_options.isInRetranscribe)
        column->addWidget(m_options.automationPanel(m_projectId, m_options.isInRetranscribe, m_body));
    m_layout->addWidget(m_body);
    m_rebuilding = false;
}

// Returns the rows without a parent; rebuild() hands them to the section. Which rows appear
// follows from the stored engine, and the audio row at the end is there for all of them.
QWidget* ModelEngineSelectorView::buildEngineRows() {
    const RProject p = project();
    auto* rows = new QWidget;
    auto* form = new QFormLayout(rows);

    m_engineMenu = new QToolButton(rows);
    // A long engine name takes two lines in the narrow column, whole.
    const QString engineName = EngineSelection::menuLabel(p.engine);
    m_engineMenu->setText(linesToFit(m_engineMenu->fontMetrics(), engineName, 130));
    m_engineMenu->setToolTip(engineName);
    m_engineMenu->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_engineMenu);
    menu->addSection(Texts::textTranscriptionEngine());
    auto* group = new QActionGroup(menu);
    for (TranscribeEngine e : engineChoices()) {
        // Deepgram gets a fuller name in the list than on the button, where the ordinary menu
        // label is used.
        const QString text =
            e == TranscribeEngine::deepgram ? Texts::textRemoteDeepgramApi() : EngineSelection::menuLabel(e);
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(e == p.engine);
        group->addAction(action);
        // The engine is copied into the handler. A click on the checked engine is ignored by
        // chooseEngine().
        connect(action, &QAction::triggered, this, [this, e] { chooseEngine(e); });
    }
    menu->addSeparator();
    QAction* vad = menu->addAction(QStringLiteral("Whisper.cpp Silero-VAD"));
    vad->setCheckable(true);
    vad->setChecked(p.vad);
    // For other engines the entry stays visible but greyed, with its mark still showing the stored
    // flag.
    vad->setEnabled(p.engine == TranscribeEngine::localWhisper);
    vad->setToolTip(Texts::textTheWayThisWorksIsThatFirstTheAudioSamplesAre());
    // Connected after the mark is set, so building the menu doesn't write to the project. That
    // write would be reported back and cause another rebuild.
    connect(vad, &QAction::toggled, this,
            [this](bool on) { EngineSelection::writeProject(m_projectId, [on](RProject& r) { r.vad = on; }); });
    if (VelkApp::isArm64()) {
        QAction* flash = menu->addAction(QStringLiteral("Whisper.cpp ") + Texts::textFlashAttention());
        flash->setCheckable(true);
        flash->setChecked(p.flashAttention);
        flash->setEnabled(p.engine == TranscribeEngine::localWhisper);
        connect(flash, &QAction::toggled, this,
                [this](bool on) { EngineSelection::setFlashAttention(m_projectId, on); });
    }
    QAction* extraShow = menu->addAction(Texts::textWhisperCppExtraOptions());
    extraShow->setCheckable(true);
    extraShow->setChecked(SettingsStore::read(SettingsKey::engine_whispercpp_extra_show));
    extraShow->setEnabled(p.engine == TranscribeEngine::localWhisper);
    connect(extraShow, &QAction::toggled, this, [this](bool on) {
        SettingsStore::write(SettingsKey::engine_whispercpp_extra_show, on);
        // Switching the section on also unfolds it, so its content is seen at once. Switching it
        // off leaves the fold state as it was.
        if (on)
            foldedBinding(m_options.extraCollapsedKey, m_options.extraCollapsedDefault).setValue(false);
    });
    menu->addSeparator();
    QAction* howTo = menu->addAction(Texts::textHowToSelectEngine());
    connect(howTo, &QAction::triggered, this,
            [] { MacOSKit::showAlert(QString(), Texts::textForMaximumTranscriptionAccuracyUseLarge()); });
    m_engineMenu->setMenu(menu);
    // The project's preset, above the engine it sets.
    if (m_options.isShowPresetSelector && m_options.presetRow)
        form->addRow(MText::sysPreset(), m_options.presetRow(m_projectId, rows));
    form->addRow(MText::sysEngine(), m_engineMenu);

    // Makes the model row. Engines in the last two cases get none, and neither do the ones above
    // them when no picker is lent.
    switch (p.engine) {
    case TranscribeEngine::localWhisper: {
        m_modelPicker = new ModelPickerView(m_projectId, m_globalViewModel, m_options.openWhisperModels, rows);
        connect(m_modelPicker, &ModelPickerView::chosen, this, [this] {
            // Passes on the model that was just chosen before the welcome state is touched.
            EngineSelection::modelChanged(m_projectId);
            if (m_globalViewModel.isWelcomeFirstChangeModel) {
                // Cleared before the signal, so that whoever reacts to it already sees the new
                // value. Later choices skip this block.
                m_globalViewModel.isWelcomeFirstChangeModel = false;
                emit m_globalViewModel.changed();
            }
        });
        form->addRow(Texts::textModel(), m_modelPicker);
        break;
    }
    case TranscribeEngine::whisperkit:
    case TranscribeEngine::parakeet:
    case TranscribeEngine::apple:
    case TranscribeEngine::deepgram:
        // Null when no pickers are lent or when there is none for this engine; the row is then
        // left out.
        m_enginePicker = m_options.pickers ? m_options.pickers->make(p.engine, m_projectId, rows) : nullptr;
        // The system recognizer has no model to choose: its picker is the
        // language row with a title of its own.
        if (m_enginePicker && p.engine == TranscribeEngine::apple)
            form->addRow(m_enginePicker);
        else if (m_enginePicker)
            form->addRow(Texts::textModel(), m_enginePicker);
        break;
    case TranscribeEngine::openAIRealtimeAPI:
    case TranscribeEngine::importFromMedia:
        break;
    }
    // Only these engines use the shared language menu. The system recognizer brings its language
    // row with its own picker.
    if (p.engine == TranscribeEngine::localWhisper || p.engine == TranscribeEngine::whisperkit ||
        p.engine == TranscribeEngine::deepgram) {
        ModelLangSelectorNewView::Hooks hooks;
        hooks.detectLanguage = m_options.detectLanguage;
        hooks.openPreferences = m_options.openPreferences;
        hooks.openRecognizerModels = m_options.openRecognizerModels;
        hooks.dictionaryAvailable = m_options.dictionaryAvailable;
        hooks.translationAvailable = m_options.translationAvailable;
        m_language = new ModelLangSelectorNewView(m_projectId, {}, std::move(hooks), rows);
        // The chooser needs the project to translate, translation to be available and a chooser to
        // be lent. If one of these is missing, the language menu stands alone in the row.
        if (p.autoTranslate && m_options.translationAvailable && m_options.translationChooser) {
            // The chooser of the translation beside the menu, while the project translates.
            auto* pair = new QWidget(rows);
            auto* row = new QHBoxLayout(pair);
            row->setContentsMargins(0, 0, 0, 0);
            row->setAlignment(Qt::AlignVCenter);
            // The menu was made as a child of the rows and moves into the pair here, beside the
            // chooser.
            m_language->setParent(pair);
            row->addWidget(m_language);
            m_translationChooser = m_options.translationChooser(m_projectId, pair);
            row->addWidget(m_translationChooser);
            row->addStretch();
            form->addRow(Texts::textLanguage(), pair);
        } else {
            form->addRow(Texts::textLanguage(), m_language);
        }
    }
    // --- Per-project panels: audio options ---
    form->addRow(new ModelEngineAudioView(m_projectId, m_globalViewModel, m_options.audio, rows));
    // --- end of per-project panels ---
    return rows;
}

// Builds the content of the extra section, again without a parent. The thread count and the
// decoding values come last and appear only while extra parameters are switched on.
QWidget* ModelEngineSelectorView::buildWhisperExtra() {
    const RProject p = project();
    auto* content = new QWidget;
    // --- Per-project panels: prompt and line wrap ---
    auto* extraColumn = new QVBoxLayout(content);
    extraColumn->addWidget(new MoSelExtraPromptView(m_projectId, content));
    auto* form = new QFormLayout;
    extraColumn->addLayout(form);
    form->addRow(new MoSelWrapView(m_projectId, content));
    // --- end of per-project panels ---

    auto* others = new QWidget(content);
    auto* othersColumn = new QVBoxLayout(others);
    othersColumn->setContentsMargins(0, 0, 0, 0);
    // This view is passed as the parent so that it serves as the connection's context. Adding the
    // box to the column below then moves it into the group of other options.
    auto* silent = toggle(Texts::textSuppressSilentAhead(), p.suppressSilentAhead, this,
                          [this](bool on) { EngineSelection::setSuppressSilentAhead(m_projectId, on); });
    silent->setToolTip(Texts::textUseSuppressTranscribeAheadC());
    auto* punctuation = toggle(Texts::textSuppressPunctuation(), p.suppressNonSpeechToken, this,
                               [this](bool on) { EngineSelection::setSuppressNonSpeechToken(m_projectId, on); });
    punctuation->setToolTip(Texts::textSuppressPunctuationGenerate());
    othersColumn->addWidget(silent);
    othersColumn->addWidget(punctuation);
    form->addRow(MText::sysOther(), others);

    // --- Per-project panels: decoding template ---
    auto* decodingTemplate = new MoSelExtraTemplateView(m_projectId, content);
    // The picker belongs to the template view. This pointer is valid only as long as the current
    // body, and rebuild() clears it.
    m_presetPicker = decodingTemplate->picker();
    form->addRow(decodingTemplate);
    // --- end of per-project panels ---

    if (SettingsStore::read(SettingsKey::use_extra_whispercpp)) {
        m_threadsPicker = new QComboBox(content);
        // The count is stored as item data because the text can't be read back: 0 is shown as the
        // default.
        for (qint64 n : EngineSelection::threadChoices(maxCPUCount()))
            m_threadsPicker->addItem(n == 0 ? MText::sysDefault() : QString::number(n), n);
        // findData() gives -1 for a stored count that is not on the list, and the first entry is
        // shown instead. The project keeps its count until the user picks another.
        m_threadsPicker->setCurrentIndex(std::max(0, m_threadsPicker->findData(p.threads)));
        m_threadsPicker->setToolTip(Texts::textUseLessThreadsWhenYouStillW());
        // This signal comes only from the user's choice, so setting the index above writes
        // nothing.
        connect(m_threadsPicker, &QComboBox::activated, this, [this](int index) {
            EngineSelection::setThreads(m_projectId, m_threadsPicker->itemData(index).toLongLong());
        });
        form->addRow(Texts::textThreads(), m_threadsPicker);
        // --- Per-project panels: decoding values ---
        form->addRow(new MoSelExtraOthersView(m_projectId, content));
        // --- end of per-project panels ---
    }
    return content;
}
