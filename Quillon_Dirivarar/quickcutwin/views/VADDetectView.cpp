// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/VADDetectView.h"

#include "platform/settings/SettingsStore.h"
#include "quickcut/QuickCutViewModel.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/PopupPlacement.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/TipPopover.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Builds the silence detection panel, the popup around it and the object that opens and closes
// that popup. The session's isShowVADDetect flag is the one switch: the close button flips it, the
// presenter follows it by creating or hiding the popup, and a popup that closes by itself clears
// it. Slider moves go straight to the settings store, while the scan state and the finished
// presets come back through the session's signals. The sliders get their first values before their
// handlers are connected, so opening the panel writes no setting.
QSlider* levelSlider(QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(1, 5);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTickInterval(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setFixedWidth(100);
    return slider;
}

// The family name alone may match no installed font, so the TypeWriter hint steers Qt to a
// fixed-width fallback. Equal digit widths keep the text from shifting as the number changes.
QLabel* digits(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont mono = label->font();
    mono.setFamilies({QStringLiteral("monospace")});
    mono.setStyleHint(QFont::TypeWriter);
    label->setFont(mono);
    return label;
}

// The info icon whose click opens the tip.
QLabel* infoTip(const QString& text, QWidget* parent) {
    QLabel* icon = MIcons::infoIcon(parent);
    tooltipOnClick(icon, text, 300, 4, false);
    return icon;
}

// The stretch at the end takes all spare width, so slider, value and icon stay together at the
// left however wide the panel grows.
QWidget* settingRow(QSlider* slider, QLabel* value, QLabel* info, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(slider);
    layout->addSpacing(8);
    layout->addWidget(value);
    layout->addSpacing(8);
    layout->addWidget(info);
    layout->addStretch(1);
    return row;
}

} // namespace

