// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/CustomFloatWin.h"

#include "platform/settings/SettingsStore.h"
#include "settings/FloatWinStyles.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/WindowKit.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A segmented choice of fixed values, written to an Int setting on every click.
// Each segment is read with its row's label ("Font colour: Same as system").
QButtonGroup* segmented(const Setting<qint64>& key, const QString& rowLabel, const QList<QPair<QString, qint64>>& choices,
                        QWidget* parent, QWidget** row) {
    *row = new QWidget(parent);
    auto* layout = new QHBoxLayout(*row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The chosen segment stands out as chosen.
    (*row)->setStyleSheet(
        QStringLiteral("QPushButton:checked { background: palette(highlight); color: palette(highlighted-text); }"));
    // The row owns the group, so both go together.
    auto* group = new QButtonGroup(*row);
    group->setExclusive(true);
    const qint64 current = SettingsStore::read(key);
    for (const auto& [label, value] : choices) {
        auto* button = new QPushButton(label, *row);
        button->setAccessibleName(rowLabel + QStringLiteral(": ") + label);
        button->setCheckable(true);
        // When the stored value matches no choice, no segment starts out checked.
        button->setChecked(value == current);
        // The value doubles as the button's id, which lets the click handler and sync() go from
        // one to the other without a table. Values have to fit an int and must not be -1, which Qt
        // takes as a request to assign an id itself.
        group->addButton(button, int(value));
        layout->addWidget(button);
    }
    layout->addStretch(1);
    // The key is captured by reference and has to outlive the row; the callers pass the settings'
    // own key objects. idClicked follows clicks and not setChecked(), so sync() can move the
    // selection without writing the setting again.
    QObject::connect(group, &QButtonGroup::idClicked, *row, [&key](int id) { SettingsStore::write(key, qint64(id)); });
    return group;
}

} // namespace

// ---- The colour well -------------------------------------------------------------------------------------

