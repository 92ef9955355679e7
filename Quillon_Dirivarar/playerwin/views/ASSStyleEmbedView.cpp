// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/ASSStyleEmbedView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "playerwin/views/MPlayerFontLineSpacingLongPressView.h"
#include "playerwin/views/MPlayerFontScaleChangeView.h"
#include "playerwin/views/MPlayerFontSizeChangeView.h"
#include "playerwin/views/SRTStyleEmbedView.h"
#include "playerwin/views/StepperRow.h"
#include "playerwin/views/StylePickers.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/SubtitleStyleSettings.h"
#include "shared/MIcons.h"
#include "shared/ui/FontPopUpButton.h"
#include "subtitles/SubtitleStylePresets.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AssStyleLine;
using namespace SettingsKey;
using SubtitleStylePresets::PresetStyle;

namespace {

// The editor's fields before the first load.
AssStyle initialStyle() {
    // These fields stay in use until a load finds a style for the target. ${FontSize} is kept as a
    // variable, not a number, just as it may stand in the stored format.
    AssStyle style;
    style.fields = splitFields(
        QStringLiteral("Style: ORI,,${FontSize},&HFF000000,&HFF000000,&HFF000000,&HFF000000,0,0,0,0,100,100,0,0,1,0,0,"
                       "2,10,10,30,1"));
    return style;
}

// The items are handed to the new box, which owns them from then on. The closing stretch keeps
// them together at the leading edge instead of spreading them over the row.
QWidget* hbox(QWidget* parent, std::initializer_list<QWidget*> items, int spacing = 6) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (QWidget* item : items) {
        item->setParent(box);
        row->addWidget(item);
    }
    row->addStretch(1);
    return box;
}

