// SPDX-License-Identifier: GPL-3.0-or-later
#include "waveform/views/WaveformToolbar.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/ContinuousPressButton.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/TipPopover.h"
#include "waveform/EditorWaveform.h"
#include "waveform/views/WaveformEnergyView.h"
#include "velkkit/ViewKit.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <cmath>

// --- Plan -----------------------------------------------------------------------------------------

WaveformToolbarPlan WaveformToolbarPlan::make(const Inputs& in) {
    // Works from the inputs alone and touches no widget or setting, so the visibility rules can be
    // checked without a toolbar. `plan()` gathers the inputs.
    WaveformToolbarPlan plan;
    plan.playback = in.layout != EditorLayout::largeSizePreview && in.showPreview;
    // The slider is a part of the playback group, so it needs that group's conditions as well as
    // the vstack layout.
    plan.slider = plan.playback && in.layout == EditorLayout::vstack;
    // Stepping is held back while the time is being typed, so the position does not move under the
    // edit.
    plan.stepsEnabled = in.paused && !in.timeEditMode;
    plan.sceneCut = !in.noVideoStream && in.sceneCutControl;
    // Built on `sceneCut`, so the count and the arrows cannot show while their group is hidden.
    plan.sceneNavigation = plan.sceneCut && in.hasScenes;
    plan.translation = in.showText1;
    plan.reload = in.datasRemoved;
    plan.align = in.hasRows;
    // Leaves out `sceneCutControl` on purpose: this is the menu entry that switches the control,
    // and it has to stay reachable while the control is off.
    plan.sceneCutToggle = !in.noVideoStream;
    return plan;
}

QString WaveformToolbarPlan::timeText(double seconds) {
    // NaN, infinity and negative times become 0 before the integer conversions, which are
    // undefined for NaN and infinity.
    const double s = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    const qint64 whole = qint64(std::floor(s));
    // Cut down, not rounded, so the milliseconds stay below 1000. For 3725.5 s the parts are 1, 2,
    // 5 and 500, shown as 01:02:05,500; hours are not wrapped at 24.
    const qint64 ms = qint64(std::fmod(s * 1000, 1000.0));
    return QString::asprintf("%02lld:%02lld:%02lld,%03lld", whole / 3600, (whole / 60) % 60, whole % 60, ms);
}

std::optional<int> WaveformToolbarPlan::selectedZoom(double zoom) {
    // Zooms are doubles, so they match within a tolerance. A zoom between the levels gives no
    // index, and `refresh` then highlights no button.
    for (size_t i = 0; i < EditorWaveform::zoomLevels.size(); ++i)
        if (std::fabs(zoom - EditorWaveform::zoomLevels[i].scale) < EditorWaveform::zoomTolerance)
            return int(i);
    return std::nullopt;
}

std::optional<int> WaveformToolbarPlan::markedScrollSpeed(double value) {
    // The bound 3 is shared with the name list in `fillSettingsMenu`; adding a speed means
    // changing both loops and the names.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(value - scrollSpeeds[i]) < 0.01)
            return i;
    return std::nullopt;
}

// --- Widgets --------------------------------------------------------------------------------------

namespace {
QToolButton* iconButton(const QString& symbol, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(MIcons::symbolIcon(symbol));
    button->setIconSize(QSize(14, 14));
    return button;
}

QFont monospaced(int pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize);
    return font;
}

QString zoomStyle(bool selected) {
    // Font size, weight and padding are the same in both styles, so the buttons do not shift when
    // the selection moves. The accent colour is written into the text, so a colour change needs
    // the style set again.
    return selected ? QStringLiteral("QToolButton { font-size: 12px; font-weight: 500; color: white; padding: 6px 12px;"
                                     " border-radius: 6px; background: %1; }")
                          .arg(UiColors::accent().name())
                    : QStringLiteral("QToolButton { font-size: 12px; font-weight: 500; padding: 6px 12px;"
                                     " border-radius: 6px; background: rgba(142, 142, 147, 51); }");
}

