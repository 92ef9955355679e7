// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMChatViews.h"

#include "llm/core/LLMChatViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "velkkit/MText.h"

#include <QEasingCurve>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The object name matters: sync() finds the line by it in every entry and hides the one under the
// last row.
QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("divider"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setEnabled(false);
    return line;
}

// A widget with its horizontal margin of 10 points.
QWidget* inset(QWidget* inner, QWidget* parent) {
    // The layout makes the holder the parent of the inner widget. Callers rely on that: they hide
    // inner->parentWidget(), so the margin goes together with what it surrounds.
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(10, 0, 10, 0);
    row->addWidget(inner);
    return holder;
}

} // namespace

// The view keeps no chat data of its own order or choice: sync() derives the row widgets from the
// view model at each change, and updateRecords() passes edits of single records to rows that
// already exist. The column is, from the top, the load bar, the rows, the context marker and a
// stretch that takes the spare height when the rows are shorter than the pane.
LLMMessageListView::LLMMessageListView(LLMChatViewModel& vm, QWidget* parent) : QScrollArea(parent), m_vm(vm) {
    setObjectName(QStringLiteral("LLMMessageListView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_content = new QWidget(this);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The whole bar answers a click, not only its text.
    m_loadBar = new QWidget(m_content);
    m_loadBar->setObjectName(QStringLiteral("loadEarlier"));
    m_loadBar->setCursor(Qt::PointingHandCursor);
    m_loadBar->installEventFilter(this);
    auto* barRow = new QHBoxLayout(m_loadBar);
    barRow->setContentsMargins(4, 4, 4, 4);
    barRow->addStretch();
    m_loadLabel = new QLabel(m_loadBar);
    // A click on the text must land on the bar, since eventFilter() compares the watched object
    // with m_loadBar.
    m_loadLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    barRow->addWidget(m_loadLabel);
    barRow->addStretch();
    column->addWidget(m_loadBar);

    m_rowsColumn = new QVBoxLayout;
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(4);
    column->addLayout(m_rowsColumn);

    m_bottomMarker = makeContextMarker(m_content);
    m_bottomMarker->setObjectName(QStringLiteral("bottomContextMarker"));
    auto* markerHolder = inset(m_bottomMarker, m_content);
    column->addWidget(markerHolder, 0, Qt::AlignLeft);
    column->addStretch(1);
    setWidget(m_content);

    m_scroll = new QPropertyAnimation(verticalScrollBar(), "value", this);
    m_scroll->setDuration(1000);
    m_scroll->setEasingCurve(QEasingCurve::Linear);
    // The end as it is once the animation is over (rows may have grown).
    connect(m_scroll, &QPropertyAnimation::finished, this,
            [this] { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); });

    // Taken before the first sync(), so a mark that was set earlier starts no scroll; the first
    // one is asked for in showEvent().
    m_scrollMark = m_vm.scrollToBottomMark();
    // Connected first: the context walk of the first sync redraws the marks.
    connect(&m_vm, &LLMChatViewModel::changed, this, &LLMMessageListView::sync);
    sync();
    // Deleted keys are not passed on. A row leaves only through sync(), once the view model no
    // longer lists it.
    ObjectStore::observe<RLLMChat>(
        this, [this](const RecordChange& change) { updateRecords(change.modifications + change.insertions); });
}

// m_ids holds the order shown; m_rowViews serves lookup by id.
QList<LLMChatRowView*> LLMMessageListView::rowViews() const {
    QList<LLMChatRowView*> views;
    for (qint64 id : m_ids)
        views << m_rowViews.value(id);
    return views;
}

LLMChatRowView* LLMMessageListView::rowView(qint64 chatId) const {
    return m_rowViews.value(chatId);
}

void LLMMessageListView::sync() {
    const QList<RLLMChat>& rows = m_vm.rows();
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (const RLLMChat& row : rows)
        ids << row.id;
    // The comparison covers the order too, so the same ids in another order also lay the rows out
    // again.
    const bool membershipChanged = ids != m_ids;
    if (membershipChanged) {
        const QSet<qint64> kept(ids.begin(), ids.end());
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (kept.contains(it.key())) {
                ++it;
                continue;
            }
            // Out of the layout at once, since deleteLater() leaves the widget alive until the
            // event loop runs. The row view is a child of the entry and goes with it.
            m_rowsColumn->removeWidget(it.value());
            it.value()->deleteLater();
            m_rowViews.remove(it.key());
            it = m_entries.erase(it);
        }
        for (const RLLMChat& row : rows) {
            if (m_entries.contains(row.id))
                continue;
            auto* entry = new QWidget(m_content);
            auto* entryColumn = new QVBoxLayout(entry);
            entryColumn->setContentsMargins(0, 0, 0, 0);
            entryColumn->setSpacing(4);
            auto* view = new LLMChatRowView(row, m_vm, entry);
            entryColumn->addWidget(view);
            entryColumn->addWidget(inset(divider(entry), entry));
            m_entries.insert(row.id, entry);
            m_rowViews.insert(row.id, view);
        }
        // Each entry leaves the layout and goes back in the order of ids. With 3, 4 shown and 1, 2
        // loaded, the new entries would otherwise end up below 4.
        for (qint64 id : std::as_const(ids))
            m_rowsColumn->removeWidget(m_entries.value(id));
        for (qsizetype i = 0; i < ids.size(); ++i) {
            QWidget* entry = m_entries.value(ids[i]);
            m_rowsColumn->addWidget(entry);
            // Shown now rather than a turn later, so the layout can place it at once.
            entry->show();
            // A divider under every row but the last.
            if (auto* line = entry->findChild<QFrame*>(QStringLiteral("divider")))
                line->parentWidget()->setVisible(i + 1 < ids.size());
        }
        m_ids = ids;
    }

    for (LLMChatRowView* view : std::as_const(m_rowViews))
        view->refresh();
    m_loadBar->setVisible(m_vm.isHasPrev());
    m_loadLabel->setText(QStringLiteral("⬆ %1 (%2)").arg(MText::sysPrevious()).arg(m_vm.prevRowsCount()));
    m_bottomMarker->parentWidget()->setVisible(!ids.isEmpty() && !m_vm.aiVisibleRChat());

    // Compared after the rows are in place, so the end that is scrolled to includes the new ones.
    // The mark is stored first, so one change of it scrolls once.
    if (m_vm.scrollToBottomMark() != m_scrollMark) {
        m_scrollMark = m_vm.scrollToBottomMark();
        scrollToEnd();
    }
    // Which loaded rows the next request sends changes with the rows.
    if (membershipChanged)
        m_vm.trimContext();
}

