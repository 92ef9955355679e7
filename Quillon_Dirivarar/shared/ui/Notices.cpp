// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/Notices.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
    // Marked before the toolkit first makes its interface, which it keeps.
    notice->setProperty(noticeProperty, true);
}

bool isNotice(const QWidget* widget) {
    return widget && widget->property(noticeProperty).toBool();
}

void say(QWidget* notice) {
    if (!notice || !notice->isVisible())
        return;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace Notices
