// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/EditCommands.h"

#include "shared/ui/PasteGate.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// Works out which edit commands the focused widget can take and packs each as a callable. Text
// fields are tried first, then the caller's providers, then item views; the first match wins, even
// if all its commands are empty. What is available is fixed when the target is built, so a fresh
// target is needed once the selection, the text or the clipboard changes. The callables hold
// guarded pointers and do nothing once their widget is gone.
bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

// The field's command, run only while the field is still there.
template <typename Field, typename Command>
std::function<void()> callWhileAlive(QPointer<Field> field, Command command) {
    return [field, command] {
        if (field)
            (field.data()->*command)();
    };
}

// The field's own paste, refused where the line it made would be too long
// to lay out.
std::function<void()> gatedPaste(QWidget* field) {
    return [field = QPointer<QWidget>(field)] {
        if (field)
            PasteGate::paste(field);
    };
}

EditTarget lineEditTarget(QLineEdit* field) {
    EditTarget target;
    const auto on = [guard = QPointer<QLineEdit>(field)](auto command) { return callWhileAlive(guard, command); };
    const bool editable = !field->isReadOnly() && field->isEnabled();
    // A password field never hands its text to the clipboard.
    const bool shown = field->echoMode() == QLineEdit::Normal;
    const bool selected = field->hasSelectedText();
    if (editable && field->isUndoAvailable())
        target.undo = on(&QLineEdit::undo);
    if (editable && field->isRedoAvailable())
        target.redo = on(&QLineEdit::redo);
    if (editable && shown && selected)
        target.cut = on(&QLineEdit::cut);
    // Copying changes nothing, so a read-only field offers it too.
    if (shown && selected)
        target.copy = on(&QLineEdit::copy);
    if (editable && clipboardHasText())
        target.paste = gatedPaste(field);
    // Delete takes the selection, or else the character after the cursor.
    if (editable && (selected || field->cursorPosition() < field->text().size()))
        target.del = on(&QLineEdit::del);
    if (!field->text().isEmpty())
        target.selectAll = on(&QLineEdit::selectAll);
    return target;
}

// QTextEdit and QPlainTextEdit share these calls but no base class with them.
template <typename Edit> EditTarget textEditTarget(Edit* field) {
    EditTarget target;
    const QPointer<Edit> guard(field);
    const auto on = [guard](auto command) { return callWhileAlive(guard, command); };
    const bool editable = !field->isReadOnly() && field->isEnabled();
    const QTextCursor cursor = field->textCursor();
    const bool selected = cursor.hasSelection();
    if (editable && field->document()->isUndoAvailable())
        target.undo = on(&Edit::undo);
    if (editable && field->document()->isRedoAvailable())
        target.redo = on(&Edit::redo);
    if (editable && selected)
        target.cut = on(&Edit::cut);
    if (selected)
        target.copy = on(&Edit::copy);
    // The edit itself judges whether it can take the clipboard's content.
    if (editable && field->canPaste())
        target.paste = gatedPaste(field);
    // With nothing selected and the cursor at the end of the document there is nothing to delete.
    if (editable && (selected || !cursor.atEnd()))
        target.del = [guard] {
            if (!guard)
                return;
            // These edits have no delete slot, so a cursor does the work. textCursor() returns a
            // copy, fetched when the command runs to get the current position; deleteChar()
            // removes the selection or else the next character, and setTextCursor() hands the new
            // position back.
            QTextCursor at = guard->textCursor();
            at.deleteChar();
            guard->setTextCursor(at);
        };
    if (!field->document()->isEmpty())
        target.selectAll = on(&Edit::selectAll);
    return target;
}

} // namespace

namespace EditCommands {

std::optional<EditTarget> textFieldTarget(QWidget* focus) {
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return lineEditTarget(line);
    if (auto* text = qobject_cast<QTextEdit*>(focus))
        return textEditTarget(text);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        return textEditTarget(plain);
    // The combo box holds the focus on behalf of its inner line edit, so the commands must go to
    // that. One that is not editable has no line edit and ends up with no target.
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit())
        return lineEditTarget(combo->lineEdit());
    // QAbstractSpinBox keeps its lineEdit() protected, so the field is looked up as a direct child
    // instead.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus))
        if (auto* line = spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            return lineEditTarget(line);
    return std::nullopt;
}

EditTarget targetFor(QWidget* focus, const QList<EditTargetProvider>& providers) {
    if (!focus)
        return {};
    if (auto text = textFieldTarget(focus))
        return *text;
    for (const EditTargetProvider& provider : providers)
        if (auto known = provider(focus))
            return *known;
    EditTarget target;
    auto* view = qobject_cast<QAbstractItemView*>(focus);
    // Rows are counted under the view's root index, because a view may show only a branch of its
    // model. An empty view, or one in another selection mode, gets no command.
    if (view && view->model() && view->model()->rowCount(view->rootIndex()) > 0 &&
        (view->selectionMode() == QAbstractItemView::ExtendedSelection ||
         view->selectionMode() == QAbstractItemView::MultiSelection)) {
        target.selectAll = callWhileAlive(QPointer<QAbstractItemView>(view), &QAbstractItemView::selectAll);
    }
    return target;
}

} // namespace EditCommands
