// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamControlOptionsView.h"

#include "data/EnumDisplayTexts.h"
#include "data/RFile.h"
#include "data/RModel.h"
#include "editor/TaskEditorViewModel.h"
#include "models/views/EnginePickers.h"
#include "models/views/ModelPickerView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"
#include "recognizers/views/DeepgramParamsView.h"
#include "recording/RecordPort.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/ScreenCastCapture.h"
#include "recording/views/CapturePreview.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/StreamMonitorSection.h"
#include "recording/views/StreamOptionsRows.h"
#include "recording/views/StreamRecordMicSelector.h"
#include "settings/SettingsEnumLabels.h"
#include "settings/SettingsKeys_General.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/AppPaths.h"
#include "shared/MErr.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/VelkApp.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// Lays out the option column of a live project and stores the user's choices. A project choice
// goes through write(); store, session and settings changes then call scheduleRefresh(), which
// gathers them into one refreshNow(), and that rebuilds the content when structure() gives a new
// string. Widgets do not survive a rebuild, so what must last is kept in the stored project, the
// settings, the session model or members; the fold states are in the user defaults, one key for
// each section. StreamSourcePicker, at the end, is a separate row that swaps its picker when the
// stored source changes.
ValueBinding<bool> collapsedBinding(const QString& key) {
    return ValueBinding<bool>([key] { return StreamControlOptionsView::collapsed(key); },
                              [key](const bool& value) { UserDefaults::standard().setObject(key, value); }, {});
}

// A menu button in the shared menu style, sized to its content.
QToolButton* menuButton(const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MenuBarButtonModifier{.isMenu = true}.apply(button);
    // The menu belongs to the button, so its actions, groups and connections go with the button on
    // a rebuild. Callers fill it through button->menu().
    button->setMenu(new QMenu(button));
    return button;
}

// The check mark is set before the connection is made, so showing a stored value does not run
// changed and write the same value back. The menu is the connection's context, which ends the
// connection when the menu goes.
QAction* toggle(QMenu* menu, const QString& text, const QString& symbol, bool on, std::function<void(bool)> changed) {
    QAction* action = menu->addAction(MIcons::symbolIcon(symbol), text);
    action->setCheckable(true);
    action->setChecked(on);
    QObject::connect(action, &QAction::toggled, menu, std::move(changed));
    return action;
}

// A text from elsewhere (titles, names, keywords): plain, wrapped anywhere,
// never wider than the column.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The Ignored policy leaves the text's width out of the layout's sums. Word wrap alone would
    // not do, because a long word without a break could still set the least width.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// A section header whose detail (a name from elsewhere) is cut to fit
// rather than widening the column; the whole text is its tooltip.
QWidget* header(const QString& icon, const QString& title, const std::optional<QString>& detail) {
    QWidget* made = configurationHeader(icon, title, detail);
    // The label is looked up by name and may not be there, in which case the header stays as made.
    // The tooltip has to be set first: after the next step the label holds just the shortened
    // text, cut in the middle to 160 pixels.
    if (auto* label = made->findChild<QLabel*>(QStringLiteral("headerDetail"))) {
        label->setToolTip(label->text());
        label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideMiddle, 160));
    }
    return made;
}

// Returns a bare widget and hands its layout back through the second argument, so the caller can
// add to the line. The parent owns the widget and the widget owns the layout; layout must not be
// null.
QWidget* row(QWidget* parent, QHBoxLayout** layout) {
    auto* w = new QWidget(parent);
    *layout = new QHBoxLayout(w);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return w;
}

} // namespace

// m_projectId is read through m_vm because the parameter has already been moved from, so m_vm has
// to be declared before it and must not be null. The watchers are connected first and refreshNow()
// runs last, so the column has its content when the constructor returns.
StreamControlOptionsView::StreamControlOptionsView(StreamControlServices& services,
                                                   std::shared_ptr<RecordViewModel> recordViewModel,
                                                   TaskEditorViewModel* editor, bool isShowPresetSelector,
                                                   bool isInMainSidebar, bool isInBatchSet, StreamOptionsHooks hooks,
                                                   QWidget* parent)
    : QWidget(parent), m_services(services), m_vm(std::move(recordViewModel)), m_editor(editor),
      m_projectId(m_vm->project.projectId), m_isShowPresetSelector(isShowPresetSelector),
      m_isInMainSidebar(isInMainSidebar), m_isInBatchSet(isInBatchSet), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("streamControlOptionsView"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    // The starting values count as already seen. The first refresh therefore finds no difference
    // and does not write this project's options over the latest choices in the settings.
    m_seen = project();
    connect(m_vm.get(), &RecordViewModel::changed, this, &StreamControlOptionsView::scheduleRefresh);
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.deletions.contains(m_projectId)) {
            // The project is gone: so is its column.
            hide();
            // Deleted later because this code runs inside an observer that belongs to this very
            // widget. hide() takes the column off the screen at once.
            deleteLater();
            return;
        }
        if (change.modifications.contains(m_projectId))
            scheduleRefresh();
    });
    // The change is not examined: a file of another project also schedules a refresh. That costs
    // little, since refreshNow() stops when the file list in structure() comes out the same.
    ObjectStore::observe<RFile>(this, [this](const RecordChange&) { scheduleRefresh(); });
    // These keys decide which rows and engines are offered. Looping over their addresses needs
    // them to have one type, so openai_realtime_server is connected by itself below.
    for (const auto* key : {&SettingsKey::live_mode_mic, &SettingsKey::plugin_deepgram,
                            &SettingsKey::plugin_openai_realtime, &SettingsKey::openai_realtime_active})
        SettingsViewBinding(*key).onChange(this, [this] { scheduleRefresh(); });
    SettingsViewBinding(SettingsKey::openai_realtime_server).onChange(this, [this] { scheduleRefresh(); });
    refreshNow();
}

StreamControlOptionsView::~StreamControlOptionsView() = default;

// A key that was never written counts as open, so sections start unfolded.
bool StreamControlOptionsView::collapsed(const QString& key) {
    const auto v = UserDefaults::standard().object(key);
    return v && v->toBool();
}

// The stored row comes first because the session's copy can lag behind it. The copy serves when
// the row cannot be found.
RProject StreamControlOptionsView::project() const {
    return ObjectStore::object<RProject>(m_projectId).value_or(m_vm->project);
}

void StreamControlOptionsView::write(const std::function<void(RProject&)>& change) {
    try {
        // The change is applied to the stored row inside the transaction, not to a copy held by a
        // widget. A menu built from an older project value therefore sets its own field and leaves
        // the others as they are now.
        ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(m_projectId, change); });
    } catch (const std::exception& e) {
        // The choice is not kept: the column shows the stored value again.
        MErr::report(e, QStringLiteral("live options"), true);
    }
    scheduleRefresh();
}

void StreamControlOptionsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The targets are listed again; the rows fill in as the session tells.
    if (StreamOptionsRows::refreshContent)
        StreamOptionsRows::refreshContent(*m_vm);
}

// Gathers several changes into one refresh. A choice, for instance, reaches this twice, from the
// store's observer and from the end of write(), and the second call returns at the flag. The zero
// timer waits for the event loop, so a button's handler can finish before a rebuild replaces that
// button. With this as its context, the timer does nothing after the column is destroyed.
void StreamControlOptionsView::scheduleRefresh() {
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] { refreshNow(); });
}

void StreamControlOptionsView::refreshNow() {
    // Cleared before the work, because the work can itself cause changes: followChanges() writes
    // settings and targetSection() selects a microphone. A request made meanwhile then gets a
    // refresh of its own.
    m_refreshPending = false;
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    // Without a stored row the column stays as it is; taking it away is left to the deletion
    // observer.
    if (!stored)
        return;
    // Runs even when the layout turns out the same, and before rebuild(), because it relies on
    // m_sections still describing the column as last laid out.
    followChanges(*stored);
    const QString shape = structure(*stored);
    // m_content is null until the first layout, which therefore goes ahead whatever the strings
    // say.
    if (shape == m_structure && m_content)
        return;
    m_structure = shape;
    rebuild(*stored);
}

// Compares the stored project with the one seen at the last refresh and passes on each difference.
// Since m_seen is replaced at once, a change is passed on a single time: going from app to mic
// writes latest_record_source in this refresh, and the next one finds both values equal.
void StreamControlOptionsView::followChanges(const RProject& p) {
    const RProject before = m_seen.value_or(p);
    m_seen = p;
    // The last choice of each feature is where new live projects start.
    if (p.recordTranscribe != before.recordTranscribe)
        SettingsStore::write(SettingsKey::latest_record_transcribe, p.recordTranscribe);
    if (p.recordVideo != before.recordVideo)
        SettingsStore::write(SettingsKey::latest_record_video, p.recordVideo);
    if (p.recordSource != before.recordSource)
        SettingsStore::write(SettingsKey::latest_record_source, p.recordSource);
    if (p.recordMonitor != before.recordMonitor)
        SettingsStore::write(SettingsKey::latest_record_monitor, p.recordMonitor);
    // m_sections comes from the last rebuild. An engine changed while the column had no
    // transcription section is not taken as the user's latest choice.
    if (m_sections.transcription && p.engine != before.engine) {
        SettingsStore::write(SettingsKey::latest_engine_stream, p.engine);
        // Parakeet detects the language itself (for live projects the
        // launch's rule does so wherever the engine changes; this covers
        // the preset editing project too).
        if (p.engine == TranscribeEngine::parakeet && p.lang != QStringLiteral("auto"))
            QTimer::singleShot(0, this, [this] {
                // This runs in a later turn of the event loop, so the engine is tested again on
                // the stored row. If another engine was chosen in between, the language is left
                // alone.
                write([](RProject& stored) {
                    if (stored.engine == TranscribeEngine::parakeet)
                        stored.lang = QStringLiteral("auto");
                });
            });
    }
    if (m_sections.video && p.recordVideoQuality != before.recordVideoQuality)
        SettingsStore::write(SettingsKey::latest_record_quality, p.recordVideoQuality);
    // A running capture feeds the preview or stops feeding it at once.
    if (m_sections.video && p.recordVideoPreview != before.recordVideoPreview)
        m_vm->projectRecordVideoPreview = p.recordVideoPreview;
    // Copied whether or not it changed, and without regard to the video section, so the session's
    // own project value agrees with the stored one.
    m_vm->project.recordVideoPreview = p.recordVideoPreview;
}

// Joins the values into one string that refreshNow() compares as a whole. A value that a section
// starts to read must be added here too, or the old widgets stay on screen when it changes.
// Leaving a value out is right for actions that keep their own check mark, such as the width lock,
// which need no rebuild.
QString StreamControlOptionsView::structure(const RProject& p) const {
    // Everything the column shows: a change of any of it lays the column out again.
    QStringList parts;
    const auto flag = [&](bool b) { parts << (b ? QStringLiteral("1") : QStringLiteral("0")); };
    parts << QString::number(int(p.recordSource)) << QString::number(int(p.engine))
          << QString::number(int(p.recordVideoSize)) << QString::number(int(p.recordVideoQuality))
          << QString::number(int(p.dgTier)) << p.lang << p.autoTransTo << p.recordAppId
          << p.model.key().value_or(QString()) << p.modelParakeet.value_or(QString()) << p.modelWK.value_or(QString())
          << p.modelApple.value_or(QString());
    flag(p.recordTranscribe);
    flag(p.recordVideo);
    flag(p.recordMonitor);
    flag(p.recordVideoPreview);
    flag(p.recordAutoTranslate);
    flag(p.recordMic);
    flag(p.vad);
    flag(m_vm->isDisableOptionForm);
    flag(m_vm->recording());
    flag(m_vm->knowIssueShow);
    flag(m_vm->knowIssue == RecordKnowIssue::appNotStart);
    parts << QString::number(int(m_vm->winMode)) << QString::number(int(m_vm->streamState()));
    // A dash stands for no selection, so gaining or losing a program, microphone or window changes
    // the string as well.
    parts << (m_vm->selectedApp ? m_vm->selectedApp->name : QStringLiteral("-"))
          << (m_vm->selectedMic ? m_vm->selectedMic->id : QStringLiteral("-"))
          << (m_vm->selectedAppWindow ? QString::number(m_vm->selectedAppWindow->windowID) : QStringLiteral("-"));
    for (const QString& key :
         {targetCollapsedKey, monitorCollapsedKey, captureVideoCollapsedKey, transcribeCollapsedKey})
        flag(collapsed(key));
    flag(m_isShowAllFiles);
    // The order counts as well as the identifiers, because filesSection() lists the files in the
    // order of sortedStreams().
    QStringList files;
    for (const RFile& f : m_vm->sortedStreams())
        files << f.fileId;
    parts << files.join(u',');
    // This looks at the disk, so a model file removed from outside is noticed at the next refresh,
    // whatever causes it, and not at the moment it goes.
    flag(modelMissing(p));
    flag(SettingsStore::read(SettingsKey::live_mode_mic));
    flag(SettingsStore::read(SettingsKey::plugin_deepgram));
    flag(SettingsStore::read(SettingsKey::plugin_openai_realtime));
    flag(SettingsStore::read(SettingsKey::openai_realtime_active));
    parts << QString::number(int(SettingsStore::read(SettingsKey::openai_realtime_server)));
    // The answer to the rule goes in, not the row count. With the count, each new line of a live
    // transcription would lay the whole column out again; with the answer, that happens when the
    // warning appears or goes.
    if (m_editor)
        flag(StreamOptionsRules::showsManyRowsWarning(m_editor->subtitles().size()));
    return parts.join(u'|');
}

