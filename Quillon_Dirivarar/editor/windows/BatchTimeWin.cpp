// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/BatchTimeWin.h"

#include "editor/TaskEditorViewModel.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kDoneMs = 2000;

// A shift in whole milliseconds, either sign. Kept within ten days each way,
// far beyond any media, so a sum never leaves the range of a row's times.
QSpinBox* shiftField(const QString& name, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(-864000000, 864000000);
    field->setValue(0);
    // Narrow enough that both fields and the two buttons fit the 500-wide window.
    field->setMinimumWidth(70);
    return field;
}

QLabel* note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

BatchTimeWin::BatchTimeWin(TaskEditorViewModel& editor)
    : EditorSideWindow(title(), frameAutosaveName(), QSize(500, 200), QStringLiteral("-- batch modify win deinit")),
      m_editor(&editor) {
    setObjectName(QStringLiteral("batchTimeWin"));
    // A window never outlives the editor it works on.
    connect(&editor, &QObject::destroyed, this, &QWidget::close);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(16);
    column->addWidget(note(Texts::textBatchAddOrDecreaseTimeRange(), content));
    column->addWidget(note(QStringLiteral("✨ ") + Texts::textYouCanUseVideoPreviewersSub(), content));

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Texts::textStartTime(), content));
    m_start = shiftField(QStringLiteral("batchTimeStart"), content);
    row->addWidget(m_start);
    row->addWidget(new QLabel(Texts::textEndTime(), content));
    m_end = shiftField(QStringLiteral("batchTimeEnd"), content);
    row->addWidget(m_end);
    m_confirm = new QPushButton(MText::sysConfirm(), content);
    m_confirm->setObjectName(QStringLiteral("batchTimeConfirm"));
    m_confirm->setDefault(true);
    m_confirm->setAutoDefault(true);
    row->addWidget(m_confirm);
    m_reset = new QPushButton(MText::sysReset(), content);
    m_reset->setObjectName(QStringLiteral("batchTimeReset"));
    row->addWidget(m_reset);
    row->addStretch();
    column->addLayout(row);

    m_done = new QLabel(QStringLiteral("🎉 ") + MText::sysDone(), content);
    m_done->setObjectName(QStringLiteral("batchTimeDone"));
    m_done->setStyleSheet(QStringLiteral("color: green;"));
    m_done->hide();
    column->addWidget(m_done);
    column->addStretch();
    scroll->setWidget(content);
    setContent(scroll);
    // Wide enough for the row of fields and buttons, whatever the language
    // makes of their words (also over a smaller size kept from before), and
    // tall enough that the notes need no scroll bar.
    const QMargins around = contentsMargins() + layout()->contentsMargins();
    const int wide = std::max(content->minimumSizeHint().width(), column->sizeHint().width()) + around.left() +
                     around.right() + scroll->verticalScrollBar()->sizeHint().width();
    setMinimumWidth(wide);
    const int width = std::max(this->width(), wide);
    const int tall = column->totalHeightForWidth(width - around.left() - around.right()) + around.top() +
                     around.bottom() + (toolBar() ? toolBar()->sizeHint().height() : 0);
    resize(width, std::max(height(), tall));

    m_doneTimer.setSingleShot(true);
    m_doneTimer.setInterval(kDoneMs);
    connect(&m_doneTimer, &QTimer::timeout, m_done, &QWidget::hide);
    connect(m_confirm, &QPushButton::clicked, this, &BatchTimeWin::confirm);
    connect(m_reset, &QPushButton::clicked, this, &BatchTimeWin::reset);
    // Return confirms, as the default button of a dialog would.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &BatchTimeWin::confirm);
}

QString BatchTimeWin::title() {
    return Texts::textBatchModifyTime();
}

QString BatchTimeWin::frameAutosaveName() {
    return title() + QStringLiteral(" Window 6");
}

void BatchTimeWin::confirm() {
    if (!m_editor)
        return;
    // A refused shift (a row would end before it starts) is shown by the
    // editor as an alert and changes nothing; no done note then.
    if (m_editor->batchModifyTimeRange(m_start->value(), m_end->value()))
        showDone();
}

void BatchTimeWin::reset() {
    if (!m_editor)
        return;
    m_editor->restoreSourceTimes();
    showDone();
}

void BatchTimeWin::showDone() {
    m_done->show();
    if (!m_doneTimer.isActive())
        m_doneTimer.start();
}