// The row is built in full whatever the preset's state is, and refresh() alone decides what shows.
// The preset reports through its changed signal, so a row made before the scan appears by itself
// once the result is there.
VADAnalyticsResultView::VADAnalyticsResultView(VADAnalyticsRef item, QuickCutViewModel& session, QWidget* parent)
    : QWidget(parent), m_item(std::move(item)), m_session(session) {
    setObjectName(QStringLiteral("vadResultRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("vadResultText"));
    row->addWidget(m_text);
    row->addStretch(1);
    m_apply = new QPushButton(MText::sysApply(), this);
    m_apply->setObjectName(QStringLiteral("vadResultApply"));
    m_apply->setAutoDefault(false);
    row->addWidget(m_apply);
    // Applies the preset this row holds, whatever the sliders stand at by now.
    connect(m_apply, &QPushButton::clicked, this, [this] { m_session.applyVADAnalytics(m_item); });
    connect(m_item.get(), &VADAnalytics::changed, this, &VADAnalyticsResultView::refresh);
    // The preset may have finished before this row was made; without this call the row would stay
    // without its text until the next change.
    refresh();
}

void VADAnalyticsResultView::refresh() {
    // State 2 counts as finished. For another state the row hides and keeps its old text, which is
    // rewritten before the row shows again.
    const bool finished = m_item->state() == 2;
    setVisible(finished);
    if (!finished)
        return;
    // The casts cut off a fraction instead of rounding it, so a silence of 2.7 seconds reads as
    // 2s.
    m_text->setText(QString::number(qint64(m_item->threshold())) + u',' +
                    QString::number(qint64(m_item->silenceDurationSec())) + QStringLiteral("s -> ") +
                    QString::number(m_item->voiceCount()) + u' ' + MText::sysChunk());
    // With 3 chunks the text is dimmed and the button is gone; with 4 both are offered.
    const bool applicable = m_item->voiceCount() >= 4;
    m_text->setEnabled(applicable); // the dimmed text of a result too small to use
    m_apply->setVisible(applicable);
}

// Rounds first and clamps after, still as a double, so the cast to int gets a value from 1 to 5.
// For example 2.5 gives 3, 0.2 rounds to 0 and gives 1, and 9 gives 5.
int VADDetectView::shownDuration(double stored) {
    if (!std::isfinite(stored))
        return 3;
    return int(std::clamp(std::round(stored), 1.0, 5.0));
}

// Builds the panel from top to bottom, connects the controls as it goes and ends by taking over
// the session's present scan state. The session is held by reference and must outlive the panel.
VADDetectView::VADDetectView(QuickCutViewModel& session, double initialLevel, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("vadDetectView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignTop);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(Texts::textSilentDetect() + QStringLiteral(" - X"), this);
    title->setObjectName(QStringLiteral("vadDetectTitle"));
    header->addWidget(title);
    header->addStretch(1);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("vadDetectClose"));
    m_close->setIcon(MIcons::symbolIcon(QStringLiteral("xmark.circle")));
    m_close->setIconSize(QSize(12, 12));
    m_close->setAutoRaise(true);
    m_close->setToolTip(MText::sysClose());
    header->addWidget(m_close);
    column->addLayout(header);
    // The button only flips the session's flag; hiding the popup is left to whoever watches that
    // flag.
    connect(m_close, &QToolButton::clicked, this,
            [this] { m_session.editor().setShowVADDetect(!m_session.editor().isShowVADDetect()); });

    m_threshold = levelSlider(this);
    m_threshold->setObjectName(QStringLiteral("vadThresholdSlider"));
    // The level is cut, not rounded: 3.9 gives 3 and 0.5 gives 0, which the clamp lifts to 1. A
    // level that is not finite becomes 3. The clamp comes before the cast because converting a
    // double too large for int is undefined.
    m_threshold->setValue(int(std::clamp(std::trunc(std::isfinite(initialLevel) ? initialLevel : 3), 1.0, 5.0)));
    m_thresholdText = digits(this);
    m_thresholdText->setObjectName(QStringLiteral("vadThresholdText"));
    m_thresholdText->setText(QString::number(m_threshold->value()));
    column->addWidget(
        new MFormLabel(MText::sysThreshold(),
                       settingRow(m_threshold, m_thresholdText,
                                  infoTip(Texts::textLowerThresholdsAreCloserToCompleteSilenceSin(), this), this),
                       this));
    // Connected after the setValue above, so the initial level is not written over the stored
    // amplitude.
    connect(m_threshold, &QSlider::valueChanged, this, [this](int level) {
        m_thresholdText->setText(QString::number(level));
        // The store holds an amplitude, not the level. showEvent() makes the way back with
        // silenceLevelForAmplitude(), so the two conversions must be kept in step.
        SettingsStore::write(SettingsKey::vad_threshold, silenceAmplitudeThreshold(level));
    });

    m_duration = levelSlider(this);
    m_duration->setObjectName(QStringLiteral("vadDurationSlider"));
    m_durationText = digits(this);
    m_durationText->setObjectName(QStringLiteral("vadDurationText"));
    const double storedDuration = SettingsStore::read(SettingsKey::vad_silenceDurationSec);
    // Set before its handler is connected: a stored 7 shows as 5 here without being replaced by 5.
    m_duration->setValue(shownDuration(storedDuration));
    // A stored value the slider cannot show stays stored until it moves.
    m_durationText->setText(QString::asprintf("%ds", shownDuration(storedDuration)));
    column->addWidget(
        new MFormLabel(MText::sysDuration(),
                       settingRow(m_duration, m_durationText,
                                  infoTip(Texts::textHowLongShouldSilenceBeConsideredAsSilenceFor(), this), this),
                       this));
    // From the first move on, the store holds the whole seconds the slider shows.
    connect(m_duration, &QSlider::valueChanged, this, [this](int seconds) {
        m_durationText->setText(QString::asprintf("%ds", seconds));
        SettingsStore::write(SettingsKey::vad_silenceDurationSec, double(seconds));
    });

    auto* results = new QVBoxLayout;
    results->setSpacing(4);
    // Rows are made once, for the presets the session has now, finished or not. The unfinished
    // ones stay hidden and take their place here when their result comes.
    for (const VADAnalyticsRef& preset : session.analytics()) {
        auto* row = new VADAnalyticsResultView(preset, session, this);
        m_rows.append(row);
        results->addWidget(row);
    }
    column->addLayout(results);

    auto* actionRow = new QHBoxLayout;
    // The buttons and the progress are two widgets sharing one line. refreshProcessing() shows
    // exactly one of them, so a new control belongs inside the matching widget, not directly in
    // the line.
    m_actions = new QWidget(this);
    auto* actions = new QHBoxLayout(m_actions);
    actions->setContentsMargins(0, 0, 0, 0);
    m_analyse = new QToolButton(m_actions);
    m_analyse->setObjectName(QStringLiteral("vadAnalyseButton"));
    m_analyse->setIcon(MIcons::symbolIcon(QStringLiteral("magnifyingglass")));
    m_analyse->setToolTip(Texts::textAutoCutSegmentsByVad());
    actions->addWidget(m_analyse);
    actions->addStretch(1);
    m_run = new QPushButton(MText::sysRun(), m_actions);
    m_run->setObjectName(QStringLiteral("vadRunButton"));
    m_run->setDefault(true);
    actions->addWidget(m_run);
    actionRow->addWidget(m_actions, 1);
    m_running = new QWidget(this);
    auto* running = new QHBoxLayout(m_running);
    running->setContentsMargins(0, 0, 0, 0);
    m_spinner = new QProgressBar(m_running);
    // An empty range turns the bar into a busy indicator; the actual percentage is in the text
    // beside it.
    m_spinner->setRange(0, 0);
    m_spinner->setFixedSize(16, 16);
    m_spinner->setTextVisible(false);
    running->addWidget(m_spinner);
    m_progressText = digits(m_running);
    m_progressText->setObjectName(QStringLiteral("vadProgressText"));
    running->addWidget(m_progressText);
    running->addStretch(1);
    actionRow->addWidget(m_running, 1);
    column->addLayout(actionRow);

    connect(m_analyse, &QToolButton::clicked, this, [this] { m_session.startVADDetection(); });
    // The level is read from the slider but the duration from the store, so a stored duration
    // outside 1 to 5 is passed on as it is until the slider moves.
    connect(m_run, &QPushButton::clicked, this, [this] {
        m_session.startSilenceDetection(thresholdSliderValue(),
                                        SettingsStore::read(SettingsKey::vad_silenceDurationSec));
    });
    connect(&m_session, &QuickCutViewModel::vadProcessingChanged, this, &VADDetectView::refreshProcessing);
    connect(&m_session, &QuickCutViewModel::vadProgressChanged, this, &VADDetectView::refreshProgress);
    // A scan may already be running when the panel is built, and the signals tell only of later
    // changes.
    refreshProcessing();
    refreshProgress();
}

// The level from 1 to 5, not the amplitude that is stored for it.
double VADDetectView::thresholdSliderValue() const {
    return m_threshold->value();
}

// Takes the level from the store at the first show only. Later shows of the same panel leave the
// slider where the user put it.
void VADDetectView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_levelTaken)
        return;
    m_levelTaken = true;
    // The level of the stored amplitude; moving the slider here stores
    // nothing new unless the level changes.
    const QSignalBlocker quiet(m_threshold);
    // With the slider's signals blocked the valueChanged handler does not run, so the text beside
    // it has to be set by hand on the next line.
    m_threshold->setValue(silenceLevelForAmplitude(SettingsStore::read(SettingsKey::vad_threshold)));
    m_thresholdText->setText(QString::number(m_threshold->value()));
}

