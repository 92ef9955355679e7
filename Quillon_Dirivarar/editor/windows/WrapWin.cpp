// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/windows/WrapWin.h"

#include "editor/TaskEditorViewModel.h"
#include "editor/kits/WrapViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Export.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// --- Content -------------------------------------------------------------------------------

WrapView::WrapView(WrapViewModel& model, TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_model(model), m_editor(&editor) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);

    auto* settings = new QHBoxLayout;
    // Without the picker m_target stays null, and targetPicker() returns null with it.
    if (WrapViewModel::showsTargetPicker(editor.task())) {
        m_target = new QComboBox(this);
        m_target->setObjectName(QStringLiteral("wrapTarget"));
        // The items must stand in the order of the WrapRowTo values, counted from 0, because the
        // current one is chosen by using the value as an index. Reading back goes through the item
        // data instead.
        m_target->addItem(Texts::textOriginal(), int(WrapRowTo::origin));
        m_target->addItem(Texts::textTranslation(), int(WrapRowTo::translate));
        m_target->addItem(Texts::textOriginalTranslation(), int(WrapRowTo::both));
        m_model.targetPickerShown();
        m_target->setCurrentIndex(int(m_model.wrapRowTo()));
        // Connected after the current index is set, so filling the picker does not write back into
        // the model.
        connect(m_target, &QComboBox::currentIndexChanged, this,
                [this] { m_model.setWrapRowTo(WrapRowTo(m_target->currentData().toInt())); });
        settings->addWidget(m_target);
    }
    settings->addWidget(new QLabel(Texts::textLineChars(), this));
    m_length = new QSpinBox(this);
    m_length->setObjectName(QStringLiteral("wrapLineChars"));
    m_length->setRange(0, 999);
    m_length->setValue(int(SettingsStore::read(SettingsKey::wrap_common_line_maxchars)));
    // Connected after setValue, so merely opening the window stores nothing. From then on each
    // edit is stored at once, and wrap() takes the length from the setting, not from this box.
    connect(m_length, &QSpinBox::valueChanged, this,
            [](int value) { SettingsStore::write(SettingsKey::wrap_common_line_maxchars, qint64(value)); });
    settings->addWidget(m_length);
    settings->addStretch();
    m_rows = new QLabel(this);
    settings->addWidget(m_rows);
    column->addLayout(settings);

    auto* buttons = new QHBoxLayout;
    m_backup = new QPushButton(Texts::textQuickBackup(), this);
    buttons->addWidget(m_backup);
    buttons->addStretch();
    m_join = new QPushButton(Texts::textRemoveLineBreaks(), this);
    m_apply = new QPushButton(MText::sysApply(), this);
    m_apply->setDefault(true);
    buttons->addWidget(m_join);
    buttons->addWidget(m_apply);
    column->addLayout(buttons);
    // Takes up the spare height, keeping the two rows of controls at the top.
    column->addStretch();

    connect(m_apply, &QPushButton::clicked, this, &WrapView::wrap);
    connect(m_join, &QPushButton::clicked, this, &WrapView::removeLineBreaks);
    // The editor is held by a QPointer, which turns null when the editor is destroyed, so a late
    // click does nothing.
    connect(m_backup, &QPushButton::clicked, this, [this] {
        if (m_editor)
            m_editor->quickBackup();
    });
    // With this view as the receiver, Qt drops the connection when either the editor or the view
    // goes away.
    connect(&editor, &TaskEditorViewModel::stSelectionChanged, this, &WrapView::updateRowCount);
    // The signal reports only later changes, so the first count is written by hand.
    updateRowCount();
}

void WrapView::updateRowCount() {
    // When the editor is gone the label keeps its last text. An empty selection passes 0 to
    // rowCountText.
    if (m_editor)
        m_rows->setText(Texts::textRows() + QStringLiteral(": ") +
                        WrapViewModel::rowCountText(m_editor->selectedRows().size()));
}

void WrapView::wrap() {
    // The result of storeOrReport is dropped because the window stays open either way; a failure
    // has already been shown in the editor's toast.
    if (m_editor)
        storeOrReport(m_editor.data(), [this] {
            // The length is read when the step runs, so it is the value stored at the click, not
            // the one from the window's opening.
            m_editor->wrapRows(m_model, SettingsStore::read(SettingsKey::wrap_common_line_maxchars));
        });
}

void WrapView::removeLineBreaks() {
    // Takes the model, which holds the choice of text, but no length: the line length setting
    // plays no part here.
    if (m_editor)
        storeOrReport(m_editor.data(), [this] { m_editor->removeLineBreaks(m_model); });
}

// --- Window ----------------------------------------------------------------------------------

QString WrapWin::title() {
    return Texts::textWrapLines();
}

QString WrapWin::frameAutosaveName() {
    return title() + QStringLiteral(" Window 7");
}

WrapWin::WrapWin(TaskEditorViewModel& editor)
    : EditorSideWindow(title(), frameAutosaveName(), QSize(400, 150), QStringLiteral("-- Wrap Window deinit")) {
    setObjectName(QStringLiteral("wrapWin"));
    // A window never outlives the editor it works on.
    connect(&editor, &QObject::destroyed, this, &QWidget::close);
    // The window is not yet shown, so changing the flag here causes no hiding and showing again.
    setStayOnTop(true);
    // Made before the view, which keeps a plain reference to it. Both are children of the window
    // and go with it.
    m_model = new WrapViewModel(this);
    m_view = new WrapView(*m_model, editor, this);
    setContent(m_view);
}