QLabel* footnote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Builds the panel from the top down and then connects it to the settings. The stored format text
// is the source of truth: loadStyleFromFormat reads one target's line into m_style and showStyle
// puts that on the controls. An edit goes the other way, through setField into m_style and from
// there back to the stored text.
ASSStyleEmbedView::ASSStyleEmbedView(TaskEditorViewModel& editor, StylePanelServices services, QWidget* parent)
    : QWidget(parent), m_editor(&editor), m_services(std::move(services)), m_style(initialStyle()),
      m_previewFont(ValueBinding<std::optional<QFont>>::stored(std::nullopt)) {
    setObjectName(QStringLiteral("ASSStyleEmbedView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("ASS V4+ ") + MText::sysStyles(), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title);
    m_menu = new QToolButton(this);
    m_menu->setObjectName(QStringLiteral("assStyleMenu"));
    m_menu->setIcon(MIcons::symbolIcon(QStringLiteral("externaldrive")));
    m_menu->setPopupMode(QToolButton::InstantPopup);
    m_menu->setMinimumSize(24, 20);
    auto* menu = new QMenu(m_menu);
    QAction* advanced =
        menu->addAction(MIcons::symbolIcon(QStringLiteral("slider.horizontal.3")), Texts::textAdvanceMode());
    advanced->setObjectName(QStringLiteral("assAdvancedMode"));
    advanced->setCheckable(true);
    // The action only writes the setting; the observer registered further down calls showAdvanced,
    // so a change of the setting made elsewhere shows the section in the same way.
    connect(advanced, &QAction::toggled, this, [](bool on) { SettingsStore::write(ass_style_show_more, on); });
    menu->addSeparator();
    menu->addSection(MText::sysExamples());
    QAction* topBottom = menu->addAction(Texts::textTopBottom());
    topBottom->setObjectName(QStringLiteral("assTopBottomExample"));
    topBottom->setToolTip(Texts::textTheSubtitlesCanBeDisplayedAtTheTopOfTheVideo());
    connect(topBottom, &QAction::triggered, this, &ASSStyleEmbedView::applyTopBottomExample);
    QAction* byDefault = menu->addAction(MText::sysDefault());
    byDefault->setObjectName(QStringLiteral("assDefaultExample"));
    connect(byDefault, &QAction::triggered, this, &ASSStyleEmbedView::applyDefaultFormat);
    menu->addSeparator();
    for (int slot = 1; slot <= 3; ++slot) {
        QAction* save = menu->addAction(Texts::textSaveTo() + QStringLiteral(" ASS-%1").arg(slot));
        save->setObjectName(QStringLiteral("saveAss%1").arg(slot));
        // The slot is captured by value because the loop variable is gone by the time the action
        // is triggered.
        connect(save, &QAction::triggered, this, [this, slot] { savePreset(slot); });
    }
    menu->addSeparator();
    QList<QAction*> loads;
    for (int slot = 1; slot <= 3; ++slot) {
        QAction* load = menu->addAction(MText::sysLoad() + QStringLiteral(" ASS-%1").arg(slot));
        load->setObjectName(QStringLiteral("loadAss%1").arg(slot));
        connect(load, &QAction::triggered, this, [this, slot] { loadPreset(slot); });
        loads << load;
    }
    menu->setToolTipsVisible(true);
    // The check mark and the tooltips are read again at each opening, since the settings may have
    // changed since the menu was built. The blocker keeps setChecked from firing toggled and
    // writing the setting back.
    connect(menu, &QMenu::aboutToShow, this, [advanced, loads] {
        const QSignalBlocker blocker(advanced);
        advanced->setChecked(SettingsStore::read(ass_style_show_more));
        // Index 0 belongs to slot 1, so this order must match the order in which the load actions
        // were added.
        const Setting<QString>* slotKeys[] = {&ass_1, &ass_2, &ass_3};
        for (int i = 0; i < 3; ++i)
            loads[i]->setToolTip(SettingsStore::read(*slotKeys[i]));
    });
    m_menu->setMenu(menu);
    header->addWidget(m_menu);
    header->addStretch(1);
    column->addLayout(header);

    // The advanced section: the variables, the field order and the text itself.
    m_advanced = new QWidget(this);
    m_advanced->setObjectName(QStringLiteral("assAdvanced"));
    auto* advancedColumn = new QVBoxLayout(m_advanced);
    advancedColumn->setContentsMargins(0, 0, 0, 0);
    advancedColumn->addWidget(footnote(MText::sysVariable() + QStringLiteral(": ${FontSize} ${PlayResY}"), m_advanced));
    auto* order = footnote(MText::sysFormat() + QStringLiteral(": Name, Fontname, Fontsize, PrimaryColour, "
                                                               "SecondaryColour, OutlineColour, BackColour, Bold, "
                                                               "Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, "
                                                               "Angle, BorderStyle, Outline, Shadow, Alignment, "
                                                               "MarginL, MarginR, MarginV, Encoding"),
                           m_advanced);
    order->setForegroundRole(QPalette::PlaceholderText);
    advancedColumn->addWidget(order);
    auto* textRow = new QHBoxLayout;
    m_text = new QPlainTextEdit(m_advanced);
    m_text->setObjectName(QStringLiteral("assFormatText"));
    m_text->setMinimumHeight(80);
    m_text->setMaximumHeight(100);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont small = m_text->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_text->setFont(small);
    m_text->setPlainText(SettingsStore::read(previewer_ass_format));
    // Typing is stored at once. The comparison stops a write when the text already equals the
    // setting, which would otherwise only send the same value round again.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        if (m_text->toPlainText() != SettingsStore::read(previewer_ass_format))
            SettingsStore::write(previewer_ass_format, m_text->toPlainText());
    });
    // The other direction: a format written by a control, a preset or an example appears in the
    // text field. Equal text is left alone because setPlainText would reset the cursor and the
    // undo history while the person types.
    SettingsViewBinding(previewer_ass_format).onChange(this, [this] {
        const QString stored = SettingsStore::read(previewer_ass_format);
        if (m_text->toPlainText() != stored) {
            const QSignalBlocker blocker(m_text);
            m_text->setPlainText(stored);
        }
    });
    textRow->addWidget(m_text, 1);
    auto* apply = new QPushButton(MIcons::symbolIcon(QStringLiteral("checkmark")), MText::sysApply(), m_advanced);
    apply->setObjectName(QStringLiteral("assApply"));
    // Typing stores the text but leaves the controls below as they are; applying reads the style
    // from it again and asks for a refresh.
    connect(apply, &QPushButton::clicked, this, &ASSStyleEmbedView::applyEditedFormat);
    textRow->addWidget(apply);
    advancedColumn->addLayout(textRow);
    column->addWidget(m_advanced);

    m_notice = new QLabel(Texts::textThisStyleLineHasTooFewFieldsToEditHereItIsLe(), this);
    m_notice->setObjectName(QStringLiteral("assShortLine"));
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("color: #d08000;"));
    m_notice->hide();
    column->addWidget(m_notice);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 6);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildForm(form);
    column->addLayout(form);
    column->addStretch(1);

    SettingsViewBinding(ass_style_show_more).onChange(this, [this] { showAdvanced(); });
    SettingsViewBinding(embed_st_font_size_fixed).onChange(this, [this] { showStyle(); });
    SettingsViewBinding(cjk_options_enable).onChange(this, [this] { showStyle(); });
    // Choosing a font in the picker arrives here through the binding, but so does the value
    // showStyle puts there. Without the m_showing check, merely displaying a style would write its
    // font back to the format.
    m_previewFont.observe(this, [this] {
        if (m_showing)
            return;
        // A font without a family, or "Default", writes "Arial".
        const std::optional<QFont> font = m_previewFont.value();
        // QFontInfo reports the family that is really used after font matching, which can differ
        // from the one the QFont asked for.
        const QString family = font ? QFontInfo(*font).family() : QString();
        setField(fontName, family.isEmpty() ? QStringLiteral("Arial") : family);
    });
    // The order matters: showAdvanced shows or hides all colour codes alike, and the showStyle
    // call at the end of the load then hides those of an outline or shadow that is zero.
    showAdvanced();
    loadStyleFromFormat();
}

