// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPlayerControlBaseOptionsView.h"

#include "playerwin/PlayerOptionChoices.h"
#include "playerwin/views/MPlayerFontLineSpacingLongPressView.h"
#include "playerwin/views/MPlayerFontScaleChangeView.h"
#include "playerwin/views/MPlayerFontSizeChangeView.h"
#include "playerwin/views/SubtitleLayoutPicker.h"

#include "data/RProject.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// Shows the player's options as a form and keeps it in step with the player, the editor, the
// settings and the stored project. Work is split in two: rebuild() throws the form away and makes
// it anew when the set of rows may change (tracks, the fixed-size setting, collapsing), while
// refreshValues() just rewrites texts and selections in the rows that exist. rebuild() ends by
// calling refreshValues(), since the rows are created without their current values. Choices made
// in the form go out through PlayerOptionChoices and come back as change signals.
MPlayerControlBaseOptionsView::MPlayerControlBaseOptionsView(TaskEditorViewModel& editor, MPlayerViewModel& player,
                                                             std::function<void()> refreshPreviews,
                                                             double formPaddingBottom, QWidget* parent)
    : QWidget(parent), m_editor(&editor), m_player(&player), m_refreshPreviews(std::move(refreshPreviews)),
      m_paddingBottom(formPaddingBottom) {
    setObjectName(QStringLiteral("MPlayerControlBaseOptionsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 0, 18, 0);
    column->setSpacing(16);

    connect(&player, &MPlayerViewModel::tracksChanged, this, &MPlayerControlBaseOptionsView::rebuild);
    connect(&player, &MPlayerViewModel::audioTrackIdChanged, this, &MPlayerControlBaseOptionsView::refreshValues);
    connect(&player, &MPlayerViewModel::stTrackIdChanged, this, &MPlayerControlBaseOptionsView::refreshValues);
    connect(&editor, &TaskEditorViewModel::changed, this, &MPlayerControlBaseOptionsView::refreshValues);
    SettingsViewBinding(SettingsKey::embed_st_font_size_fixed).onChange(this, [this] { rebuild(); });
    SettingsViewBinding(SettingsKey::mediacontrolbox_collapse).onChange(this, [this] { rebuild(); });
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (m_editor && change.modifications.contains(m_editor->project().projectId))
            refreshValues();
    });
    rebuild();
}