// Keys of chats without a row here are passed over, and a record the store no longer has leaves
// its row as it was.
void LLMMessageListView::updateRecords(const QVariantList& keys) {
    for (const QVariant& key : keys) {
        LLMChatRowView* view = m_rowViews.value(key.toLongLong());
        if (!view)
            continue;
        if (const auto stored = ObjectStore::object<RLLMChat>(key.toLongLong()))
            view->setChat(*stored);
    }
}

// Does the layout now instead of in a later turn of the event loop. loadEarlier() and
// scrollToEnd() read positions and the scroll range right afterwards and would otherwise get old
// values.
void LLMMessageListView::fitContent() {
    QLayout* layout = m_content->layout();
    layout->activate();
    const int width = viewport()->width();
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    m_content->resize(width, std::max(height, viewport()->height()));
    layout->activate();
}

// Keeps the row that was on top at the same place on screen while rows are added above it. If it
// sits at y 40 with the bar at 0, the offset is 40; once it has moved to y 640, the bar goes to
// 600.
void LLMMessageListView::loadEarlier() {
    const qint64 topId = m_vm.lastestTopRowId();
    QWidget* anchor = m_entries.value(topId);
    fitContent();
    const int offset = anchor ? anchor->y() - verticalScrollBar()->value() : 0;
    m_vm.loadRows();
    if (!anchor)
        return;
    // The new range must be known before the bar is set, because a scroll bar cuts a value down to
    // its current maximum.
    fitContent();
    verticalScrollBar()->setValue(anchor->y() - offset);
}

// Starts from wherever the bar stands, so a call during a running scroll goes on from there
// without a jump back.
void LLMMessageListView::scrollToEnd() {
    fitContent();
    m_scroll->stop();
    m_scroll->setStartValue(verticalScrollBar()->value());
    m_scroll->setEndValue(verticalScrollBar()->maximum());
    m_scroll->start();
}

void LLMMessageListView::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    // True only from the second show on, so the scroll to the end is asked for once in the life of
    // the view.
    if (std::exchange(m_appeared, true))
        return;
    QTimer::singleShot(300, this, [this] { m_vm.toggleScrollToBottom(); });
}

bool LLMMessageListView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_loadBar && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        loadEarlier();
        return true;
    }
    // The base class must still get the other events: QScrollArea watches its content widget
    // through this same filter to adjust the scroll bars when it is resized.
    return QScrollArea::eventFilter(watched, event);
}