void StreamControlOptionsView::rebuild(const RProject& p) {
    // Hidden at once so that the old content takes no room beside the new. deleteLater() keeps it
    // alive until control is back in the event loop.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    StreamOptionsRules::SessionState session;
    session.winMode = m_vm->winMode;
    session.recording = m_vm->recording();
    session.knowIssue = m_vm->knowIssue;
    session.knowIssueShow = m_vm->knowIssueShow;
    session.recordedFiles = m_vm->sortedStreams().size();
    // Kept in a member because the next followChanges() asks which sections were on screen. The
    // rules get plain values copied from the session, not the session model itself.
    m_sections = StreamOptionsRules::sections(p, session, m_isInMainSidebar, m_isInBatchSet);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("streamOptionsContent"));
    m_content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* stack = new QVBoxLayout(m_content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    stack->addWidget(targetSection(p, m_content));
    if (m_sections.transcription)
        stack->addWidget(transcriptionSection(p, m_content));
    // The hook may be unset and may also return null. In both cases the section is left out,
    // header included.
    if (m_sections.monitor && StreamOptionsRows::monitorSection)
        if (QWidget* monitor = StreamOptionsRows::monitorSection(*m_vm, m_editor, m_isInMainSidebar, m_content)) {
            const QString detail = StreamMonitorSection::headerDetail(p, collapsed(monitorCollapsedKey));
            auto* section =
                new ConfigurationSection(collapsedBinding(monitorCollapsedKey),
                                         header(QStringLiteral("text.magnifyingglass"), MText::sysMonitor(),
                                                detail.isEmpty() ? std::nullopt : std::optional<QString>(detail)),
                                         monitor, {}, m_content);
            section->setObjectName(QStringLiteral("streamMonitorSection"));
            connect(section, &ConfigurationSection::collapsedChanged, this, &StreamControlOptionsView::scheduleRefresh);
            stack->addWidget(section);
        }
    if (m_sections.video)
        stack->addWidget(videoSection(p, m_content));
    if (m_sections.preview) {
        // The latest frame the screen capture hands the session.
        auto* preview = new CapturePreview(m_content);
        preview->setObjectName(QStringLiteral("streamCapturePreview"));
        preview->setFixedSize(int(m_vm->capturePreviewWidth), int(m_vm->capturePreviewHeight));
        preview->setAttribute(Qt::WA_StyledBackground);
        preview->setStyleSheet(QStringLiteral("background: black; border-radius: 8px;"));
        // A missing or empty image clears the preview instead of leaving an old frame there. The
        // connection below has the preview as its context, so it ends when a rebuild deletes the
        // preview, and the session's signal cannot reach a widget that is gone.
        const auto showLatest = [preview, vm = m_vm.get()] {
            if (!vm->capturePreview || vm->capturePreview->isNull()) {
                preview->clear();
                return;
            }
            CapturedFrame frame;
            frame.surface = vm->capturePreview;
            // The whole surface counts as content, with no part cut away.
            frame.contentRect = QRectF(QPointF(0, 0), QSizeF(vm->capturePreview->size()));
            preview->showFrame(frame);
        };
        connect(m_vm.get(), &RecordViewModel::capturePreviewChanged, preview, showLatest);
        // Called once by hand, so a rebuild in the middle of a capture shows the current frame
        // without waiting for the next signal.
        showLatest();
        stack->addSpacing(8);
        stack->addWidget(preview, 0, Qt::AlignHCenter);
    }
    if (m_sections.files)
        stack->addWidget(filesSection(m_content));
    if (m_sections.knownIssue)
        stack->addWidget(knownIssueNote(p, m_content));
    m_column->addWidget(m_content);
}

// ---- The target section ------------------------------------------------------------------------------

