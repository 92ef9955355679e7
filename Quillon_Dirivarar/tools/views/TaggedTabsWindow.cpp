// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/TaggedTabsWindow.h"

#include "shared/WindowFrameAutosave.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

TaggedTabsWindow::TaggedTabsWindow(QString frameName, QSize size, QWidget* parent)
    : QWidget(parent), m_frameName(std::move(frameName)), m_size(size) {
    resize(size);
}

QTabWidget* TaggedTabsWindow::makeTabs(QWidget* parent) {
    m_tabs = new QTabWidget(parent);
    m_tabs->setDocumentMode(true);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The stack hands the keyboard focus of a page it hides to the page
        // it shows; keys typed for one template or script would go on into
        // another one's text (and be saved there). The tab bar keeps it
        // until the person clicks into the page.
        if (QWidget* page = m_tabs->widget(index)) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && page->isAncestorOf(focus))
                m_tabs->tabBar()->setFocus(Qt::OtherFocusReason);
        }
        if (index >= 0 && index < m_tags.size())
            emit tagSelected(m_tags.at(index));
    });
    return m_tabs;
}

void TaggedTabsWindow::addTaggedTab(QWidget* page, const QString& title, qint64 tag) {
    m_tags.append(tag);
    m_tabs->addTab(page, title);
}

qint64 TaggedTabsWindow::selectedTag() const {
    const int index = m_tabs->currentIndex();
    return index >= 0 && index < m_tags.size() ? m_tags.at(index) : -1;
}

void TaggedTabsWindow::selectTag(qint64 tag) {
    const int index = int(m_tags.indexOf(tag));
    if (index >= 0 && index != m_tabs->currentIndex())
        m_tabs->setCurrentIndex(index);
}

void TaggedTabsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isWindow() && !WindowFrameAutosave::restore(this, m_frameName))
        resize(m_size);
}

void TaggedTabsWindow::closeEvent(QCloseEvent* event) {
    if (isWindow())
        WindowFrameAutosave::save(this, m_frameName);
    QWidget::closeEvent(event);
}