// Each call sets both widgets from the same flag, so they can never be shown or hidden together.
void VADDetectView::refreshProcessing() {
    const bool processing = m_session.isVadProcessing();
    m_actions->setVisible(!processing);
    m_running->setVisible(processing);
}

void VADDetectView::refreshProgress() {
    m_progressText->setText(Double::percentText(m_session.vadInferPercent(), 1, 1));
}

VADDetectPopup::VADDetectPopup(QuickCutViewModel& session, QWidget* parent) : QFrame(parent, Qt::Popup) {
    setObjectName(QStringLiteral("vadDetectPopup"));
    setFrameShape(QFrame::StyledPanel);
    // The click that closes the popup on its own button must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    // The 3 is only a starting value; the panel replaces it with the stored level when it is first
    // shown.
    m_view = new VADDetectView(session, 3, this);
    layout->addWidget(m_view);
    setMinimumWidth(320);
}

// Works out the position in global coordinates before the popup is visible, then shows it there.
// Without an anchor the popup keeps its current position, subject to the same placement call.
void VADDetectPopup::showUnder(QWidget* anchor) {
    // The size must be settled first, since width() and height() enter the position below.
    adjustSize();
    // Lines up the right edges: for an anchor 40 wide and a popup 320 wide, the popup starts 280
    // to the left of the anchor, just under its lower edge.
    QPoint at = anchor ? anchor->mapToGlobal(QPoint(anchor->width() - width(), anchor->height())) : pos();
    // Above the anchor when there is no room under it; inside the screen as
    // it grows (the first run adds its result rows).
    const QRect area = PopupPlacement::availableAreaAt(at, anchor ? anchor : this);
    // With the anchor's top at 900, its bottom at 930, a popup 300 high and a screen ending at
    // 1079, 930 + 300 is too far down, so the popup starts at 900 - 300 = 600.
    if (anchor && !area.isEmpty() && at.y() + height() > area.bottom())
        at.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height());
    PopupPlacement::place(this, at);
    show();
}

