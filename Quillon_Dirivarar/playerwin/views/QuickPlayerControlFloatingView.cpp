// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/QuickPlayerControlFloatingView.h"

#include "playerwin/PlayerOptionChoices.h"

#include "editor/TaskEditorViewModel.h"
#include "player/MPlayerViewModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sliders count in steps: tenths for the scale and the speed, twentieths for the delay.
constexpr double kBarTenth = 10;
// One step is 0.05, so position 7 stands for a delay of 0.35 and a stored 0.35 goes back to
// position 7.
constexpr double kBarDelaySteps = 20;

// The transparent background lets the dark panel drawn in paintEvent show behind the text.
QLabel* barWhiteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

// Starts empty and is filled by refreshValues. The fixed-width font and the minimum width keep the
// slider beside it from changing length as the digits change.
QLabel* barValueLabel(QWidget* parent) {
    auto* label = barWhiteLabel(QString(), parent);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setMinimumWidth(36);
    return label;
}

// Positions are whole steps, which the callers convert with the constants above. The page step
// replaces Qt's default of 10, which would cross the whole delay range of 0 to 10 in one jump.
// Without focus the slider does not take the arrow keys after a click.
QSlider* barStepSlider(int from, int to, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(from, to);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setFocusPolicy(Qt::NoFocus);
    return slider;
}

// A title line (title, hint) over a slider line (slider, value).
QWidget* barSliderRow(const QString& title, const QString& hint, QSlider* slider, QLabel* value, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* titleLine = new QHBoxLayout;
    titleLine->addWidget(barWhiteLabel(title, row));
    // The delay row passes an empty hint and so gets a title alone.
    if (!hint.isEmpty()) {
        QLabel* hintLabel = barWhiteLabel(hint, row);
        // Replaces the plain white sheet that barWhiteLabel has just set, so the background must
        // be made transparent again here.
        hintLabel->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.55); background: transparent;"));
        titleLine->addWidget(hintLabel);
    }
    titleLine->addStretch();
    column->addLayout(titleLine);
    auto* sliderLine = new QHBoxLayout;
    // Both were created as children of the panel. Moving them under the row makes them hide and go
    // with it, which the delay row relies on when its option is off.
    slider->setParent(row);
    value->setParent(row);
    sliderLine->addWidget(slider, 1);
    sliderLine->addWidget(value);
    column->addLayout(sliderLine);
    return row;
}

// The track id doubles as the button's id in the group: a click reports it through idClicked, and
// refreshValues finds the button by it, with the same cast to int.
QToolButton* barSegment(const QString& text, qint64 id, QButtonGroup* group, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    group->addButton(button, int(id));
    return button;
}

void barClearLayout(QWidget* holder) {
    for (QObject* child : holder->children())
        if (child->isWidgetType())
            delete child;
}

} // namespace