// Creates the controls and files them by field in m_pickers, m_wells, m_colourTexts and m_flags.
// showStyle looks some of them up without a null check, so this must run before the first load,
// and the border style, outline and shadow entries must stay.
void ASSStyleEmbedView::buildForm(QFormLayout* form) {
    m_targetPicker = new ValuePicker({{Texts::textOriginal() + QStringLiteral(" (ORI)"), QStringLiteral("ori")},
                                      {Texts::textTranslation() + QStringLiteral(" (TRA)"), QStringLiteral("tra")}});
    m_targetPicker->setObjectName(QStringLiteral("assTarget"));
    m_targetPicker->setCurrentValue(QStringLiteral("ori"));
    connect(m_targetPicker, &ValuePicker::valueChosen, this, [this](const QString& value) {
        setTarget(value == QLatin1String("tra") ? GenASSTarget::tra : GenASSTarget::ori);
    });
    form->addRow(MText::sysTarget(), hbox(this, {m_targetPicker}));

    // Makes a picker tied to one style field. The inner handler copies the field, since it
    // outlives this function, and the map entry lets showStyle set the picker again after each
    // load.
    const auto picker = [this](Field field, QList<ValuePicker::Item> items, const QString& name) {
        auto* made = new ValuePicker(std::move(items));
        made->setObjectName(name);
        connect(made, &ValuePicker::valueChosen, this, [this, field](const QString& value) { setField(field, value); });
        m_pickers.insert(field, made);
        return made;
    };
    // A well is read by what it colours, not by its colour's code.
    const auto colourWell = [this](Field field, const QString& name, const QString& spoken) {
        // The well and its code label are returned as a pair so that each row can place them after
        // its own picker. Both are filed under the same field, because showStyle updates and hides
        // them together.
        auto* well = new ColourWell(m_services.chooseColour);
        well->setObjectName(name);
        well->setAccessibleName(spoken);
        connect(well, &ColourWell::colourChosen, this,
                [this, field](const QColor& c) { setField(field, colourText(c)); });
        m_wells.insert(field, well);
        auto* code = new QLabel;
        code->setObjectName(name + QStringLiteral("Text"));
        code->setForegroundRole(QPalette::PlaceholderText);
        m_colourTexts.insert(field, code);
        return std::pair<QWidget*, QWidget*>{well, code};
    };

    form->addRow(MText::sysPosition(),
                 hbox(this, {picker(alignment,
                                    {{MText::sysBottom(), QStringLiteral("2")}, {MText::sysTop(), QStringLiteral("8")}},
                                    QStringLiteral("assPosition"))}));

    auto* font = new FontPicker(m_previewFont, std::nullopt, nullptr, this);
    font->setObjectName(QStringLiteral("assFont"));
    form->addRow(MText::sysFont(), font);

    QList<QWidget*> flags;
    for (const auto& [field, text, name] :
         {std::tuple{bold, Texts::textBold(), "assBold"}, std::tuple{italic, Texts::textItalic(), "assItalic"},
          std::tuple{underline, Texts::textUnderline(), "assUnderline"}}) {
        auto* box = new QCheckBox(text);
        box->setObjectName(QLatin1String(name));
        // The clicked signal comes only from the person, not from setChecked, so showStyle can set
        // the boxes without causing a save.
        connect(box, &QCheckBox::clicked, this, [this, field](bool on) { setField(field, flagText(on)); });
        m_flags.insert(field, box);
        flags << box;
    }
    auto* flagRow = new QWidget(this);
    auto* flagLine = new QHBoxLayout(flagRow);
    flagLine->setContentsMargins(0, 0, 0, 0);
    for (QWidget* box : flags)
        flagLine->addWidget(box);
    flagLine->addStretch(1);
    form->addRow(Texts::textFontStyle(), flagRow);

    m_sizeRow = new QWidget(this);
    auto* sizeLine = new QHBoxLayout(m_sizeRow);
    sizeLine->setContentsMargins(0, 4, 0, 2);
    if (m_editor)
        sizeLine->addWidget(new MPlayerFontSizeChangeView(*m_editor, m_sizeRow));
    auto* cjk = makeCjkGroup(m_sizeRow);
    sizeLine->addWidget(cjk);
    sizeLine->addStretch(1);
    form->addRow(MText::sysFontSize(), m_sizeRow);

    m_scaleRow = new QWidget(this);
    auto* scaleLine = new QHBoxLayout(m_scaleRow);
    scaleLine->setContentsMargins(0, 4, 0, 2);
    if (m_editor)
        scaleLine->addWidget(new MPlayerFontScaleChangeView(*m_editor, m_scaleRow));
    scaleLine->addSpacing(16);
    scaleLine->addWidget(makeInfoTip(Texts::textFontScaleIsAParameterOfTheVideoPreviewerThat(), 300, m_scaleRow));
    scaleLine->addStretch(1);
    form->addRow(Texts::textFontScale(), m_scaleRow);

    // Only the values 1 and 3 are offered. showStyle shows any other stored number as 1 without
    // changing the style, so the stored value survives until the person picks one.
    form->addRow(Texts::textBorderStyle(), hbox(this, {picker(borderStyle,
                                                              {{Texts::textOutlineShadow(), QStringLiteral("1")},
                                                               {Texts::textOpaqueBox(), QStringLiteral("3")}},
                                                              QStringLiteral("assBorderStyle"))}));
    const auto [outlineWell, outlineText] =
        colourWell(outlineColour, QStringLiteral("assOutlineColour"), Texts::text1Colour().arg(Texts::textOutline()));
    form->addRow(Texts::textOutline(), hbox(this, {picker(outline, ValuePicker::numbers({0, 1, 2, 3, 4, 10, 20}),
                                                          QStringLiteral("assOutline")),
                                                   outlineWell, outlineText}));
    const auto [backWell, backText] =
        colourWell(backColour, QStringLiteral("assBackColour"), Texts::text1Colour().arg(MText::sysShadow()));
    form->addRow(MText::sysShadow(),
                 hbox(this, {picker(shadow, ValuePicker::numbers({0, 1, 2, 3, 4}), QStringLiteral("assShadow")),
                             backWell, backText}));
    const auto [primaryWell, primaryText] =
        colourWell(primaryColour, QStringLiteral("assPrimaryColour"), Texts::textPrimaryColor());
    form->addRow(Texts::textPrimaryColor(), hbox(this, {primaryWell, primaryText}));
    form->addRow(MText::sysSpacing(), hbox(this, {picker(spacing, ValuePicker::numbers({0, 1, 2, 4, 6, 10}),
                                                         QStringLiteral("assSpacing"))}));
    if (m_editor)
        form->addRow(Texts::textLineSpacing(),
                     new MPlayerFontLineSpacingLongPressView(*m_editor, true, 2, 0, 40, this));
    form->addRow(Texts::textVerticalMargin(), hbox(this, {picker(marginV, ValuePicker::numbers({0, 10, 20, 30, 50, 80}),
                                                                 QStringLiteral("assMarginV"))}));
    // Kept so that showStyle can find the label of the font scale row, which the form layout holds
    // as a separate widget.
    m_form = form;
}

