// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamStartStopButtonView.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordViewModel.h"
#include "recording/views/ScreenSpaceCaptureView.h"
#include "settings/SettingsEnumLabels.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/ToastParts.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NumberText.h"
#include "velkkit/TipPopover.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// Builds the row of controls for a live recording and keeps it in step with the session. build()
// makes the widgets once, in five groups side by side; refresh() then shows, hides and relabels
// them from the view model's state and from m_project, a copy renewed from the object store. A
// press calls the view model or a function lent through the services, and the row follows when the
// model emits changed. Starts that open the live editor run from a short timer on the application
// object with their data copied, so they work even if the row is destroyed meanwhile.
bool isIdle(StreamState state) {
    return state == StreamState::modelNotInited || state == StreamState::finished;
}

const QColor kOrange(255, 149, 0);

// Digits of one width keep the running time, the file size and the percentage from shifting the
// row as they change.
QFont monospaced12() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    return font;
}

// Makes an empty box with a margin-free row layout, handed back through `row`. The box is only a
// child of `parent`: the caller still has to add it to a layout.
QWidget* group(QWidget* parent, const QString& name, QHBoxLayout** row) {
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    *row = new QHBoxLayout(box);
    (*row)->setContentsMargins(0, 0, 0, 0);
    return box;
}

// The symbol of the start button: what the recording will hold.
QString startSymbol(const RProject& project) {
    // The order decides: a project that records video and also transcribes gets "video"; one with
    // neither gets the headphones.
    if (project.recordVideo)
        return QStringLiteral("video");
    if (project.recordTranscribe)
        return QStringLiteral("waveform.and.mic");
    return QStringLiteral("beats.headphones");
}

// An invalid tint stands for the primary label colour. The pixmap is drawn with the colour of this
// moment, so a later colour change shows only after another call. The symbol's name is kept as a
// property because a pixmap cannot be asked for it.
void setSymbol(QLabel* label, const QString& symbol, const QColor& tint, int height = 14) {
    label->setPixmap(MIcons::symbolPixmap(symbol, height, tint.isValid() ? tint : UiColors::primaryLabel()));
    label->setProperty("symbol", symbol);
}

// A prompt that keeps within the room its row has: where the column is
// narrower than its words they are cut with "…", and its tooltip and a
// screen reader say them whole.
class PromptButton : public QPushButton {
public:
    PromptButton(const QString& words, QWidget* parent) : QPushButton(words, parent), m_words(words) {
        setToolTip(words);
        setAccessibleName(words);
        // A push button's own policy does not let a layout go below its size hint; Preferred does,
        // down to minimumSizeHint(), which is what makes cutting the words possible.
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    }
    // The hint is that of the whole words even while they are cut. If the words take 200, the cut
    // text 120 and the plain hint is 140, the result is 140 - 120 + 200 = 220. Without this a cut
    // button would ask for its cut width and not grow back when room returns.
    QSize sizeHint() const override {
        QSize hint = QPushButton::sizeHint();
        hint.setWidth(hint.width() - fontMetrics().horizontalAdvance(text()) +
                      fontMetrics().horizontalAdvance(m_words));
        return hint;
    }
    // Swaps the width of the whole words for that of a short stub: with a hint of 220, words of
    // 200 and a stub of 30 the button may shrink to 50.
    QSize minimumSizeHint() const override {
        QSize hint = sizeHint();
        hint.setWidth(hint.width() - fontMetrics().horizontalAdvance(m_words) +
                      fontMetrics().horizontalAdvance(QStringLiteral("Abc…")));
        return hint;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        // What is left for text once the frame and padding are taken off. At a width of 160, with
        // a hint of 220 for words of 200, the padding is 20 and the room 140.
        const int room = width() - (sizeHint().width() - fontMetrics().horizontalAdvance(m_words));
        const QString shown = fontMetrics().elidedText(m_words, Qt::ElideRight, room);
        // A new text makes the layout ask for the size again; setting it only when it differs,
        // with hints that do not depend on the cut text, keeps resizing from feeding itself.
        if (shown != text())
            setText(shown);
    }

private:
    QString m_words;
};

} // namespace

