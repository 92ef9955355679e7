// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamTinyView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordPort.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/RecordWindow.h"
#include "recording/views/CustomFloatWin.h"
#include "recording/views/StreamControlServices.h"
#include "recording/views/TinyWinRowView.h"
#include "settings/FloatWinStyles.h"
#include "settings/SettingsEnumLabels.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/TypedSave.h"
#include "shared/ui/AlertToastModifier.h"
#include "shared/ui/FontPickerWin.h"
#include "shared/ui/FontSizeModifier.h"
#include "shared/ui/HoverModifiers.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/TypedSaveNotice.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Shows a live session's captions in a small panel and keeps the newest row in sight. Signals of
// the session, the project and the settings lead to the sync methods, which copy state into the
// widgets; layoutContent() then sizes the captions by hand and has the rows in sight built.
// Scrolling takes two steps: requestScrollToNewest() decides whether to scroll and books it, and
// scrollToNewest() aims in the next turn of the event loop. m_followNewest tells whether the user
// has scrolled away, and the two pending flags keep layouts and scrolls to one a turn.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

// Changes only the text role of the widget's own palette. The colour is fixed when set, so it has
// to be set again when the settings behind it change.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void showRowsInSight(QScrollArea* scroll, TinyRowsColumn* rows) {
    // Turns the scroll position into the column's own coordinates. With the column 10 below the
    // top of the content, a value of 250 and a viewport 300 high, the band is 240 to 540.
    const int top = scroll->verticalScrollBar()->value() - rows->y();
    rows->showBand(top, top + scroll->viewport()->height());
}

// The caption layer's content at the viewport's width, its layout's height
// and no less than the viewport; the rows in sight built. It reaches a
// viewport below `reach` (by default where the captions are scrolled to), so
// a place aimed at stays where it is: a scroll clamped to a shorter layer
// would cut the row at the top again.
void layoutCaptions(QScrollArea* scroll, TinyRowsColumn* rows, std::optional<int> reach = std::nullopt) {
    const QSize viewport = scroll->viewport()->size();
    // Before its first layout the viewport has no width and wrapped texts no meaningful height, so
    // everything is left as it is.
    if (viewport.width() <= 0)
        return;
    QWidget* content = scroll->widget();
    QLayout* column = content->layout();
    // Wrapped captions get taller as the panel gets narrower, so the height is asked for at this
    // width where the layout can tell it.
    const int height =
        column->hasHeightForWidth() ? column->totalHeightForWidth(viewport.width()) : column->totalSizeHint().height();
    const int top = qMax(0, reach.value_or(scroll->verticalScrollBar()->value()));
    // For a viewport 200 high, a layout of 500 and a reach of 450 the height is the largest of
    // 200, 500 and 650, so the scroll bar can go to 450 instead of stopping at 300.
    content->resize(viewport.width(), std::max({viewport.height(), height, top + viewport.height()}));
    // Places the children now instead of in a later turn: the band computed next, and callers that
    // read row positions, rely on it.
    column->activate();
    showRowsInSight(scroll, rows);
}

void scrollCaptionsTo(QScrollArea* scroll, TinyRowsColumn* rows, int value) {
    QScrollBar* bar = scroll->verticalScrollBar();
    // A value out of range ends at the nearest limit. The rows are shown explicitly afterwards
    // because the bar sends no signal when its value stays the same.
    bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
    showRowsInSight(scroll, rows);
}

// The row the top of the captions would cut, scrolled to `value`: none when
// the top falls between rows or on a row's first line.
std::optional<int> rowCutAtTop(TinyRowsColumn* rows, int value) {
    // Take rows at 0 and 50, with heights 40 and 60. At 70 the first row has ended and the second
    // covers 50 to 110, so the second is cut. At 45, in the gap, and at 50, on a first line,
    // nothing is. The early return relies on rows being in order from the top.
    const int inColumn = value - rows->y();
    for (int i = 0; i < rows->rowCount(); ++i) {
        const int top = rows->rowTop(i);
        if (top >= inColumn)
            return std::nullopt;
        if (inColumn < top + rows->rowHeight(i))
            return i;
    }
    return std::nullopt;
}