// Gives null for a field without a picker, such as fontName.
ValuePicker* ASSStyleEmbedView::picker(Field field) const {
    return m_pickers.value(field);
}

ColourWell* ASSStyleEmbedView::well(Field field) const {
    return m_wells.value(field);
}

// The format may have changed while the panel was hidden, and its observer updates only the text
// field, so the style is read again at each showing.
void ASSStyleEmbedView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadStyleFromFormat();
}

// Nothing has to be saved before the switch, since setField stores each edit at once. The new
// target must be set before the load, which reads that target's line.
void ASSStyleEmbedView::setTarget(GenASSTarget target) {
    m_target = target;
    m_targetPicker->setCurrentValue(target == GenASSTarget::tra ? QStringLiteral("tra") : QStringLiteral("ori"));
    loadStyleFromFormat();
}

void ASSStyleEmbedView::loadStyleFromFormat() {
    const LoadResult loaded = load(SettingsStore::read(previewer_ass_format), m_target);
    // When no style is found for the target, the one from before stays on the controls. The notice
    // is set on each load, so it goes away again once the line is long enough.
    if (loaded.style)
        m_style = *loaded.style;
    m_notice->setVisible(loaded.hadShortLine);
    showStyle();
}

void ASSStyleEmbedView::setField(Field field, const QString& text) {
    // Drops changes that showStyle itself causes while it fills the controls.
    if (m_showing)
        return;
    m_style.set(field, text);
    // The opaque box needs an outline to draw.
    if (field == borderStyle && number(text) == 3.0 && number(m_style.field(outline)).value_or(0) == 0)
        m_style.set(outline, QStringLiteral("1"));
    // Saved first and shown afterwards, so that side effects such as the raised outline reach both
    // the format and the controls. Choosing border style 3 with outline 0, or one that is not a
    // number, stores outline 1; an outline of 2 is kept.
    saveStyleToFormat();
    showStyle();
}

