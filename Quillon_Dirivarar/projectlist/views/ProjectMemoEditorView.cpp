// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/views/ProjectMemoEditorView.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/ProjectMemoEditorViewModel.h"
#include "shared/ui/Notices.h"
#include "shared/ui/TypedSaveNotice.h"
#include "shared/ui/TypedTexts.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

ProjectMemoEditorView::ProjectMemoEditorView(const QString& projectId, QWidget* parent)
    : QWidget(parent), m_vm(new ProjectMemoEditorViewModel(projectId, nullptr, this)), m_edit(new QPlainTextEdit(this)),
      m_notice(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit, 1);
    layout->addSpacing(8);
    layout->addWidget(m_notice);
    // A save the store refused keeps the memo in the box; said here until one lands.
    layout->addWidget(new TypedSaveNotice({&m_vm->typedSave()}, this));
    m_held.setText(*m_edit, m_vm->textMemo());
    m_edit->setAccessibleName(MText::sysMemo());
    m_edit->setStyleSheet(
        QStringLiteral("QPlainTextEdit { border: 1px solid rgba(128,128,128,0.25); border-radius: 10px; "
                       "padding: 10px; }"));
    QFont small = m_notice->font();
    small.setPointSizeF(10);
    m_notice->setFont(small);
    m_notice->setFixedHeight(12);
    m_notice->setEnabled(false);
    Notices::mark(m_notice);
    m_edit->installEventFilter(this);
    // An answer for the memo that comes while the person types here keeps what is typed.
    TypedTexts::addBox(
        this, [this] { return TypedTexts::projectMemo(m_vm->projectId()); }, [this] { return m_held.text(*m_edit); });

    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] { m_vm->setTextMemo(m_held.text(*m_edit)); });
    connect(m_vm, &ProjectMemoEditorViewModel::showSavedChanged, this, [this] {
        m_notice->setText(m_vm->showSaved() ? Texts::textMemoAutoSaved() : QString());
        // The line stays on screen: its words are said as they come.
        if (m_vm->showSaved())
            Notices::say(m_notice);
    });
    // A memo written elsewhere (an LLM role, say) shows in the open box, and
    // the box's Undo takes it back to the memo it held. Only a change of
    // the stored memo itself reaches the box: another
    // field of the project written while typing waits for its save leaves
    // the typing alone.
    m_storedMemo = m_vm->textMemo();
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (!change.modifications.contains(m_vm->projectId()))
            return;
        const auto p = ObjectStore::object<RProject>(m_vm->projectId());
        if (!p || p->memo == m_storedMemo)
            return;
        m_storedMemo = p->memo;
        // The box's own save, heard after the keys typed since: they stay.
        if (m_vm->takeOwnWrite(p->memo))
            return;
        if (p->memo != m_held.text(*m_edit) && p->memo != m_vm->textMemo())
            m_held.replaceText(*m_edit, p->memo);
    });
}

ProjectMemoEditorView::~ProjectMemoEditorView() = default;

bool ProjectMemoEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        emit focusChanged(event->type() == QEvent::FocusIn);
    if (watched == m_edit && m_historyStep &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo) && !m_edit->document()->isUndoAvailable();
        const bool redo = key->matches(QKeySequence::Redo) && !m_edit->document()->isRedoAvailable();
        if (undo || redo) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                m_historyStep(redo);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
