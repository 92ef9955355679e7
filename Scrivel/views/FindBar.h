// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scrivel/StringView.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The bar above the text that finds and replaces: every match is shown as a
// highlighted range, the current one selected; replacing goes through the
// editor's undoable edits, so one Ctrl+Z takes a replacement back.
namespace Scrivel {

class TextView;
enum class TextFinderAction;

class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(TextView* textView);

    void perform(TextFinderAction action);
    bool isReplaceVisible() const;
    QLineEdit& findField() const { return *m_find; }
    QLineEdit& replaceField() const { return *m_replace; }
    // The matches of the find field in the text, in order.
    const QList<Utf16Range>& matches() const { return m_matches; }
    QString statusText() const;
    QSize sizeHint() const override;

signals:
    void heightChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void selectNext(bool forward);
    void replaceCurrent();
    void replaceAll();
    void showMatches();
    std::optional<qint64> currentMatch() const;

    TextView* m_textView;
    QLineEdit* m_find;
    QLineEdit* m_replace;
    QLabel* m_status;
    QCheckBox* m_matchCase;
    QWidget* m_replaceRow;
    QList<Utf16Range> m_matches;
};

} // namespace Scrivel