void ASSStyleEmbedView::saveStyleToFormat() {
    // Starts from the text as it is stored now, not from a copy taken at the last load, so what
    // was typed into the text field meanwhile is part of what gets rewritten.
    SettingsStore::write(previewer_ass_format, save(SettingsStore::read(previewer_ass_format), m_target, m_style));
    flash();
    // Edits of single fields pass false here, while applying the text, an example or a preset
    // passes true. Unlike confirm and alert, refresh is called without a check, so the services
    // must provide it.
    m_services.refresh(false);
}

void ASSStyleEmbedView::applyEditedFormat() {
    loadStyleFromFormat();
    m_services.refresh(true);
}

void ASSStyleEmbedView::flash() {
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid #2f7fff; border-radius: 10px; }"));
    // With the text field as context, the timer's callback is dropped if the field is destroyed
    // within the half second.
    QTimer::singleShot(500, m_text, [text = m_text] { text->setStyleSheet(QString()); });
}

void ASSStyleEmbedView::showAdvanced() {
    const bool on = SettingsStore::read(ass_style_show_more);
    m_advanced->setVisible(on);
    for (QLabel* code : m_colourTexts)
        code->setVisible(on);
}

void ASSStyleEmbedView::showStyle() {
    // Filling the controls can fire the same handlers as an edit. While this is set, setField and
    // the font observer return at once. It has to be cleared on every way out, or the panel would
    // ignore later edits, so do not add an early return in between.
    m_showing = true;
    m_previewFont.setValue(SubtitleStylePresets::fontForName(m_style.field(fontName)));
    for (auto it = m_pickers.begin(); it != m_pickers.end(); ++it)
        it.value()->setCurrentValue(m_style.field(Field(it.key())));
    // Any BorderStyle but 3 shows as the outline with its shadow.
    if (number(m_style.field(borderStyle)) != 3.0)
        m_pickers.value(borderStyle)->setCurrentValue(QStringLiteral("1"));
    for (auto it = m_wells.begin(); it != m_wells.end(); ++it) {
        const QString text = m_style.field(Field(it.key()));
        // The well gets the parsed colour, the label the field's text exactly as the format has
        // it.
        it.value()->setColour(colour(text));
        m_colourTexts.value(it.key())->setText(text);
    }
    for (auto it = m_flags.begin(); it != m_flags.end(); ++it)
        it.value()->setChecked(isOn(m_style.field(Field(it.key()))));
    // A missing or unreadable width counts as 0. With outline 2 the colour well shows, with 0 it
    // is hidden; the code beside it also needs the advanced mode. The shadow follows the same
    // rule.
    const bool showOutline = number(m_style.field(outline)).value_or(0) > 0;
    m_wells.value(outlineColour)->setVisible(showOutline);
    const bool advanced = SettingsStore::read(ass_style_show_more);
    m_colourTexts.value(outlineColour)->setVisible(showOutline && advanced);
    const bool showShadow = number(m_style.field(shadow)).value_or(0) > 0;
    m_wells.value(backColour)->setVisible(showShadow);
    m_colourTexts.value(backColour)->setVisible(showShadow && advanced);
    // The group is found by its object name, as no pointer to it is kept, so renaming it would
    // silently end this switch.
    if (auto* cjk = m_sizeRow->findChild<QWidget*>(QStringLiteral("cjkGroup")))
        cjk->setVisible(SettingsStore::read(cjk_options_enable));
    const bool scaled = !SettingsStore::read(embed_st_font_size_fixed);
    // The scale applies only while the font size is not fixed. Hiding the row leaves its label
    // standing, so the label is hidden separately.
    m_scaleRow->setVisible(scaled);
    if (m_form)
        if (QWidget* label = m_form->labelForField(m_scaleRow))
            label->setVisible(scaled);
    m_showing = false;
}

