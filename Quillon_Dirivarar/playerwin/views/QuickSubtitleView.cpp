// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/QuickSubtitleView.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "playerwin/views/ASSStyleEmbedView.h"
#include "playerwin/views/SRTStyleEmbedView.h"
#include "playerwin/views/StepperRow.h"
#include "playerwin/views/SubtitleLayoutPicker.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SettingsKey;

// Builds a scrolling column whose controls read and write the shared settings store, and keeps one
// style editor in it that matches the stored subtitle style. A click on a style button or a menu
// entry writes its setting; change bindings on the style and on the custom layout then call
// showStyleEditor and showLayoutRow. The buttons therefore follow the store, whoever changed it.
// The constructor has to create the button group, the layout row and the scroll area's widget
// before it makes the first calls to those two methods, which use them unchecked.
QuickSubtitleView::QuickSubtitleView(TaskEditorViewModel& editor, StylePanelServices services, QWidget* parent)
    : QScrollArea(parent), m_editor(&editor), m_services(std::move(services)) {
    setObjectName(QStringLiteral("QuickSubtitleView"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget(this);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(18, 2, 18, 12);
    m_column->setSpacing(12);

    // The rounded box of the style switch and its options.
    auto* box = new QFrame(content);
    box->setObjectName(QStringLiteral("subtitleStyleBox"));
    box->setFrameShape(QFrame::StyledPanel);
    // The selector names this one frame, so the border does not cascade to the labels and buttons
    // inside it.
    box->setStyleSheet(QStringLiteral("#subtitleStyleBox { border: 1px solid rgba(128,128,128,60); "
                                      "border-radius: 8px; }"));
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(18, 12, 12, 12);
    boxColumn->setSpacing(12);
    auto* styleRow = new QHBoxLayout;
    auto* label = new QLabel(box);
    label->setPixmap(MIcons::symbolPixmap(QStringLiteral("video"), 14));
    styleRow->addWidget(label);
    styleRow->addWidget(new QLabel(Texts::textSubtitle(), box));
    m_style = new QButtonGroup(this);
    m_style->setExclusive(true);
    // The loop runs SRT first, so SRT stands left with id 0 and ASS right with id 1; the click
    // handler, styleButton and showStyleEditor rely on these ids.
    for (const bool ass : {false, true}) {
        auto* button = new QToolButton(box);
        button->setObjectName(ass ? QStringLiteral("styleAss") : QStringLiteral("styleSrt"));
        button->setText(ass ? QStringLiteral("ASS") : QStringLiteral("SRT"));
        button->setCheckable(true);
        button->setStyleSheet(QStringLiteral("QToolButton { padding: 2px 10px; }"
                                             "QToolButton:checked { background: #2f6fdf; color: white; "
                                             "border-radius: 4px; }"));
        if (ass)
            button->setToolTip(Texts::textTheAssSubtitleFormatAllowsForEasyControlToDi());
        m_style->addButton(button, ass ? 1 : 0);
        styleRow->addWidget(button);
    }
    // idClicked comes from user clicks only, so the setChecked in showStyleEditor cannot loop back
    // into this write.
    connect(m_style, &QButtonGroup::idClicked, this, [this](int id) {
        const auto chosen = id == 1 ? PreviewerSubtitleStyle::ass : PreviewerSubtitleStyle::srt;
        // A click on the button already checked still arrives here; comparing with the store
        // spares a needless write and refresh.
        if (chosen == SettingsStore::read(previewer_subtitle_style))
            return;
        SettingsStore::write(previewer_subtitle_style, chosen);
        m_services.refresh(true);
    });
    styleRow->addWidget(makeInfoTip(Texts::textThisOptionControlsTheSubtitleFormatUsedByThe(), 300, box));
    styleRow->addStretch(1);
    m_options = new QToolButton(box);
    m_options->setObjectName(QStringLiteral("subtitleOptionsMenu"));
    m_options->setToolTip(MText::sysOptions());
    m_options->setIcon(MIcons::symbolIcon(QStringLiteral("gearshape")));
    m_options->setAutoRaise(true);
    m_options->setPopupMode(QToolButton::InstantPopup);
    m_options->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    auto* menu = new QMenu(m_options);
    // QMenu keeps the tips of its actions hidden unless this is set.
    menu->setToolTipsVisible(true);
    // One line of the options menu. The key is a pointer to the setting itself, so a single
    // handler can serve all entries, and refreshes tells whether a change also renews the
    // previews.
    struct Toggle {
        const Setting<bool>* key;
        const char* symbol;
        QString text;
        QString tip;
        const char* name;
        bool refreshes;
    };
    const Toggle toggles[] = {
        {&cjk_options_enable, "globe", Texts::textCjkLanguagesOptions(),
         Texts::textIfYourOriginalTextOrTranslatedScriptContains(), "cjkOptions", true},
        {&subtitle_hide_speaker, "person.badge.minus", Texts::textHideSpeakerName(), QString(), "hideSpeaker", true},
        {&subtitle_custom_layout, "list.bullet.below.rectangle", Texts::textCustomLayout(), QString(), "customLayout",
         false},
    };
    QList<std::pair<QAction*, const Setting<bool>*>> actions;
    for (const Toggle& toggle : toggles) {
        QAction* action = menu->addAction(MIcons::symbolIcon(QLatin1String(toggle.symbol)), toggle.text);
        action->setObjectName(QLatin1String(toggle.name));
        action->setCheckable(true);
        action->setToolTip(toggle.tip);
        // The handler outlives the local table, so the pointer and the flag are copied out of it
        // rather than capturing the entry by reference.
        const Setting<bool>* key = toggle.key;
        const bool refreshes = toggle.refreshes;
        connect(action, &QAction::triggered, this, [this, key, refreshes](bool on) {
            SettingsStore::write(*key, on);
            if (refreshes)
                m_services.refresh(true);
        });
        actions.append({action, key});
    }
    // The check marks are read at each opening, so a setting changed elsewhere shows correctly.
    // setChecked does not emit triggered, so nothing is written back.
    connect(menu, &QMenu::aboutToShow, this, [actions] {
        for (const auto& [action, key] : actions)
            action->setChecked(SettingsStore::read(*key));
    });
    m_options->setMenu(menu);
    styleRow->addWidget(m_options);
    boxColumn->addLayout(styleRow);

    m_layoutRow = new QWidget(box);
    m_layoutRow->setObjectName(QStringLiteral("layoutRow"));
    auto* layoutLine = new QHBoxLayout(m_layoutRow);
    layoutLine->setContentsMargins(0, 0, 0, 0);
    // Takes the callback from m_services, because the services parameter was already moved from in
    // the initialiser list.
    layoutLine->addWidget(new SubtitleLayoutPicker(editor.task(), true, false, m_services.refreshTwice, m_layoutRow));
    layoutLine->addWidget(makeInfoTip(Texts::textInMostCasesTranslationAboveOriginalIsTheReco(), 300, m_layoutRow));
    layoutLine->addStretch(1);
    boxColumn->addWidget(m_layoutRow);
    m_column->addWidget(box);
    m_column->addStretch(1);
    setWidget(content);

    SettingsViewBinding(previewer_subtitle_style).onChange(this, [this] { showStyleEditor(); });
    SettingsViewBinding(subtitle_custom_layout).onChange(this, [this] { showLayoutRow(); });
    showLayoutRow();
    showStyleEditor();
}

// Maps the style to its button id, 1 for ASS and 0 for SRT.
QToolButton* QuickSubtitleView::styleButton(bool ass) const {
    return qobject_cast<QToolButton*>(m_style->button(ass ? 1 : 0));
}

void QuickSubtitleView::showLayoutRow() {
    m_layoutRow->setVisible(SettingsStore::read(subtitle_custom_layout));
}

// Checks the button of the stored style, then replaces the editor only when its kind differs. With
// SRT shown and ASS stored, the SRT editor is deleted and an ASS one takes its place; a repeated
// call for ASS changes nothing, so the open editor keeps its state.
void QuickSubtitleView::showStyleEditor() {
    const bool ass = SettingsStore::read(previewer_subtitle_style) == PreviewerSubtitleStyle::ass;
    m_style->button(ass ? 1 : 0)->setChecked(true);
    const bool shownIsAss = qobject_cast<ASSStyleEmbedView*>(m_editorWidget) != nullptr;
    // The null test matters for SRT: with no editor yet, shownIsAss is false and would equal ass,
    // and the first SRT editor would not be built.
    if (m_editorWidget && shownIsAss == ass)
        return;
    delete m_editorWidget;
    // Cleared at once, since the return below can leave the view without an editor and
    // styleEditor() would hand out a dangling pointer.
    m_editorWidget = nullptr;
    if (!m_editor)
        return;
    QWidget* content = widget();
    if (ass)
        m_editorWidget = new ASSStyleEmbedView(*m_editor, m_services, content);
    else
        m_editorWidget = new SRTStyleEmbedView(*m_editor, m_services, content);
    // Index 1 lies between the style box at 0 and the stretch. Deleting the old editor also took
    // it out of the layout, so the same index holds for each replacement.
    m_column->insertWidget(1, m_editorWidget);
}
