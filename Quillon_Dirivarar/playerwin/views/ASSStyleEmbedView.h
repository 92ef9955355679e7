// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playerwin/views/StylePanelServices.h"
#include "shared/ui/ValueBinding.h"
#include "subtitles/AssStyleLine.h"

#include <QFont>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <optional>

class ColourWell;
class QCheckBox;
class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TaskEditorViewModel;
class ValuePicker;

// The ORI and TRA styles of the preview's (and the hard burn's) ASS script:
// the target's line of `previewer_ass_format` read into the controls and
// written back field by field, the advanced text box, and the header menu of
// examples and preset slots. Reading the text into the controls (when shown,
// on a change of target, on Apply) never writes it; only a control the user
// changes does.
class ASSStyleEmbedView : public QWidget {
    Q_OBJECT
public:
    ASSStyleEmbedView(TaskEditorViewModel& editor, StylePanelServices services, QWidget* parent = nullptr);

    AssStyleLine::GenASSTarget target() const { return m_target; }
    void setTarget(AssStyleLine::GenASSTarget target);
    const AssStyleLine::AssStyle& style() const { return m_style; }

    void loadStyleFromFormat();
    // The user changed one field: it goes into the target's lines.
    void setField(AssStyleLine::Field field, const QString& text);
    void applyEditedFormat();

    // The header menu's commands.
    void applyTopBottomExample();
    void applyDefaultFormat();
    void savePreset(int slot);
    void loadPreset(int slot);

    QToolButton* styleMenu() const { return m_menu; }
    QPlainTextEdit* formatText() const { return m_text; }
    QWidget* advancedSection() const { return m_advanced; }
    QLabel* shortLineNotice() const { return m_notice; }
    ValuePicker* picker(AssStyleLine::Field field) const;
    ColourWell* well(AssStyleLine::Field field) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm(QFormLayout* form);
    void saveStyleToFormat();
    void flash();
    void showStyle();
    void showAdvanced();

    QPointer<TaskEditorViewModel> m_editor;
    StylePanelServices m_services;
    AssStyleLine::GenASSTarget m_target = AssStyleLine::GenASSTarget::ori;
    AssStyleLine::AssStyle m_style;
    ValueBinding<std::optional<QFont>> m_previewFont;
    bool m_showing = false; // controls are being set from the style: no writes
    QToolButton* m_menu = nullptr;
    QWidget* m_advanced = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_notice = nullptr;
    ValuePicker* m_targetPicker = nullptr;
    QMap<int, ValuePicker*> m_pickers;
    QMap<int, ColourWell*> m_wells;
    QMap<int, QLabel*> m_colourTexts;
    QMap<int, QCheckBox*> m_flags;
    QWidget* m_sizeRow = nullptr;
    QWidget* m_scaleRow = nullptr;
    QFormLayout* m_form = nullptr;
};