// Builds the rows from top to bottom, then connects the models and settings, and fills everything
// through rebuildTracks at the end. The player and editor are held as QPointers, so the slots
// check them before use.
QuickPlayerControlFloatingView::QuickPlayerControlFloatingView(MPlayerViewModel& player, TaskEditorViewModel& editor,
                                                               QWidget* parent)
    : QWidget(parent), m_player(&player), m_editor(&editor) {
    setObjectName(QStringLiteral("QuickPlayerControlFloatingView"));
    // The corners outside the rounded shape stay see-through; paintEvent draws the only
    // background.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(kWidth);
    auto* outer = new QVBoxLayout(this);
    // paintEvent insets the panel by 8, so 16 here leaves 8 inside its edge. The column adds 8
    // more on each side, which leaves 400 - 32 - 16 = 352 for the rows.
    outer->setContentsMargins(16, 16, 16, 16);
    m_column = new QVBoxLayout;
    m_column->setContentsMargins(8, 8, 8, 8);
    m_column->setSpacing(16);
    outer->addLayout(m_column);

    // The close button in the top-right corner, above the rows.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("floatingBoxClose"));
    const QPixmap cross = MIcons::symbolPixmap(QStringLiteral("xmark"), 28, Qt::white);
    if (cross.isNull())
        m_close->setText(QStringLiteral("✕"));
    else
        m_close->setIcon(QIcon(cross));
    m_close->setIconSize(QSize(14, 14));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setToolTip(MText::sysClose());
    m_close->setStyleSheet(QStringLiteral("QToolButton { color: white; background: transparent; }"));
    top->addWidget(m_close);
    // The column is already in the outer layout, so the close button's line is inserted at index 0
    // to come before it.
    outer->insertLayout(0, top);
    outer->setSpacing(0);
    // The click flips the editor's flag and does not hide the widget itself, so the flag and the
    // panel cannot be set apart from here.
    connect(m_close, &QToolButton::clicked, this, [this] {
        if (m_editor)
            m_editor->setQuickPreviewWindowFloatingControlBox(!m_editor->isQuickPreviewWindowFloatingControlBox());
    });

    // Audio, then subtitle tracks: rebuilt with the loaded media's lists.
    m_audioRow = new QWidget(this);
    m_audioRow->setObjectName(QStringLiteral("floatingAudioRow"));
    auto* audioLine = new QHBoxLayout(m_audioRow);
    audioLine->setContentsMargins(0, 0, 0, 0);
    audioLine->addWidget(barWhiteLabel(Texts::textAudioChannel(), m_audioRow));
    m_audioButtons = new QWidget(m_audioRow);
    // Giving the widget to the constructor installs the layout on it, so the widget owns it and no
    // pointer needs to be kept.
    new QHBoxLayout(m_audioButtons);
    m_audioButtons->layout()->setContentsMargins(0, 0, 0, 0);
    audioLine->addWidget(m_audioButtons, 1);
    m_audio = new QButtonGroup(this);
    m_audio->setExclusive(true);
    m_column->addWidget(m_audioRow);

    m_subtitleRow = new QWidget(this);
    m_subtitleRow->setObjectName(QStringLiteral("floatingSubtitleRow"));
    auto* subtitleLine = new QHBoxLayout(m_subtitleRow);
    subtitleLine->setContentsMargins(0, 0, 0, 0);
    subtitleLine->addWidget(barWhiteLabel(Texts::textSubtitle(), m_subtitleRow));
    m_subtitleButtons = new QWidget(m_subtitleRow);
    new QHBoxLayout(m_subtitleButtons);
    m_subtitleButtons->layout()->setContentsMargins(0, 0, 0, 0);
    subtitleLine->addWidget(m_subtitleButtons, 1);
    m_subtitleSegments = new QButtonGroup(this);
    // Being exclusive, the group unchecks the old segment when refreshValues checks another.
    m_subtitleSegments->setExclusive(true);
    m_subtitleMenu = new QComboBox(m_subtitleRow);
    m_subtitleMenu->setFocusPolicy(Qt::NoFocus);
    subtitleLine->addWidget(m_subtitleMenu, 1);
    m_column->addWidget(m_subtitleRow);

    // A user's choice reaches the player after the current update.
    connect(m_audio, &QButtonGroup::idClicked, this, [this](int id) {
        // The track is looked up by id when the timer fires, not at the click. If the list has
        // changed in between and the id is gone, nothing is selected. A timer still pending when
        // the panel is destroyed does not fire.
        QTimer::singleShot(0, this, [this, id] {
            if (!m_player)
                return;
            for (const MPVTrackPtr& track : m_player->audioChannels())
                if (track->id == id) {
                    m_player->selectAudioTrack(track);
                    return;
                }
        });
    });
    // Shared by the segments and the menu. Both connections copy it, since this local is gone once
    // the constructor returns.
    const auto chooseSubtitle = [this](qint64 id) {
        QTimer::singleShot(0, this, [this, id] {
            if (m_player)
                PlayerOptionChoices::chooseSubtitleTrack(*m_player, id);
        });
    };
    connect(m_subtitleSegments, &QButtonGroup::idClicked, this, [chooseSubtitle](int id) { chooseSubtitle(id); });
    // The activated signal comes from a user's choice and not from setCurrentIndex, so
    // refreshValues can move the menu without sending a choice back to the player.
    connect(m_subtitleMenu, &QComboBox::activated, this,
            [this, chooseSubtitle](int index) { chooseSubtitle(m_subtitleMenu->itemData(index).toLongLong()); });

    const QList<double>& scales = PlayerOptionChoices::fontScales();
    if (!scales.isEmpty()) {
        // The first and last entries become the slider's ends, so the list has to be in ascending
        // order. With an empty list m_scale stays null, which refreshValues checks. The range is
        // set before valueChanged is connected, so setting it is not taken for a choice.
        m_scale = barStepSlider(int(std::lround(scales.first() * kBarTenth)),
                                int(std::lround(scales.last() * kBarTenth)), this);
        m_scale->setObjectName(QStringLiteral("floatingScaleSlider"));
        m_scaleValue = barValueLabel(this);
        m_column->addWidget(barSliderRow(MText::sysFontSize(), keyNamesInLanguage(QStringLiteral("Ctrl+Shift+(+/-)")),
                                         m_scale, m_scaleValue, this));
        // Also fires when refreshValues moves the handle, hence the m_refreshing test. The label
        // follows the drag at once while the choice itself waits for the event loop.
        connect(m_scale, &QSlider::valueChanged, this, [this](int value) {
            if (m_refreshing || !m_editor)
                return;
            // The constant is a double, so the division keeps the fraction: position 13 gives 1.3.
            const double scale = value / kBarTenth;
            m_scaleValue->setText(QString::number(scale, 'f', 1));
            QTimer::singleShot(0, this, [this, scale] {
                if (m_editor)
                    PlayerOptionChoices::chooseFontScale(*m_editor, scale);
            });
        });
    }
    const QList<double>& speeds = TaskEditorViewModel::speeds();
    if (!speeds.isEmpty()) {
        // Same scheme as the scale: tenths, ends taken from the list, and a null m_speed when
        // there are no speeds.
        m_speed = barStepSlider(int(std::lround(speeds.first() * kBarTenth)),
                                int(std::lround(speeds.last() * kBarTenth)), this);
        m_speed->setObjectName(QStringLiteral("floatingSpeedSlider"));
        m_speedValue = barValueLabel(this);
        m_column->addWidget(barSliderRow(MText::sysSpeed(), keyNamesInLanguage(QStringLiteral("Shift+(</>)")), m_speed,
                                         m_speedValue, this));
        // Guarded and deferred like the scale, but the choice goes straight to the editor model.
        connect(m_speed, &QSlider::valueChanged, this, [this](int value) {
            if (m_refreshing || !m_editor)
                return;
            const double speed = value / kBarTenth;
            m_speedValue->setText(QString::number(speed, 'f', 1));
            QTimer::singleShot(0, this, [this, speed] {
                if (m_editor)
                    m_editor->setSpeed(speed);
            });
        });
    }
    // The range is fixed at 0 to 10 steps, that is 0 to 0.5. This slider always exists, so
    // refreshValues uses it without a null check.
    m_delay = barStepSlider(0, int(std::lround(0.5 * kBarDelaySteps)), this);
    m_delay->setObjectName(QStringLiteral("floatingDelaySlider"));
    m_delayValue = barValueLabel(this);
    m_delayRow = barSliderRow(MText::sysDelay(), QString(), m_delay, m_delayValue, this);
    m_delayRow->setObjectName(QStringLiteral("floatingDelayRow"));
    m_column->addWidget(m_delayRow);
    // The label is not written here; refreshValues updates it when the observation of this setting
    // reports the change.
    connect(m_delay, &QSlider::valueChanged, this, [this](int value) {
        if (m_refreshing)
            return;
        // Stored at once; the player takes it when it loads the preview subtitles.
        SettingsStore::write(SettingsKey::previewer_subtitle_delay, value / kBarDelaySteps);
    });

    // New tracks need new buttons, so this signal rebuilds them; the ones below only move the
    // selection and the sliders.
    connect(&player, &MPlayerViewModel::tracksChanged, this, &QuickPlayerControlFloatingView::rebuildTracks);
    connect(&player, &MPlayerViewModel::audioTrackIdChanged, this, &QuickPlayerControlFloatingView::refreshValues);
    connect(&player, &MPlayerViewModel::stTrackIdChanged, this, &QuickPlayerControlFloatingView::refreshValues);
    connect(&editor, &TaskEditorViewModel::changed, this, &QuickPlayerControlFloatingView::refreshValues);
    m_scaleObservation =
        SettingsViewBinding(SettingsKey::embed_st_font_scale).onChange(this, [this] { refreshValues(); });
    m_delayObservation =
        SettingsViewBinding(SettingsKey::previewer_subtitle_delay).onChange(this, [this] { refreshValues(); });
    m_delayOptionObservation =
        SettingsViewBinding(SettingsKey::quick_player_show_delay_option).onChange(this, [this] { refreshValues(); });
    // The signals report later changes only, so the present state is read once here. It must stay
    // last, because refreshValues uses the delay row and the track controls unchecked.
    rebuildTracks();
}