// ---- Row buttons ---------------------------------------------------------------------------------

StreamRowButton::StreamRowButton(QWidget* parent) : QPushButton(parent), m_content(new QHBoxLayout(this)) {
    m_content->setContentsMargins(10, 3, 10, 3);
    m_content->setSpacing(6);
    // The large control size.
    setMinimumHeight(28);
}

// Labels stand in the row in the order they are added. The object name is how the refresh methods
// find a label again, so a name changed in build() has to be changed in their findChild calls too.
QLabel* StreamRowButton::addLabel(const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_content->addWidget(label);
    return label;
}

// The button has no text or icon of its own, so its size comes from the row, with 24 by 28 as the
// least: a row of 18 by 20 gives 24 by 28, one of 90 by 24 gives 90 by 28.
QSize StreamRowButton::sizeHint() const {
    return m_content->sizeHint().expandedTo(QSize(24, 28));
}

// ---- The live editor button -----------------------------------------------------------------------

EnterStreamEditorButtonView::EnterStreamEditorButtonView(StreamControlServices& services,
                                                         std::shared_ptr<RecordViewModel> recordViewModel,
                                                         QString taskId, QWidget* parent)
    : QPushButton(parent), m_services(services), m_vm(std::move(recordViewModel)), m_taskId(std::move(taskId)) {
    setObjectName(QStringLiteral("streamEditorButton"));
    setAccessibleName(Texts::textEditor());
    MenuBarButton2DModifier{false, 24, 20}.apply(this);
    connect(this, &QPushButton::clicked, this, [this] {
        // Opens the editor; the recording is neither started nor stopped.
        StreamControlServices* services = &m_services;
        // The timer's function holds the session and a pointer to the services, not this button,
        // which may be gone when it fires. The services therefore have to outlive the delay.
        const std::shared_ptr<RecordViewModel> vm = m_vm;
        // The fourth value is false here and true in startSequence() and tinySequence(): it is
        // what separates opening the editor from opening it to record.
        QTimer::singleShot(StreamStartStopButtonView::kEditorStartDelayMs, qApp, [services, vm] {
            if (services->openStreamProjectEditor)
                services->openStreamProjectEditor({vm->project, false, true, false, vm, std::nullopt});
        });
    });
    connect(m_vm.get(), &RecordViewModel::changed, this, &EnterStreamEditorButtonView::refresh);
    // The task's view style is part of the choice of symbol, so a change of this one task is
    // followed; changes of other tasks are passed over.
    ObjectStore::observe<RTask>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_taskId))
            refresh();
    });
    refresh();
}

// Capturing in mini mode comes before the view style: a text editor task then shows the bubble,
// and "text.alignleft" again once the capture ends.
QString EnterStreamEditorButtonView::symbolName(bool miniMode, StreamState state, RTaskViewStyle style) {
    if (miniMode && state == StreamState::capturing)
        return QStringLiteral("captions.bubble");
    return style == RTaskViewStyle::texteditor ? QStringLiteral("text.alignleft") : QStringLiteral("list.and.film");
}

void EnterStreamEditorButtonView::refresh() {
    // A task that is not in the store counts as a table, which gives "list.and.film".
    const auto task = ObjectStore::object<RTask>(m_taskId);
    const QString symbol =
        symbolName(m_vm->miniMode, m_vm->streamState(), task ? task->taskViewStyle : RTaskViewStyle::table);
    // The model signals many kinds of change; the icon is made again only when its name differs.
    // m_symbol starts empty, so the first call sets it.
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    setIcon(MIcons::symbolIcon(symbol));
}

// ---- The row -----------------------------------------------------------------------------------------

