// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWidgetAction>

// A toolbar item that can mark its button with a small red dot at the
// button's right edge. The dot follows showBadge at the item's next validation.
class BadgedToolbarItem : public QWidgetAction {
    Q_OBJECT
public:
    explicit BadgedToolbarItem(const QString& itemIdentifier, QObject* parent = nullptr);

    QString itemIdentifier() const { return m_identifier; }
    bool showBadge() const { return m_showBadge; }
    void setShowBadge(bool show) { m_showBadge = show; }
    QWidget* badgeView() const { return m_badgeView; }

    // The item's view: the button a toolbar made for it, or one given here.
    QWidget* view() const { return m_view; }
    void setView(QWidget* view) { m_view = view; }

    // Called when the toolbar validates its items.
    void validate();
    void updateBadge();
    void addBadge();

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QString m_identifier;
    bool m_showBadge = false;
    QPointer<QWidget> m_badgeView;
    QPointer<QWidget> m_view;
};
