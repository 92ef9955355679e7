// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/FieldStarts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>

namespace {

constexpr const char* followedProperty = "quillonFieldStartFollowed";

// A table's or list's editor of a cell is placed by the view, which puts the
// cursor where the person's key or click asks for it; the field of a spin box
// or a choice is that control's own.
bool isOthersPart(const QLineEdit* field) {
    const QWidget* parent = field->parentWidget();
    if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent))
        return true;
    const auto* view = parent ? qobject_cast<const QAbstractItemView*>(parent->parentWidget()) : nullptr;
    return view && view->viewport() == parent;
}

constexpr const char* startShownProperty = "quillonFieldStartShown";
constexpr const char* editedProperty = "quillonFieldEdited";
constexpr const char* checkPendingProperty = "quillonFieldCheckPending";

void showStart(QLineEdit* field) {
    if (field->hasFocus() || field->cursorPosition() == 0)
        return;
    field->setCursorPosition(0);
    field->setProperty(startShownProperty, true);
}

// Entered by the keyboard, from code or as its window comes up with the keys
// in it, the field takes its cursor where a field one goes into to write has
// it, at the end (Tab then selects it all). A click places it itself, on the
// text as it was shown.
void enter(QLineEdit* field, Qt::FocusReason reason) {
    if (!field->property(startShownProperty).toBool())
        return;
    field->setProperty(startShownProperty, false);
    if (reason != Qt::MouseFocusReason && field->cursorPosition() == 0)
        field->setCursorPosition(int(field->text().size()));
}

class FieldStartWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::FocusIn)
            return false;
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field || isOthersPart(field))
            return false;
        if (event->type() == QEvent::FocusIn) {
            enter(field, static_cast<QFocusEvent*>(event)->reason());
            return false;
        }
        if (!field->property(followedProperty).toBool()) {
            field->setProperty(followedProperty, true);
            // Set from code while shown (a refresh of a stored value), told
            // from typing once the turn is over: an edit is said after the change.
            QObject::connect(field, &QLineEdit::textEdited, field,
                             [field] { field->setProperty(editedProperty, true); });
            QObject::connect(field, &QLineEdit::textChanged, field, [field] {
                if (field->property(checkPendingProperty).toBool())
                    return;
                field->setProperty(checkPendingProperty, true);
                QMetaObject::invokeMethod(
                    field,
                    [field] {
                        if (!field->property(editedProperty).toBool())
                            showStart(field);
                        field->setProperty(editedProperty, false);
                        field->setProperty(checkPendingProperty, false);
                    },
                    Qt::QueuedConnection);
            });
        }
        showStart(field);
        return false;
    }
};

} // namespace

namespace FieldStarts {

void follow() {
    static FieldStartWatcher* watcher = nullptr;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new FieldStartWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace FieldStarts
