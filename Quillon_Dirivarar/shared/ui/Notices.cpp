// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/Notices.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

namespace {

const char* const noticeProperty = "quillonNotice";

QString plainWords(const QLabel* label) {
    const QString text = label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())
                             ? label->text()
                             : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return text.simplified();
}

// A notice as a screen reader meets it: a notification, named by its words.
class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    // A notice without words yet (the memo's line before its first save) is
    // no notification: shown, it would be announced as an empty one.
    QAccessible::Role role() const override {
        return text(QAccessible::Name).isEmpty() ? QAccessible::StaticText : QAccessible::Notification;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return plainWords(label);
        QStringList words;
        for (const QLabel* label : widget()->findChildren<QLabel*>())
            if (!label->isHidden() && !plainWords(label).isEmpty())
                words << plainWords(label);
        return words.join(u' ');
    }
};

std::function<void(QAccessibleInterface*)>& listener() {
    static std::function<void(QAccessibleInterface*)> listening;
    return listening;
}

void told(QWidget* notice) {
    if (listener())
        if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(notice))
            listener()(spoken);
}

// A marked notice that comes to show: the toolkit tells a screen reader.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            told(static_cast<QWidget*>(watched));
        return false;
    }
};

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || !object->property(noticeProperty).toBool())
        return nullptr;
    return new NoticeInterface(static_cast<QWidget*>(object));
}

} // namespace

namespace Notices {

void follow() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(noticeFactory);
}

void mark(QWidget* notice) {
    notice->setProperty(noticeProperty, true);
    // The toolkit keeps the first interface it made for a widget; one made
    // before the mark (a label's, as it was given its text) is made anew.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(notice);
        made && made->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    static ShowWatcher* watcher = new ShowWatcher(QCoreApplication::instance());
    notice->installEventFilter(watcher);
}

bool isNotice(const QWidget* widget) {
    return widget && widget->property(noticeProperty).toBool();
}

void say(QWidget* notice) {
    if (!notice || !notice->isVisible())
        return;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    told(notice);
}

void setListener(std::function<void(QAccessibleInterface* notice)> listening) {
    listener() = std::move(listening);
}

} // namespace Notices
