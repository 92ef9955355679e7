// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/SRTStyleEmbedView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "playerwin/views/MPlayerFontLineSpacingLongPressView.h"
#include "playerwin/views/MPlayerFontScaleChangeView.h"
#include "playerwin/views/MPlayerFontSizeChangeView.h"
#include "playerwin/views/StepperRow.h"
#include "playerwin/views/StylePickers.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/FontNames.h"
#include "shared/ui/FontPopUpButton.h"
#include "subtitles/SubtitleStylePresets.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SettingsKey;
using SubtitleStylePresets::PresetStyle;

namespace {

// Shows the SRT style settings as a form and writes each edit straight back to the settings store,
// followed by a refresh of the previews. State flows back from the store by two routes:
// showSettings covers the attributes, sizes and distances, while readViewState covers the font and
// the colours, which have no change binding here. showSettings depends on the background colour
// held by its well, so readViewState has to run first, both at construction and after a preset is
// loaded. The font size row is rebuilt whole when the fixed-size or the CJK setting changes.
std::optional<QFont> fontOfSettings() {
    const QString name = SettingsStore::read(embed_st_font_name);
    if (name.isEmpty())
        return std::nullopt;
    return FontNames::fontNamed(name, 12);
}

// Lines the items up at the left in a new widget, which becomes their parent. Callers can thus
// create controls without a parent and leave their deletion to the box.
QWidget* hbox(QWidget* parent, std::initializer_list<QWidget*> items) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* item : items) {
        item->setParent(box);
        row->addWidget(item);
    }
    row->addStretch(1);
    return box;
}

} // namespace

// Makes the indented field for the CJK line length and an info button whose popup explains the
// options and can switch them off. The controls act on the settings store directly, so the group
// needs no editor or services.
QWidget* makeCjkGroup(QWidget* parent) {
    auto* group = new QWidget(parent);
    group->setObjectName(QStringLiteral("cjkGroup"));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(16, 0, 0, 0);
    row->addWidget(new QLabel(Texts::textCjkLineMaxChars(), group));
    auto* field = new QSpinBox(group);
    field->setObjectName(QStringLiteral("cjkLineMaxChars"));
    field->setRange(0, 9999);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setFixedWidth(40);
    // Set before the connection below, so filling the field does not write to the store. A stored
    // value outside 0 to 9999 is shown clamped and stays as stored until the user edits the field.
    field->setValue(int(SettingsStore::read(eburn_cjk_line_maxchars)));
    QObject::connect(field, &QSpinBox::valueChanged, field,
                     [](int value) { SettingsStore::write(eburn_cjk_line_maxchars, qint64(value)); });
    row->addWidget(field);
    auto* info = new QToolButton(group);
    info->setObjectName(QStringLiteral("cjkInfo"));
    info->setAutoRaise(true);
    info->setIcon(QIcon(MIcons::symbolPixmap(QStringLiteral("info.circle"), 12, QColor(Qt::gray))));
    info->setToolTip(MText::sysClickToViewDetails());
    QObject::connect(info, &QToolButton::clicked, info, [info] {
        auto* popup = new QFrame(info, Qt::Popup);
        // Each click makes a new popup, and closing it, also by a click outside, deletes it.
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->setFixedWidth(400);
        auto* column = new QVBoxLayout(popup);
        auto* text = new QLabel(Texts::textWhenUsingAssSubtitlesWithCjkLanguagesChinese(), popup);
        text->setWordWrap(true);
        column->addWidget(text);
        auto* line = new QFrame(popup);
        line->setFrameShape(QFrame::HLine);
        column->addWidget(line);
        auto* toggle = new QCheckBox(Texts::textCjkLanguagesOptions(), popup);
        toggle->setObjectName(QStringLiteral("cjkToggle"));
        // The state goes in before toggled is connected, because toggled also fires for changes
        // made by code.
        toggle->setChecked(SettingsStore::read(cjk_options_enable));
        // The group is shown only while the options are on, and turning them
        // off rebuilds the row that holds this popup: the write waits for the
        // popup to be gone.
        QObject::connect(toggle, &QCheckBox::toggled, toggle, [popup](bool on) {
            if (!on)
                popup->close();
            // The application object is the timer's context, so the write still happens once the
            // popup and its checkbox are deleted; with the checkbox as context it would be
            // dropped. The lambda holds only the bool and touches no widget.
            QTimer::singleShot(0, QCoreApplication::instance(), [on] { SettingsStore::write(cjk_options_enable, on); });
        });
        column->addWidget(toggle);
        popup->move(info->mapToGlobal(QPoint(0, info->height())));
        popup->show();
    });
    row->addWidget(info);
    row->addStretch(1);
    return group;
}