QString helpText() {
    return QStringLiteral("💡 ") + MText::sysTips() + QStringLiteral(":\n\n🖱️") +
           Texts::textClickOnASubtitleBlockOnTheWaveformToSelectIt() + QStringLiteral(" \n\n⬅️➡️") +
           Texts::textUseTheShortcutKeysToSwitchBetweenSubtitleBlo() + QStringLiteral("\n\n🔍") +
           Texts::textUseTheShortcutKeysToToggleTheZoomLevelOfTheW() + QStringLiteral("\n\n🔇") +
           Texts::textIfTheAudioContainsContinuousBackgroundNoiseY();
}

// Runs the refresh on the widget's thread while the widget lives.
template <class Key> void refreshOn(const Key& key, WaveformToolbar* toolbar) {
    // The observer may be called after the toolbar is gone, so it holds a guarded pointer that
    // turns null instead of a raw one.
    const QPointer<WaveformToolbar> guard(toolbar);
    SettingsStore::observe(key, {}, [guard](const SettingsChange<typename Key::Value>&) {
        if (guard)
            QMetaObject::invokeMethod(
                guard.data(),
                [guard] {
                    // Tested a second time because a call from another thread is queued and runs
                    // later than the first test.
                    if (guard)
                        guard->refresh();
                },
                Qt::AutoConnection);
    }).tieToLifetime(toolbar);
}
} // namespace

WaveformToolbar::WaveformToolbar(WaveformEnergyView& view, TaskEditorViewModel& editor, EditorWaveform& waveform,
                                 MPlayerViewModel* player, QWidget* parent)
    : QWidget(parent), m_view(view), m_editor(editor), m_waveform(waveform), m_player(player) {
    setObjectName(QStringLiteral("waveformToolbarItems"));
    // Must come before the connections and the first refresh, since the refresh functions use the
    // child widgets without null tests.
    build();
    connect(&m_editor, &TaskEditorViewModel::changed, this, &WaveformToolbar::refresh);
    connect(&m_editor, &TaskEditorViewModel::rowsChanged, this, &WaveformToolbar::refresh);
    // A new playback time updates the label alone; the full `refresh`, with its style sheets and
    // icons, is left to the rarer changes.
    connect(&m_editor, &TaskEditorViewModel::playerTimeArrived, this, &WaveformToolbar::refreshTime);
    connect(&m_waveform, &EditorWaveform::changed, this, &WaveformToolbar::refresh);
    // The toolbar also works without a player: the play button is then disabled, and the slider
    // functions return early.
    if (m_player) {
        connect(m_player, &MPlayerViewModel::playStateChanged, this, &WaveformToolbar::refresh);
        connect(m_player, &MPlayerViewModel::timeChanged, this, &WaveformToolbar::refreshSlider);
    }
    // Settings have no signal here, so the two that change the toolbar's look are observed: one
    // decides the scene group, the other the tint of the translation icon.
    refreshOn(SettingsKey::waveform_scene_cut_control, this);
    refreshOn(SettingsKey::color_scheme_light, this);
    // Sets visibility, texts and icons once, as no signal has arrived yet.
    refresh();
}

