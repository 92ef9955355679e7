// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class LLMGlobalVM;
class QPushButton;
class QTextEdit;

// The LLM request log: a header with the clear button over the entries, in
// list order, each shown verbatim (plain text, line feeds kept) under a
// divider line, in one read-only text. Unless noScrollView, the entries
// scroll in at most 200 points; otherwise the text is as tall as they are.
// It holds the log's bounded tail: an entry appended is added at the end
// alone and the oldest taken from the front, so what it already shows is
// neither made nor laid out again. The entries hold requests and answers
// only, never a key or a header.
class LLMGlobalLogView : public QWidget {
    Q_OBJECT
public:
    LLMGlobalLogView(LLMGlobalVM& global, bool noScrollView, QWidget* parent = nullptr);
    QPushButton* clearButton() const { return m_clear; }
    // The entries as shown, in order.
    QStringList shownEntries() const;

private:
    // All entries anew (made, or cleared).
    void reload();
    // One entry appended, the oldest `dropped` removed.
    void append(const QString& entry, int dropped);
    void addEntry(const QString& entry);
    void fitHeight();

    LLMGlobalVM& m_global;
    bool m_noScrollView = false;
    QPushButton* m_clear = nullptr;
    QTextEdit* m_text = nullptr;
    // The text blocks (lines) of each entry shown, its divider first.
    QList<int> m_blocks;
};