StreamStartStopButtonView::StreamStartStopButtonView(StreamControlServices& services, TaskEditorViewModel* editor,
                                                     std::shared_ptr<RecordViewModel> recordViewModel,
                                                     bool isInWinTopStateView, bool isInMainSidebar, QWidget* parent)
    : QWidget(parent), m_services(services), m_editor(editor), m_vm(std::move(recordViewModel)),
      m_taskId(editor ? editor->task().taskId : m_vm->task.taskId), m_project(m_vm->project),
      m_isInWinTopStateView(isInWinTopStateView), m_isInMainSidebar(isInMainSidebar) {
    setObjectName(QStringLiteral("StreamStartStopButtonView"));
    // The stored project takes precedence over the copy the session holds, which serves when the
    // store has no such record.
    if (const auto stored = ObjectStore::object<RProject>(m_project.projectId))
        m_project = *stored;
    // refresh() uses the widgets without testing most of them, so they have to exist before it is
    // connected or called.
    build();
    connect(m_vm.get(), &RecordViewModel::changed, this, &StreamStartStopButtonView::refresh);
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (!change.modifications.contains(m_project.projectId))
            return;
        // If the record can no longer be read, the last copy stays in use and the row is left as
        // it is.
        if (const auto stored = ObjectStore::object<RProject>(m_project.projectId)) {
            m_project = *stored;
            refresh();
        }
    });
    refresh();
}

StreamStartStopButtonView::~StreamStartStopButtonView() = default;

