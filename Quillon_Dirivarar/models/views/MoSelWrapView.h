// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/views/ProjectPanel.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

// How whisper.cpp limits the length of the rows it makes for one project:
// the line-wrap mode and, unless rows are not wrapped, the maximum row length
// with three quick lengths. Both are mirrored into the settings from which
// new projects start, whenever they change while the panel is shown.
class MoSelWrapView : public ProjectPanel {
    Q_OBJECT
public:
    explicit MoSelWrapView(const QString& projectId, QWidget* parent = nullptr);

    QComboBox* modePicker() const { return m_mode; }
    QWidget* lengthRow() const { return m_lengthRow; }
    QLineEdit* lengthField() const { return m_length; }
    // The quick length buttons "37", "42" and "47".
    QList<QPushButton*> quickLengths() const { return m_quick; }
    QWidget* infoButton() const { return m_info; }

protected:
    void refresh() override;

private:
    void commitLength();

    QComboBox* m_mode;
    QWidget* m_lengthRow;
    QLineEdit* m_length;
    QList<QPushButton*> m_quick;
    QWidget* m_info;
    std::optional<RWrap> m_seenWrap;
    std::optional<qint64> m_seenLength;
};