// Where the captions are scrolled to show the newest row. The top of the
// panel never cuts a row: one it would cut goes out of sight, and the next
// row shows from its first line.
int newestScrollTarget(QScrollArea* scroll, TinyRowsColumn* rows, QWidget* mark) {
    // With the newest row on top the end of the column means nothing, so the reversed order is
    // treated like a panel without rows.
    const bool hasRows = rows->rowCount() > 0 && !SettingsStore::read(SettingsKey::tiny_stream_win_reversed);
    const int lastTop = hasRows ? rows->y() + rows->rowTop(rows->rowCount() - 1) : 0;
    // In this mode the newest row goes to the top of the panel; without rows the captions stay
    // where they are.
    if (SettingsStore::read(SettingsKey::tiny_float_auto_scroll_top))
        return hasRows ? lastTop : scroll->verticalScrollBar()->value();
    // Puts the end mark at half the panel's height: a mark at 600 in a viewport 200 high gives
    // 500. Near the start of the captions the result would be negative and becomes 0.
    const int centred = qMax(0, mark->y() - scroll->viewport()->height() / 2);
    if (!hasRows)
        return centred;
    // A newest row taller than half the panel is shown from its first line.
    const int target = qMin(centred, lastTop);
    // If 500 would cut a row that starts at 480 and the next starts at 520, the target becomes
    // 520. There is a next row whenever one is cut: the target is not past the last row's top, so
    // the last row itself is not cut.
    if (const std::optional<int> cut = rowCutAtTop(rows, target))
        return rows->y() + rows->rowTop(*cut + 1);
    return target;
}

} // namespace

// ---- The tiny view ----------------------------------------------------------------------------------

bool StreamTinyView::shouldScroll(const std::optional<QRectF>& markFrame, const std::optional<QRectF>& containerFrame) {
    // Without measured frames nothing can be said about the distance, so the answer is to scroll.
    if (!markFrame || !containerFrame)
        return true;
    // Measured from the mark's top up to the container's bottom. A bottom of 400 with the mark at
    // 390 gives 10 and scrolls; with the mark at 300 it gives 100 and does not. A mark below the
    // panel gives a negative distance, which scrolls too.
    const double distance = containerFrame->bottom() - markFrame->top();
    return std::isnan(distance) || distance < 24;
}

// Picks the line-break setting that fits the project's languages, or null when none applies:
// another engine, a project that is not a stream, no model chosen, or languages other than these
// three. Callers have to test for null.
const Setting<bool>* StreamTinyView::moreBreaksSetting(const RProject& project) {
    if (project.engine != TranscribeEngine::apple || project.fileKind != ProjectFileKind::stream || !project.modelApple)
        return nullptr;
    const auto either = [&](const char* prefix) {
        const QLatin1String start(prefix);
        return project.modelApple->startsWith(start) ||
               (project.modelAppleLang2 && project.modelAppleLang2->startsWith(start));
    };
    // Either language is enough, and the order of the tests settles a pair: "ko_" as the first
    // language with "zh_" as the second gives the Chinese setting.
    if (either("zh_"))
        return &SettingsKey::apple_zh_morebreaks;
    if (either("ko_"))
        return &SettingsKey::apple_ko_morebreaks;
    if (either("ja_"))
        return &SettingsKey::apple_ja_morebreaks;
    return nullptr;
}

// With a background option other than 0 the user's font colour is used at 0.6 for texts and
// buttons alike. With 0 it is the secondary label colour, in full for buttons and at 0.6 for
// texts.
QColor StreamTinyView::overlayColor(bool forButton) {
    if (SettingsStore::read(SettingsKey::float_realtime_win_bgcolor_option) != 0)
        return withOpacity(SettingsStore::read(SettingsKey::float_realtime_win_fontcolor), 0.6);
    return forButton ? UiColors::secondaryLabel() : withOpacity(UiColors::secondaryLabel(), 0.6);
}

