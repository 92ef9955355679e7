// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMGlobalLogView.h"

#include "llm/core/LLMGlobalVM.h"
#include "velkkit/MText.h"
#include "velkkit/TextHead.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSizePolicy>
#include <QVBoxLayout>

LLMGlobalLogView::LLMGlobalLogView(LLMGlobalVM& global, bool noScrollView, QWidget* parent)
    : QWidget(parent), m_global(global) {
    setObjectName(QStringLiteral("LLMGlobalLogView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("📄 ") + MText::sysLogs(), this));
    header->addStretch();
    m_clear = new QPushButton(MText::sysClean(), this);
    m_clear->setObjectName(QStringLiteral("clearLogs"));
    connect(m_clear, &QPushButton::clicked, this, [this] { m_global.clearLogs(); });
    header->addWidget(m_clear);
    column->addLayout(header);

    m_entries = new QWidget;
    m_entries->setObjectName(QStringLiteral("logEntries"));
    m_list = new QVBoxLayout(m_entries);
    m_list->setContentsMargins(10, 10, 10, 10);
    m_list->setSpacing(8);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(0, 0, 0, 0);
    if (noScrollView) {
        m_entries->setParent(frame);
        framed->addWidget(m_entries);
    } else {
        auto* scroll = new QScrollArea(frame);
        scroll->setObjectName(QStringLiteral("logScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setWidget(m_entries);
        scroll->setMaximumHeight(200);
        framed->addWidget(scroll);
    }
    column->addWidget(frame);
    connect(&global, &LLMGlobalVM::logsChanged, this, &LLMGlobalLogView::reload);
    connect(&global, &LLMGlobalVM::logAppended, this, &LLMGlobalLogView::append);
    reload();
}

QStringList LLMGlobalLogView::shownEntries() const {
    QStringList out;
    for (QLabel* label : m_entries->findChildren<QLabel*>(QStringLiteral("logEntry"), Qt::FindDirectChildrenOnly))
        out << label->text();
    return out;
}

void LLMGlobalLogView::reload() {
    while (QLayoutItem* item = m_list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& entry : m_global.logs())
        addEntry(entry);
    m_list->addStretch();
}

void LLMGlobalLogView::append(const QString& entry, int dropped) {
    // Only what changed: the oldest entries out, the new one in before the
    // closing stretch; the entries shown stay as they are.
    for (int i = 0; i < dropped && m_list->count() > 1; ++i)
        for (int part = 0; part < 2 && m_list->count() > 1; ++part) {
            QLayoutItem* item = m_list->takeAt(0);
            delete item->widget();
            delete item;
        }
    addEntry(entry, m_list->count() - 1);
}

void LLMGlobalLogView::addEntry(const QString& entry, int at) {
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    auto* text = new QLabel(m_entries);
    text->setObjectName(QStringLiteral("logEntry"));
    // Shown as written: never read as markup or looked up as a text key;
    // an entry of a long reply shows what a screen holds of it.
    text->setTextFormat(Qt::PlainText);
    text->setText(TextHead::forMessage(entry));
    text->setWordWrap(true);
    // A word longer than the pane (a reply of one run of letters) is
    // clipped at its edge, never widening the page beside it.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setMinimumWidth(0);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setFont(small);
    text->setEnabled(true);
    // The secondary text colour of the look in force, light or dark.
    QPalette secondary = text->palette();
    secondary.setColor(QPalette::WindowText, secondary.color(QPalette::PlaceholderText));
    text->setPalette(secondary);
    auto* divider = new QFrame(m_entries);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    if (at < 0) {
        m_list->addWidget(text);
        m_list->addWidget(divider);
    } else {
        m_list->insertWidget(at, text);
        m_list->insertWidget(at + 1, divider);
    }
}
