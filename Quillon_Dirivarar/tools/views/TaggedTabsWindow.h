// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class QTabWidget;

// The frame of the template and script editors: a tab view whose tabs carry
// tags (a record's order, or 99 for the test result) and a frame kept under
// a name while it is a window of its own.
class TaggedTabsWindow : public QWidget {
    Q_OBJECT
public:
    QTabWidget& tabs() const { return *m_tabs; }
    // The tag of the shown tab, -1 without one.
    qint64 selectedTag() const;
    void selectTag(qint64 tag);

signals:
    // The shown tab changed to one of this tag.
    void tagSelected(qint64 tag);

protected:
    TaggedTabsWindow(QString frameName, QSize size, QWidget* parent);
    QTabWidget* makeTabs(QWidget* parent);
    void addTaggedTab(QWidget* page, const QString& title, qint64 tag);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_frameName;
    QSize m_size;
    QTabWidget* m_tabs = nullptr;
    QList<qint64> m_tags;
};