// The session and the editor model are not owned and may go away first, which is why the methods
// test them before use. The scroll mark is taken over as it stands, so a mark set before the panel
// opened does not count as a new request.
StreamTinyView::StreamTinyView(RecordViewModel& record, TaskEditorViewModel* editor, RecordPort* port, QWidget* parent)
    : QWidget(parent), m_record(&record), m_editor(editor), m_port(port), m_projectId(record.project.projectId),
      m_project(ObjectStore::object<RProject>(record.project.projectId).value_or(record.project)),
      m_lastScrollMark(record.tinyViewScrollMark) {
    setObjectName(QStringLiteral("StreamTinyView"));
    setMinimumSize(0, 0);

    m_typedSave = new TypedSave(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("tinyCaptions"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutCaptions() sizes the content itself, at times taller than its layout needs; a scroll
    // area that resized it would undo that.
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("tinyCaptionsContent"));
    m_content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 16, 0);
    column->setSpacing(TinyRowsColumn::kSpacing);
    // A fixed place above the rows, to which orderChanged() scrolls when the newest row comes
    // first.
    m_top = new QWidget(m_content);
    m_top->setObjectName(QStringLiteral("tinyTop"));
    m_top->setFixedHeight(1);
    column->addWidget(m_top);
    m_rows = new TinyRowsColumn(*m_typedSave, m_content);
    column->addWidget(m_rows);
    m_loading = new QLabel(m_content);
    m_loading->setObjectName(QStringLiteral("tinyLoading"));
    m_loading->setContentsMargins(20, 0, 0, 0);
    column->addWidget(m_loading);
    m_audioOnly = new QLabel(m_content);
    m_audioOnly->setObjectName(QStringLiteral("tinyAudioOnly"));
    m_audioOnly->setContentsMargins(20, 0, 0, 0);
    m_audioOnly->setWordWrap(true);
    column->addWidget(m_audioOnly);
    // Marks where the captions end. Its position tells how far the newest text is from the bottom
    // of the panel, so it has to stay below the rows and the status lines and above the filler
    // room.
    m_mark = new QWidget(m_content);
    m_mark->setObjectName(QStringLiteral("tinyEndMark"));
    m_mark->setFixedHeight(1);
    column->addWidget(m_mark);
    m_fillerBox = new QWidget(m_content);
    m_fillerBox->setObjectName(QStringLiteral("tinyFillers"));
    m_fillerBox->setFixedHeight(0);
    column->addWidget(m_fillerBox);
    column->addStretch(1);
    m_scroll->setWidget(m_content);
    // The panel's own background shows through the captions.
    m_content->setAutoFillBackground(false);
    // Rows are built as they come into sight, so each move of the bar has to show the new band.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { showVisibleRows(); });
    connect(m_rows, &TinyRowsColumn::heightChanged, this, &StreamTinyView::columnHeightChanged);
    // A scroll of the user's own lets the newest row go out of sight.
    m_scroll->viewport()->installEventFilter(this);
    // Wheel events arrive at the viewport and key presses at the scroll area, so eventFilter() has
    // to watch both.
    m_scroll->installEventFilter(this);

    // syncStatus() and syncColors(), called at the end of the constructor, use the time label and
    // the buttons, so the controls come first.
    buildControls();
    m_saveNotice = new TypedSaveNotice({m_typedSave}, this);
    connect(m_typedSave, &TypedSave::noticeChanged, this, [this] { layoutOverlay(); });

    RecordViewModel* vm = m_record.data();
    // Both signals lead to the same method, which compares with what it saw last; being called
    // twice for one change does no harm beyond the repeated work.
    connect(vm, &RecordViewModel::changed, this, &StreamTinyView::sessionChanged);
    connect(vm, &RecordViewModel::streamStateChanged, this, &StreamTinyView::sessionChanged);
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectId))
            projectChanged();
    });
    // A new font changes the height of rows out of sight as well, so all are measured again before
    // the content is laid out.
    const auto remeasure = [this] {
        m_rows->remeasureAll();
        layoutContent();
    };
    // The setting's value is also written to this project. The status line gets its new font
    // before the rows are measured and laid out, and the scroll comes last because it aims by the
    // new heights.
    SettingsViewBinding(SettingsKey::st_font_size_tiny).onChange(this, [this, remeasure] {
        const qint64 size = SettingsStore::read(SettingsKey::st_font_size_tiny);
        writeProject([size](RProject& p) { p.tinyStFontSize = size; }, QStringLiteral("font size"));
        syncLines();
        remeasure();
        keepNewestInSight();
    });
    SettingsViewBinding(SettingsKey::custom_font_streamtiny_text).onChange(this, remeasure);
    SettingsViewBinding(SettingsKey::custom_font_streamtiny_text1).onChange(this, remeasure);
    SettingsViewBinding(SettingsKey::float_realtime_win_bigger_trans_fontsize).onChange(this, remeasure);
    SettingsViewBinding(SettingsKey::tiny_stream_win_reversed).onChange(this, [this] {
        syncRows();
        syncLines();
        layoutContent();
        // Waits a turn so that the scroll works with rows already placed in their new order.
        QTimer::singleShot(0, this, [this] { orderChanged(); });
    });
    SettingsViewBinding(SettingsKey::float_stream_win_color_style).onChange(this, [this] { styleChanged(); });
    const auto recolor = [this] { syncColors(); };
    SettingsViewBinding(SettingsKey::float_realtime_win_bgcolor_option).onChange(this, recolor);
    SettingsViewBinding(SettingsKey::float_realtime_win_fontcolor).onChange(this, recolor);
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, recolor);

    // Links the toast to a flag on the session: how to read it, how to write it and how to hear of
    // changes. Each function holds its own weak pointer and tests it, since the session may end
    // before the toast does.
    ValueBinding<bool> presenting([vm = m_record] { return vm && vm->showToastTiny; },
                                  [vm = m_record](const bool& on) {
                                      if (vm)
                                          vm->showToastTiny = on;
                                  },
                                  [vm = m_record](QObject* context, std::function<void()> callback) {
                                      if (vm)
                                          QObject::connect(vm, &RecordViewModel::changed, context, callback);
                                  });
    // The text is given as a function, so it is read from the session when the toast needs it and
    // not fixed here.
    m_toast = new AlertToastModifier(this, presenting, 3, true, 0, [vm = m_record] {
        return AlertToast(AlertToast::DisplayMode::alert(), AlertToast::AlertType::regular(),
                          vm ? vm->showToastStringTiny : QString());
    });

    syncRows();
    syncFillers();
    syncLines();
    syncStatus();
    syncColors();
}

