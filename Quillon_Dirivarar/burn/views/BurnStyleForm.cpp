// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/BurnStyleForm.h"

#include "burn/views/BurnControls.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/FontNames.h"
#include "shared/ui/FontPopUpButton.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TipPopover.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Builds two editors for burned subtitles: the row for the CJK line length and the form for the
// look of SRT text. The controls work on the global settings through BurnControls and the colour
// wells. The font instead goes through a binding over a shared font state, so that the picker and
// exportFont() see one value while the setting keeps the family name. The box switch is watched
// and decides whether the box options are shown. Showing the form reads the stored font again.
BurnCjkRow::BurnCjkRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cjkRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(Texts::textCjkLineMaxChars(), this));
    m_field = BurnControls::integerField(SettingsKey::eburn_cjk_line_maxchars, 40, this);
    m_field->setObjectName(QStringLiteral("cjkLineMaxChars"));
    row->addWidget(m_field);
    m_info = MIcons::infoIcon(this);
    m_info->setCursor(Qt::PointingHandCursor);
    m_info->setPixmap(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12, UiColors::secondaryLabel()));
    // The explanation is handed over as a function that builds a new widget without a parent on
    // every call. It makes no use of the callback it receives.
    tooltipOnClick(m_info, MText::sysClickToViewDetails(), [](std::function<void()>) -> QWidget* {
        auto* content = new QWidget;
        // A wrapped label needs a known width to work out its height; without one the long text
        // would decide the width itself.
        content->setFixedWidth(400);
        auto* column = new QVBoxLayout(content);
        auto* text = new QLabel(Texts::textWhenUsingAssSubtitlesWithCjkLanguagesChinese(), content);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(text);
        auto* line = new QFrame(content);
        line->setFrameShape(QFrame::HLine);
        column->addWidget(line);
        // This switch and the CJK entry of BurnView's subtitle menu work on the same setting.
        // Turning it off makes BurnView hide the row this explanation belongs to.
        column->addWidget(
            BurnControls::toggle(SettingsKey::cjk_options_enable, Texts::textCjkLanguagesOptions(), content));
        return content;
    });
    row->addWidget(m_info);
    row->addStretch(1);
}