void QuickPlayerControlFloatingView::rebuildTracks() {
    if (!m_player)
        return;
    barClearLayout(m_audioButtons);
    const MPVTrackList& audio = m_player->audioChannels();
    for (const MPVTrackPtr& track : audio)
        m_audioButtons->layout()->addWidget(
            barSegment(PlayerOptionChoices::trackCaption(*track), track->id, m_audio, m_audioButtons));
    m_audioRow->setVisible(PlayerOptionChoices::offersAudioTracks(audio));

    barClearLayout(m_subtitleButtons);
    // Cleared even when segments will be used, so that findData in refreshValues cannot match an
    // entry left from the previous media.
    m_subtitleMenu->clear();
    const MPVTrackList& subtitles = m_player->subTracks();
    // Counts the media's own tracks without the editor's entry: two tracks give three segments,
    // three tracks give a menu of four entries.
    const bool asMenu = subtitles.size() >= 3;
    const auto add = [&](const QString& caption, qint64 id) {
        if (asMenu)
            m_subtitleMenu->addItem(caption, id);
        else
            m_subtitleButtons->layout()->addWidget(barSegment(caption, id, m_subtitleSegments, m_subtitleButtons));
    };
    // Added outside the loop, so it is there and comes first even when the media has no subtitle
    // tracks.
    add(Texts::textEditorSubtitle(), PlayerOptionChoices::editorSubtitleTrack);
    for (const MPVTrackPtr& track : subtitles)
        add(PlayerOptionChoices::trackCaption(*track), track->id);
    m_subtitleButtons->setVisible(!asMenu);
    m_subtitleMenu->setVisible(asMenu);
    m_subtitleRow->setVisible(PlayerOptionChoices::offersSubtitleTracks(subtitles));
    // New buttons start unchecked, so the player's current tracks have to be marked again, and the
    // panel's height fitted to the rows now visible.
    refreshValues();
}