// Runs once, from the constructor. The placement flags are fixed for the row's life, so they
// decide here which widgets exist; what depends on the session is left to refresh(). The stretches
// at both ends keep the groups centred.
void StreamStartStopButtonView::build() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, m_isInWinTopStateView ? 2 : 0, 12, 0);
    setMaximumHeight(80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addStretch(1);

    QHBoxLayout* a = nullptr;
    m_groupA = group(this, QStringLiteral("streamSourceGroup"), &a);
    // Outside the toolbar no picker is made and m_sourcePicker stays null, which refresh() allows
    // for.
    if (m_isInWinTopStateView) {
        m_sourcePicker = m_services.sourcePicker ? m_services.sourcePicker(*m_vm, m_groupA) : nullptr;
        if (!m_sourcePicker) {
            // Views lent no picker (a test's) name the source.
            auto* named = new QLabel(label(m_project.recordSource), m_groupA);
            m_sourcePicker = named;
        }
        m_sourcePicker->setObjectName(QStringLiteral("streamSourcePicker"));
        a->addWidget(m_sourcePicker);
    }
    row->addWidget(m_groupA);

    QHBoxLayout* b = nullptr;
    m_groupB = group(this, QStringLiteral("streamStartGroup"), &b);
    m_micPrompt = new PromptButton(Texts::textNoSoundServerToRecordFrom(), m_groupB);
    m_micPrompt->setObjectName(QStringLiteral("streamMicPermission"));
    UiColors::setThemedTextColor(m_micPrompt, [] { return UiColors::systemRed(); });
    MenuBarButton2DModifier{false, 24, 20}.apply(m_micPrompt);
    connect(m_micPrompt, &QPushButton::clicked, this, &StreamStartStopButtonView::requestMicrophone);
    m_micTip = MIcons::infoIcon(m_groupB);
    m_micTip->setObjectName(QStringLiteral("streamMicPermissionTip"));
    tooltipOnClick(m_micTip, Texts::textTheSoundServerPulseAudioOrPipeWireCannotBeRe(), 300);
    m_screenPrompt = new PromptButton(Texts::textScreenRecordingPermissi(), m_groupB);
    m_screenPrompt->setObjectName(QStringLiteral("streamScreenPermission"));
    UiColors::setThemedTextColor(m_screenPrompt, [] { return UiColors::systemRed(); });
    MenuBarButton2DModifier{false, 24, 20}.apply(m_screenPrompt);
    // Unlike the microphone prompt, this press asks nothing again: it shows the explanation, and
    // the prompt stays until the model's own flag changes.
    connect(m_screenPrompt, &QPushButton::clicked, this,
            [] { MacOSKit::sheetFailure(Texts::textTheDesktopsScreenCaptureServiceRefusedToShar(), [](int) {}); });
    m_screenTip = MIcons::infoIcon(m_groupB);
    m_screenTip->setObjectName(QStringLiteral("streamScreenPermissionTip"));
    tooltipOnClick(m_screenTip, Texts::textTheDesktopsScreenCaptureServiceRefusedToShar(), 300);
    m_start = new StreamRowButton(m_groupB);
    m_start->setObjectName(QStringLiteral("streamStartButton"));
    m_start->addLabel(QStringLiteral("symbol"));
    m_start->addLabel(QStringLiteral("text"));
    // The spinner has no name: refreshStartButton() finds it by its type, so this button should
    // hold just one.
    m_start->content()->addWidget(new ActivityIndicator(ActivityIndicator::ControlSize::small, m_start));
    MenuBarButton2DModifier{true, 24, 20}.apply(m_start);
    connect(m_start, &QPushButton::clicked, this, &StreamStartStopButtonView::startSequence);
    // The prompts, their tips and the start button share one group; refresh() shows either one
    // prompt with its tip or the start button. The casts give the list a single element type.
    for (QWidget* w :
         {static_cast<QWidget*>(m_micPrompt), static_cast<QWidget*>(m_micTip), static_cast<QWidget*>(m_screenPrompt),
          static_cast<QWidget*>(m_screenTip), static_cast<QWidget*>(m_start)})
        b->addWidget(w);
    row->addWidget(m_groupB);

    QHBoxLayout* c = nullptr;
    m_groupC = group(this, QStringLiteral("streamConnectingGroup"), &c);
    m_connecting = new StreamRowButton(m_groupC);
    m_connecting->setObjectName(QStringLiteral("streamConnectingButton"));
    setSymbol(m_connecting->addLabel(QStringLiteral("symbol")), QStringLiteral("brain.head.profile"), kOrange);
    m_connecting->addLabel(QStringLiteral("text"))->setText(Texts::textConnectingRealtimeApi());
    m_connecting->content()->addWidget(new ActivityIndicator(ActivityIndicator::ControlSize::small, m_connecting));
    m_connecting->setEnabled(false);
    m_connecting->setDefault(true);
    MenuBarButton2DModifier{true, 24, 20}.apply(m_connecting);
    connect(m_connecting, &QPushButton::clicked, this, &StreamStartStopButtonView::startSequence);
    c->addWidget(m_connecting);
    // A service that does not answer is given up at once, without waiting
    // for the connection's time limit.
    m_connectingStop = new StreamRowButton(m_groupC);
    m_connectingStop->setObjectName(QStringLiteral("streamConnectingStopButton"));
    setSymbol(m_connectingStop->addLabel(QStringLiteral("symbol")), QStringLiteral("stop.fill"), UiColors::systemRed());
    m_connectingStop->addLabel(QStringLiteral("text"))->setText(Texts::textStop());
    MenuBarButton2DModifier{false, 24, 20}.apply(m_connectingStop);
    connect(m_connectingStop, &QPushButton::clicked, this, [this] { m_vm->stopRecording(); });
    c->addSpacing(8);
    c->addWidget(m_connectingStop);
    row->addWidget(m_groupC);

    QHBoxLayout* d = nullptr;
    m_groupD = group(this, QStringLiteral("streamStopGroup"), &d);
    m_stop = new StreamRowButton(m_groupD);
    m_stop->setObjectName(QStringLiteral("streamStopButton"));
    setSymbol(m_stop->addLabel(QStringLiteral("symbol")), QStringLiteral("stop.fill"), UiColors::systemRed());
    m_stop->addLabel(QStringLiteral("text"))->setText(Texts::textStop());
    for (const QString& name : {QStringLiteral("time"), QStringLiteral("size")}) {
        QLabel* value = m_stop->addLabel(name);
        value->setFont(monospaced12());
        UiColors::setThemedTextColor(value, [] { return UiColors::secondaryLabel(); });
    }
    MenuBarButton2DModifier{false, 24, 20}.apply(m_stop);
    connect(m_stop, &QPushButton::clicked, this, [this] { m_vm->stopRecording(); });
    d->addSpacing(16);
    d->addWidget(m_stop);
    m_sidebar = new QPushButton(m_groupD);
    m_sidebar->setObjectName(QStringLiteral("streamSidebarButton"));
    m_sidebar->setIcon(MIcons::symbolIcon(QStringLiteral("sidebar.right")));
    m_sidebar->setFlat(true);
    m_sidebar->setToolTip(Texts::textShowHideStreamOptionSidebar());
    MenuBarButtonModifier{false, false, false, true, false, false}.apply(m_sidebar);
    // Flips the stored setting and nothing else; the row keeps no state of the sidebar.
    connect(m_sidebar, &QPushButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::stream_project_hidesidebar,
                             !SettingsStore::read(SettingsKey::stream_project_hidesidebar));
    });
    d->addWidget(m_sidebar);
    d->addSpacing(12);
    m_stopping = new StreamRowButton(m_groupD);
    m_stopping->setObjectName(QStringLiteral("streamStoppingButton"));
    m_stopping->content()->addWidget(new ActivityIndicator(ActivityIndicator::ControlSize::small, m_stopping));
    m_stopping->addLabel(QStringLiteral("text"));
    m_stopping->addLabel(QStringLiteral("percent"))->setFont(monospaced12());
    // This button only reports progress, so it cannot be pressed.
    m_stopping->setEnabled(false);
    MenuBarButton2DModifier{false, 24, 20}.apply(m_stopping);
    d->addWidget(m_stopping);
    row->addWidget(m_groupD);

    QHBoxLayout* e = nullptr;
    m_groupE = group(this, QStringLiteral("streamSidebarExtras"), &e);
    // In other placements m_editorButton, m_tiny and m_tinySpace stay null; code that uses them
    // later has to test for that, as refresh() does with m_tiny.
    if (m_isInMainSidebar) {
        m_editorButton = new EnterStreamEditorButtonView(m_services, m_vm, m_taskId, m_groupE);
        e->addWidget(m_editorButton);
        m_tiny = new QPushButton(m_groupE);
        m_tiny->setObjectName(QStringLiteral("streamTinyButton"));
        m_tiny->setIcon(MIcons::symbolIcon(QStringLiteral("captions.bubble")));
        // It records as soon as the panel is up: the button says so.
        m_tiny->setToolTip(Texts::textQuickOpenStreamProjectInTinyWindow() + u'\n' +
                           Texts::textStartsRecordingAtOnce());
        m_tiny->setAccessibleName(m_tiny->toolTip());
        MenuBarButton2DModifier{false, 24, 20}.apply(m_tiny);
        // The rectangle is kept so that tinySequence() can hand over where the button stood; it is
        // empty until the first report.
        m_tinySpace = new ScreenSpaceCaptureView([this](const QRect& rect) { m_tinyButtonScreenRect = rect; }, m_tiny);
        connect(m_tiny, &QPushButton::clicked, this, &StreamStartStopButtonView::tinySequence);
        e->addWidget(m_tiny);
    }
    row->addWidget(m_groupE);
    row->addStretch(1);
}

