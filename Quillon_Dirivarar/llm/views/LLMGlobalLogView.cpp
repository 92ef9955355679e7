// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMGlobalLogView.h"

#include "llm/core/LLMGlobalVM.h"
#include "velkkit/MText.h"
#include "velkkit/TextHead.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The line between two entries.
const QString kDivider = QString(24, QChar(0x2500));

} // namespace

LLMGlobalLogView::LLMGlobalLogView(LLMGlobalVM& global, bool noScrollView, QWidget* parent)
    : QWidget(parent), m_global(global), m_noScrollView(noScrollView) {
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

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("logEntries"));
    // Shown as written: never read as markup or looked up as a text key.
    m_text->setAcceptRichText(false);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setUndoRedoEnabled(false);
    // A word longer than the pane (a reply of one run of letters) breaks at
    // its edge, never widening the page beside it.
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_text->setFont(small);
    // The secondary text colour of the look in force, light or dark.
    QPalette secondary = m_text->palette();
    secondary.setColor(QPalette::Text, secondary.color(QPalette::PlaceholderText));
    m_text->setPalette(secondary);
    if (noScrollView) {
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(m_text->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &LLMGlobalLogView::fitHeight);
    } else {
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_text->setMaximumHeight(200);
    }
    column->addWidget(m_text);
    connect(&global, &LLMGlobalVM::logsChanged, this, &LLMGlobalLogView::reload);
    connect(&global, &LLMGlobalVM::logAppended, this, &LLMGlobalLogView::append);
    reload();
}

QStringList LLMGlobalLogView::shownEntries() const {
    QStringList out;
    QTextBlock block = m_text->document()->begin();
    for (const int count : m_blocks) {
        QStringList lines;
        for (int i = 0; i < count && block.isValid(); ++i, block = block.next())
            if (i > 0) // the divider
                lines << block.text();
        out << lines.join(u'\n');
    }
    return out;
}

void LLMGlobalLogView::reload() {
    m_text->clear();
    m_blocks.clear();
    for (const QString& entry : m_global.logs())
        addEntry(entry);
    fitHeight();
}

void LLMGlobalLogView::append(const QString& entry, int dropped) {
    // Only what changed: the oldest entries out of the front, the new one
    // at the end.
    for (int i = 0; i < dropped && !m_blocks.isEmpty(); ++i) {
        const int count = m_blocks.takeFirst();
        QTextCursor front(m_text->document());
        front.movePosition(QTextCursor::Start);
        front.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, count);
        if (m_blocks.isEmpty())
            front.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        front.removeSelectedText();
    }
    addEntry(entry);
}

void LLMGlobalLogView::addEntry(const QString& entry) {
    // An entry of a long reply shows what a screen holds of it.
    const QString shown = TextHead::forMessage(entry);
    QString lines = kDivider + QLatin1Char('\n') + shown;
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    QTextCursor end(m_text->document());
    end.movePosition(QTextCursor::End);
    if (!m_blocks.isEmpty())
        end.insertBlock();
    end.insertText(lines);
    m_blocks.append(int(lines.count(QLatin1Char('\n'))) + 1);
}

void LLMGlobalLogView::fitHeight() {
    if (!m_noScrollView)
        return;
    const int height = int(std::ceil(m_text->document()->size().height())) + 2 * m_text->frameWidth();
    if (m_text->height() != height)
        m_text->setFixedHeight(height);
}
