// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models/AIParamTemplate.h"
#include "models/views/ProjectPanel.h"

class QComboBox;

// Sets a project's four whisper.cpp decoding values in one choice: the
// engine's defaults (custom values switched off application-wide), the
// project's own custom values, or one of five named templates. The entry
// shown is matched when the panel appears and kept while it stays.
class MoSelExtraTemplateView : public ProjectPanel {
    Q_OBJECT
public:
    explicit MoSelExtraTemplateView(const QString& projectId, QWidget* parent = nullptr);

    QComboBox* picker() const { return m_picker; }
    AIParamTemplate shown() const { return m_shown; }
    QWidget* infoButton() const { return m_info; }

protected:
    void refresh() override {}

private:
    QComboBox* m_picker;
    QWidget* m_info;
    AIParamTemplate m_shown = AIParamTemplate::default_;
};