void MPlayerControlBaseOptionsView::rebuild() {
    // Deleting the form deletes its rows, so the pointers into it are cleared at once. A null
    // pointer is also how refreshValues() knows that a row is absent, such as the audio row when
    // there are too few tracks.
    delete m_form;
    m_form = nullptr;
    m_rows = nullptr;
    m_resolution = m_fps = nullptr;
    m_audio = m_subtitle = nullptr;
    m_speed = nullptr;
    // Comes after the deletion, so collapsing the box removes the form and leaves nothing in its
    // place; refreshValues() then returns at its first check.
    if (!m_editor || !m_player || SettingsStore::read(SettingsKey::mediacontrolbox_collapse))
        return;
    TaskEditorViewModel& editor = *m_editor;
    MPlayerViewModel& player = *m_player;

    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("playerOptionsForm"));
    m_form->setAttribute(Qt::WA_StyledBackground);
    // The selector limits the rule to the form itself; without it the tint and the rounded corners
    // would reach the controls inside. An alpha of 8 out of 255 is about 3 percent black.
    m_form->setStyleSheet(QStringLiteral("#playerOptionsForm { background: rgba(0, 0, 0, 8); border-radius: 8px; }"));
    // The cast relies on the constructor having installed a QVBoxLayout on this widget.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_form);
    m_rows = new QFormLayout(m_form);
    // The conversion cuts the fraction off, so a padding of 8.7 becomes 8.
    m_rows->setContentsMargins(12, 8, 12, int(m_paddingBottom));

    // 1. Resolution and frame rate.
    auto* resolution = new QWidget(m_form);
    auto* resolutionRow = new QHBoxLayout(resolution);
    resolutionRow->setContentsMargins(0, 0, 0, 0);
    resolutionRow->setSpacing(8);
    m_resolution = new QLabel(resolution);
    m_resolution->setObjectName(QStringLiteral("resolution"));
    m_fps = new QLabel(resolution);
    m_fps->setObjectName(QStringLiteral("frameRate"));
    resolutionRow->addWidget(m_resolution);
    resolutionRow->addWidget(m_fps);
    resolutionRow->addStretch();
    m_rows->addRow(Texts::textResolution(), resolution);

    // 2. Audio track, with two tracks or more.
    if (PlayerOptionChoices::offersAudioTracks(player.audioChannels())) {
        m_audio = new QComboBox(m_form);
        m_audio->setObjectName(QStringLiteral("audioTrack"));
        m_audio->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (const MPVTrackPtr& track : player.audioChannels())
            m_audio->addItem(PlayerOptionChoices::trackCaption(*track), track->id);
        // activated comes from the user's choice and not from setCurrentIndex(), so
        // refreshValues() can move the selection without choosing a track. The track id travels as
        // item data, because the index is just a position in the list.
        connect(m_audio, &QComboBox::activated, this, [this](int index) {
            if (m_player && m_audio)
                PlayerOptionChoices::chooseAudioTrack(*m_player, m_audio->itemData(index).toLongLong());
        });
        m_rows->addRow(MText::sysAudio(), m_audio);
    }

    // 3. Subtitle track, with one track or more; the editor's own first.
    if (PlayerOptionChoices::offersSubtitleTracks(player.subTracks())) {
        m_subtitle = new QComboBox(m_form);
        m_subtitle->setObjectName(QStringLiteral("subtitleTrack"));
        m_subtitle->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The editor's entry carries an id of its own as item data, so it goes through the same
        // chooseSubtitleTrack() call as the player's tracks and needs no special case.
        m_subtitle->addItem(Texts::textEditor(), PlayerOptionChoices::editorSubtitleTrack);
        for (const MPVTrackPtr& track : player.subTracks())
            m_subtitle->addItem(PlayerOptionChoices::trackCaption(*track), track->id);
        connect(m_subtitle, &QComboBox::activated, this, [this](int index) {
            if (m_player && m_subtitle)
                PlayerOptionChoices::chooseSubtitleTrack(*m_player, m_subtitle->itemData(index).toLongLong());
        });
        m_rows->addRow(Texts::textSubtitle(), m_subtitle);
    }

    // 4-6. Size or scale, line spacing, layout.
    if (SettingsStore::read(SettingsKey::embed_st_font_size_fixed))
        m_rows->addRow(MText::sysFontSize(), new MPlayerFontSizeChangeView(editor, m_form));
    else
        m_rows->addRow(Texts::textFontScale(), new MPlayerFontScaleChangeView(editor, m_form));
    m_rows->addRow(Texts::textLineSpacing(), new MPlayerFontLineSpacingLongPressView(editor, false, 2, 0, 40, m_form));
    // The layout picker brings its own label: across both columns its longest
    // choice ("Original au-dessus de la traduction") shows whole.
    m_rows->addRow(new SubtitleLayoutPicker(editor.task(), true, true, m_refreshPreviews, m_form));

    // 7. Speed.
    m_speed = new QToolButton(m_form);
    m_speed->setObjectName(QStringLiteral("speedMenu"));
    // A plain click opens the menu, so the arrow is not needed and the style below hides it.
    m_speed->setPopupMode(QToolButton::InstantPopup);
    m_speed->setAutoRaise(true);
    m_speed->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    auto* menu = new QMenu(m_speed);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (double speed : PlayerOptionChoices::speeds()) {
        QAction* action = menu->addAction(PlayerOptionChoices::speedCaption(speed));
        action->setCheckable(true);
        // The speed is kept as the action's data, so that refreshValues() can find the current one
        // without reading the caption.
        action->setData(speed);
        group->addAction(action);
        // Choosing an action moves its check mark but does not change the button's text, so
        // refreshValues() is called to rewrite it.
        connect(action, &QAction::triggered, this, [this, speed] {
            if (m_editor)
                PlayerOptionChoices::chooseSpeed(*m_editor, speed);
            refreshValues();
        });
    }
    m_speed->setMenu(menu);
    m_rows->addRow(MText::sysSpeed(), m_speed);
    refreshValues();
}

// Safe to call while the form is collapsed, as the signals may arrive then. It reads each value
// afresh and does not depend on which signal brought it here.
void MPlayerControlBaseOptionsView::refreshValues() {
    if (!m_form || !m_editor || !m_player)
        return;
    // The stored project comes first, as it carries changes the editor's copy may not have; the
    // copy serves when the store has none. project must stay in scope because shown refers into
    // it.
    const auto project = ObjectStore::object<RProject>(m_editor->project().projectId);
    const RProject& shown = project ? *project : m_editor->project();
    // Sound alone has no picture to measure (its stored size is the player's
    // placeholder): the row shows only for a video.
    m_rows->setRowVisible(m_resolution->parentWidget(), m_editor->isVideo);
    m_resolution->setText(PlayerOptionChoices::resolutionText(shown.videoWidth, shown.videoHeight));
    const auto fps = PlayerOptionChoices::frameRateText(shown.videoFps);
    // Without a frame rate to show, the label is hidden, so the row's spacing does not leave a gap
    // after the resolution.
    m_fps->setVisible(fps.has_value());
    m_fps->setText(fps.value_or(QString()));
    if (m_audio) {
        const QSignalBlocker quiet(m_audio);
        // findData() gives -1 for a track that is not in the list, which leaves the box with
        // nothing selected. The blocker keeps the box from reporting this change as its own.
        m_audio->setCurrentIndex(m_audio->findData(m_player->audioTrackId()));
    }
    if (m_subtitle) {
        const QSignalBlocker quiet(m_subtitle);
        m_subtitle->setCurrentIndex(m_subtitle->findData(m_player->stTrackId()));
    }
    if (m_speed) {
        m_speed->setText(PlayerOptionChoices::speedMenuLabel(m_editor->currentSpeed));
        // The comparison is exact, which works because the data holds the very value that was
        // passed to chooseSpeed(). A current speed that is not in the list leaves all the actions
        // unchecked, while the button's text still shows it.
        for (QAction* action : m_speed->menu()->actions())
            action->setChecked(action->data().toDouble() == m_editor->currentSpeed);
    }
}