// Works everything out anew from the current state and keeps nothing between calls, so it may run
// any number of times after build().
void StreamStartStopButtonView::refresh() {
    const StreamState state = m_vm->streamState();
    const bool idle = isIdle(state);
    // Close to idle but not the same: before the model is set up both hold, while it loads only
    // this one does, and after a finished recording only idle does.
    const bool preparing = state == StreamState::modelNotInited || state == StreamState::modelLoading;
    const bool mic = m_project.recordSource == RecordSource::mic;

    m_groupA->setVisible(m_isInWinTopStateView && idle);
    // Reaches only a source shown as a plain label; with no picker at all the cast gives null and
    // nothing is done.
    if (auto* named = qobject_cast<QLabel*>(m_sourcePicker))
        named->setText(label(m_project.recordSource));

    // Only the permission of the project's own source is asked about, and
    // only before a recording: a finished one offers the start directly.
    const bool micPrompt = preparing && mic && !m_vm->isHasAudioCapturePermission;
    // The two flags read opposite ways: the microphone's is true when access exists, the screen's
    // when it is missing. Because the source is either the microphone or not, both prompts can't
    // show together.
    const bool screenPrompt = preparing && !mic && m_vm->isNoScreenCaptureKitPermission;
    m_micPrompt->setVisible(micPrompt);
    m_micTip->setVisible(micPrompt);
    m_screenPrompt->setVisible(screenPrompt);
    m_screenTip->setVisible(screenPrompt);
    // With a microphone source and no access, a session not yet set up shows the prompt and hides
    // the start; once finished, the same session shows the start.
    const bool start = (preparing && !micPrompt && !screenPrompt) || state == StreamState::finished;
    m_start->setVisible(start);
    if (start)
        refreshStartButton(preparing);
    m_groupB->setVisible(preparing || state == StreamState::finished);

    m_groupC->setVisible(state == StreamState::realtimeAPIConnecting);

    const bool capturing = state == StreamState::capturing;
    m_stop->setVisible(capturing);
    if (capturing) {
        auto* time = m_stop->findChild<QLabel*>(QStringLiteral("time"));
        auto* size = m_stop->findChild<QLabel*>(QStringLiteral("size"));
        time->setVisible(m_vm->recordedTime.has_value());
        // The session keeps the start's interval from now, which runs negative.
        time->setText(m_vm->recordedTime ? Double::positionalTimeText(std::abs(*m_vm->recordedTime)) : QString());
        // The size waits for the time: a file size known before the first recorded time is not
        // shown yet.
        size->setVisible(m_vm->recordedTime && m_vm->writingAssetFileSize);
        size->setText(m_vm->writingAssetFileSize.value_or(QString()));
    }
    // Shown only where the row is neither in the toolbar nor in the main sidebar, and only once a
    // recorded time exists.
    m_sidebar->setVisible(capturing && !m_isInWinTopStateView && m_vm->recordedTime && !m_isInMainSidebar);
    const bool stopping = state == StreamState::stopping;
    m_stopping->setVisible(stopping);
    if (stopping) {
        const double progress = m_vm->trackMergeProgress;
        // Exactly 0 and exactly 1 count as not merging, so the button reads as stopping before the
        // merge begins and again after it ends.
        const bool merging = progress > 0 && progress != 1;
        m_stopping->findChild<QLabel*>(QStringLiteral("text"))
            ->setText(merging ? Texts::textMerging() : Texts::textStopping());
        auto* percent = m_stopping->findChild<QLabel*>(QStringLiteral("percent"));
        percent->setVisible(merging);
        // The fraction is cut off, not rounded: 0.256 shows as 25%, and 100% is not reached before
        // the merge is done.
        percent->setText(QString::number(qint64(progress * 100)) + QLatin1Char('%'));
    }
    m_groupD->setVisible(capturing || stopping);

    m_groupE->setVisible(m_isInMainSidebar);
    // The tiny window shows captions, so a project that does not transcribe gets no button for it.
    if (m_tiny)
        m_tiny->setVisible(idle && m_project.recordTranscribe);
    // A row button is read by the words it shows ("Stop"), never by its
    // symbol or the running time beside them.
    for (StreamRowButton* button : findChildren<StreamRowButton*>())
        if (auto* words = button->findChild<QLabel*>(QStringLiteral("text")); words && !words->text().isEmpty())
            button->setAccessibleName(words->text());
}