void WaveformToolbar::build() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    // 1. Help.
    QLabel* help = MIcons::infoIcon(this);
    help->setObjectName(QStringLiteral("waveformHelp"));
    help->setAccessibleName(MText::sysTips());
    tooltipOnClick(help, helpText(), 300, 6, false);
    row->addWidget(help);

    // 2. Zoom levels.
    for (size_t i = 0; i < EditorWaveform::zoomLevels.size(); ++i) {
        const auto& level = EditorWaveform::zoomLevels[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("waveformZoom%1").arg(i));
        button->setText(QString::fromLatin1(level.label));
        // Read as what it sets, not as a number alone.
        button->setAccessibleName(MText::sysZoom() + u' ' + button->text());
        // The level's scale is captured by value. The highlight is not set here; `refresh` works
        // it out from the waveform's zoom.
        connect(button, &QToolButton::clicked, this, [this, scale = level.scale] { m_waveform.setZoomScale(scale); });
        // The list follows the order of `zoomLevels`, because `refresh` compares a button's
        // position in it with the index from `selectedZoom`.
        m_zoomButtons << button;
        row->addWidget(button);
    }

    // 3. Playback, between two flexible spaces.
    row->addStretch();
    // Its own container, so that one `setVisible` hides the button, the time, the slider and the
    // steps together.
    m_playback = new QWidget(this);
    m_playback->setObjectName(QStringLiteral("waveformPlayback"));
    auto* playback = new QHBoxLayout(m_playback);
    playback->setContentsMargins(0, 0, 0, 0);
    m_playPause = iconButton(QStringLiteral("play.fill"), QStringLiteral("waveformPlayPause"), m_playback);
    m_playPause->setIconSize(QSize(20, 20));
    m_playPause->setEnabled(m_player != nullptr);
    connect(m_playPause, &QToolButton::clicked, this, [this] {
        if (m_player)
            m_player->togglePlayPause();
    });
    playback->addWidget(m_playPause);
    m_timeText = new QLabel(m_playback);
    m_timeText->setObjectName(QStringLiteral("waveformCurrentTime"));
    m_timeText->setFont(monospaced(14));
    m_timeText->setStyleSheet(QStringLiteral("color: #757575;"));
    m_timeText->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the click that starts the edit is caught in `eventFilter`.
    m_timeText->installEventFilter(this);
    playback->addWidget(m_timeText);
    m_timeEdit = new QLineEdit(m_playback);
    m_timeEdit->setObjectName(QStringLiteral("waveformCurrentTimeEdit"));
    // Named by what it sets, not by the time the label beside it shows.
    m_timeEdit->setAccessibleName(MText::sysPosition());
    m_timeEdit->setFont(monospaced(14));
    m_timeEdit->setStyleSheet(QStringLiteral("color: #757575;"));
    m_timeEdit->setFixedWidth(int(WaveformEnergyView::currentTimeTextWidth));
    m_timeEdit->installEventFilter(this);
    // `textEdited` reports typing but not `setText`, so filling the field in `beginTimeEdit` does
    // not come back through here.
    connect(m_timeEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_waveform.currentPlayerTimeEditText = text; });
    connect(m_timeEdit, &QLineEdit::returnPressed, this, [this] {
        // `applyCurrentTimeEdit` takes no argument, so the shared text has to be up to date before
        // the call.
        m_waveform.currentPlayerTimeEditText = m_timeEdit->text();
        m_waveform.applyCurrentTimeEdit();
        refresh();
    });
    playback->addWidget(m_timeEdit);
    m_sliderGroup = new QWidget(m_playback);
    auto* sliderRow = new QHBoxLayout(m_sliderGroup);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    m_slider = new QSlider(Qt::Horizontal, m_sliderGroup);
    m_slider->setObjectName(QStringLiteral("waveformSlider"));
    // Steps are thousandths of a percent: 42500 stands for 42.5. `refreshSlider` multiplies by
    // 1000 and the seeks divide by it, so the three must change together.
    m_slider->setRange(0, 100000);
    m_slider->setFixedWidth(300);
    // While this flag is set, `refreshSlider` leaves the handle alone, so playback does not pull
    // it from under the pointer.
    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_view.isTracking = true; });
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        // Limits live seeking to a drag; a value set by code must not turn into a seek.
        if (m_view.isTracking)
            seekSlider(value / 1000.0, QStringLiteral("Fire navi percent B: "));
    });
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        // Cleared before the last seek, so that a time change it causes can already update the
        // slider again.
        m_view.isTracking = false;
        seekSlider(m_slider->value() / 1000.0, QStringLiteral("Fire navi percent A(END dragging): "));
    });
    sliderRow->addWidget(m_slider);
    m_duration = new QLabel(m_sliderGroup);
    m_duration->setFont(monospaced(12));
    sliderRow->addWidget(m_duration);
    playback->addWidget(m_sliderGroup);
    // The first argument is the direction, true for backward, and the second the step in seconds.
    m_stepBack = new ContinuousPressButton([this] { m_waveform.nudgePlayer(true, 0.1); },
                                           QStringLiteral("chevron.backward"), false, m_playback);
    m_stepBack->setObjectName(QStringLiteral("waveformStepBack"));
    m_stepBack->setToolTip(Texts::textBackward01Seconds());
    m_stepBack->setAccessibleName(Texts::textBackward01Seconds());
    playback->addWidget(m_stepBack);
    m_stepForward = new ContinuousPressButton([this] { m_waveform.nudgePlayer(false, 0.1); },
                                              QStringLiteral("chevron.forward"), false, m_playback);
    m_stepForward->setObjectName(QStringLiteral("waveformStepForward"));
    m_stepForward->setToolTip(Texts::textForward01Seconds());
    m_stepForward->setAccessibleName(Texts::textForward01Seconds());
    playback->addWidget(m_stepForward);
    row->addWidget(m_playback);

    // 4. The second flexible space.
    row->addStretch();

    // 5. Scene cuts.
    m_sceneGroup = new QWidget(this);
    auto* scenes = new QHBoxLayout(m_sceneGroup);
    scenes->setContentsMargins(0, 0, 0, 0);
    m_sceneButton = iconButton(QStringLiteral("rectangle.split.2x1"), QStringLiteral("waveformSceneCut"), m_sceneGroup);
    m_sceneButton->setToolTip(Texts::textSceneCutDetection());
    m_sceneButton->setAccessibleName(Texts::textSceneCutDetection());
    m_sceneButton->setPopupMode(QToolButton::InstantPopup);
    m_sceneButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    m_sceneMenu = new QMenu(m_sceneButton);
    // Filled each time it opens, so the check mark follows the threshold stored in the project at
    // that moment.
    connect(m_sceneMenu, &QMenu::aboutToShow, this, &WaveformToolbar::fillSceneCutMenu);
    m_sceneButton->setMenu(m_sceneMenu);
    scenes->addWidget(m_sceneButton);
    m_sceneCount = new QLabel(m_sceneGroup);
    m_sceneCount->setObjectName(QStringLiteral("waveformSceneCount"));
    scenes->addWidget(m_sceneCount);
    m_previousScene =
        iconButton(QStringLiteral("chevron.backward"), QStringLiteral("waveformPreviousScene"), m_sceneGroup);
    m_previousScene->setAccessibleName(Texts::textPreviousScene());
    // As with `nudgePlayer`, true means backward.
    connect(m_previousScene, &QToolButton::clicked, this, [this] { m_waveform.jumpToScene(true, 0.3); });
    scenes->addWidget(m_previousScene);
    m_nextScene = iconButton(QStringLiteral("chevron.forward"), QStringLiteral("waveformNextScene"), m_sceneGroup);
    m_nextScene->setAccessibleName(Texts::textNextScene());
    connect(m_nextScene, &QToolButton::clicked, this, [this] { m_waveform.jumpToScene(false, 0.3); });
    scenes->addWidget(m_nextScene);
    // Belongs to the scene group's layout, so the gap goes away when the group is hidden.
    scenes->addSpacing(20);
    row->addWidget(m_sceneGroup);

    // 6. Translation in the row boxes.
    m_translation = iconButton(MIcons::translateSymbolName(), QStringLiteral("waveformTranslation"), this);
    m_translation->setAccessibleName(Texts::textShowTranslation());
    connect(m_translation, &QToolButton::clicked, this, [this] {
        m_view.setShowTranslateText(!m_view.isShowTranslateText());
        // The switch lives in the view, so the toolbar refreshes itself to recolour the icon.
        refresh();
    });
    row->addWidget(m_translation);

    // 7. Settings.
    m_settingsButton = iconButton(QStringLiteral("gearshape"), QStringLiteral("waveformSettings"), this);
    m_settingsButton->setAccessibleName(Texts::textWaveformSettings());
    m_settingsButton->setPopupMode(QToolButton::InstantPopup);
    m_settingsButton->setStyleSheet(
        QStringLiteral("QToolButton { padding: 8px; border-radius: 15px; background: rgba(142, 142, 147, 26); }"
                       " QToolButton::menu-indicator { image: none; width: 0; }"));
    m_settingsMenu = new QMenu(m_settingsButton);
    // Rebuilt on opening, since its entries depend on settings, rows and removed data that may
    // have changed since the last time.
    connect(m_settingsMenu, &QMenu::aboutToShow, this, &WaveformToolbar::fillSettingsMenu);
    m_settingsButton->setMenu(m_settingsMenu);
    row->addWidget(m_settingsButton);
}