QWidget* StreamControlOptionsView::targetSection(const RProject& p, QWidget* parent) {
    // The lock is put on single rows and not on the form, because the extra microphone row below
    // follows a different rule.
    const bool locked = m_vm->isDisableOptionForm;
    auto* form = new QWidget(parent);
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    if (m_isShowPresetSelector && m_hooks.presetRow)
        if (QWidget* preset = m_hooks.presetRow(m_projectId, form)) {
            auto* line = new MFormLabel(MText::sysPreset(), preset, form);
            line->setObjectName(QStringLiteral("streamPresetRow"));
            line->setEnabled(!locked);
            rows->addWidget(line);
        }
    auto* source = new MFormLabel(Texts::textSource(), sourceMenu(p, form), form);
    source->setObjectName(QStringLiteral("streamSourceRow"));
    source->setEnabled(!locked);
    rows->addWidget(source);

    switch (p.recordSource) {
    case RecordSource::app: {
        if (StreamOptionsRows::appPicker)
            if (QWidget* picker = StreamOptionsRows::appPicker(*m_vm, form)) {
                QHBoxLayout* line = nullptr;
                QWidget* holder = row(form, &line);
                holder->setObjectName(QStringLiteral("streamAppRow"));
                line->addWidget(picker, 1);
                // Both conditions are needed: knowIssue tells which problem there is, and
                // knowIssueShow whether it is to be shown now.
                if (m_vm->knowIssue == RecordKnowIssue::appNotStart && m_vm->knowIssueShow) {
                    auto* warning = new KInfoIcon(Texts::textTheAppOriginallySpecifiedForRecordingInThisP() +
                                                      QStringLiteral(u" ⚠️") + p.recordAppId,
                                                  300, holder);
                    warning->setObjectName(QStringLiteral("streamAppNotRunning"));
                    warning->setText(QStringLiteral(u"⚠️"));
                    line->addWidget(warning);
                }
                rows->addWidget(holder);
            }
        if (SettingsStore::read(SettingsKey::live_mode_mic)) {
            QHBoxLayout* line = nullptr;
            QWidget* mic = row(form, &line);
            line->setContentsMargins(6, 0, 0, 0);
            // The extra microphone is held fixed while the stream state is capturing, whatever
            // isDisableOptionForm says.
            const bool capturing = m_vm->streamState() == StreamState::capturing;
            // The name needs both the stored choice and a selected device. With the choice on and
            // no device yet, the row has just its check box, and a later selection brings the name
            // in through structure().
            if (p.recordMic && m_vm->selectedMic) {
                const QString name = m_vm->selectedMic->name;
                auto* symbol = new QLabel(mic);
                symbol->setPixmap(MIcons::symbolIcon(MicLabel::symbol(name)).pixmap(16, 16));
                auto* title = plainLabel(MicLabel::title(name), mic);
                title->setObjectName(QStringLiteral("streamExtraMicName"));
                symbol->setEnabled(!capturing);
                title->setEnabled(!capturing);
                line->addWidget(symbol);
                line->addWidget(title, 1);
            }
            auto* enable = new QCheckBox(mic);
            enable->setObjectName(QStringLiteral("streamExtraMicEnable"));
            enable->setAccessibleName(MText::sysEnable());
            // Set before the connection below, so building the row writes nothing to the store.
            enable->setChecked(p.recordMic);
            enable->setEnabled(!capturing);
            connect(enable, &QCheckBox::toggled, this,
                    [this](bool on) { write([on](RProject& stored) { stored.recordMic = on; }); });
            line->addWidget(enable);
            if (!p.recordMic)
                line->addWidget(new KInfoIcon(Texts::textTranscribeAudioFromBothTheAppAndTheLocalMicr(), 300, mic));
            line->addStretch(1);
            mic->setFixedHeight(24);
            auto* micRow = new MFormLabel(Texts::textMic(), mic, form);
            micRow->setObjectName(QStringLiteral("streamExtraMicRow"));
            rows->addWidget(micRow);
            // The default input device is chosen each time the row appears.
            m_vm->selectMic(true);
        }
        break;
    }
    case RecordSource::mic: {
        auto* picker = new StreamRecordMicSelector(m_vm, false, form);
        rows->addWidget(picker);
        break;
    }
    case RecordSource::pureAudioApp:
        if (StreamOptionsRows::processPicker)
            if (QWidget* picker = StreamOptionsRows::processPicker(*m_vm, false, form)) {
                picker->setObjectName(QStringLiteral("streamProcessRow"));
                rows->addWidget(picker);
            }
        break;
    }

    auto* features = new MFormLabel(MText::sysFeatures(), featuresMenu(p, form), form);
    features->setObjectName(QStringLiteral("streamFeaturesRow"));
    features->setEnabled(!locked);
    rows->addWidget(features);

    const bool folded = collapsed(targetCollapsedKey);
    std::optional<QString> detail;
    // The summary stands in for the rows while they are folded away. An open section gets no
    // detail, since its rows say the same.
    if (folded)
        detail = StreamOptionsRules::targetSummary(p, m_vm->selectedApp, m_vm->selectedMic, std::nullopt);
    auto* section =
        new ConfigurationSection(collapsedBinding(targetCollapsedKey),
                                 header(QStringLiteral("target"), MText::sysTarget(), detail), form, {}, parent);
    section->setObjectName(QStringLiteral("streamTargetSection"));
    // Folding changes the header's detail as well as the form, and the detail is made in
    // rebuild(), so a refresh is needed.
    connect(section, &ConfigurationSection::collapsedChanged, this, &StreamControlOptionsView::scheduleRefresh);
    return section;
}

QWidget* StreamControlOptionsView::sourceMenu(const RProject& p, QWidget* parent) {
    QToolButton* button = menuButton(QStringLiteral("streamSourceMenu"), parent);
    button->setText(label(p.recordSource));
    // Named by its row ("Source"), it says the source chosen.
    button->setAccessibleDescription(button->text());
    button->setIcon(MIcons::symbolIcon(StreamOptionsRules::sourceSymbol(p.recordSource)));
    QMenu* menu = button->menu();
    // The group makes the choices exclusive. It does not own the actions; they belong to the menu,
    // as the group itself does.
    auto* group = new QActionGroup(menu);
    for (RecordSource source : {RecordSource::app, RecordSource::mic, RecordSource::pureAudioApp}) {
        QAction* choice = menu->addAction(MIcons::symbolIcon(StreamOptionsRules::sourceSymbol(source)), label(source));
        choice->setCheckable(true);
        choice->setChecked(p.recordSource == source);
        group->addAction(choice);
        // Connected to triggered and not to toggled, because one pick in an exclusive group
        // toggles two actions, the old one off and the new one on. triggered comes from the user's
        // pick alone, so there is one write for each.
        connect(choice, &QAction::triggered, this,
                [this, source] { write([source](RProject& stored) { stored.recordSource = source; }); });
    }
    menu->addSeparator();
    // The alert actions keep this reference, so the registry's services must outlive the menu.
    RecordPort& port = m_services.registry.services().port;
    connect(menu->addAction(MIcons::symbolIcon(QStringLiteral("mic")), Texts::textAboutMicrophoneInput()),
            &QAction::triggered, this,
            [&port] { port.showAlert(Texts::textYouCanUseYourIphoneAsARecordingDeviceToCaptu()); });
    connect(menu->addAction(MIcons::symbolIcon(QStringLiteral("waveform.and.mic")), Texts::textAboutAudioOnlyMode()),
            &QAction::triggered, this,
            [&port] { port.showAlert(Texts::textAppAudioOnlyUsesADifferentSystemPermissionTo()); });
    return button;
}

