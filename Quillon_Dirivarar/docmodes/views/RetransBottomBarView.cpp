// SPDX-License-Identifier: GPL-3.0-or-later
#include "docmodes/views/RetransBottomBarView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The info symbol opens its tip on a click as well as on hover.
class TipLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The tip text is the one given to setToolTip(), so hover and click show the same words, the
    // click at the pointer. The base handler is not called, so the press ends here and does not
    // travel on to the bar.
    void mousePressEvent(QMouseEvent* event) override {
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
    }
};

// Tint of the margin icon while the margin is above zero, see refresh().
const QColor kOrange(255, 149, 0);

} // namespace

// The picker is filled from this list in this order, so an index found here is also the picker's
// index. Reordering or extending it moves the fallback index 2 used in buildHeader().
const QList<qint64>& RetransBottomBarView::margins() {
    static const QList<qint64> values{0, 20, 50, 100, 200, 300};
    return values;
}

// The form is settled once, from whether the task has a subRefillTask, and decides which widgets
// get built. Pointers of the other form's widgets stay null, so code that touches them has to
// check m_rangeForm or the pointer first. The task id is copied here, which ties the bar to this
// task for its whole life.
RetransBottomBarView::RetransBottomBarView(TaskEditorViewModel& editor, SelectorFactory selector, QWidget* parent)
    : QFrame(parent), m_editor(editor), m_taskId(editor.task().taskId),
      m_rangeForm(!editor.task().subRefillTask.isNull()) {
    setObjectName(QStringLiteral("retransBottomBar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("retransHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(10, 10, 10, 10);
    // Header and body are built before anything is connected, because refresh() and refreshTask()
    // use their widgets without null checks.
    buildHeader(headerRow);
    auto* headerInset = new QHBoxLayout;
    headerInset->setContentsMargins(12, 12, 12, 6);
    headerInset->addWidget(header);
    column->addLayout(headerInset);

    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    body->setContentsMargins(12, 0, 0, 0);
    buildBody(body, selector);
    column->addLayout(body, 1);
    setMinimumHeight(220);

    // Return presses the bar's default button (Run, or Backfill on a finished
    // range task) unless a focused control takes it first.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The key counts only while the focus is in the bar or one of its children, so Return
        // elsewhere in the window keeps its own meaning.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &RetransBottomBarView::pressDefault);
    }
    connect(&m_editor, &TaskEditorViewModel::changed, this, &RetransBottomBarView::refresh);
    // Changes to other tasks are filtered out by id. An insertion counts too, since the record may
    // enter the store after the bar was made; until then refreshTask() shows the editor's copy.
    ObjectStore::observe<RTask>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_taskId) || change.insertions.contains(m_taskId))
            refreshTask();
    });
    // The range follows the margin at once; a running cut keeps the range it started with.
    SettingsViewBinding(SettingsKey::retrans_extend).onChange(this, [this] {
        const qint64 margin = SettingsStore::read(SettingsKey::retrans_extend);
        // A value outside the list gives -1 and leaves the picker as it is. Moving the index by
        // code does not emit activated, so this cannot write the setting again and loop. In the
        // range form m_margin is null and the step is skipped.
        const qsizetype index = margins().indexOf(margin);
        if (index >= 0 && m_margin && m_margin->currentIndex() != index)
            m_margin->setCurrentIndex(int(index));
        m_editor.updateRetransRange(margin);
    });
    // Worked out ahead of refresh(), which puts the start and end of the range into the Run
    // button's tip.
    if (!m_rangeForm)
        m_editor.updateRetransRange(SettingsStore::read(SettingsKey::retrans_extend));
    // Both are called whatever the form: each returns at once when the bar is in the form it does
    // not serve.
    refresh();
    refreshTask();
}

