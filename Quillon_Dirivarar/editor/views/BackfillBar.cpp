// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/views/BackfillBar.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>

namespace {
// The info icon shows its tip on a click as well as on hover.
class ClickTipLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
    }
};
} // namespace

// Builds the bar in display order, from the title and tip on the left to the two buttons on the
// right. A button click and a Return key both end in runBackfill(), so the two ways of starting it
// cannot drift apart. The editor is kept by reference and must outlive the bar.
BackfillBar::BackfillBar(TaskEditorViewModel& editor, QWidget* parent) : QFrame(parent), m_editor(editor) {
    setObjectName(QStringLiteral("backfillBar"));
    setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);

    auto* icon = new QLabel(this);
    icon->setPixmap(MIcons::symbolPixmap(QStringLiteral("shuffle"), 14));
    row->addWidget(icon);
    row->addWidget(new QLabel(Texts::textReTranscribe(), this));
    auto* info = new ClickTipLabel(this);
    info->setPixmap(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12));
    // The texts are escaped because the tip is rich text, where "<" or "&" would otherwise be read
    // as markup. Passing both to one arg() call keeps a "%2" inside the first text from being
    // replaced.
    info->setToolTip(QStringLiteral("<p style='width:300px'>%1<br><br>%2</p>")
                         .arg(Texts::textReTranscriptionWillAutomaticallyTrimTheOrigi().toHtmlEscaped(),
                              Texts::textYouCanSimplySelectOneInstanceOfARepeatedSent().toHtmlEscaped()));
    row->addWidget(info);
    row->addStretch(1);

    m_backfill = new QPushButton(MIcons::symbolIcon(QStringLiteral("shuffle")), Texts::textBackfill(), this);
    m_backfill->setToolTip(Texts::textBackfillCurrentTranscribeRe());
    m_backfill->setDefault(true);
    m_backfill->setAutoDefault(true);
    // The button stays disabled until setBackfill() supplies something to run.
    m_backfill->setEnabled(false);
    m_source = new QPushButton(MIcons::symbolIcon(QStringLiteral("arrow.uturn.backward")), Texts::textSource(), this);
    row->addSpacing(12);
    row->addWidget(m_backfill);
    row->addSpacing(12);
    row->addWidget(m_source);
    connect(m_backfill, &QPushButton::clicked, this, &BackfillBar::runBackfill);
    // Backfill is the window's default action while the bar shows; a focused
    // control that takes Return (an open cell editor) gets it first.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Qt treats Return and keypad Enter as different keys, so each needs its own shortcut.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // Window context lets the key work while focus is elsewhere in the window, such as in the
        // table.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // A shortcut does not go through the button, so the enabled state has to be checked
            // here.
            if (m_backfill->isEnabled())
                runBackfill();
        });
    }
    connect(m_source, &QPushButton::clicked, this, &BackfillBar::runSource);
    refresh();
}

void BackfillBar::setBackfill(Backfill backfill, Remerge remerge) {
    m_run = std::move(backfill);
    m_remerge = std::move(remerge);
    // An empty function converts to false, so passing one disables the button again.
    m_backfill->setEnabled(bool(m_run));
}

void BackfillBar::refresh() {
    const auto refilled = ObjectStore::resolve(m_editor.task().subRefillTask);
    // When no refill task resolves, the tip simply ends after the colon.
    m_source->setToolTip(Texts::textSourceSnapshotIs() + QStringLiteral(": ") +
                         (refilled ? refilled->snapshotDisplayName() : QString()));
}

void BackfillBar::runBackfill() {
    if (!m_run)
        return;
    // The order matters: the rows are taken while the editor still shows the re-transcription,
    // because the next call switches it to the refilled task. The remerge, if given, comes after
    // the switch so that it works on that task's rows.
    m_run(m_editor, m_editor.sortedRows());
    m_editor.returnToRefilledTask();
    if (m_remerge)
        m_remerge(m_editor);
    m_editor.isShowQuickRetranSidebar = false;
}

void BackfillBar::runSource() {
    m_editor.returnToRefilledTask();
}