QWidget* StreamControlOptionsView::featuresMenu(const RProject& p, QWidget* parent) {
    QToolButton* button = menuButton(QStringLiteral("streamFeaturesMenu"), parent);
    button->setToolTip(MText::sysFeatures());
    const QStringList symbols = StreamOptionsRules::featureSymbols(p);
    // The names are also kept as a property, since they cannot be read back from the drawn icon.
    button->setProperty("symbols", symbols);
    if (StreamOptionsRules::featuresAudioOnly(p)) {
        button->setText(Texts::textAudioOnly());
        button->setIcon(MIcons::symbolIcon(QStringLiteral("waveform")));
    } else {
        // The symbols of the features that are on, side by side.
        QPixmap strip(18 * int(symbols.size()), 16);
        strip.fill(Qt::transparent);
        QPainter painter(&strip);
        // Each symbol has 18 pixels of the strip: 16 for the icon and 2 for the gap. Three symbols
        // make a strip 54 wide, with icons at 0, 18 and 36.
        for (int i = 0; i < symbols.size(); ++i)
            MIcons::symbolIcon(symbols[i]).paint(&painter, QRect(i * 18, 0, 16, 16));
        painter.end();
        button->setIconSize(strip.size());
        button->setIcon(QIcon(strip));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    QMenu* menu = button->menu();
    toggle(menu, Texts::textTranscription(), QStringLiteral("text.bubble"), p.recordTranscribe, [this](bool on) {
        write([on](RProject& stored) { stored.recordTranscribe = on; });
    })->setObjectName(QStringLiteral("featureTranscription"));
    QAction* screen = toggle(menu, Texts::textRecordScreen(), QStringLiteral("video"), p.recordVideo,
                             [this](bool on) { write([on](RProject& stored) { stored.recordVideo = on; }); });
    screen->setObjectName(QStringLiteral("featureScreen"));
    // Worked out from the project as it is at this layout. The transcription, screen and monitor
    // flags are part of structure(), so switching one of them rebuilds the menu and asks the rules
    // again.
    screen->setEnabled(StreamOptionsRules::screenToggleEnabled(p));
    QAction* monitor =
        toggle(menu, Texts::textMonitorKeywords(), QStringLiteral("text.magnifyingglass"), p.recordMonitor,
               [this](bool on) { write([on](RProject& stored) { stored.recordMonitor = on; }); });
    monitor->setObjectName(QStringLiteral("featureMonitor"));
    monitor->setEnabled(StreamOptionsRules::monitorToggleEnabled(p));
    menu->addSeparator();
    QAction* snapshot = menu->addAction(MIcons::symbolIcon(QStringLiteral("plus")), Texts::textNewSnapshot());
    snapshot->setObjectName(QStringLiteral("featureNewSnapshot"));
    snapshot->setToolTip(Texts::textInRealTimeTranscriptionYouCanUseThisEmptySna());
    // Fixed when the menu is built. newSnapshot() tests m_editor again before it uses it.
    snapshot->setEnabled(bool(m_editor));
    connect(snapshot, &QAction::triggered, this, &StreamControlOptionsView::newSnapshot);
    // The width lock is a setting and not a field of the project, so it goes straight to the
    // settings store without write() or a rebuild.
    QAction* lock = toggle(menu, Texts::textLockWidth(), QStringLiteral("sidebar.right"),
                           SettingsStore::read(SettingsKey::split_stream_locked),
                           [](bool on) { SettingsStore::write(SettingsKey::split_stream_locked, on); });
    lock->setToolTip(Texts::textLockTheCurrentWidthOfThePropertiesPanelWhenU());
    QAction* settings = menu->addAction(MIcons::symbolIcon(QStringLiteral("gearshape")), MText::sysSettings());
    settings->setToolTip(Texts::textSetCaptureAudioSystemPe());
    settings->setEnabled(bool(m_hooks.openPreferences));
    connect(settings, &QAction::triggered, this, [this] {
        // The disabled action already covers a missing hook; the test here matters because calling
        // an empty std::function throws.
        if (m_hooks.openPreferences)
            m_hooks.openPreferences(QStringLiteral("prefLives"));
    });
    // A QMenu does not show the tooltips of its actions unless told to.
    menu->setToolTipsVisible(true);
    return button;
}

void StreamControlOptionsView::newSnapshot() {
    if (!m_editor)
        return;
    m_editor->promptAndCreateSnapshot(StreamOptionsRules::defaultSnapshotName(m_vm->selectedAppWindow));
}

// ---- The transcription section -------------------------------------------------------------------

QList<TranscribeEngine> StreamControlOptionsView::engineChoices() const {
    StreamOptionsRules::EngineOffer offer;
    // The order of the tests matters: the installed check is called after it is known to be set,
    // since calling an empty std::function throws. The system recognizer also needs its language
    // chooser, without which the engine would be offered with no way to pick its language.
    offer.systemRecognizer =
        m_hooks.systemRecognizerLanguage && m_hooks.systemRecognizerInstalled && m_hooks.systemRecognizerInstalled();
    offer.deepgramPlugin = SettingsStore::read(SettingsKey::plugin_deepgram);
    offer.realtimePlugin = SettingsStore::read(SettingsKey::plugin_openai_realtime);
    return StreamOptionsRules::engineChoices(offer);
}

// A whisperkit model is known by the text stored in the project, while the other engines go
// through the model reference. The result is empty if no model was chosen or the reference no
// longer resolves.
std::optional<QString> StreamControlOptionsView::modelName(const RProject& p) const {
    if (p.engine == TranscribeEngine::whisperkit)
        return p.modelWK;
    if (const auto model = ObjectStore::resolve(p.model))
        return model->displayName();
    return std::nullopt;
}

// Answers for localWhisper alone; other engines give false because their models are not looked up
// here. The missing row is tested first, so the file name is not read from an empty result.
// structure() and the model row's warning border both use this answer.
bool StreamControlOptionsView::modelMissing(const RProject& p) const {
    if (p.engine != TranscribeEngine::localWhisper)
        return false;
    const auto model = ObjectStore::resolve(p.model);
    // A model whose file was deleted cannot run either.
    return !model || !QFileInfo::exists(QDir(AppPaths::modelsPath()).filePath(model->fileName));
}

QWidget* StreamControlOptionsView::engineMenu(const RProject& p, QWidget* parent) {
    QToolButton* button = menuButton(QStringLiteral("streamEngineMenu"), parent);
    // Engine names run long in some languages: the name takes two lines, whole,
    // and the row keeps its title.
    const QString name = StreamOptionsRules::engineMenuText(p.engine);
    button->setText(linesToFit(button->fontMetrics(), name, maxEngineNameWidth));
    button->setToolTip(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* menu = button->menu();
    menu->addSection(Texts::textRealtimeTranscriptionEngine());
    auto* group = new QActionGroup(menu);
    // If the project's engine is not among the choices, for instance because its plugin setting is
    // off, no entry is checked, while the button still names the engine in use.
    for (TranscribeEngine engine : engineChoices()) {
        // The two API engines have a text of their own in this list, while the button's text comes
        // from engineMenuText() for all engines.
        const QString text = engine == TranscribeEngine::deepgram ? Texts::textRemoteDeepgramApi()
                             : engine == TranscribeEngine::openAIRealtimeAPI
                                 ? Texts::textOpenaiRealtimeApi()
                                 : StreamOptionsRules::engineMenuText(engine);
        QAction* choice = menu->addAction(text);
        choice->setCheckable(true);
        choice->setChecked(p.engine == engine);
        // The engine's number lets an entry be found without relying on its translated text.
        choice->setData(int(engine));
        group->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, engine] { write([engine](RProject& stored) { stored.engine = engine; }); });
    }
    // Voice detection is stored with the project, so it goes through write(). Flash attention
    // below is a setting shared by live projects and goes to the settings store.
    QAction* vad = toggle(menu, Texts::textStream() + QStringLiteral(" Silero-VAD"), QString(), p.vad,
                          [this](bool on) { write([on](RProject& stored) { stored.vad = on; }); });
    vad->setObjectName(QStringLiteral("engineVad"));
    vad->setToolTip(Texts::textTheWayThisWorksIsThatFirstTheAudioSamplesAre());
    // Flash attention where whisper.cpp uses it.
    if (VelkApp::isArm64()) {
        QAction* flash = toggle(menu, QStringLiteral("Whisper.cpp ") + Texts::textFlashAttention(), QString(),
                                SettingsStore::read(SettingsKey::latest_flash_attention_stream),
                                [](bool on) { SettingsStore::write(SettingsKey::latest_flash_attention_stream, on); });
        // Disabled for the other engines, but the stored setting is kept and applies again when
        // localWhisper is chosen.
        flash->setEnabled(p.engine == TranscribeEngine::localWhisper);
        flash->setToolTip(Texts::textEnablingFlashAttentionCanSignificantlyImprov());
    }
    menu->addSeparator();
    menu->setToolTipsVisible(true);
    return button;
}

