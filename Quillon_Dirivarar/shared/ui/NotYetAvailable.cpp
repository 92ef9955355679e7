// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/NotYetAvailable.h"

#include "texts/Texts.h"

#include <QAction>
#include <QWidget>

namespace {
// Disables entries whose feature is missing and tells why in their tooltip. A dynamic property on
// the object records the mark; isMarked reads it back, and unmark relies on it.
constexpr const char* kMarker = "quillonNotYetAvailable";
} // namespace

namespace NotYetAvailable {

QString tooltip(const QString& detail) {
    return detail.isEmpty() ? Texts::textNotAvailableYetThisPartOfQuillonIsStillBeing()
                            : Texts::textNotAvailableYetThisPartOfQuillonIsStillBeing() + u'\n' + detail;
}

void mark(QAction* action, const QString& detail) {
    if (!action)
        return;
    action->setEnabled(false);
    action->setToolTip(tooltip(detail));
    // Menus do not show their actions' tooltips by default, so the status tip carries the text
    // too.
    action->setStatusTip(tooltip(detail));
    action->setProperty(kMarker, true);
}

void mark(QWidget* widget, const QString& detail) {
    if (!widget)
        return;
    widget->setEnabled(false);
    widget->setToolTip(tooltip(detail));
    widget->setProperty(kMarker, true);
}

void unmark(QWidget* widget) {
    // A widget disabled for another reason carries no mark and stays as it is.
    if (!widget || !isMarked(widget))
        return;
    widget->setEnabled(true);
    widget->setToolTip(QString());
    widget->setProperty(kMarker, false);
}

bool isMarked(const QAction* action) {
    // A property never set reads as false.
    return action && action->property(kMarker).toBool();
}

bool isMarked(const QWidget* widget) {
    return widget && widget->property(kMarker).toBool();
}

} // namespace NotYetAvailable