FloatColorWell::FloatColorWell(const QColor& colour, QWidget* parent) : QToolButton(parent), m_colour(colour) {
    setFixedSize(44, 22);
    // Has to come before paintSwatch(), which takes the size of its picture from the icon size.
    setIconSize(QSize(36, 14));
    paintSwatch();
    connect(this, &QToolButton::clicked, this, [this] {
        // Each click makes a new dialog that starts from the current colour and deletes itself
        // when closed.
        auto* dialog = new QColorDialog(m_colour, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setOption(QColorDialog::ShowAlphaChannel);
        // Both signals lead to choose(), so a colour is painted and announced while the user is
        // still trying it out, and the accepted one once more at the end.
        connect(dialog, &QColorDialog::currentColorChanged, this, &FloatColorWell::choose);
        connect(dialog, &QColorDialog::colorSelected, this, &FloatColorWell::choose);
        // open() returns at once, so the slot does not block while the dialog is shown.
        dialog->open();
    });
}

void FloatColorWell::choose(const QColor& colour) {
    // An invalid colour leaves the current one in place and announces nothing.
    if (!colour.isValid())
        return;
    m_colour = colour;
    paintSwatch();
    // Sent even when the colour equals the previous one. The constructor calls paintSwatch()
    // directly, so creating a well announces nothing.
    emit colourChosen(colour);
}

void FloatColorWell::paintSwatch() {
    QPixmap swatch(iconSize());
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    // A checker under the colour shows its opacity.
    for (int x = 0; x < swatch.width(); x += 7)
        for (int y = 0; y < swatch.height(); y += 7)
            if ((x / 7 + y / 7) % 2 == 0)
                painter.fillRect(x, y, 7, 7, QColor(200, 200, 200));
    // Painted over the checker: an opaque colour hides it, and one at half alpha lets it show
    // through.
    painter.fillRect(swatch.rect(), m_colour);
    painter.setPen(QColor(0, 0, 0, 90));
    // A one-pixel pen draws the right and bottom edges one pixel past the rectangle. Without the
    // adjustment, a swatch 36 wide would get its right edge at x = 36, outside the picture.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the pixmap before the icon takes it.
    painter.end();
    setIcon(QIcon(swatch));
}

// ---- The form --------------------------------------------------------------------------------------------

CustomFloatWinView::CustomFloatWinView(CustomFloatWinViewModel* viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("CustomFloatWinView"));
    // These three values give the wells their starting colours; afterwards each well keeps its
    // own.
    const QColor bg = SettingsStore::read(SettingsKey::float_realtime_win_bgcolor);
    const QColor font = SettingsStore::read(SettingsKey::float_realtime_win_fontcolor);
    const QColor tran = SettingsStore::read(SettingsKey::float_realtime_win_tranfontcolor);
    // Opening shows the custom colours: the style is none from here on.
    SettingsStore::write(SettingsKey::float_stream_win_color_style, FloatWinPredefinedStyle::none);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setSpacing(10);
    m_form = new QFormLayout;
    stack->addLayout(m_form);
    stack->addStretch(1);
    // The scroll area takes ownership of content here. The layout has to be set on it by then, or
    // the widget would not be shown properly.
    scroll->setWidget(content);

    m_preset = new QComboBox(content);
    m_preset->setObjectName(QStringLiteral("floatWinPreset"));
    // The custom style is not offered. sync() copes with it being stored all the same.
    for (FloatWinPredefinedStyle style : FloatWinStyles::allStyles)
        if (style != FloatWinPredefinedStyle::custom)
            m_preset->addItem(FloatWinStyles::description(style),
                              QVariant::fromValue(StoredEnum<FloatWinPredefinedStyle>::code(style)));
    m_preset->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_preset->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // activated follows only a choice by the user, so the setCurrentIndex() in sync() does not
    // apply a preset again.
    connect(m_preset, &QComboBox::activated, this, [this](int index) {
        const auto style = FloatWinStyles::fromRawValue(m_preset->itemData(index).toLongLong());
        // A code that matches no known style changes neither the style nor the colours.
        if (!style)
            return;
        SettingsStore::write(SettingsKey::float_stream_win_color_style, *style);
        FloatWinStyles::applyToSettings(*style);
    });
    m_form->addRow(MText::sysPreset(), m_preset);

    // The numbers are what the option settings store; sync() shows a colour well's row only for 1.
    const QList<QPair<QString, qint64>> followOrCustom{{MText::sysFollowSystem(), 0}, {MText::sysCustomColor(), 1}};
    // Filled in anew by each segmented() call: the form gets the row, while the member keeps the
    // button group for sync().
    QWidget* row = nullptr;
    m_bgChoice = segmented(SettingsKey::float_realtime_win_bgcolor_option, MText::sysBackgroundColor(), followOrCustom, content, &row);
    m_form->addRow(MText::sysBackgroundColor(), row);
    m_bgWell = new FloatColorWell(bg, content);
    m_bgWell->setObjectName(QStringLiteral("floatWinBackgroundWell"));
    connect(m_bgWell, &FloatColorWell::colourChosen, this,
            [](const QColor& c) { SettingsStore::write(SettingsKey::float_realtime_win_bgcolor, c); });
    m_form->addRow(MText::sysColor(), m_bgWell);

    m_fontChoice = segmented(SettingsKey::float_realtime_win_fontcolor_option, MText::sysFontColor(), followOrCustom, content, &row);
    m_form->addRow(MText::sysFontColor(), row);
    m_fontWell = new FloatColorWell(font, content);
    m_fontWell->setObjectName(QStringLiteral("floatWinFontWell"));
    connect(m_fontWell, &FloatColorWell::colourChosen, this,
            [](const QColor& c) { SettingsStore::write(SettingsKey::float_realtime_win_fontcolor, c); });
    m_form->addRow(MText::sysColor(), m_fontWell);

    m_tranChoice = segmented(SettingsKey::float_realtime_win_tranfontcolor_option, Texts::textTranslateTextColor(), followOrCustom, content, &row);
    m_form->addRow(Texts::textTranslateTextColor(), row);
    m_tranWell = new FloatColorWell(tran, content);
    m_tranWell->setObjectName(QStringLiteral("floatWinTranslationWell"));
    connect(m_tranWell, &FloatColorWell::colourChosen, this,
            [](const QColor& c) { SettingsStore::write(SettingsKey::float_realtime_win_tranfontcolor, c); });
    m_form->addRow(MText::sysColor(), m_tranWell);

    // The stored number is the button id here too, so "+4" is stored as 4 and the default as 0.
    // This choice has no colour well.
    m_sizeChoice = segmented(SettingsKey::float_realtime_win_bigger_trans_fontsize, Texts::textTranslationFontSize(),
                             {{MText::sysDefault(), 0},
                              {QStringLiteral("+2"), 2},
                              {QStringLiteral("+4"), 4},
                              {QStringLiteral("+6"), 6},
                              {QStringLiteral("+8"), 8},
                              {QStringLiteral("+10"), 10}},
                             content, &row);
    m_form->addRow(Texts::textTranslationFontSize(), row);

    // Connected only after all widgets exist, because one sync() touches every one of them,
    // whichever setting changed.
    const auto redraw = [this] { sync(); };
    SettingsViewBinding(SettingsKey::float_stream_win_color_style).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::float_realtime_win_bgcolor_option).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::float_realtime_win_fontcolor_option).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::float_realtime_win_tranfontcolor_option).onChange(this, redraw);
    SettingsViewBinding(SettingsKey::float_realtime_win_bigger_trans_fontsize).onChange(this, redraw);
    // The first call hides the wells whose option is not custom; until then all their rows are
    // visible.
    sync();
}