// Fills the column from top to bottom with named rows. The box switch is watched at the very end,
// because refreshBox() needs m_boxOptions to exist.
BurnStyleForm::BurnStyleForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("styleForm"));
    using namespace SettingsKey;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // Box: the switch, and while it is on its colour and padding.
    m_box = BurnControls::toggle(export_st_outer_box, QString(), this);
    // A switch without words of its own: read as its row's label.
    m_box->setAccessibleName(Texts::textOuterBox());
    m_boxColor = new BurnColorWell(SettingsStore::read(export_st_outer_box_bg),
                                   [](const QColor& c) { SettingsStore::write(export_st_outer_box_bg, c); });
    // A well is read by what it colours, not by its colour's code.
    m_boxColor->setAccessibleName(Texts::text1Colour().arg(Texts::textOuterBox()));
    m_padding = BurnControls::integerField(export_st_box_padding, 50, nullptr);
    // Colour, caption and padding share one holder, so a single setVisible() in refreshBox() hides
    // them together and leaves the switch in place.
    m_boxOptions = BurnControls::strip({m_boxColor, new QLabel(Texts::textPadding()), m_padding}, this);
    column->addWidget(BurnControls::formRow(QStringLiteral("boxRow"), Texts::textOuterBox(),
                                            BurnControls::strip({m_box, m_boxOptions}, nullptr), this));

    // Font: the shared picker; the setting keeps the family fontconfig knows.
    ValueBinding<std::optional<QFont>> font([state = m_font] { return state->font; },
                                            [this](const std::optional<QFont>& chosen) {
                                                // The order matters: the state takes the new font
                                                // first and the announcement comes last, so a
                                                // listener that reads the binding finds the new font
                                                // already there and saved.
                                                m_font->font = chosen;
                                                selectFont(chosen);
                                                emit m_font->notifier.changed();
                                            },
                                            [state = m_font](QObject* context, std::function<void()> callback) {
                                                // The relay is the receiver of the connection, so
                                                // the callback stops when the relay is destroyed.
                                                // The binding's functions hold the shared state
                                                // themselves, which keeps it alive for as long as
                                                // they exist.
                                                auto* relay = new BindingRelay(context, std::move(callback));
                                                QObject::connect(&state->notifier, &BindingNotifier::changed, relay,
                                                                 &BindingRelay::fire);
                                            });
    // Filled in before the picker is built, so the first read through the binding finds the stored
    // font. The size 12 belongs to this QFont alone; selectFont() saves no size.
    m_font->font = installedFont(SettingsStore::read(export_font_name), 12);
    m_fontPicker = new FontPicker(font, std::nullopt, nullptr, nullptr);
    column->addWidget(BurnControls::formRow(QStringLiteral("fontRow"), MText::sysFont(),
                                            BurnControls::strip({m_fontPicker}, nullptr), this));

    m_size = BurnControls::integerField(export_st_font_size, 50, nullptr);
    m_fontColor = new BurnColorWell(SettingsStore::read(export_st_font_color),
                                    [](const QColor& c) { SettingsStore::write(export_st_font_color, c); });
    m_fontColor->setAccessibleName(Texts::text1Colour().arg(MText::sysFont()));
    column->addWidget(BurnControls::formRow(
        QStringLiteral("sizeRow"), MText::sysSize(),
        BurnControls::strip({m_size,
                             BurnControls::infoTip(Texts::textWhenHardBurningSrtSubtitlesWithCjkCharacters(), nullptr),
                             m_fontColor},
                            nullptr),
        this));

    column->addWidget(BurnControls::formRow(
        QStringLiteral("attributeRow"), MText::sysAttribute(),
        BurnControls::strip({BurnControls::toggle(export_st_font_bold, Texts::textBold(), nullptr),
                             BurnControls::toggle(export_st_font_italic, Texts::textItalic(), nullptr)},
                            nullptr),
        this));

    m_border = BurnControls::decimalField(export_st_border_width, 50, nullptr);
    m_outlineColor = new BurnColorWell(SettingsStore::read(export_st_font_outline_color),
                                       [](const QColor& c) { SettingsStore::write(export_st_font_outline_color, c); });
    m_outlineColor->setAccessibleName(Texts::text1Colour().arg(MText::sysBorder()));
    column->addWidget(BurnControls::formRow(QStringLiteral("borderRow"), MText::sysBorder(),
                                            BurnControls::strip({m_border, m_outlineColor}, nullptr), this));

    m_bottom = BurnControls::integerField(export_st_margin_bottom, 50, nullptr);
    column->addWidget(BurnControls::formRow(QStringLiteral("bottomRow"), MText::sysBottom(),
                                            BurnControls::strip({m_bottom}, nullptr), this));

    QList<QPair<QString, qint64>> spacings;
    // Both ends count, which gives eight choices from 0 to 7; the entry "3" stores the number 3.
    for (qint64 i = 0; i <= 7; ++i)
        spacings.append({QString::number(i), i});
    m_spacing = BurnControls::choicePicker(export_st_font_spacing, spacings, nullptr);
    column->addWidget(BurnControls::formRow(QStringLiteral("spacingRow"), MText::sysSpacing(),
                                            BurnControls::strip({m_spacing}, nullptr), this));

    // The watch covers later changes, and the direct call below sets the state the form starts
    // with.
    SettingsViewBinding(export_st_outer_box).onChange(this, [this] { refreshBox(); });
    refreshBox();
}

// Asks for the widget's own hidden flag rather than isVisible(), so the answer is right even
// before the window is on screen.
bool BurnStyleForm::boxOptionsShown() const {
    return !m_boxOptions->isHidden();
}

// Hiding the options leaves their stored colour and padding as they are, ready for when the box is
// switched on again.
void BurnStyleForm::refreshBox() {
    m_boxOptions->setVisible(SettingsStore::read(SettingsKey::export_st_outer_box));
}

// Tries the name as a family first and as a single font's name second. An empty name gives none
// without a lookup.
std::optional<QFont> BurnStyleForm::installedFont(const QString& name, double pointSize) {
    if (name.isEmpty())
        return std::nullopt;
    if (std::optional<QFont> family = FontNames::regularFont(name, pointSize))
        return family;
    return FontNames::fontNamed(name, pointSize);
}

// Saves the choice but does not touch m_font; the binding's setter does that before it calls here.
// No font is stored as an empty name, which installedFont() reads back as none.
void BurnStyleForm::selectFont(const std::optional<QFont>& font) {
    if (!font) {
        SettingsStore::write(SettingsKey::export_font_name, QString());
        return;
    }
    const QString family = font->family();
    SettingsStore::write(SettingsKey::export_font_name, family);
    LogMan::app().trace(QStringLiteral("Selected fontName: ") + family + QStringLiteral(" fontfamilyName: ") + family);
}

// With an empty stored name it returns early, so the font shown stays as it was and no change is
// announced.
void BurnStyleForm::restoreSelectedFont() {
    const QString name = SettingsStore::read(SettingsKey::export_font_name);
    if (name.isEmpty())
        return;
    // Assigned directly instead of through the binding, so showing the font again does not write
    // the setting. The announcement must then be made here. A name that nothing installed matches
    // shows as none, while the setting keeps it.
    m_font->font = installedFont(name, 16);
    emit m_font->notifier.changed();
}

// A family stored from elsewhere while the form was hidden is picked up here, since the form does
// not watch that setting.
void BurnStyleForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    restoreSelectedFont();
}