WaveformToolbarPlan WaveformToolbar::plan() const {
    // Reads the current state on each call and stores nothing, so `refresh` and `fillSettingsMenu`
    // work from the same rules and cannot hold an outdated plan.
    WaveformToolbarPlan::Inputs in;
    in.layout = m_editor.projectEditorLayout();
    in.showPreview = m_editor.projectShowPreview;
    in.noVideoStream = m_editor.project().isNoVideoStream;
    in.sceneCutControl = SettingsStore::read(SettingsKey::waveform_scene_cut_control);
    in.hasScenes = !m_editor.project().scenes.isEmpty();
    in.showText1 = m_editor.task().showText1;
    in.datasRemoved = m_waveform.datasRemoved();
    in.hasRows = !m_editor.subtitles().isEmpty();
    // No player counts as paused, which leaves the step buttons enabled.
    in.paused = !m_player || m_player->playState() == MPlayState::paused;
    in.timeEditMode = m_waveform.currentPlayerTimeEditMode;
    return WaveformToolbarPlan::make(in);
}

void WaveformToolbar::refresh() {
    const WaveformToolbarPlan p = plan();
    const std::optional<int> zoom = WaveformToolbarPlan::selectedZoom(m_waveform.zoomScale());
    // An empty optional compares unequal to an index, so a zoom between the levels leaves the
    // buttons in the plain style.
    for (int i = 0; i < m_zoomButtons.size(); ++i)
        m_zoomButtons[i]->setStyleSheet(zoomStyle(zoom == i));
    m_playback->setVisible(p.playback);
    m_sliderGroup->setVisible(p.slider);
    m_stepBack->setDisabled(!p.stepsEnabled);
    m_stepForward->setDisabled(!p.stepsEnabled);
    const bool editing = m_waveform.currentPlayerTimeEditMode;
    // The label and the field take the same place: exactly one of them is made visible, depending
    // on the edit mode.
    m_timeText->setVisible(!editing);
    m_timeEdit->setVisible(editing);
    // Once the edit has ended, by Return, Escape or from elsewhere, the view must not go on naming
    // a field that is hidden.
    if (!editing && m_view.focusedField)
        m_view.focusedField.reset();
    refreshTime();
    refreshSlider();
    refreshPlayState();
    m_sceneGroup->setVisible(p.sceneCut);
    m_sceneCount->setVisible(p.sceneNavigation);
    m_previousScene->setVisible(p.sceneNavigation);
    m_nextScene->setVisible(p.sceneNavigation);
    m_sceneCount->setText(QString::number(m_editor.project().scenes.size()));
    m_translation->setVisible(p.translation);
    // With translation shown, the accent colour is used on a light theme and orange on a dark one;
    // otherwise the normal button text colour. The tint is drawn into the pixmap, so the icon is
    // made anew on each refresh.
    const QColor tint = m_view.isShowTranslateText() ? (m_view.themeLight() ? UiColors::accent() : QColor(255, 149, 0))
                                                     : palette().color(QPalette::ButtonText);
    m_translation->setIcon(QIcon(MIcons::symbolPixmap(MIcons::translateSymbolName(), 28, tint)));
}