QWidget* StreamControlOptionsView::transcriptionSection(const RProject& p, QWidget* parent) {
    const bool locked = m_vm->isDisableOptionForm;
    auto* form = new QWidget(parent);
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);

    QHBoxLayout* line = nullptr;
    QWidget* engineRow = row(form, &line);
    QWidget* menu = engineMenu(p, engineRow);
    // The lock is put on the menu and not on engineRow, which leaves the realtime settings button
    // in the same row usable while the options are locked.
    menu->setEnabled(!locked);
    line->addWidget(menu);
    // Both conditions are needed for the mark: with another engine the stored vad flag may still
    // be on, but the mark is not shown for it.
    if (p.engine == TranscribeEngine::localWhisper && p.vad) {
        auto* mark = new QLabel(engineRow);
        mark->setObjectName(QStringLiteral("streamVadMark"));
        mark->setPixmap(MIcons::symbolIcon(QStringLiteral("v.circle")).pixmap(12, 12));
        mark->setToolTip(QStringLiteral("Silero-VAD"));
        line->addSpacing(4);
        line->addWidget(mark);
    }
    if (p.engine == TranscribeEngine::openAIRealtimeAPI && SettingsStore::read(SettingsKey::openai_realtime_active) &&
        StreamOptionsRows::realtimeSettingsButton)
        if (QWidget* settings = StreamOptionsRows::realtimeSettingsButton(*m_vm, engineRow))
            line->addWidget(settings);
    line->addStretch(1);
    auto* engineLine = new MFormLabel(MText::sysEngine(), engineRow, form);
    engineLine->setObjectName(QStringLiteral("streamEngineRow"));
    rows->addWidget(engineLine);

    // The engine's own settings.
    QWidget* settings = nullptr;
    // A branch that has nothing to show leaves settings null. The lock and the adding of the row
    // are then done once, after the switch, for whichever widget was made.
    switch (p.engine) {
    case TranscribeEngine::localWhisper: {
        auto* holder = new QWidget(form);
        holder->setObjectName(QStringLiteral("streamModelHolder"));
        auto* inner = new QHBoxLayout(holder);
        inner->setContentsMargins(2, 2, 2, 2);
        inner->addWidget(new ModelPickerView(m_projectId, m_services.global, m_hooks.openWhisperModels, holder));
        inner->addStretch(1);
        const bool missing = modelMissing(p);
        // The property says in readable form what the border shows by its look.
        holder->setProperty("warning", missing);
        ParameterWarningBorderModifier{missing, 6, 1.2}.apply(holder);
        settings = new MFormLabel(MText::sysModel(), holder, form);
        settings->setObjectName(QStringLiteral("streamModelRow"));
        break;
    }
    case TranscribeEngine::deepgram:
        settings = new DeepgramParamsView(m_projectId, DeepGramParamViewPlace::stream, form);
        break;
    case TranscribeEngine::whisperkit:
    case TranscribeEngine::parakeet:
        // Two steps can yield nothing: there may be no picker factory, and the factory may have no
        // picker for this engine. The model row is then left out, with no empty label in its
        // place.
        if (m_hooks.pickers)
            if (QWidget* picker = m_hooks.pickers->make(p.engine, m_projectId, form))
                settings = new MFormLabel(MText::sysModel(), picker, form);
        break;
    case TranscribeEngine::openAIRealtimeAPI:
        // Until a test connection switches the service on, the button that
        // opens the test window, which the start refusal points to; then the
        // engine row's own button takes its place.
        if (!SettingsStore::read(SettingsKey::openai_realtime_active) && StreamOptionsRows::realtimeSettingsButton) {
            settings = StreamOptionsRows::realtimeSettingsButton(*m_vm, form);
            if (settings)
                settings->setObjectName(QStringLiteral("streamRealtimeSettingsRow"));
        }
        break;
    case TranscribeEngine::apple:
    case TranscribeEngine::importFromMedia:
        break;
    }
    if (settings) {
        settings->setEnabled(!locked);
        rows->addWidget(settings);
    }

    if (StreamOptionsRules::showsLanguageRow(p.engine)) {
        QHBoxLayout* langLine = nullptr;
        QWidget* langRow = row(form, &langLine);
        QWidget* language = nullptr;
        if (p.engine == TranscribeEngine::apple) {
            // The chooser asks for the lock state through a function instead of being disabled
            // here, so it can ask again later. The weak pointer keeps the chooser from holding the
            // session alive, and once the session is gone the answer is false, meaning not locked.
            if (m_hooks.systemRecognizerLanguage)
                language = m_hooks.systemRecognizerLanguage(
                    m_projectId, [vm = std::weak_ptr(m_vm)] { return vm.lock() && vm.lock()->isDisableOptionForm; },
                    langRow);
        } else if (p.engine != TranscribeEngine::importFromMedia) {
            LanguageSelection::Flags flags;
            // Deepgram gets no automatic language and no project auto-translate choice; the other
            // engines that reach this branch get both.
            flags.isHideAuto = p.engine == TranscribeEngine::deepgram;
            flags.isShowProjectAutoTranslate = p.engine != TranscribeEngine::deepgram;
            auto* selector = new ModelLangSelectorNewView(m_projectId, flags, m_hooks.language, langRow);
            selector->setEnabled(!locked);
            language = selector;
        }
        // Still null for the system recognizer when its hook is not set. The language row is then
        // made without a chooser and can still hold the translation chooser.
        if (language) {
            language->setObjectName(QStringLiteral("streamLanguage"));
            langLine->addWidget(language);
        }
        if (p.engine == TranscribeEngine::deepgram)
            langLine->addWidget(new KInfoIcon(Texts::textIfTheAudioContainsMultipleLanguagesDuringRea(), 300, langRow));
        // This follows the project's flag and not the engine, so a project with auto-translate on
        // keeps the translation chooser when its engine changes, as long as the engine has a
        // language row.
        if (p.recordAutoTranslate) {
            TranslateEngineNewView::Options options;
            options.isShowDictOption = true;
            options.isShowPartial = true;
            options.isShowDisableTransltionOption = true;
            auto* chooser = new TranslateEngineNewView(m_projectId, options, m_hooks.translation, langRow);
            chooser->setObjectName(QStringLiteral("streamTranslationChooser"));
            langLine->addSpacing(4);
            langLine->addWidget(chooser);
        }
        langLine->addStretch(1);
        auto* langForm = new MFormLabel(Texts::textLanguage(), langRow, form);
        langForm->setObjectName(QStringLiteral("streamLanguageRow"));
        if (p.engine == TranscribeEngine::deepgram)
            rows->addSpacing(10);
        rows->addWidget(langForm);
    }
    // The same test as in structure(), so the warning comes and goes with a rebuild. Without an
    // editor there are no rows to count and no warning.
    if (m_editor && StreamOptionsRules::showsManyRowsWarning(m_editor->subtitles().size())) {
        auto* warning =
            plainLabel(QStringLiteral(u"⚠️") + Texts::textTheCurrentProjectContainsManyRowsCreatingANe(), form);
        warning->setObjectName(QStringLiteral("streamManyRowsWarning"));
        warning->setForegroundRole(QPalette::PlaceholderText);
        rows->addSpacing(4);
        rows->addWidget(warning);
    }

    const bool folded = collapsed(transcribeCollapsedKey);
    // The summary is asked for in both states and is told whether the section is folded, unlike
    // the target section, which has a detail just while folded. An empty text means no detail.
    const QString detail = StreamOptionsRules::transcriptionSummary(
        p, modelName(p), SettingsStore::read(SettingsKey::openai_realtime_server), folded);
    auto* section = new ConfigurationSection(collapsedBinding(transcribeCollapsedKey),
                                             header(QStringLiteral("text.bubble"), Texts::textTranscription(),
                                                    detail.isEmpty() ? std::nullopt : std::optional<QString>(detail)),
                                             form, {}, parent);
    section->setObjectName(QStringLiteral("streamTranscriptionSection"));
    connect(section, &ConfigurationSection::collapsedChanged, this, &StreamControlOptionsView::scheduleRefresh);
    return section;
}

