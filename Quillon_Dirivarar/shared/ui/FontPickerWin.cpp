// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/FontPickerWin.h"
#include "texts/Texts.h"

#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/FontNames.h"
#include "shared/ui/FontPopUpButton.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"

#include "velkkit/WindowKit.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Builds the window in which the two fonts of a text area are chosen. rowsFor turns the target
// into label and setting pairs, the view makes a row of each, and the window wraps the view and
// remembers its frame. Within a row everything passes through m_state: the picker and the restore
// from the settings both write it, and stateChanged, its observer, stores the resulting PostScript
// name.
struct RowSpec {
    const QString& label;
    const Setting<QString>& setting;
};

QList<RowSpec> rowsFor(EFontPickerTarget target) {
    switch (target) {
    case EFontPickerTarget::bigText:
        return {{Texts::textLeftTextFont(), SettingsKey::custom_font_big_text},
                {Texts::textRightTextFont(), SettingsKey::custom_font_big_text1}};
    case EFontPickerTarget::streamTiny:
        return {{Texts::textTranscriptionTextFont(), SettingsKey::custom_font_streamtiny_text},
                {Texts::textTranslatedTextFont(), SettingsKey::custom_font_streamtiny_text1}};
    case EFontPickerTarget::tableText:
        return {{Texts::textTranscriptionTextFont(), SettingsKey::custom_font_table_text},
                {Texts::textTranslatedTextFont(), SettingsKey::custom_font_table_text1}};
    }
    return {};
}

} // namespace

// The picker is given a copy of m_state, and the row hears of its choices through the observer set
// up last, so copies of the binding have to share one value. The setting is held by reference and
// must outlive the row.
FontPickerRow::FontPickerRow(const QString& label, const Setting<QString>& setting, QWidget* parent)
    : QWidget(parent), m_setting(setting), m_state(ValueBinding<std::optional<QFont>>::stored()) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(label, this);
    title->setTextFormat(Qt::PlainText);
    row->addWidget(title, 0, Qt::AlignVCenter);
    m_picker = new FontPicker(m_state, std::nullopt, nullptr, this);
    m_picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_picker, 0, Qt::AlignVCenter);
    m_state.observe(this, [this] { stateChanged(); });
}

void FontPickerRow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again whenever the row reappears; the flag limits the restore to the first.
    // It is set before restoring, so a show event during the restore cannot start a second one.
    if (!m_restored) {
        m_restored = true;
        restoreStoredFont();
    }
}

void FontPickerRow::restoreStoredFont() {
    const QString stored = SettingsStore::read(m_setting);
    if (stored.isEmpty())
        return;
    // Only a name is stored, so 16 is just the size the restored font is given. When the name
    // finds no font and m_state is empty too, the two compare equal, nothing is written, and the
    // stored name survives in case the font is installed again.
    const std::optional<QFont> font = FontNames::fontNamed(stored, 16);
    // A font that is no longer installed leaves the row empty, as if none were stored.
    if (font != m_state.value())
        m_state.setValue(font);
}

void FontPickerRow::stateChanged() {
    const std::optional<QFont> font = m_state.value();
    // The empty string is the stored form of "no custom font"; restoreStoredFont returns early on
    // it.
    if (!font) {
        SettingsStore::write(m_setting, QString());
        return;
    }
    // A restored font comes through here as well, so its name is written back to the setting it
    // was just read from.
    const QString name = FontNames::postScriptName(*font);
    SettingsStore::write(m_setting, name);
    const QString family = font->family();
    if (!family.isEmpty())
        LogMan::app().trace(QStringLiteral("Selected fontName: ") + name + QStringLiteral(" fontfamilyName: ") +
                            family);
}

FontPickerView::FontPickerView(FontPickerViewModel* viewModel, QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Lets the content follow the width of the scroll area, which the wrapping hint needs to break
    // its lines.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll);

    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setAlignment(Qt::AlignHCenter);
    auto* hint = new QLabel(Texts::textPleaseUseTheShortcutKeysToAdjustTheFontSize(), content);
    hint->setObjectName(QStringLiteral("fontSizeHint"));
    hint->setWordWrap(true);
    UiColors::setThemedTextColor(hint, &UiColors::secondaryLabel);
    stack->addWidget(hint, 0, Qt::AlignHCenter);
    auto* form = new QVBoxLayout;
    for (const RowSpec& spec : rowsFor(viewModel->target())) {
        auto* row = new FontPickerRow(spec.label, spec.setting, content);
        m_rows << row;
        form->addWidget(row, 0, Qt::AlignHCenter);
    }
    stack->addLayout(form);
    stack->addStretch(1);
    // The scroll area takes ownership of content, which was made without a parent. Qt wants the
    // content's layout in place before this call, otherwise the content may stay invisible.
    scroll->setWidget(content);
}

FontPickerWin::FontPickerWin(EFontPickerTarget target, QWidget* parent)
    : QMainWindow(parent), m_viewModel(new FontPickerViewModel(target, this)) {
    // Closing deletes the window, and the destructor then saves the frame. The window must
    // therefore be created with new, not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(450, 200);
    setWindowTitle(Texts::textCustomFont());
    m_view = new FontPickerView(m_viewModel, this);
    setCentralWidget(m_view);
    LightDarkViewModifier{}.apply(this);
    // Only a later change of the mark closes the window, never its first value.
    connect(m_viewModel, &FontPickerViewModel::winCloseMarkChanged, this, &QWidget::close);
    NSWindow::centerOnScreen(this);
    // The frame is remembered per window title, so per interface language.
    m_autosaveName = windowTitle() + QStringLiteral(" Window 6");
    // Restoring comes after resize and centring, so a remembered frame has the last word. The name
    // is kept in a member so that the destructor saves under the same one even if the title has
    // changed since.
    WindowFrameAutosave::restore(this, m_autosaveName);
}

FontPickerWin* FontPickerWin::present(EFontPickerTarget target) {
    auto* window = new FontPickerWin(target);
    window->show();
    window->raise();
    window->activateWindow();
    // The pointer is valid only until the window closes.
    return window;
}

FontPickerWin::~FontPickerWin() {
    // Saved in the destructor's body, while the window still exists; the base classes are torn
    // down afterwards.
    WindowFrameAutosave::save(this, m_autosaveName);
    LogMan::app().trace(QStringLiteral("-- FontPicker Window deinit"));
}
