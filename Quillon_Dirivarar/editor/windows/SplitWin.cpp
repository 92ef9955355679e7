// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/SplitWin.h"

#include "editor/TaskEditorViewModel.h"
#include "editor/kits/RowTextKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

// --- Content -------------------------------------------------------------------------------

SplitRowView::SplitRowView(const RSubtitle& row, TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_row(row), m_editor(&editor) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);

    auto* hint = secondaryLabel(QString(), this);
    hint->setText(Texts::textSplitContentByNewLineIt());
    hint->setWordWrap(true);
    column->addWidget(hint);

    auto* header = new QHBoxLayout;
    auto* film = new QLabel(this);
    film->setPixmap(MIcons::symbolPixmap(QStringLiteral("list.and.film"), 14));
    header->addWidget(film);
    m_place = secondaryLabel(QString(), this);
    m_range = new QLabel(this);
    m_length = new QLabel(this);
    m_arrow = secondaryLabel(QString(), this);
    m_arrow->setText(QStringLiteral("-->"));
    m_count = new QLabel(this);
    for (QLabel* label : {m_place, m_range, m_length, m_arrow, m_count})
        header->addWidget(label);
    header->addStretch();
    column->addLayout(header);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("splitText"));
    m_text->setAccessibleName(MText::sysText());
    // The text goes in before textChanged is connected below, so loading it does not run
    // countLines. m_newLines stays at 1 and the count hidden even if the stored text already has
    // several lines.
    m_held.setText(*m_text, row.text);
    column->addWidget(m_text, 1);

    // The foot's buttons exist only from here on, so the connections to Cancel and Done have to
    // follow.
    m_foot = addEditFoot(column, this);

    connect(m_text, &QPlainTextEdit::textChanged, this, &SplitRowView::countLines);
    connect(m_foot.cancel, &QPushButton::clicked, this, &SplitRowView::closeRequested);
    connect(m_foot.done, &QPushButton::clicked, this, &SplitRowView::saveSplit);
    // The header follows the stored row while the window is open.
    if (m_editor)
        connect(m_editor, &TaskEditorViewModel::rowsChanged, this, [this] {
            // A row that is no longer stored gives nothing here, and the header then keeps the
            // last values it showed. Refreshing m_row also matters for saving, since saveSplit
            // splits this copy. The edited text is left alone, so typing is not lost when rows
            // change.
            if (const auto stored = ObjectStore::object<RSubtitle>(m_row.id)) {
                m_row = *stored;
                updateHeader();
            }
        });
    updateHeader();
}

QString SplitRowView::headerText() const {
    QStringList parts{m_place->text(), m_range->text(), m_length->text()};
    // isVisibleTo asks whether the arrow would show if this view were shown, so the text is right
    // even before the window is on screen, when isVisible would be false. The count is shown and
    // hidden together with the arrow, so one test serves both.
    if (m_arrow->isVisibleTo(this))
        parts << m_arrow->text() << m_count->text();
    return parts.join(u' ');
}

void SplitRowView::updateHeader() {
    m_place->setText(Double::trimmedText(m_row.oid));
    m_range->setText(m_row.timeRangeText());
    // Whole seconds only: the integer division cuts the rest off, so a length of 2,900 ms reads as
    // 2 seconds.
    m_length->setText(Int::secondsDurationText(m_row.tlen / 1000, UnitsStyle::abbreviated));
    // The count shows once the text holds two lines or more (never before the first edit).
    const bool several = m_newLines >= 2;
    m_arrow->setVisible(several);
    m_count->setVisible(several);
    m_count->setText(u' ' + Texts::counted("textNRows", m_newLines));
}

void SplitRowView::countLines() {
    // The text is read through m_held, as in saveSplit, so the count and the split work on the
    // same text. An empty text counts as 0 lines, which hides the arrow and the count again.
    m_newLines = RowTextKit::splitLines(m_held.text(*m_text)).size();
    updateHeader();
}

