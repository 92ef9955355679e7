// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

// A part a widget paints rather than a widget of its own (a waveform's edge
// marker, a cut's flag), as a screen reader meets it: an element without an
// object or children, its texts read only, a child of the painting widget's
// interface, with the actions the part's class offers, invisible while its
// painting widget is hidden. Valid while the painting widget lives.
class PaintedPart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedPart(QWidget* painter, QAccessibleInterface* parent) : m_painter(painter), m_parent(parent) {}

    bool isValid() const override { return bool(m_painter); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_painter ? m_painter->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The part's own state, and invisible while the widget that paints it is
    // not on screen (its window hidden, or a tab in front of its page): a
    // part's own place in the widget says nothing of that.
    QAccessible::State state() const final {
        QAccessible::State state = partState();
        if (!m_painter || !m_painter->isVisible()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }
    virtual QAccessible::State partState() const = 0;

private:
    QPointer<QWidget> m_painter;
    QAccessibleInterface* m_parent;
};

// The widget that paints the parts, as a screen reader meets it: named by
// its own accessible name, else by the name given (read anew each time, in
// the interface language); its parts are its children.
class PaintingWidget : public QAccessibleWidget {
public:
    PaintingWidget(QWidget* widget, std::function<QString()> name)
        : QAccessibleWidget(widget, QAccessible::Client), m_name(std::move(name)) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = m_name();
        return text;
    }

private:
    std::function<QString()> m_name;
};
