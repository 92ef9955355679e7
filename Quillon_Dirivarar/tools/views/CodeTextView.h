// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>

#include <memory>

namespace Scrivel {
class EditorTheme;
class TextView;
class TextViewState;
} // namespace Scrivel

// The code view of the template and script editors and their test results:
// the code editor with JavaScript highlighting (scripts and test results) or
// the template mode (template pages, coloured line by line), line numbers, 1.3 line
// spacing, wrapping, two-space indentation and bracket pairs, in the Tomorrow
// theme when the interface is light and Tomorrow Night when it is dark (as
// the setting reads when the view is made). It is bound to a text a model
// holds: setText() puts the model's text in, textEdited() gives every edit out,
// and a text equal to the one shown changes nothing, so the two never loop.
class CodeTextView : public QFrame {
    Q_OBJECT
public:
    // What the view highlights its text as.
    enum class Language { javaScript, exportTemplate };
    // The longest text a paste puts in (UTF-16 code units, about 10 MB); a
    // longer one is refused with an alert that says so.
    static constexpr qint64 maximumPasteLength = 10 * 1024 * 1024;

    explicit CodeTextView(QWidget* parent = nullptr) : CodeTextView(Language::javaScript, parent) {}
    CodeTextView(Language language, QWidget* parent);
    ~CodeTextView() override;

    // The model's text. Replaced as a whole when it differs from the shown
    // one: typed over the old text, then laid out anew from a fresh state.
    void setText(const QString& text);
    QString text() const;
    Scrivel::TextView& textView() const { return *m_view; }
    const std::shared_ptr<Scrivel::EditorTheme>& theme() const { return m_theme; }
    Language language() const { return m_language; }
    // Whether the text is too long to be parsed for syntax colours (over
    // 1 MiB of a script): it is shown plain, and a notice above it says so.
    bool coloursOff() const;

signals:
    void textEdited(const QString& text);

private:
    class Delegate;
    void reloadFromBinding();
    void updateColoursNotice();
    Scrivel::TextViewState stateFor(const QString& text) const;

    Language m_language;
    std::shared_ptr<Scrivel::EditorTheme> m_theme;
    Scrivel::TextView* m_view = nullptr;
    class QLabel* m_coloursOff = nullptr;
    std::unique_ptr<Delegate> m_delegate;
    QString m_bound;
    bool m_reloadPending = false;
    bool m_reloading = false;
};
