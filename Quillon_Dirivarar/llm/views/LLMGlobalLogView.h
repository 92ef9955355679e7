// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class LLMGlobalVM;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The LLM request log: a header with the clear button over the entries, in
// list order, each shown verbatim (plain text, line feeds kept) with a
// divider. Unless noScrollView, the entries scroll in at most 200 points.
// It holds the log's bounded tail, and an entry appended is added alone,
// the oldest ones taken away, so the entries shown are never made again.
// The entries hold requests and answers only, never a key or a header.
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
    // One entry and its divider at the index, or at the end.
    void addEntry(const QString& entry, int at = -1);

    LLMGlobalVM& m_global;
    QPushButton* m_clear = nullptr;
    QWidget* m_entries = nullptr;
    QVBoxLayout* m_list = nullptr;
};