StreamTinyView::~StreamTinyView() = default;

void StreamTinyView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutOverlay();
    // Until the first resize the panel's geometry is not real; requestScrollToNewest() then
    // measures nothing and shouldScroll() answers yes.
    m_measured = true;
}

void StreamTinyView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A tiny font size of 0 means none has been set: 14 is stored. If saving fails the copy keeps
    // its 0, and the next time the panel is shown tries again.
    if (m_project.tinyStFontSize == 0)
        writeProject([](RProject& p) { p.tinyStFontSize = 14; }, QStringLiteral("first font size"));
    layoutOverlay();
    // The rows the panel opens with end in sight, as a new row would.
    m_hadRows = m_rows->rowCount() > 0;
    // Booked for the next turn, when the panel is visible and laid out; keepNewestInSight() does
    // nothing for a hidden panel.
    QTimer::singleShot(0, this, [this] { keepNewestInSight(); });
}

// Only watches: the events go on and scroll as usual. The first wheel turn or scroll key stops the
// following, and requestScrollToNewest() takes it up again.
bool StreamTinyView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        m_followNewest = false;
    } else if (watched == m_scroll && event->type() == QEvent::KeyPress) {
        // The keys that scroll the captions; the window's shortcuts do not.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            m_followNewest = false;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StreamTinyView::columnHeightChanged() {
    // Once per turn of the event loop, after the rows that changed were placed.
    if (m_relayoutPending)
        return;
    // Five rows that change height in one turn lead to one layout, not five.
    m_relayoutPending = true;
    QTimer::singleShot(0, this, [this] {
        m_relayoutPending = false;
        layoutContent();
        // A scroll asked for this turn aims with these heights already.
        if (!m_scrollPending)
            keepNewestInSight();
    });
}

// The gentle way to the newest row, for changes the session did not ask a scroll for. It respects
// the project's automatic scrolling and a user who has scrolled away, and does nothing in the
// reversed order. requestScrollToNewest() has none of these tests.
void StreamTinyView::keepNewestInSight() {
    if (!m_followNewest || !m_project.recordAutoScroll || !isVisible() || m_rows->rowCount() == 0 ||
        SettingsStore::read(SettingsKey::tiny_stream_win_reversed))
        return;
    requestScrollToNewest();
}

