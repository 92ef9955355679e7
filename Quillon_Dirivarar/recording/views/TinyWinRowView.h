// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "shared/ui/EditedText.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QWidget>

class QLabel;
class TypedSave;
class QToolButton;

// The field that edits a caption in place: grows with its text, and ends on
// Return, Escape or when it loses the keyboard focus.
class TinyRowEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TinyRowEditor(QWidget* parent = nullptr);
    void fitHeight();

signals:
    void finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// One caption of the tiny panel: a narrow bookmark column and the row's
// source text, its merge group's length and its translation, in the floating
// caption colours and the tiny fonts. A double-click edits a text in place,
// every change written to the row at once; a click on the bookmark marks or
// unmarks the row. The row follows its record, its project and the settings
// it reads. Main thread.
class TinyWinRowView : public QWidget {
    Q_OBJECT
public:
    // Its edits and bookmark are written through save, which says a refusal in the panel.
    TinyWinRowView(const RSubtitle& st, const RProject& project, TypedSave& save, QWidget* parent = nullptr);

    qint64 rowId() const { return m_st.id; }
    const RSubtitle& row() const { return m_st; }
    // Shows another row or project state without observing anything new
    // (the panel measures rows with one such view).
    void setRow(const RSubtitle& st);
    void setProject(const RProject& project);

    // The colour rules: any option other than 0 takes the custom colour.
    // Without it the source text is secondary when the project translates,
    // else secondary on odd and primary on even row ids.
    static QColor sourceTextColor(qint64 fontColorOption, const QColor& fontColor, bool recordAutoTranslate, qint64 id);
    static QColor translationTextColor(qint64 tranFontColorOption, const QColor& tranFontColor);
    QColor sourceTextColor() const;
    QColor translationTextColor() const;
    // The merge group's length in whole seconds ("12s" for 12,999 ms).
    static QString mergeGroupText(qint64 mergeGroupLenMs);
    // The source text's size is the tiny font setting's; the translation's is
    // the project's tiny size plus the larger-translation step.
    qint64 sourceFontSize() const;
    qint64 translationFontSize() const;

    void beginEditingText();
    void beginEditingTranslation();
    void toggleMark();
    bool isEditing() const { return m_editText || m_editText1; }
    bool isHover() const { return m_isHover; }

    QWidget* bookmarkColumn() const { return m_bookmarkColumn; }
    QToolButton* markButton() const { return m_mark; }
    QLabel* sourceLabel() const { return m_source; }
    QLabel* mergeLabel() const { return m_merge; }
    QLabel* translationLabel() const { return m_translation; }
    TinyRowEditor* sourceEditor() const { return m_sourceEditor; }
    TinyRowEditor* translationEditor() const { return m_translationEditor; }

    // The height the row takes at a width, after what it shows changed (its
    // nested layouts keep what they measured until told otherwise). The one
    // place its texts are fitted: the column measures a row at the width it
    // then lays it at.
    int heightAt(int width);

    // Starts following the record, the project and the settings.
    void follow();
    void refresh();

signals:
    // What the row shows changed; its height may differ.
    void contentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitTexts(int width);
    void endEditing(bool translation);
    void store(bool translation, const QString& text);
    void refreshMark();

    RSubtitle m_st;
    RProject m_project;
    TypedSave& m_typedSave;
    bool m_isHover = false;
    bool m_editText = false;
    bool m_editText1 = false;
    QWidget* m_bookmarkColumn;
    QToolButton* m_mark;
    QLabel* m_source;
    QLabel* m_merge;
    QLabel* m_translation;
    TinyRowEditor* m_sourceEditor;
    TinyRowEditor* m_translationEditor;
    EditedText m_sourceHeld;
    EditedText m_translationHeld;
};