// The order of the steps counts: buildForm creates the controls and loads the font and colours,
// then the bindings and the font observer are attached, and showSettings fills in the remaining
// values last.
SRTStyleEmbedView::SRTStyleEmbedView(TaskEditorViewModel& editor, StylePanelServices services, QWidget* parent)
    : QWidget(parent), m_editor(&editor), m_services(std::move(services)),
      m_previewFont(ValueBinding<std::optional<QFont>>::stored(fontOfSettings())) {
    setObjectName(QStringLiteral("SRTStyleEmbedView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // Header: the title and the preset menu.
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* title = new QLabel(Texts::textSrtFormat(), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title);
    header->addStretch(1);
    m_presetMenu = new QToolButton(this);
    m_presetMenu->setObjectName(QStringLiteral("srtPresetMenu"));
    m_presetMenu->setToolTip(MText::sysPreset());
    m_presetMenu->setIcon(MIcons::symbolIcon(QStringLiteral("externaldrive")));
    m_presetMenu->setPopupMode(QToolButton::InstantPopup);
    m_presetMenu->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    m_presetMenu->setMinimumSize(24, 20);
    auto* menu = new QMenu(m_presetMenu);
    // Slots count from 1 to 3, and the same number goes into the entry's text, its object name and
    // the preset call.
    for (int slot = 1; slot <= 3; ++slot) {
        QAction* save = menu->addAction(Texts::textSaveTo() + QStringLiteral(" SRT-%1").arg(slot));
        save->setObjectName(QStringLiteral("saveSrt%1").arg(slot));
        connect(save, &QAction::triggered, this, [this, slot] { saveSrtPreset(slot); });
    }
    menu->addSeparator();
    for (int slot = 1; slot <= 3; ++slot) {
        QAction* load = menu->addAction(MText::sysLoad() + QStringLiteral(" SRT-%1").arg(slot));
        load->setObjectName(QStringLiteral("loadSrt%1").arg(slot));
        connect(load, &QAction::triggered, this, [this, slot] { loadSrtPreset(slot); });
    }
    m_presetMenu->setMenu(menu);
    header->addWidget(m_presetMenu);
    column->addLayout(header);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 6, 0, 0);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildForm(form);
    column->addLayout(form);
    column->addStretch(1);

    // These bindings keep the controls in step with changes made outside the form, such as a
    // loaded preset, and also show or hide the border and shadow colour wells.
    for (const auto* key : {&embed_st_bold, &embed_st_italic})
        SettingsViewBinding(*key).onChange(this, [this] { showSettings(); });
    for (const auto* key : {&embed_st_border_size, &embed_st_shadow_offset, &embed_st_spacing, &embed_st_marginy})
        SettingsViewBinding(*key).onChange(this, [this] { showSettings(); });
    // Rebuilt a turn later: the change may come from a control inside the row.
    const auto rebuild = [this] {
        // With this view as the receiver, a queued call is dropped if the view is deleted first.
        // Two changes in one turn queue two rebuilds, which does no harm because each starts by
        // emptying the row.
        QMetaObject::invokeMethod(this, &SRTStyleEmbedView::buildSizeRow, Qt::QueuedConnection);
    };
    SettingsViewBinding(embed_st_font_size_fixed).onChange(this, rebuild);
    SettingsViewBinding(cjk_options_enable).onChange(this, rebuild);
    m_previewFont.observe(this, [this] { fontChanged(); });
    showSettings();
}

// Adds the rows from top to bottom and connects each control to its setting. The pickers get their
// current values later, in showSettings; the font and the wells are loaded at the end by
// readViewState, once all of them exist.
void SRTStyleEmbedView::buildForm(QFormLayout* form) {
    m_form = form;
    auto* font = new FontPicker(m_previewFont, std::nullopt, nullptr, this);
    font->setObjectName(QStringLiteral("srtFont"));
    form->addRow(MText::sysFont(), font);

    m_bold = new QCheckBox(Texts::textBold());
    m_bold->setObjectName(QStringLiteral("srtBold"));
    m_italic = new QCheckBox(Texts::textItalic());
    m_italic->setObjectName(QStringLiteral("srtItalic"));
    // clicked is emitted for user actions only, so the setChecked calls in showSettings cause
    // neither a write nor a refresh.
    connect(m_bold, &QCheckBox::clicked, this, [this](bool on) {
        SettingsStore::write(embed_st_bold, on);
        m_services.refresh(false);
    });
    connect(m_italic, &QCheckBox::clicked, this, [this](bool on) {
        SettingsStore::write(embed_st_italic, on);
        m_services.refresh(false);
    });
    form->addRow(MText::sysAttribute(), hbox(this, {m_bold, m_italic}));

    m_sizeRow = new QWidget(this);
    m_sizeRowLayout = new QVBoxLayout(m_sizeRow);
    m_sizeRowLayout->setContentsMargins(0, 0, 0, 0);
    // The row has to be in the form before buildSizeRow runs, which finds the row's label through
    // the form in order to retitle it.
    form->addRow(SettingsStore::read(embed_st_font_size_fixed) ? MText::sysFontSize() : Texts::textFontScale(),
                 m_sizeRow);
    buildSizeRow();

    m_fontColour = new ColourWell(m_services.chooseColour);
    m_fontColour->setObjectName(QStringLiteral("srtFontColour"));
    m_bgColour = new ColourWell(m_services.chooseColour);
    m_bgColour->setObjectName(QStringLiteral("srtBackgroundColour"));
    // A well is read by what it colours, not by its colour's code.
    m_fontColour->setAccessibleName(Texts::textPrimaryColor());
    m_bgColour->setAccessibleName(Texts::text1Colour().arg(MText::sysBackground()));
    connect(m_fontColour, &ColourWell::colourChosen, this,
            [this](const QColor& c) { colourChanged(c, embed_st_font_color); });
    connect(m_bgColour, &ColourWell::colourChosen, this, [this](const QColor& c) {
        colourChanged(c, embed_st_bg_color);
        // The border sizes on offer depend on whether the background is visible, so a new
        // background colour has to renew that list.
        showSettings();
    });
    form->addRow(Texts::textPrimaryColor(), hbox(this, {m_fontColour, new QLabel(MText::sysBackground()), m_bgColour}));

    // Starts empty, because its items depend on the background colour and are supplied by
    // showSettings.
    m_border = new ValuePicker({});
    m_border->setObjectName(QStringLiteral("srtBorder"));
    m_borderColour = new ColourWell(m_services.chooseColour);
    m_borderColour->setObjectName(QStringLiteral("srtBorderColour"));
    m_borderColour->setAccessibleName(Texts::text1Colour().arg(MText::sysBorder()));
    connect(m_border, &ValuePicker::valueChosen, this, [this](const QString& value) {
        // Stored before borderSizeChanged is called, since that method does not save the size and
        // its showSettings call reads it from the store.
        SettingsStore::write(embed_st_border_size, value.toLongLong());
        borderSizeChanged(value.toLongLong());
    });
    connect(m_borderColour, &ColourWell::colourChosen, this,
            [this](const QColor& c) { colourChanged(c, embed_st_border_color); });
    form->addRow(MText::sysBorder(), hbox(this, {m_border, m_borderColour}));

    m_shadow = new ValuePicker(ValuePicker::numbers({0, 1, 2, 3, 4}));
    m_shadow->setObjectName(QStringLiteral("srtShadow"));
    m_shadowColour = new ColourWell(m_services.chooseColour);
    m_shadowColour->setObjectName(QStringLiteral("srtShadowColour"));
    m_shadowColour->setAccessibleName(Texts::text1Colour().arg(MText::sysShadow()));
    connect(m_shadow, &ValuePicker::valueChosen, this, [this](const QString& value) {
        SettingsStore::write(embed_st_shadow_offset, value.toLongLong());
        m_services.refresh(false);
    });
    connect(m_shadowColour, &ColourWell::colourChosen, this,
            [this](const QColor& c) { colourChanged(c, embed_st_shadow_color); });
    form->addRow(MText::sysShadow(), hbox(this, {m_shadow, m_shadowColour}));

    m_spacing = new ValuePicker(ValuePicker::numbers({0, 1, 2, 4, 6, 10}));
    m_spacing->setObjectName(QStringLiteral("srtSpacing"));
    connect(m_spacing, &ValuePicker::valueChosen, this, [this](const QString& value) {
        SettingsStore::write(embed_st_spacing, value.toLongLong());
        m_services.refresh(true);
    });
    form->addRow(MText::sysSpacing(), hbox(this, {m_spacing}));

    if (m_editor)
        form->addRow(Texts::textLineSpacing(),
                     new MPlayerFontLineSpacingLongPressView(*m_editor, true, 2, 0, 40, this));

    m_marginY = new ValuePicker(ValuePicker::numbers({0, 10, 20, 30, 50, 80}));
    m_marginY->setObjectName(QStringLiteral("srtMarginY"));
    connect(m_marginY, &ValuePicker::valueChosen, this, [this](const QString& value) {
        SettingsStore::write(embed_st_marginy, value.toLongLong());
        m_services.refresh(true);
    });
    form->addRow(Texts::textVerticalMargin(), hbox(this, {m_marginY}));
    // Has to come after the wells are created, as it sets their colours without checking the
    // pointers.
    readViewState();
}

// Empties the size row and fills it to match the settings: the font size control when the size is
// fixed, otherwise the font scale control, followed by the CJK group when those options are on.
// With a fixed size and CJK on, the row reads "font size control, CJK group" and its label is the
// font size text.
void SRTStyleEmbedView::buildSizeRow() {
    // takeAt hands over the layout item but the item does not own its widget, so both are deleted.
    // The deletion is immediate, so this must not run from inside a signal of a control in the
    // row.
    while (QLayoutItem* item = m_sizeRowLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const bool fixed = SettingsStore::read(embed_st_font_size_fixed);
    if (m_form)
        if (auto* label = qobject_cast<QLabel*>(m_form->labelForField(m_sizeRow)))
            label->setText(fixed ? MText::sysFontSize() : Texts::textFontScale());
    auto* row = new QWidget(m_sizeRow);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    if (m_editor) {
        if (fixed)
            line->addWidget(new MPlayerFontSizeChangeView(*m_editor, row));
        else
            line->addWidget(new MPlayerFontScaleChangeView(*m_editor, row));
    }
    if (SettingsStore::read(cjk_options_enable))
        line->addWidget(makeCjkGroup(row));
    line->addStretch(1);
    m_sizeRowLayout->addWidget(row);
}

// Stores the chosen font as a pair, the family and the PostScript name, and then refreshes.
// Without a font, or without a family for it, both are emptied together; fontOfSettings then finds
// no name and returns no font.
void SRTStyleEmbedView::fontChanged() {
    // readViewState is loading the font from the store; going on would write the same font back
    // and refresh for nothing.
    if (m_readingState)
        return;
    const std::optional<QFont> font = m_previewFont.value();
    // QFontInfo gives the family the system really matched, which can differ from the one the font
    // asked for.
    const QString family = font ? QFontInfo(*font).family() : QString();
    if (font && !family.isEmpty()) {
        const QString name = FontNames::postScriptName(*font);
        SettingsStore::write(embed_st_font, family);
        SettingsStore::write(embed_st_font_name, name);
        LogMan::app().trace(QStringLiteral("selected fontName: ") + name + QStringLiteral(" fontfamilyName: ") +
                            family);
    } else {
        SettingsStore::write(embed_st_font, QString());
        SettingsStore::write(embed_st_font_name, QString());
    }
    m_services.refresh(false);
}

// Shared by the colour wells; the key says which setting takes the colour.
void SRTStyleEmbedView::colourChanged(const QColor& colour, const Setting<QColor>& key) {
    SettingsStore::write(key, colour);
    m_services.refresh(false);
}

// Adapts the border colour to a new size and redraws. The size must already be in the store.
// borderColourForSize decides from the size and the two colours in the wells; when it returns
// nothing, the border colour stays as it is.
void SRTStyleEmbedView::borderSizeChanged(qint64 size) {
    if (auto colour = SubtitleStylePresets::borderColourForSize(size, m_borderColour->colour(), m_bgColour->colour())) {
        // The well and the store are set together, because showSettings does not reload colours
        // and the well would otherwise keep the old one.
        m_borderColour->setColour(*colour);
        SettingsStore::write(embed_st_border_color, *colour);
    }
    showSettings();
    m_services.refresh(false);
}

// Loads the font and the four colours from the store into the controls. Nothing in this view
// watches these settings, so this has to be called whenever they change in bulk, as a preset load
// does.
void SRTStyleEmbedView::readViewState() {
    // The flag covers only what runs inside setValue, so fontChanged has to be notified before
    // setValue returns for the guard to work.
    m_readingState = true;
    m_previewFont.setValue(fontOfSettings());
    m_readingState = false;
    m_fontColour->setColour(SettingsStore::read(embed_st_font_color));
    m_bgColour->setColour(SettingsStore::read(embed_st_bg_color));
    m_borderColour->setColour(SettingsStore::read(embed_st_border_color));
    m_shadowColour->setColour(SettingsStore::read(embed_st_shadow_color));
}

// Brings the check boxes, pickers and the visibility of the colour wells in line with the store.
// The one input taken from a control is the background colour, read from its well.
void SRTStyleEmbedView::showSettings() {
    m_bold->setChecked(SettingsStore::read(embed_st_bold));
    m_italic->setChecked(SettingsStore::read(embed_st_italic));
    // The box sizes "A" and "B" only while the background shows.
    QList<ValuePicker::Item> borders = ValuePicker::numbers({0, 1, 2, 3, 4, 6, 8});
    if (!SubtitleStylePresets::isFullyTransparent(m_bgColour->colour()))
        borders += {{QStringLiteral("A"), QStringLiteral("10")}, {QStringLiteral("B"), QStringLiteral("20")}};
    // The items go in before the current value, so that a border of 10 or 20 can find its "A" or
    // "B" entry. With a fully transparent background the list ends at 8.
    m_border->setItems(borders);
    const qint64 border = SettingsStore::read(embed_st_border_size);
    m_border->setCurrentValue(QString::number(border));
    // A border of 0 draws nothing to colour, so the well appears from size 1 on; the shadow below
    // follows the same rule.
    m_borderColour->setVisible(border >= 1);
    const qint64 shadow = SettingsStore::read(embed_st_shadow_offset);
    m_shadow->setCurrentValue(QString::number(shadow));
    m_shadowColour->setVisible(shadow >= 1);
    m_spacing->setCurrentValue(QString::number(SettingsStore::read(embed_st_spacing)));
    m_marginY->setCurrentValue(QString::number(SettingsStore::read(embed_st_marginy)));
}

// Saves to the given slot and shows the outcome's text as a toast, whatever the outcome. If the
// editor is gone, the save still happens, without a message.
void SRTStyleEmbedView::saveSrtPreset(int slot) {
    const auto outcome = SubtitleStylePresets::savePreset(PresetStyle::srt, slot);
    if (m_editor)
        m_editor->raiseToast(outcome.text);
}

// Loads a slot into the settings and then brings the whole form and the previews up to date. The
// success text goes to a toast, a failure to the alert.
void SRTStyleEmbedView::loadSrtPreset(int slot) {
    // Read before loadPreset replaces the settings, as it could not be recovered for the
    // comparison below.
    const qint64 borderBefore = SettingsStore::read(embed_st_border_size);
    const auto outcome = SubtitleStylePresets::loadPreset(PresetStyle::srt, slot);
    if (outcome.kind != SubtitleStylePresets::PresetOutcome::Kind::done) {
        // An empty slot or a text without eleven fields: the alert, nothing else.
        if (m_services.alert)
            m_services.alert(outcome.text);
        return;
    }
    // The wells need the loaded colours before borderSizeChanged runs, since it works out the
    // border colour from them and would otherwise start from the colours of the former style.
    readViewState();
    const qint64 borderAfter = SettingsStore::read(embed_st_border_size);
    // Only a changed size goes through the border rule. From 2 to 10 the rule runs and may replace
    // the loaded border colour; from 2 to 2 it is skipped and the preset's own colour stays.
    if (borderAfter != borderBefore)
        borderSizeChanged(borderAfter);
    showSettings();
    m_services.refresh(true);
    if (m_editor)
        m_editor->raiseToast(outcome.text);
}