// Adds the title and info symbol shared by both forms, then the controls of one form. These go
// into their own layout behind a stretch, which keeps them at the right edge.
void RetransBottomBarView::buildHeader(QHBoxLayout* row) {
    auto* icon = new QLabel(this);
    icon->setPixmap(MIcons::symbolPixmap(QStringLiteral("shuffle"), 14));
    row->addWidget(icon);
    row->addWidget(new QLabel(Texts::textReTranscribe(), this));
    auto* info = new TipLabel(this);
    info->setObjectName(QStringLiteral("retransInfo"));
    info->setPixmap(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12, palette().color(QPalette::PlaceholderText)));
    // The markup makes Qt read the tip as rich text, hence the escaping of the two texts. The
    // paragraph width wraps them at 300 pixels.
    info->setToolTip(QStringLiteral("<p style='width:300px'>%1<br><br>%2</p>")
                         .arg(Texts::textReTranscriptionWillAutomaticallyTrimTheOrigi().toHtmlEscaped(),
                              Texts::textYouCanSimplySelectOneInstanceOfARepeatedSent().toHtmlEscaped()));
    row->addWidget(info);
    row->addStretch(1);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    if (m_rangeForm) {
        // The range task's state and progress.
        m_taskState = new QLabel(this);
        m_taskState->setObjectName(QStringLiteral("retransTaskState"));
        row->addWidget(m_taskState);
        m_taskProgress = new QProgressBar(this);
        m_taskProgress->setObjectName(QStringLiteral("retransTaskProgress"));
        // Whole percent: refreshTask() turns the task's fraction into this scale.
        m_taskProgress->setRange(0, 100);
        m_taskProgress->setMaximumWidth(300);
        row->addWidget(m_taskProgress);

        m_backfill = new QPushButton(MIcons::symbolIcon(QStringLiteral("shuffle")), Texts::textBackfill(), this);
        m_backfill->setObjectName(QStringLiteral("retransBackfill"));
        m_backfill->setToolTip(Texts::textBackfillCurrentTranscribeRe());
        m_backfill->setDefault(true);
        connect(m_backfill, &QPushButton::clicked, this, &RetransBottomBarView::backfill);
        controls->addWidget(m_backfill);
        m_source = new QPushButton(MIcons::symbolIcon(QStringLiteral("arrow.uturn.backward")), Texts::textSource(), this);
        m_source->setObjectName(QStringLiteral("retransSource"));
        const auto source = ObjectStore::resolve(m_editor.task().subRefillTask);
        // A source that can't be resolved leaves the name empty, and the tip then ends after the
        // colon.
        m_source->setToolTip(Texts::textSourceSnapshotIs() + QStringLiteral(": ") +
                             (source ? source->snapshotDisplayName() : QString()));
        connect(m_source, &QPushButton::clicked, this, [this] { m_editor.returnToRefilledTask(); });
        controls->addWidget(m_source);
    } else {
        m_marginIcon = new QLabel(this);
        m_marginIcon->setObjectName(QStringLiteral("retransMarginIcon"));
        controls->addWidget(m_marginIcon);
        m_margin = new QComboBox(this);
        m_margin->setObjectName(QStringLiteral("retransMargin"));
        m_margin->setToolTip(Texts::textExtendMillisecond());
        m_margin->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The number is stored as item data beside its text, so the pick is read back without
        // parsing the label.
        for (qint64 value : margins())
            m_margin->addItem(QString::number(value), value);
        const qsizetype index = margins().indexOf(SettingsStore::read(SettingsKey::retrans_extend));
        // A stored margin that is not on the list shows index 2, which is 50. Only the picker is
        // set here; the setting stays as stored.
        m_margin->setCurrentIndex(index >= 0 ? int(index) : 2);
        // The activated signal comes from a pick by the user, not from setCurrentIndex(). The
        // handler just writes the setting; the range is then updated by the constructor's onChange
        // observer, the same path a change made elsewhere takes.
        connect(m_margin, &QComboBox::activated, this, [this](int index) {
            SettingsStore::write(SettingsKey::retrans_extend, m_margin->itemData(index).toLongLong());
        });
        controls->addWidget(m_margin);
        m_cutting = new QProgressBar(this);
        m_cutting->setObjectName(QStringLiteral("retransCutting"));
        // An empty range makes Qt show a busy bar, as the cut reports no progress to this view.
        m_cutting->setRange(0, 0);
        m_cutting->setMaximumWidth(120);
        controls->addWidget(m_cutting);
        m_cancel = new QPushButton(MText::sysCancel(), this);
        m_cancel->setObjectName(QStringLiteral("retransCancel"));
        connect(m_cancel, &QPushButton::clicked, this, [this] { m_editor.closeRetransBar(); });
        controls->addWidget(m_cancel);
        m_run = new QPushButton(MText::sysRun(), this);
        m_run->setObjectName(QStringLiteral("retransRun"));
        m_run->setDefault(true);
        connect(m_run, &QPushButton::clicked, this, &RetransBottomBarView::run);
        controls->addWidget(m_run);
    }
    row->addLayout(controls);
}