void SplitRowView::saveSplit() {
    // m_editor turns null once the editor is destroyed; nothing is written then, and no close is
    // requested from here.
    if (!m_editor)
        return;
    try {
        // Declared outside the nested calls because the step's result is handed out through this
        // variable; storeOrReport itself only tells whether the storing went through.
        QList<RSubtitle> parts;
        // One transaction, and one step of the editor's undo history.
        if (!storeOrReport(m_editor.data(), [&] {
                parts = m_editor->recordRowStep({m_row.id}, [&] {
                    return ObjectStore::write(
                        [&](WriteTxn&) { return RowTextKit::splitRowByLines(m_row, m_held.text(*m_text)); });
                });
            }))
            return;
        // A single part leaves the selection as it was, but the window still closes.
        if (parts.size() > 1)
            m_editor->setStSelectionToRows(parts);
    } catch (const DomainError& error) {
        // Nothing was written; the user can shorten the text or cancel.
        showEditError(m_foot, error.localizedDescription());
        return;
    }
    // Reached only after a successful store. Both failure paths return earlier, so the window
    // stays open with the typed text.
    emit closeRequested();
}

// --- Window ----------------------------------------------------------------------------------

QString SplitWin::title() {
    return Texts::textSplit();
}

QString SplitWin::frameAutosaveName() {
    return title() + QStringLiteral(" Window 4");
}

SplitWin::SplitWin(const RSubtitle& row, TaskEditorViewModel& editor)
    : EditorSideWindow(title(), frameAutosaveName(), QSize(500, 250), QStringLiteral("-- splitWin deinit")) {
    setObjectName(QStringLiteral("splitWin"));
    // A window never outlives the editor it works on.
    connect(&editor, &QObject::destroyed, this, &QWidget::close);
    toolBar()->setObjectName(QStringLiteral("splitWinToolbar"));
    const bool onTop = SettingsStore::read(SettingsKey::staytop_splitwin);
    m_stayTop = addStayTopAction(QString());
    m_stayTop->setText(MText::sysStayOnTop());
    m_stayTop->setToolTip(MText::sysStayOnTop());
    // The action was made with an empty symbol name, so its icon comes from this call and has to
    // match the stored setting from the start.
    setStayTopSymbol(m_stayTop, onTop);
    setStayOnTop(onTop);
    // A click only flips the stored setting. The window flag and the icon change in the observer
    // below, which is how a click in one split window reaches the others.
    connect(m_stayTop, &QAction::triggered, this, [] {
        SettingsStore::write(SettingsKey::staytop_splitwin, !SettingsStore::read(SettingsKey::staytop_splitwin));
    });
    // Every open split window follows the one setting.
    QPointer<SplitWin> self(this);
    SettingsStore::observe(SettingsKey::staytop_splitwin, SettingsObserveOption::prior,
                           [self](const SettingsChange<bool>& change) {
                               // With the prior option the observer is also called ahead of the
                               // change; that call is skipped so the window is updated once, with
                               // the new value. The null check covers a window that is already
                               // gone.
                               if (change.isPrior || !self)
                                   return;
                               self->setStayOnTop(change.newValue);
                               setStayTopSymbol(self->m_stayTop, change.newValue);
                           })
        .tieToLifetime(this);

    m_view = new SplitRowView(row, editor, this);
    setContent(m_view);
    // The text editor has the focus while typing and would get Ctrl+Return itself. As its event
    // filter, the window sees each key press first.
    m_view->textEditor()->installEventFilter(this);
    // The key path runs from eventFilter through handleKeyDown and saveRequested to saveSplit,
    // where it meets the Done button; closeRequested then closes the window.
    connect(this, &SplitWin::saveRequested, m_view, &SplitRowView::saveSplit);
    connect(m_view, &SplitRowView::closeRequested, this, &QWidget::close);
}

bool SplitWin::handleKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!isSaveKey(key, modifiers))
        return false;
    emit saveRequested();
    // The key counts as consumed even when the save failed, so it never reaches the text editor as
    // input.
    return true;
}

bool SplitWin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (handleKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return EditorSideWindow::eventFilter(watched, event);
}
