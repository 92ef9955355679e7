// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/ValueBinding.h"

#include <QFont>
#include <QWidget>

#include <memory>
#include <optional>

class BurnColorWell;
class FontPicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The CJK line length of burned subtitles: the field, and behind the
// information icon the explanation with the switch of the CJK options.
class BurnCjkRow : public QWidget {
    Q_OBJECT
public:
    explicit BurnCjkRow(QWidget* parent = nullptr);
    QLineEdit* field() const { return m_field; }
    QLabel* info() const { return m_info; }

private:
    QLineEdit* m_field = nullptr;
    QLabel* m_info = nullptr;
};

// The look of subtitles burned from SRT: box and its colour and padding,
// font, size and colour, bold and italic, border and its colour, bottom
// margin and letter spacing, all global settings written as they change.
// The colours are the form's own copies, taken from the settings when it is
// built and written back when a well changes; the font is the shared font
// picker over the installed families, and the setting keeps the family's name.
class BurnStyleForm : public QWidget {
    Q_OBJECT
public:
    explicit BurnStyleForm(QWidget* parent = nullptr);

    // The chosen font (none: the default font), as the font row shows it.
    std::optional<QFont> exportFont() const { return m_font->font; }
    // What the font row does when a font is chosen (none: the default).
    void selectFont(const std::optional<QFont>& font);
    // What it does each time it is shown: the stored font is shown again.
    void restoreSelectedFont();
    // The installed font a stored name stands for (a family, or a font's own
    // name as older settings kept it); none when nothing installed has it.
    static std::optional<QFont> installedFont(const QString& name, double pointSize);

    BurnColorWell* boxColor() const { return m_boxColor; }
    BurnColorWell* fontColor() const { return m_fontColor; }
    BurnColorWell* outlineColor() const { return m_outlineColor; }
    QCheckBox* boxToggle() const { return m_box; }
    QLineEdit* paddingField() const { return m_padding; }
    QLineEdit* sizeField() const { return m_size; }
    QLineEdit* borderField() const { return m_border; }
    QLineEdit* bottomField() const { return m_bottom; }
    QComboBox* spacingPicker() const { return m_spacing; }
    FontPicker* fontPicker() const { return m_fontPicker; }
    bool boxOptionsShown() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct FontState {
        std::optional<QFont> font;
        BindingNotifier notifier;
    };
    void refreshBox();

    std::shared_ptr<FontState> m_font = std::make_shared<FontState>();
    QCheckBox* m_box = nullptr;
    QWidget* m_boxOptions = nullptr;
    BurnColorWell* m_boxColor = nullptr;
    QLineEdit* m_padding = nullptr;
    FontPicker* m_fontPicker = nullptr;
    QLineEdit* m_size = nullptr;
    BurnColorWell* m_fontColor = nullptr;
    QLineEdit* m_border = nullptr;
    BurnColorWell* m_outlineColor = nullptr;
    QLineEdit* m_bottom = nullptr;
    QComboBox* m_spacing = nullptr;
};