void StreamTinyView::layoutContent() {
    layoutCaptions(m_scroll, m_rows);
}

void StreamTinyView::showVisibleRows() {
    showRowsInSight(m_scroll, m_rows);
}

int StreamTinyView::scrollValue() const {
    return m_scroll->verticalScrollBar()->value();
}

void StreamTinyView::scrollTo(int value) {
    scrollCaptionsTo(m_scroll, m_rows, value);
}

void StreamTinyView::sessionChanged() {
    if (!m_record)
        return;
    // Rows, lines and status are brought up to date before the layout, and the scroll is decided
    // last, because it measures the laid out captions.
    syncRows();
    syncLines();
    syncStatus();
    layoutContent();
    // The mark is compared, not counted: several changes of it before one signal give one scroll.
    // This request goes past keepNewestInSight(), so it also brings back a user who had scrolled
    // away.
    if (m_record->tinyViewScrollMark != m_lastScrollMark) {
        m_lastScrollMark = m_record->tinyViewScrollMark;
        requestScrollToNewest();
    } else if (!m_hadRows && m_rows->rowCount() > 0) {
        // Rows seeded into a panel shown empty: as on opening.
        keepNewestInSight();
    }
    // Remembered after the comparison above, so the step from no rows to some is seen once.
    m_hadRows = m_rows->rowCount() > 0;
}

void StreamTinyView::projectChanged() {
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    // A project that can't be read from the store leaves the panel with its last copy.
    if (!stored)
        return;
    m_project = *stored;
    m_rows->setProject(m_project);
    syncLines();
    syncStatus();
    layoutContent();
}

void StreamTinyView::syncRows() {
    if (m_record)
        m_rows->syncSession(m_record->tinyViewSessionRows, SettingsStore::read(SettingsKey::tiny_stream_win_reversed),
                            m_project);
}

void StreamTinyView::syncLines() {
    const bool reversed = SettingsStore::read(SettingsKey::tiny_stream_win_reversed);
    const bool loading = m_record && m_record->streamState() == StreamState::modelLoading;
    // The lines under the rows belong to the order in which the newest row is at the bottom;
    // reversed, the loading line, the notice, the end mark and the filler room are all hidden.
    m_loading->setVisible(!reversed && loading);
    if (loading) {
        // The font is set anew on each pass because its size and family may have changed since the
        // last one.
        m_loading->setFont(CustomFontSizeModifier{SettingsStore::read(SettingsKey::st_font_size_tiny),
                                                  SettingsStore::read(SettingsKey::custom_font_streamtiny_text)}
                               .font());
        m_loading->setText(QStringLiteral("⏳ ") + Texts::textInitializingModel());
    }
    m_audioOnly->setVisible(!reversed && !m_project.recordTranscribe);
    if (!m_project.recordTranscribe) {
        QFont font = this->font();
        font.setPointSizeF(12);
        m_audioOnly->setFont(font);
        const QString icon = QStringLiteral("<img src=\"%1\" height=\"14\"/>")
                                 .arg(MIcons::symbolResource(QStringLiteral("waveform.and.mic")));
        // The image tag makes the label read its text as rich text, so the translated words are
        // escaped to be shown as they are.
        m_audioOnly->setText(icon + QStringLiteral(" ") + Texts::textRecordAudioOnlyTranscri().toHtmlEscaped());
    }
    m_mark->setVisible(!reversed);
    m_fillerBox->setVisible(!reversed);
}

// Reserves empty room under the end mark, so that the newest row can be scrolled up to the middle
// of the panel. Without an editor model the room stays as it was.
void StreamTinyView::syncFillers() {
    if (!m_editor)
        return;
    const QList<RSubtitle>& virtualRows = m_editor->virtualSubtitles();
    const qint64 size = SettingsStore::read(SettingsKey::st_font_size);
    const QFont font = CustomFontSizeModifier{size, SettingsStore::read(SettingsKey::custom_font_table_text)}.font();
    // Room under the captions, as high as that many empty rows: a space, no
    // text, so a screen reader meets no empty lines the panel never shows.
    const int rowHeight = QFontMetrics(font).height() + 2 * FontSizeModifier::verticalPadding(size);
    m_fillerRows = int(std::min<qsizetype>(virtualRows.size(), kMaxFillerRows));
    // Gaps lie between rows, one fewer than there are rows: ten rows of 26 with gaps of 6 would
    // take 260 + 54 = 314. Zero rows are handled apart because the formula would give a negative
    // height.
    m_fillerBox->setFixedHeight(m_fillerRows == 0 ? 0
                                                  : m_fillerRows * rowHeight + (m_fillerRows - 1) * TinyRowsColumn::kSpacing);
}