void WaveformToolbar::refreshTime() {
    // Leaves `m_timeEdit` untouched, so times arriving during an edit do not overwrite what is
    // being typed.
    m_timeText->setText(WaveformToolbarPlan::timeText(m_editor.currentPlayerTime));
}

void WaveformToolbar::refreshSlider() {
    // During a drag the handle belongs to the user, and the duration text waits along with it.
    if (!m_player || m_view.isTracking)
        return;
    // Keeps `setValue` from emitting `valueChanged`, so a position reported by the player is not
    // sent back to it as a seek.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(int(std::lround(m_player->percentage() * 1000)));
    m_duration->setText(m_player->durationText());
}

void WaveformToolbar::refreshPlayState() {
    // A missing player gets the play icon and name, to go with the disabled button.
    const bool playing = m_player && m_player->playState() == MPlayState::playing;
    m_playPause->setIcon(MIcons::symbolIcon(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill")));
    m_playPause->setAccessibleName(playing ? MText::sysPause() : MText::sysPlay());
}

void WaveformToolbar::seekSlider(double percentage, const QString& traceLine) {
    if (!m_player)
        return;
    // The prefix tells a seek made during a drag from the final one on release.
    LogMan::app().trace(traceLine + QString::number(percentage));
    // The model takes the new percentage and the manual mark first, whether or not the player can
    // seek now.
    m_player->setPercentage(percentage);
    m_player->isManualSeek = true;
    // While a file is loading the player gets no seek; the percentage set above stays in the
    // model.
    if (!m_player->player().info().fileLoading)
        m_player->player().seekToPercent(percentage, true);
}

void WaveformToolbar::beginTimeEdit() {
    // Taken from the same formatter as the label, so the edit starts with the text that was
    // clicked.
    m_waveform.currentPlayerTimeEditText = WaveformToolbarPlan::timeText(m_editor.currentPlayerTime);
    m_waveform.currentPlayerTimeEditMode = !m_waveform.currentPlayerTimeEditMode;
    m_timeEdit->setText(m_waveform.currentPlayerTimeEditText);
    // Sent after the mode and the text are both set, because `refresh` is connected to it and
    // swaps the label for the field.
    emit m_waveform.changed();
    // Focus is set a little later, once the field has been shown. With `this` as context the timer
    // is dropped if the toolbar is destroyed first.
    QTimer::singleShot(100, this, [this] {
        // The edit may have ended within those 100 ms; focusing then would mark a hidden field as
        // focused.
        if (!m_waveform.currentPlayerTimeEditMode)
            return;
        m_view.focusedField = WaveformFocusedField::currentTime;
        m_timeEdit->setFocus(Qt::OtherFocusReason);
        m_timeEdit->selectAll();
    });
}

bool WaveformToolbar::eventFilter(QObject* watched, QEvent* event) {
    // Reacts to the release of whichever mouse button, and returning true keeps the event from the
    // label itself.
    if (watched == m_timeText && event->type() == QEvent::MouseButtonRelease) {
        beginTimeEdit();
        return true;
    }
    // The type is tested before the cast, which is valid for key events alone.
    if (watched == m_timeEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape leaves the mode without calling `applyCurrentTimeEdit`, so the playback position
        // stays as it was. The signal then brings the label back through `refresh`.
        m_waveform.currentPlayerTimeEditMode = false;
        emit m_waveform.changed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Menus ----------------------------------------------------------------------------------------

void WaveformToolbar::fillSceneCutMenu() {
    // Deletes the actions of the last opening along with their connections, so choices do not pile
    // up.
    m_sceneMenu->clear();
    // A disabled action serves as the explaining line at the top; it cannot be chosen.
    m_sceneMenu->addAction(Texts::textAHigherThresholdMeansThatOnlySignificantChan())->setEnabled(false);
    m_sceneMenu->addSeparator();
    // Thresholds are compared as text, so a stored value written differently from the offered ones
    // leaves them unmarked.
    const QString stored = m_editor.project().scenesThreshold;
    for (const QString& threshold : WaveformEnergyView::scenesCutThresholds()) {
        QAction* choice =
            m_sceneMenu->addAction(MIcons::symbolIcon(stored == threshold ? QStringLiteral("checkmark.circle.fill")
                                                                          : QStringLiteral("circle")),
                                   MText::sysThreshold() + QStringLiteral(": ") + threshold);
        choice->setObjectName(QStringLiteral("waveformThreshold") + threshold);
        // The threshold is captured by value, as the action fires after the loop has ended.
        connect(choice, &QAction::triggered, this, [this, threshold] { m_waveform.detectSceneCuts(threshold); });
    }
}

void WaveformToolbar::fillSettingsMenu() {
    QMenu* menu = m_settingsMenu;
    // This menu contains a submenu, which `QMenu::clear()` would take out of the list but not
    // delete.
    NSMenu::clearWhole(menu);
    const WaveformToolbarPlan p = plan();

    QAction* drag = menu->addAction(MIcons::symbolIcon(QStringLiteral("computermouse")), Texts::textWaveformDragable());
    drag->setObjectName(QStringLiteral("waveformDragable"));
    drag->setCheckable(true);
    // The state is set before `toggled` is connected, so filling the menu does not write the
    // setting back. The other two checkable entries below keep the same order.
    drag->setChecked(SettingsStore::read(SettingsKey::waveform_dragable));
    connect(drag, &QAction::toggled, this, [](bool on) { SettingsStore::write(SettingsKey::waveform_dragable, on); });

    QMenu* speeds = menu->addMenu(MIcons::symbolIcon(QStringLiteral("magicmouse")), Texts::textHorizontalScrolling());
    speeds->menuAction()->setObjectName(QStringLiteral("waveformScrollSpeed"));
    speeds->addAction(Texts::textAdjustHorizontalScrollSpeedWithMouseWheel())->setEnabled(false);
    speeds->addSeparator();
    // A sensitivity more than 0.01 away from the three presets gives no index, and the submenu
    // then shows no check mark.
    const std::optional<int> marked =
        WaveformToolbarPlan::markedScrollSpeed(SettingsStore::read(SettingsKey::waveform_scroll_sensitivity));
    // The order must match `scrollSpeeds`, since one index picks both the name and the value.
    const QString names[3] = {Texts::textSlow(), MText::sysDefault(), Texts::textFast()};
    for (int i = 0; i < 3; ++i) {
        const double value = WaveformToolbarPlan::scrollSpeeds[i];
        QAction* speed = speeds->addAction(names[i]);
        speed->setObjectName(QStringLiteral("waveformScrollSpeed%1").arg(i));
        if (marked == i)
            speed->setIcon(MIcons::symbolIcon(QStringLiteral("checkmark.circle.fill")));
        connect(speed, &QAction::triggered, this,
                [value] { SettingsStore::write(SettingsKey::waveform_scroll_sensitivity, value); });
    }
    menu->addSeparator();

    QAction* denoise =
        menu->addAction(MIcons::symbolIcon(QStringLiteral("waveform.path.badge.minus")), Texts::textDenoise());
    denoise->setObjectName(QStringLiteral("waveformDenoise"));
    denoise->setCheckable(true);
    denoise->setChecked(SettingsStore::read(SettingsKey::waveform_denoise));
    connect(denoise, &QAction::toggled, this, [](bool on) { SettingsStore::write(SettingsKey::waveform_denoise, on); });

    QAction* removal = menu->addAction(MIcons::symbolIcon(QStringLiteral("waveform.badge.exclamationmark")),
                                       Texts::textRemoveBackgroundAudioEnergy());
    removal->setObjectName(QStringLiteral("waveformRemoveBackground"));
    removal->setToolTip(Texts::textWhenAVideoContainsContinuousBackgroundMusicI());
    connect(removal, &QAction::triggered, this, [this] { m_waveform.removeBackgroundMusicOrWarn(); });

    // Offered once data have been removed from the waveform, as there is nothing to restore before
    // that.
    if (p.reload) {
        QAction* reload =
            menu->addAction(MIcons::symbolIcon(QStringLiteral("waveform")), Texts::textReloadWaveformData());
        reload->setObjectName(QStringLiteral("waveformReload"));
        reload->setToolTip(Texts::textRestoreTheOriginalAudioEnergyData());
        connect(reload, &QAction::triggered, this, [this] { m_waveform.reload(); });
    }
    // Left out for an empty subtitle list, which has no edges to align.
    if (p.align) {
        QAction* align =
            menu->addAction(MIcons::symbolIcon(QStringLiteral("align.horizontal.left")), Texts::textAutoAlign());
        align->setObjectName(QStringLiteral("waveformAlignAll"));
        align->setToolTip(Texts::textAutomaticallyAlignTheOptimalStartAndEndPosit());
        connect(align, &QAction::triggered, this, [this] { m_waveform.alignAllSubtitlesToWaveform(); });
    }
    if (p.sceneCutToggle) {
        menu->addSeparator();
        QAction* scenes =
            menu->addAction(MIcons::symbolIcon(QStringLiteral("rectangle.split.2x1")), Texts::textSceneCutDetection());
        scenes->setObjectName(QStringLiteral("waveformSceneCutControl"));
        scenes->setCheckable(true);
        scenes->setChecked(SettingsStore::read(SettingsKey::waveform_scene_cut_control));
        // Only writes the setting; the toolbar follows through the observer set up in the
        // constructor, which calls `refresh` and shows or hides the scene group.
        connect(scenes, &QAction::toggled, this,
                [](bool on) { SettingsStore::write(SettingsKey::waveform_scene_cut_control, on); });
    }
}