// Hiding is the one place all ways of closing pass through, be it Escape, a click outside or
// hide() from the presenter, so closed() needs no other source.
void VADDetectPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    emit closed();
}

// Run is hidden along with the actions while a scan runs, and then Return falls through to the
// base class like other keys. The base class also handles Escape, which closes a popup.
void VADDetectPopup::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_view->runButton()->isVisibleTo(this)) {
        m_view->runButton()->click();
        return;
    }
    QFrame::keyPressEvent(event);
}

// Being a child of the window, the presenter lives no longer than the window it gives its popups
// as parent. The anchor is a function, so the widget is looked up anew at each opening.
VADDetectPresenter::VADDetectPresenter(QuickCutViewModel& session, std::function<QWidget*()> anchor, QWidget* window)
    : QObject(window), m_session(session), m_anchor(std::move(anchor)), m_window(window) {
    connect(&m_session.editor(), &QCCutPointEditor::popupsChanged, this, &VADDetectPresenter::refresh);
}

// The popup belongs to the window, not to the presenter, so it has to be deleted here. It is
// disconnected first, so its closing cannot call back into a presenter that is being destroyed. If
// the window deleted it earlier, the QPointer is already null.
VADDetectPresenter::~VADDetectPresenter() {
    if (m_popup) {
        disconnect(m_popup, nullptr, this, nullptr);
        delete m_popup;
    }
}

// Compares the flag with the popup's existence and acts only where they differ, so repeated or
// nested calls with nothing to change do nothing.
void VADDetectPresenter::refresh() {
    const bool wanted = m_session.editor().isShowVADDetect();
    if (wanted && !m_popup) {
        // A new panel on every opening: its slider starts again from the store.
        m_popup = new VADDetectPopup(m_session, m_window);
        connect(m_popup, &VADDetectPopup::closed, this, [this] {
            // The pointer is cleared before the flag is touched: setting the flag can lead back
            // into refresh(), which must then find no popup. The deletion is put off because this
            // runs inside the popup's own hideEvent().
            VADDetectPopup* closing = m_popup;
            m_popup = nullptr;
            if (closing)
                closing->deleteLater();
            // The flag is still set only when the popup closed by itself; when the flag caused the
            // closing there is nothing left to clear.
            if (m_session.editor().isShowVADDetect())
                m_session.editor().setShowVADDetect(false);
        });
        m_popup->showUnder(m_anchor ? m_anchor() : nullptr);
    } else if (!wanted && m_popup) {
        // Hiding emits closed() at once, and the handler above does the rest, so m_popup is
        // already null when this returns.
        m_popup->hide();
    }
}
