// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playerwin/views/StylePanelServices.h"
#include "shared/ui/ValueBinding.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <optional>

class ColourWell;
class QCheckBox;
class QFormLayout;
class QToolButton;
class QVBoxLayout;
class TaskEditorViewModel;
class ValuePicker;

// How the preview player draws subtitles from the SRT file: font, bold and
// italic, size or scale, colours with opacity, border, shadow, letter and
// line spacing, vertical margin and the CJK line width, with three preset
// slots. Every value is an application setting; after a change the open
// editors' previews are refreshed.
class SRTStyleEmbedView : public QWidget {
    Q_OBJECT
public:
    SRTStyleEmbedView(TaskEditorViewModel& editor, StylePanelServices services, QWidget* parent = nullptr);

    void saveSrtPreset(int slot);
    void loadSrtPreset(int slot);
    // The border picker's reaction to a new size (also after a preset load).
    void borderSizeChanged(qint64 size);

    QToolButton* presetMenu() const { return m_presetMenu; }
    ColourWell* fontColourWell() const { return m_fontColour; }
    ColourWell* backgroundWell() const { return m_bgColour; }
    ColourWell* borderWell() const { return m_borderColour; }
    ColourWell* shadowWell() const { return m_shadowColour; }
    ValuePicker* borderPicker() const { return m_border; }

private:
    void buildForm(QFormLayout* form);
    void buildSizeRow();
    void fontChanged();
    void colourChanged(const QColor& colour, const Setting<QColor>& key);
    // The pickers and boxes show the settings as they are now.
    void showSettings();
    // The font and the wells take the settings again (after a preset load).
    void readViewState();

    QPointer<TaskEditorViewModel> m_editor;
    StylePanelServices m_services;
    ValueBinding<std::optional<QFont>> m_previewFont;
    QFormLayout* m_form = nullptr;
    QToolButton* m_presetMenu = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italic = nullptr;
    QWidget* m_sizeRow = nullptr;
    QVBoxLayout* m_sizeRowLayout = nullptr;
    ColourWell* m_fontColour = nullptr;
    ColourWell* m_bgColour = nullptr;
    ValuePicker* m_border = nullptr;
    ColourWell* m_borderColour = nullptr;
    ValuePicker* m_shadow = nullptr;
    ColourWell* m_shadowColour = nullptr;
    ValuePicker* m_spacing = nullptr;
    ValuePicker* m_marginY = nullptr;
    bool m_readingState = false;
};

// The size control's row shared by the SRT and ASS panels: the fixed size or
// the scale control, then the CJK line width while the CJK options are on.
QWidget* makeCjkGroup(QWidget* parent);