// ---- The screen video section --------------------------------------------------------------------

QWidget* StreamControlOptionsView::videoSection(const RProject& p, QWidget* parent) {
    auto* form = new QWidget(parent);
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 6);
    if (StreamOptionsRows::windowPicker)
        if (QWidget* picker = StreamOptionsRows::windowPicker(*m_vm, false, form)) {
            picker->setObjectName(QStringLiteral("streamWindowRow"));
            rows->addWidget(picker);
        }

    QToolButton* quality = menuButton(QStringLiteral("streamVideoMenu"), form);
    quality->setToolButtonStyle(Qt::ToolButtonTextOnly);
    quality->setText(StreamOptionsRules::videoSizeText(p.recordVideoSize) + u' ' + label(p.recordVideoQuality));
    // The lock covers this menu but not the preview switch below, which stays usable during a
    // recording: followChanges() passes its new value to the running session.
    quality->setEnabled(!m_vm->isDisableOptionForm);
    QMenu* menu = quality->menu();
    menu->addSection(Texts::textResolution());
    auto* sizes = new QActionGroup(menu);
    for (RFileVideoSize size : {RFileVideoSize::original, RFileVideoSize::two1, RFileVideoSize::four1}) {
        QAction* choice = menu->addAction(StreamOptionsRules::videoSizeText(size));
        choice->setCheckable(true);
        choice->setChecked(p.recordVideoSize == size);
        choice->setToolTip(Texts::textMakeRecordScreenSizeSmallTo());
        sizes->addAction(choice);
        // As in the source menu, triggered gives one write for a pick, where toggled would also
        // report the choice that was switched off.
        connect(choice, &QAction::triggered, this,
                [this, size] { write([size](RProject& stored) { stored.recordVideoSize = size; }); });
    }
    menu->addSection(Texts::textVideoQuality());
    auto* qualities = new QActionGroup(menu);
    for (RRecordVideoQuality q : {RRecordVideoQuality::best, RRecordVideoQuality::medium, RRecordVideoQuality::small,
                                  RRecordVideoQuality::low}) {
        QAction* choice = menu->addAction(label(q));
        choice->setCheckable(true);
        choice->setChecked(p.recordVideoQuality == q);
        choice->setToolTip(Texts::textHighQualityNeedMoreDiskSpac());
        qualities->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, q] { write([q](RProject& stored) { stored.recordVideoQuality = q; }); });
    }
    menu->addSection(MText::sysOptions());
    // Hiding the cursor is a setting for live recording as a whole, not a choice of this project,
    // so it does not go through write().
    QAction* cursor = toggle(menu, Texts::textHideCursor(), QStringLiteral("cursor.rays"),
                             SettingsStore::read(SettingsKey::live_screen_hidemouse),
                             [](bool on) { SettingsStore::write(SettingsKey::live_screen_hidemouse, on); });
    cursor->setToolTip(Texts::textWhenRecordingTheScreenTheCursorAndClickActio());
    // Window shadows are the compositor's on X11: nothing to hide here.
    menu->setToolTipsVisible(true);
    rows->addWidget(new MFormLabel(MText::sysQuality(), quality, form));

    auto* preview = new QCheckBox(form);
    preview->setObjectName(QStringLiteral("streamPreviewSwitch"));
    preview->setChecked(p.recordVideoPreview);
    preview->setToolTip(Texts::textForPerformanceReasonsThePre());
    connect(preview, &QCheckBox::toggled, this,
            [this](bool on) { write([on](RProject& stored) { stored.recordVideoPreview = on; }); });
    rows->addWidget(new MFormLabel(MText::sysPreview(), preview, form));

    const bool folded = collapsed(captureVideoCollapsedKey);
    std::optional<QString> detail;
    if (folded) {
        // Three cases reach the summary: no size when no program is selected, 0 by 0 when a
        // program is selected without a window, and the window's own size otherwise.
        std::optional<QSizeF> size;
        if (m_vm->selectedApp)
            size = m_vm->selectedAppWindow ? m_vm->selectedAppWindow->frame.size() : QSizeF(0, 0);
        detail = StreamOptionsRules::videoSummary(p, size);
    }
    auto* section =
        new ConfigurationSection(collapsedBinding(captureVideoCollapsedKey),
                                 header(QStringLiteral("video"), MText::sysVideo(), detail), form, {}, parent);
    section->setObjectName(QStringLiteral("streamVideoSection"));
    connect(section, &ConfigurationSection::collapsedChanged, this, &StreamControlOptionsView::scheduleRefresh);
    return section;
}