void StreamTinyView::syncStatus() {
    if (!m_record)
        return;
    m_time->setVisible(m_record->recordedTime.has_value());
    if (m_record->recordedTime)
        m_time->setText(Double::positionalTimeText(std::abs(*m_record->recordedTime)));
    // This button is offered only while the project's automatic scrolling is off.
    m_autoScroll->setVisible(!m_project.recordAutoScroll);

    const StreamState state = m_record->streamState();
    // While the session stops, the placeholder is shown in place of the record button.
    m_recordButton->setVisible(state != StreamState::stopping);
    m_recordPlaceholder->setVisible(state == StreamState::stopping);
    m_recordButton->setEnabled(state != StreamState::modelLoading);
    QString symbol;
    // A function, not a colour, so that hover->refresh() in syncColors() can get the present
    // colour after a change of settings.
    std::function<QColor()> normal;
    switch (state) {
    case StreamState::modelNotInited:
    case StreamState::finished:
        symbol = QStringLiteral("record.circle");
        normal = [] { return withOpacity(UiColors::systemRed(), 0.7); };
        break;
    case StreamState::modelLoading:
        normal = [] { return withOpacity(UiColors::systemRed(), 0.7); };
        break;
    case StreamState::capturing:
    case StreamState::realtimeAPIConnecting:
        // While the service is reached, the button gives it up.
        symbol = QStringLiteral("stop.fill");
        normal = [] { return overlayColor(true); };
        break;
    case StreamState::stopping:
        normal = [] { return overlayColor(true); };
        break;
    }
    m_recordButton->setProperty("hoverSymbol", symbol);
    // Loading and stopping have no symbol; the icon is cleared here, or the button would go on
    // showing that of the state before.
    if (symbol.isEmpty())
        m_recordButton->setIcon(QIcon());
    if (auto* hover = HoverForegroundColorModifier::find(m_recordButton))
        hover->setNormalColor(normal);
    // The status box changes size with the parts shown in it, so it is fitted before the overlay
    // is laid out again.
    m_status->adjustSize();
    layoutOverlay();
}

// The labels hold a fixed colour and get a new one; the buttons hold a function for it and need
// only be refreshed.
void StreamTinyView::syncColors() {
    setTextColor(m_time, overlayColor(false));
    setTextColor(m_loading, overlayColor(false));
    setTextColor(m_audioOnly, overlayColor(false));
    for (QToolButton* button : {m_autoScroll, m_close, m_menuBar, m_recordButton})
        if (auto* hover = HoverForegroundColorModifier::find(button))
            hover->refresh();
}

void StreamTinyView::requestScrollToNewest() {
    // One scroll a turn: the one asked for already aims when it runs.
    if (m_scrollPending) {
        // Even when a scroll is already booked, the request ends the user's own scrolling and
        // following resumes.
        m_followNewest = true;
        return;
    }
    // The frames below are measured from widget positions, so the layout has to be current first.
    layoutContent();
    std::optional<QRectF> mark;
    std::optional<QRectF> container;
    // The mark lies inside the scrolled content and the container is the whole panel; global
    // coordinates make the two comparable. A hidden mark, as in the reversed order, leaves both
    // empty, and shouldScroll() then answers yes.
    if (m_measured && m_mark->isVisible()) {
        mark = QRectF(QPointF(m_mark->mapToGlobal(QPoint(0, 0))), QSizeF(m_mark->size()));
        container = QRectF(QPointF(mapToGlobal(QPoint(0, 0))), QSizeF(size()));
    }
    m_followNewest = true;
    // Rows that shrank (a smaller font, a wider window) can leave the newest
    // row above the captions, the filler rows under it in sight: that scrolls too.
    const bool newestAbove = mark && m_rows->rowCount() > 0 &&
                             m_rows->mapToGlobal(QPoint(0, m_rows->rowTop(m_rows->rowCount() - 1))).y() <
                                 m_scroll->viewport()->mapToGlobal(QPoint(0, 0)).y();
    // Rows that grew (a larger font, a narrower window) can leave the top of
    // the panel across a row: that scrolls too.
    const bool cutAtTop = mark && rowCutAtTop(m_rows, scrollValue()).has_value();
    // Any one of three reasons is enough: the newest row is above the captions, a row is cut at
    // the top, or the end mark is too near the bottom. Otherwise the captions stay still.
    if (!newestAbove && !cutAtTop && !shouldScroll(mark, container))
        return;
    m_scrollPending = true;
    QTimer::singleShot(0, this, [this] { scrollToNewest(); });
}

