// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/views/TranslateColumnOptionsView.h"

#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPalette>
#include <QToolButton>

namespace {

// Draws two tool buttons from the editor's view model and turns their clicks into changes. The
// menu is filled from the current task each time it opens; a column switch goes through flip(),
// which writes the store, reloads the editor's records, exports the preview again and then emits
// changed(). The order switch only writes its setting, and the binding made in the constructor
// brings that back to refresh(). The widget does not connect to changed() itself, so its holder
// must call refresh() when the editor changes.
const QColor kPurple(QStringLiteral("#af52de"));
const QColor kPink(QStringLiteral("#ff2d55"));

// An invalid colour stands for the widget's own button text colour, read from the palette at the
// moment of drawing.
QIcon tinted(const QString& symbol, const QColor& colour, const QWidget* widget) {
    const QColor tint = colour.isValid() ? colour : widget->palette().color(QPalette::ButtonText);
    return QIcon(MIcons::symbolPixmap(symbol, 28, tint));
}

} // namespace

// With either column or both switched off the symbol is the crossed eye. The colour carries the
// order: label(true, true, true) gives purple glasses, label(true, false, true) a pink crossed eye
// and label(true, false, false) a purple one.
TranslateColumnOptionsView::Label TranslateColumnOptionsView::label(bool showText, bool showText1,
                                                                    bool translateFirst) {
    if (showText && showText1)
        return {QStringLiteral("eyeglasses"), translateFirst ? kPurple : QColor()};
    return {QStringLiteral("eye.slash"), translateFirst ? kPink : kPurple};
}

TranslateColumnOptionsView::TranslateColumnOptionsView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    setObjectName(QStringLiteral("translateColumnOptions"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_display = new QToolButton(this);
    m_display->setObjectName(QStringLiteral("translateColumnsMenu"));
    m_display->setAccessibleName(Texts::textColumns());
    m_display->setPopupMode(QToolButton::InstantPopup);
    m_display->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    MenuBarButtonModifier{false, true, false, false, false, false}.apply(m_display);
    auto* menu = new QMenu(m_display);
    menu->setToolTipsVisible(true);
    m_display->setMenu(menu);
    // The actions are built anew at each opening, so their ticks match the task even if it changed
    // elsewhere since. clear() deletes the menu's former actions and their connections with them.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const RTask& task = m_editor.task();
        QAction* source = menu->addAction(Texts::textOriginalField());
        source->setCheckable(true);
        source->setChecked(task.showText);
        source->setToolTip(Texts::textWhenHideSourceRowItOnly());
        connect(source, &QAction::triggered, this, [this] { flip(true); });
        QAction* translation = menu->addAction(Texts::textTranslateField());
        translation->setCheckable(true);
        translation->setChecked(task.showText1);
        connect(translation, &QAction::triggered, this, [this] { flip(false); });
        menu->addSeparator();
        QAction* first = menu->addAction(Texts::textFlipSourceTranslation());
        first->setCheckable(true);
        first->setChecked(SettingsStore::read(SettingsKey::preview_srt_translate_first));
        first->setToolTip(Texts::textChangeVideoPreviewSubtitles());
        // Connected after setChecked(), since toggled also fires on a change made in code and
        // would write the setting back on opening.
        connect(first, &QAction::toggled, this,
                [](bool on) { SettingsStore::write(SettingsKey::preview_srt_translate_first, on); });
    });
    row->addWidget(m_display);

    m_filter = new QToolButton(this);
    m_filter->setObjectName(QStringLiteral("translateUntranslatedFilter"));
    m_filter->setAccessibleName(Texts::textUntranslatedRows());
    m_filter->setToolTip(Texts::textFilterUntranslatedOrTra());
    MenuBarButtonModifier{}.apply(m_filter);
    connect(m_filter, &QToolButton::clicked, this, [this] { toggleFilter(); });
    row->addWidget(m_filter);

    SettingsViewBinding(SettingsKey::preview_srt_translate_first).onChange(this, [this] { refresh(); });
    refresh();
}

void TranslateColumnOptionsView::refresh() {
    const RTask& task = m_editor.task();
    const bool table = task.taskViewStyle == RTaskViewStyle::table;
    m_display->setVisible(table);
    m_filter->setVisible(table);
    const Label l = label(task.showText, task.showText1, SettingsStore::read(SettingsKey::preview_srt_translate_first));
    // The optional starts empty and so differs from any label, which makes the first call draw the
    // icon.
    if (l != m_shownLabel) {
        m_shownLabel = l;
        m_display->setIcon(tinted(l.symbol, l.colour, this));
    }
    if (m_editor.isShowingUntranslateRows != m_shownFilter) {
        m_shownFilter = m_editor.isShowingUntranslateRows;
        const QColor accent = palette().color(QPalette::Highlight);
        m_filter->setIcon(tinted(QStringLiteral("rectangle.and.text.magnifyingglass"),
                                 m_editor.isShowingUntranslateRows ? accent : QColor(), this));
    }
}

void TranslateColumnOptionsView::flip(bool source) {
    // The member pointer picks the column. The stored value itself is inverted inside the
    // transaction, so neither the action's tick nor an older copy in the editor decides the
    // result.
    bool RTask::*field = source ? &RTask::showText : &RTask::showText1;
    ObjectStore::write([&](WriteTxn& txn) {
        txn.modify<RTask>(m_editor.task().taskId, [field](RTask& stored) { stored.*field = !(stored.*field); });
    });
    // Reloaded before the export and the signal, so that both come after the editor has the task
    // just written.
    m_editor.reloadRecords();
    ++m_editor.exportSubSRTMark;
    ++m_editor.exportSubBigTextMark;
    // What the marks stand for: the preview subtitles show the columns anew.
    m_editor.exportPreviewSubtitles();
    emit m_editor.changed();
}

void TranslateColumnOptionsView::toggleFilter() {
    m_editor.isShowingUntranslateRows = !m_editor.isShowingUntranslateRows;
    // The search runs between the flag and the signal, so listeners hear of the new filter only
    // once it has been applied.
    m_editor.searchSubtitles();
    emit m_editor.changed();
    refresh();
}