// ---- Recorded files and the known issue ---------------------------------------------------------------

QWidget* StreamControlOptionsView::filesSection(QWidget* parent) {
    // Taken once, so the rows and the count in the header come from the same list.
    const QList<RFile> files = m_vm->sortedStreams();
    auto* list = new QWidget(parent);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    // Shows at most two files until the header is clicked. Of five files, two are shown at first
    // and five after a click; a single file gives one row, and std::min keeps the loop inside the
    // list.
    const qsizetype shown = m_isShowAllFiles ? files.size() : std::min<qsizetype>(2, files.size());
    for (qsizetype i = 0; i < shown; ++i) {
        QWidget* fileRow =
            StreamOptionsRows::recordFileRow ? StreamOptionsRows::recordFileRow(files[i], *m_vm, list) : nullptr;
        // Covers both an unset hook and a hook that returns nothing: the file's name is shown
        // instead, so the number of rows still matches shown.
        if (!fileRow)
            fileRow = plainLabel(QFileInfo(files[i].url).fileName(), list);
        // Ties the row to its file, since the object name below is the same for all rows.
        fileRow->setProperty("fileId", files[i].fileId);
        fileRow->setObjectName(QStringLiteral("streamFileRow"));
        rows->addWidget(fileRow);
    }
    ConfigurationSection::Options options;
    // The choice is kept in a member and not stored, so a new column starts with the short list
    // again. Because the flag is part of structure(), the scheduled refresh does rebuild the
    // section.
    options.headerClickHandler = [this] {
        m_isShowAllFiles = !m_isShowAllFiles;
        scheduleRefresh();
    };
    // The full number of files, so the header tells how many there are even while two are shown.
    options.headerClickHandlerText = QString::number(files.size());
    auto* section = new ConfigurationSection(
        configurationHeader(QStringLiteral("externaldrive.connected.to.line.below"), MText::sysFiles()), list, options,
        parent);
    section->setObjectName(QStringLiteral("streamFilesSection"));
    return section;
}

QWidget* StreamControlOptionsView::knownIssueNote(const RProject& p, QWidget* parent) {
    // plainLabel() is used because the program's identifier comes from the stored project: it is
    // shown as text, not read as markup, and a long one does not widen the column.
    auto* note = plainLabel(
        Texts::textTheAppOriginallySpecifiedForRecordingInThisP() + QStringLiteral(u" ⚠️") + p.recordAppId, parent);
    note->setObjectName(QStringLiteral("streamKnownIssue"));
    note->setStyleSheet(QStringLiteral("color: orange; padding: 16px;"));
    return note;
}

// ---- The toolbar's source picker -------------------------------------------------------------------

namespace {

// Holds one picker at a time, the one that fits the project's stored source. follow() puts it in
// place at the start and after each modification of the project; showEvent() sees to it that the
// program picker has something to list. The row keeps a share in the session, so the session lives
// at least as long as the row.
class StreamSourcePicker : public QWidget {
public:
    StreamSourcePicker(std::shared_ptr<RecordViewModel> vm, QWidget* parent) : QWidget(parent), m_vm(std::move(vm)) {
        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
            if (change.modifications.contains(m_vm->project.projectId))
                follow();
        });
        follow();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // The toolbar's window picker leaves the listing to this row, which
        // is shown even while its picker is hidden (the program is not
        // running). Each time it comes on screen with no program listed, the
        // programs are listed again; never a second listing while one runs,
        // and never where the desktop's sharing dialog chooses.
        if (m_source != RecordSource::app || screenSharedThroughPortal() || m_vm->isListingShareableContent())
            return;
        // A session that was not set up yet goes through refreshRecordTargets(). One that was is
        // listed again only if it has no programs, so showing the toolbar repeatedly does not
        // repeat a listing that found some.
        if (!m_vm->isViewInited)
            m_vm->refreshRecordTargets();
        else if (m_vm->availableApps.isEmpty())
            m_vm->refreshShareableContent({});
    }

private:
    void follow() {
        const auto stored = ObjectStore::object<RProject>(m_vm->project.projectId);
        // If the stored row is missing, the session's copy decides, so the row still gets a
        // picker.
        const RecordSource source = stored ? stored->recordSource : m_vm->project.recordSource;
        // Keeps the picker through unrelated changes of the project. m_picker is tested too, for
        // two reasons: the first call must build one although m_source already says app, and a
        // hook that gave no picker is asked again at the next change.
        if (m_picker && source == m_source)
            return;
        m_source = source;
        // Deleting the widget also takes it out of the layout, so the new picker does not stand
        // beside the old one. On the first call the pointer is null, and the delete does nothing.
        delete m_picker;
        m_picker = nullptr;
        // A source whose hook is unset leaves m_picker null, and the row stays empty.
        switch (source) {
        case RecordSource::mic:
            m_picker = new StreamRecordMicSelector(m_vm, true, this);
            break;
        case RecordSource::app:
            if (StreamOptionsRows::windowPicker)
                m_picker = StreamOptionsRows::windowPicker(*m_vm, true, this);
            break;
        case RecordSource::pureAudioApp:
            if (StreamOptionsRows::processPicker)
                m_picker = StreamOptionsRows::processPicker(*m_vm, true, this);
            break;
        }
        if (m_picker)
            m_layout->addWidget(m_picker);
    }

    std::shared_ptr<RecordViewModel> m_vm;
    QHBoxLayout* m_layout;
    // A guarded pointer, so it turns null by itself if the picker is destroyed by something other
    // than follow().
    QPointer<QWidget> m_picker;
    RecordSource m_source = RecordSource::app;
};

} // namespace

QWidget* makeStreamSourcePicker(std::shared_ptr<RecordViewModel> recordViewModel, QWidget* parent) {
    // The session must not be null: the constructor calls follow(), which reads the project from
    // it at once. The class is local to this file, so callers handle the row as a plain QWidget
    // owned by parent.
    return new StreamSourcePicker(std::move(recordViewModel), parent);
}