void StreamTinyView::aimAtNewest(QScrollArea* scroll, TinyRowsColumn* rows, QWidget* mark) {
    const auto aim = [&] {
        // Laid out without extra reach first, so the target comes from the captions' natural
        // height; then again with the target as reach, so that the scroll bar can get there.
        layoutCaptions(scroll, rows, 0);
        const int target = newestScrollTarget(scroll, rows, mark);
        layoutCaptions(scroll, rows, target);
        scrollCaptionsTo(scroll, rows, target);
    };
    // Taken before aiming, to tell afterwards whether building the rows changed the total. There
    // is one repeat at most, so heights that keep changing can't hold this in a loop.
    const int total = rows->sizeHint().height();
    aim();
    // The rows built at the new place took other heights than their texts
    // gave: aim once more at where that moved the newest row.
    if (rows->sizeHint().height() != total)
        aim();
}

void StreamTinyView::scrollToNewest() {
    // Cleared before aiming, so that a request made meanwhile books a scroll of its own instead of
    // being taken for this one.
    m_scrollPending = false;
    aimAtNewest(m_scroll, m_rows, m_mark);
}

void StreamTinyView::orderChanged() {
    if (!m_record)
        return;
    // In the reversed order the captions go to the top whether or not the project scrolls
    // automatically. In the usual order a scroll needs rows and automatic scrolling.
    if (SettingsStore::read(SettingsKey::tiny_stream_win_reversed)) {
        scrollTo(m_top->y());
    } else if (!m_record->tinyViewSessionRows.isEmpty() && m_project.recordAutoScroll) {
        requestScrollToNewest();
    }
}

void StreamTinyView::styleChanged() {
    const FloatWinPredefinedStyle style = SettingsStore::read(SettingsKey::float_stream_win_color_style);
    // The custom style opens its own window; any other is applied to the settings. No widget is
    // changed here directly.
    if (style == FloatWinPredefinedStyle::custom)
        CustomFloatWin::present();
    else
        FloatWinStyles::applyToSettings(style);
}

void StreamTinyView::writeProject(const std::function<void(RProject&)>& change, const QString& what) {
    // The change is applied to the stored record inside a transaction, not by writing m_project
    // back, so fields changed elsewhere are kept. The local copy is changed only after the save
    // succeeded, which keeps the two in step.
    if (!m_typedSave->save(QStringLiteral("the tiny view's ") + what,
                           [&] { ObjectStore::write([&](WriteTxn& t) { t.modify<RProject>(m_projectId, change); }); }))
        return;
    change(m_project);
}

void StreamTinyView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeContextMenu(this);
    // popup() returns at once while the menu stays open, so the menu deletes itself when closed;
    // otherwise each right click would leave one behind as a child of the panel.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- The factory --------------------------------------------------------------------------------------

QWidget* makeStreamTinyView(const QString& projectId, QWidget* parent) {
    StreamControlServices* services = streamControlServices();
    const auto project = ObjectStore::object<RProject>(projectId);
    // Returns null without the services, for an unknown project and for one that is not a stream;
    // the caller has to expect that.
    if (!services || !project || project->fileKind != ProjectFileKind::stream)
        return nullptr;
    // The shared pointer ends with this function and the view gets a plain reference, so the view
    // does not keep the session alive. The editor model passed along may be null.
    const std::shared_ptr<RecordViewModel> vm = services->registry.modelFor(*project);
    return new StreamTinyView(*vm, vm->taskEditorViewModel.data(), &services->registry.services().port, parent);
}
