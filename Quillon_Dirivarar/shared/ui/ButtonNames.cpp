// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ButtonNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QTextDocumentFragment>

namespace {

// The name this watcher gave, so that a tooltip's change renames the button
// while the name is still that one.
const char* const givenProperty = "quillonNameFromToolTip";

class ButtonNameWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::ToolTipChange)
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                name(button);
        return false;
    }

private:
    static void name(QAbstractButton* button) {
        // Ours while nobody named it since.
        const bool ours = ButtonNames::fromToolTip(button);
        if (!ours && (!button->accessibleName().isEmpty() || !QString(button->text()).remove(u'&').trimmed().isEmpty()))
            return;
        // A tooltip may be rich text; the name is its plain words.
        const QString tip = QTextDocumentFragment::fromHtml(button->toolTip()).toPlainText().simplified();
        if (tip.isEmpty() && !ours)
            return;
        button->setAccessibleName(tip);
        button->setProperty(givenProperty, tip);
    }
};

} // namespace

namespace ButtonNames {

void follow() {
    static ButtonNameWatcher* watcher = nullptr;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new ButtonNameWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

bool fromToolTip(const QAbstractButton* button) {
    const QString given = button->property(givenProperty).toString();
    return !given.isEmpty() && button->accessibleName() == given;
}

QString spoken(QAbstractButton* button) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
    return spoken ? spoken->text(QAccessible::Name).trimmed() : QString();
}

} // namespace ButtonNames