// Puts the locked rows on the left and, on the source task, the engine selector beside them with
// equal stretch. Without a selector the table has the full width.
void RetransBottomBarView::buildBody(QHBoxLayout* row, const SelectorFactory& selector) {
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("retransLockedRows"));
    m_table->setHorizontalHeaderLabels({Texts::textSegment(), Texts::textSubtitle()});
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(0, 210);
    fillTable();
    // Selecting a row selects both its cells, and both carry the row's id, so the first item is
    // enough. An empty selection clears the editor's value instead of leaving the last id there.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> items = m_table->selectedItems();
        m_editor.retransStSelection = items.isEmpty()
                                          ? std::nullopt
                                          : std::optional<qint64>(items.first()->data(Qt::UserRole).toLongLong());
    });
    row->addWidget(m_table, 1);
    // An empty std::function tests false here; calling it would throw.
    if (m_rangeForm || !selector)
        return;
    // The factory may return null, and then no scroll area is made. A returned widget passes into
    // the scroll area's ownership.
    if (QWidget* made = selector(m_editor.project().projectId, this)) {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("retransEngineSelector"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(made);
        scroll->setMinimumWidth(360);
        auto* inset = new QVBoxLayout;
        // The right margin of 12 is set here because the body row has none on that side, which
        // lets a table without a selector reach the edge.
        inset->setContentsMargins(0, 16, 12, 16);
        inset->addWidget(scroll);
        row->addLayout(inset, 1);
    }
}

// Writes the editor's locked rows into the table, which takes ownership of the items. It runs
// once, while the bar is built.
void RetransBottomBarView::fillTable() {
    const QList<RSubtitle>& rows = m_editor.retransLockedRows;
    m_table->setRowCount(int(rows.size()));
    // With a fixed-width font the time ranges line up from row to row.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(12);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    for (int i = 0; i < rows.size(); ++i) {
        auto* time = new QTableWidgetItem(rows.at(i).timeRangeText());
        time->setFont(mono);
        time->setForeground(secondary);
        // The id goes on both cells, since the selection handler reads whichever comes first.
        time->setData(Qt::UserRole, rows.at(i).id);
        auto* text = new QTableWidgetItem(rows.at(i).text);
        text->setForeground(secondary);
        text->setData(Qt::UserRole, rows.at(i).id);
        m_table->setItem(i, 0, time);
        m_table->setItem(i, 1, text);
    }
}

// Brings the source form in line with the editor, on every change it signals. During a cut the
// busy bar stands in for Cancel and Run; hiding Run also stops the Return key, because
// pressDefault() looks at its visibility.
void RetransBottomBarView::refresh() {
    if (m_rangeForm)
        return;
    const bool cutting = m_editor.retransState == RetransPreState::cutting;
    m_cutting->setVisible(cutting);
    m_cancel->setVisible(!cutting);
    m_run->setVisible(!cutting);
    // Any margin above zero counts: 0 keeps the plain text colour, 20 already gives orange.
    const bool widened = SettingsStore::read(SettingsKey::retrans_extend) > 0;
    m_marginIcon->setPixmap(MIcons::symbolPixmap(QStringLiteral("timeline.selection"), 14,
                                                 widened ? kOrange : palette().color(QPalette::WindowText)));
    m_run->setToolTip(QStringLiteral("%1 - %2").arg(m_editor.retransRangeStart).arg(m_editor.retransRangeEnd));
}

// Brings the range form in line with the task's record. The stored record is preferred as the
// fresher one, with the editor's copy as the fallback when the store has none under this id.
void RetransBottomBarView::refreshTask() {
    if (!m_rangeForm)
        return;
    const RTask task = ObjectStore::object<RTask>(m_taskId).value_or(m_editor.task());
    const bool finished = task.state == TaskState::finished;
    m_backfill->setVisible(finished);
    // The fraction is cut, not rounded: 0.567 shows as 56. A finished task shows 100 whatever
    // fraction was last stored.
    m_taskProgress->setValue(finished ? 100 : int(task.currentPrecent * 100));
    m_taskState->setText(finished ? MText::sysDone() : task.snapshotDisplayName());
}

// Starts the job with the locked rows and range held by the editor; the row selected in the table
// plays no part. The state is checked here as well because the button is hidden only at the next
// refresh().
void RetransBottomBarView::run() {
    if (m_editor.retransState == RetransPreState::cutting)
        return;
    m_editor.startRangeRetranscription(m_editor.retransLockedRows, m_editor.retransRangeStart,
                                       m_editor.retransRangeEnd);
}

// Reads the state again instead of relying on the button, whose visibility dates from the last
// refreshTask().
void RetransBottomBarView::backfill() {
    const RTask task = ObjectStore::object<RTask>(m_taskId).value_or(m_editor.task());
    if (task.state != TaskState::finished)
        return;
    m_editor.backfillRangeTask();
}

// A button's visibility stands for whether its action is on offer, so the key follows the same
// conditions as the mouse. In the range form Return does nothing until the task is finished.
void RetransBottomBarView::pressDefault() {
    if (m_rangeForm) {
        if (m_backfill->isVisible())
            backfill();
    } else if (m_run->isVisible()) {
        run();
    }
}