// Dresses the start button for one of two forms: idleForm is true before the first recording, when
// the model may still be loading, and false after a finished one. refresh() calls it only when the
// button is to be shown.
void StreamStartStopButtonView::refreshStartButton(bool idleForm) {
    const StreamState state = m_vm->streamState();
    auto* symbol = m_start->findChild<QLabel*>(QStringLiteral("symbol"));
    auto* text = m_start->findChild<QLabel*>(QStringLiteral("text"));
    auto* spinner = m_start->findChild<ActivityIndicator*>();
    const bool loading = idleForm && state == StreamState::modelLoading;
    symbol->setVisible(!loading);
    spinner->setVisible(loading);
    if (loading) {
        text->setVisible(true);
        text->setText(Texts::textInitializingModel());
    } else {
        // The empty colour makes setSymbol() use the primary label colour; in the toolbar the
        // symbol is red.
        setSymbol(symbol, startSymbol(m_project), m_isInWinTopStateView ? UiColors::systemRed() : QColor());
        // The toolbar shows the symbol alone, but while the model loads the words appear there
        // too, beside the spinner.
        text->setVisible(!m_isInWinTopStateView);
        text->setText(Texts::textStartRecord());
    }
    // The red symbol sits 4 points lower in the toolbar.
    symbol->setContentsMargins(0, m_isInWinTopStateView ? 4 : 0, 0, 0);
    // Its words are a label inside it; a screen reader reads the button's own
    // name, also where the toolbar shows the symbol alone.
    m_start->setAccessibleName(loading ? Texts::textInitializingModel() : Texts::textStartRecord());
    // A press while the model loads has nothing to start yet; the next refresh() after loading
    // enables the button again.
    m_start->setEnabled(!loading);
    // Return starts it, except in the toolbar before the first recording.
    m_start->setDefault(!idleForm || !m_isInWinTopStateView);
    // Showing and hiding labels changes the row's hint, which the push button does not notice by
    // itself, so the layout is told to ask again.
    m_start->updateGeometry();
}

