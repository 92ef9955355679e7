// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/views/ProjectPanel.h"

#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class TipsOnClickModifier;

// The initial prompt that whisper.cpp runs of a project start from, in a
// small text box, with four ready-made examples in a popover: a click on one
// replaces the whole prompt with it. Any text is stored as typed, a long one
// whole.
class MoSelExtraPromptView : public ProjectPanel {
    Q_OBJECT
public:
    explicit MoSelExtraPromptView(const QString& projectId, QWidget* parent = nullptr);
    ~MoSelExtraPromptView() override;

    // The examples, as stored when chosen, in the popover's order.
    static QStringList examples();

    QPlainTextEdit* box() const { return m_box; }
    QWidget* infoButton() const { return m_info; }
    TipsOnClickModifier* examplesPopover() const { return m_popover; }
    // The example buttons of the open popover; empty while it is closed.
    QList<QPushButton*> exampleButtons() const;

protected:
    void refresh() override;

private:
    void storeTyped();

    QPlainTextEdit* m_box;
    QWidget* m_info;
    TipsOnClickModifier* m_popover;
    bool m_edited = false;
};