void QuickPlayerControlFloatingView::refreshValues() {
    if (!m_player || !m_editor)
        return;
    // While this is set, the valueChanged handlers return early. Without it, showing a value would
    // write it back as if the user had chosen it.
    m_refreshing = true;
    // A track id without a button gives null, and the checked segment is then left as it was.
    if (QAbstractButton* chosen = m_audio->button(int(m_player->audioTrackId())))
        chosen->setChecked(true);
    if (QAbstractButton* chosen = m_subtitleSegments->button(int(m_player->stTrackId())))
        chosen->setChecked(true);
    // Gives -1 when the track is not listed, as when the segments are in use and the menu is
    // empty.
    const int menuIndex = m_subtitleMenu->findData(m_player->stTrackId());
    if (menuIndex >= 0)
        m_subtitleMenu->setCurrentIndex(menuIndex);
    if (m_scale) {
        const double scale = SettingsStore::read(SettingsKey::embed_st_font_scale);
        // Rounding finds the nearest step; a product just under 13 would otherwise be cut to 12.
        // The slider limits the value to its range while the label shows the stored one, so the
        // two can differ for a value outside the list.
        m_scale->setValue(int(std::lround(scale * kBarTenth)));
        m_scaleValue->setText(QString::number(scale, 'f', 1));
    }
    if (m_speed) {
        m_speed->setValue(int(std::lround(m_editor->currentSpeed * kBarTenth)));
        m_speedValue->setText(QString::number(m_editor->currentSpeed, 'f', 1));
    }
    const double delay = SettingsStore::read(SettingsKey::previewer_subtitle_delay);
    m_delay->setValue(int(std::lround(delay * kBarDelaySteps)));
    // Two decimals, because a step is 0.05 and one decimal could not tell neighbouring positions
    // apart.
    m_delayValue->setText(QString::number(delay, 'f', 2));
    m_delayRow->setVisible(SettingsStore::read(SettingsKey::quick_player_show_delay_option));
    m_refreshing = false;
    // Comes after the delay row is shown or hidden, so the height follows the rows; the width
    // stays fixed.
    adjustSize();
}

// The parent owns the menu; contextMenuEvent also has it deleted on closing. Toggling writes the
// setting, and the panel's observation of that setting then shows or hides the row.
QMenu* QuickPlayerControlFloatingView::makeContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* delay = menu->addAction(Texts::textSubtitleDelay());
    delay->setObjectName(QStringLiteral("floatingShowDelay"));
    delay->setCheckable(true);
    // Set before toggled is connected, so opening the menu does not write the setting.
    delay->setChecked(SettingsStore::read(SettingsKey::quick_player_show_delay_option));
    connect(delay, &QAction::toggled, menu,
            [](bool on) { SettingsStore::write(SettingsKey::quick_player_show_delay_option, on); });
    return menu;
}

void QuickPlayerControlFloatingView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = makeContextMenu(this);
    // The popup call returns at once, so the menu has to outlive this method and delete itself
    // when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void QuickPlayerControlFloatingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(8, 8, -8, -8), 16, 16);
    // The alpha is 0.7 * 255 = 178.5, cut to 178, so the video stays visible through the panel.
    painter.fillPath(shape, QColor(0, 0, 0, int(0.7 * 255)));
}