// Returns true when this press has just brought up the notice, which tells the caller to stop. The
// flag it sets makes the next press return false, so that one goes on to start.
bool StreamStartStopButtonView::revealKnownIssue() {
    if (m_vm->knowIssue != RecordKnowIssue::appNotStart || m_vm->knowIssueShow)
        return false;
    m_vm->knowIssueShow = true;
    // The flag is a plain member of the model, so whoever writes it has to emit the signal for the
    // views to redraw.
    emit m_vm->changed();
    return true;
}

void StreamStartStopButtonView::startSequence() {
    // revealKnownIssue() stands last because it changes the model: a press that the other tests
    // already turn down must not bring up the notice.
    if (!isIdle(m_vm->streamState()) || m_vm->isStarting() || revealKnownIssue())
        return;
    // Outside the main sidebar the recording starts in place; from the sidebar it is started by
    // opening the live editor.
    if (!m_isInMainSidebar) {
        m_vm->startStream();
        return;
    }
    StreamControlServices* services = &m_services;
    const std::shared_ptr<RecordViewModel> vm = m_vm;
    // The project passed on is the row's copy, read from the store, as it stood when the button
    // was pressed.
    const RProject project = m_project;
    QTimer::singleShot(kEditorStartDelayMs, qApp, [services, vm, project] {
        if (services->openStreamProjectEditor)
            services->openStreamProjectEditor({project, false, true, true, vm, std::nullopt});
    });
}

void StreamStartStopButtonView::tinySequence() {
    if (!isIdle(m_vm->streamState()) || revealKnownIssue())
        return;
    StreamControlServices* services = &m_services;
    const std::shared_ptr<RecordViewModel> vm = m_vm;
    const RProject project = m_project;
    const std::optional<QRect> rect = m_tinyButtonScreenRect;
    // Differs from the request in startSequence() by its first value, true here, and by the
    // button's rectangle, which may be empty.
    QTimer::singleShot(kEditorStartDelayMs, qApp, [services, vm, project, rect] {
        if (services->openStreamProjectEditor)
            services->openStreamProjectEditor({project, true, true, true, vm, rect});
        // A further turn: the tiny window is up before the main window goes back.
        QTimer::singleShot(0, qApp, [services] {
            if (services->sendMainWindowBack)
                services->sendMainWindowBack();
        });
    });
}

void StreamStartStopButtonView::requestMicrophone() {
    LogMan::app().info(QStringLiteral("request audio permission"));
    const std::shared_ptr<RecordViewModel> vm = m_vm;
    // The answer may come after the row is gone, so it holds the model and not the row. Setting
    // the flag and emitting changed is what makes refresh() swap the prompt for the start button.
    const auto answer = [vm](bool reachable) {
        vm->isHasAudioCapturePermission = reachable;
        emit vm->changed();
        // No privacy pane can grant what a sound server that is not running lacks.
        if (!reachable)
            MacOSKit::sheetFailure(Texts::textTheSoundServerPulseAudioOrPipeWireCannotBeRe(), [](int) {});
    };
    // With no way lent to ask, the server counts as unreachable and the explanation shows at once.
    if (m_services.askSoundServer)
        m_services.askSoundServer(answer);
    else
        answer(false);
}
