// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ChoiceAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

using ChoiceAccessible::Spoken;

namespace {

// Keyed by class name. The table is built on first use, so it is ready however early the first
// call to install comes.
QHash<QString, Spoken>& registered() {
    static QHash<QString, Spoken> spoken;
    return spoken;
}

class ChoiceInterface : public QAccessibleWidget {
public:
    ChoiceInterface(QWidget* widget, const Spoken& spoken) : QAccessibleWidget(widget, spoken.role), m_spoken(spoken) {}

    QString text(QAccessible::Text kind) const override {
        // A name the widget was given itself comes first.
        const QString own = QAccessibleWidget::text(kind);
        // A description set on the widget, or its tooltip, does not end the search here: the
        // registered description wins, and the widget's own is kept only when none is registered.
        if (!own.isEmpty() && kind != QAccessible::Description)
            return own;
        if (kind == QAccessible::Name && m_spoken.name)
            return m_spoken.name(*widget());
        if (kind == QAccessible::Description && m_spoken.description)
            return m_spoken.description(*widget());
        return own;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (m_spoken.selected) {
            state.selectable = true;
            state.selected = m_spoken.selected(*widget());
        }
        return state;
    }

    QStringList actionNames() const override { return m_spoken.press ? QStringList{pressAction()} : QStringList(); }

    void doAction(const QString& name) override {
        if (name == pressAction() && m_spoken.press)
            m_spoken.press(*widget());
    }

private:
    Spoken m_spoken;
};

QAccessibleInterface* choiceInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    // Qt asks with the object's own class name first and then with its base classes' names, so an
    // entry also serves subclasses. A null answer lets Qt go on to other factories.
    const auto found = registered().constFind(className);
    if (found == registered().constEnd())
        return nullptr;
    // The interface copies the entry, so later insertions into the table cannot disturb it.
    return new ChoiceInterface(static_cast<QWidget*>(object), *found);
}

} // namespace

namespace ChoiceAccessible {

void install(const char* className, Spoken spoken) {
    // One factory serves each registered class through the table, so it is installed on the first
    // call alone.
    static const bool installed = [] {
        QAccessible::installFactory(choiceInterface);
        return true;
    }();
    (void)installed;
    const QString key = QString::fromLatin1(className);
    if (!registered().contains(key))
        registered().insert(key, std::move(spoken));
}

} // namespace ChoiceAccessible