// Reads everything back from the settings instead of tracking what changed, so a change made
// elsewhere shows in the same way as a click in this form.
void CustomFloatWinView::sync() {
    const qint64 style =
        StoredEnum<FloatWinPredefinedStyle>::code(SettingsStore::read(SettingsKey::float_stream_win_color_style));
    // A style that is not in the list gives index -1, which leaves the box without a selection.
    m_preset->setCurrentIndex(m_preset->findData(QVariant::fromValue(style)));
    const auto syncChoice = [this](QButtonGroup* group, FloatColorWell* well, const Setting<qint64>& key) {
        const qint64 value = SettingsStore::read(key);
        // Checking a button in an exclusive group unchecks the others by itself.
        if (QAbstractButton* button = group->button(int(value)))
            button->setChecked(true);
        else if (QAbstractButton* checked = group->checkedButton()) {
            // An exclusive group does not let its checked button be unchecked, so the rule is
            // lifted for a moment. A stored size of 3, for example, has no button, and the old
            // segment must not stay highlighted.
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
        // The form finds the row by its field and hides the label along with it, so no empty row
        // stays behind.
        if (well)
            m_form->setRowVisible(well, value == 1);
    };
    syncChoice(m_bgChoice, m_bgWell, SettingsKey::float_realtime_win_bgcolor_option);
    syncChoice(m_fontChoice, m_fontWell, SettingsKey::float_realtime_win_fontcolor_option);
    syncChoice(m_tranChoice, m_tranWell, SettingsKey::float_realtime_win_tranfontcolor_option);
    syncChoice(m_sizeChoice, nullptr, SettingsKey::float_realtime_win_bigger_trans_fontsize);
}

// ---- The window -------------------------------------------------------------------------------------------

CustomFloatWin::CustomFloatWin() : QMainWindow(nullptr), m_viewModel(new CustomFloatWinViewModel(this)) {
    setObjectName(QStringLiteral("CustomFloatWin"));
    // The window has no parent and deletes itself on closing, which is also when the destructor
    // saves its frame.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(500, 250);
    // Has to be set before the autosave name is built from it below.
    setWindowTitle(Texts::textCustomBackground());
    auto* toolbar = new QToolBar(this);
    toolbar->setMovable(false);
    addToolBar(toolbar);
    m_view = new CustomFloatWinView(m_viewModel, this);
    setCentralWidget(m_view);
    LightDarkViewModifier{}.apply(this);
    // Only a later change of the mark closes the window, never its first value.
    connect(m_viewModel, &CustomFloatWinViewModel::winCloseMarkChanged, this, &QWidget::close);
    NSWindow::centerOnScreen(this);
    // The frame is remembered per window title, so per interface language.
    m_autosaveName = windowTitle() + QStringLiteral(" Window 7");
    // Comes after the default size and the centring, so that neither overrides a remembered frame.
    WindowFrameAutosave::restore(this, m_autosaveName);
}

// The window owns itself: the returned pointer is valid only until it is closed, and each call
// makes a new one.
CustomFloatWin* CustomFloatWin::present() {
    auto* window = new CustomFloatWin;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

CustomFloatWin::~CustomFloatWin() {
    // The body runs while the window part of the object is still whole, so its frame can still be
    // read. The kept name is used, so saving and restoring agree even if the title changed in
    // between.
    WindowFrameAutosave::save(this, m_autosaveName);
    LogMan::app().trace(QStringLiteral("-- FloatWin Window deinit"));
}