// ---- The header menu

void ASSStyleEmbedView::applyTopBottomExample() {
    // Without a confirm service the answer counts as no, so the format is never replaced unasked.
    if (!m_services.confirm || !m_services.confirm(SubtitleStylePresets::replaceAssFormatQuestion()))
        return;
    const bool singleLine = SubtitleStyleSettings::applyTopTranslationAssFormat();
    m_services.refresh(true);
    // The format is already replaced and refreshed by now. Only when a single-line layout is
    // reported does the layout change too, after the notice, and that needs a second refresh.
    if (!singleLine)
        return;
    if (m_services.alert)
        m_services.alert(SubtitleStylePresets::layoutNoticeText());
    SubtitleStyleSettings::showBothTextsLayout();
    m_services.refresh(true);
}

void ASSStyleEmbedView::applyDefaultFormat() {
    if (!m_services.confirm || !m_services.confirm(SubtitleStylePresets::replaceAssFormatQuestion()))
        return;
    SubtitleStyleSettings::resetAssFormat();
    m_services.refresh(true);
}

void ASSStyleEmbedView::savePreset(int slot) {
    const auto outcome = SubtitleStylePresets::savePreset(PresetStyle::ass, slot);
    if (m_editor)
        m_editor->raiseToast(outcome.text);
}

void ASSStyleEmbedView::loadPreset(int slot) {
    // The question is asked from inside the call through this callback, and a missing confirm
    // service again means no.
    const auto outcome = SubtitleStylePresets::loadPreset(PresetStyle::ass, slot, [this](const QString& question) {
        return m_services.confirm && m_services.confirm(question);
    });
    using Kind = SubtitleStylePresets::PresetOutcome::Kind;
    if (outcome.kind == Kind::cancelled)
        return;
    // Neither a cancelled load nor one that ends in an alert refreshes anything; only the
    // remaining outcomes go on to the refresh and the toast.
    if (outcome.kind == Kind::alert) {
        if (m_services.alert)
            m_services.alert(outcome.text);
        return;
    }
    m_services.refresh(true);
    if (m_editor)
        m_editor->raiseToast(outcome.text);
}
