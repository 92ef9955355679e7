// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/views/QuickPlayerControlBox.h"

#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "player/PlayerEditor.h"

#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/ui/AbsoluteClickStyle.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "vocab/TimeTexts.h"

#include <QEvent>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

// Builds the player bar and ties it both ways to the view model: the model's signals refresh the
// labels, the slider and the play icon, while the slider sends percentages back as seeks.
// m_isTracking, set from the slider's press to its release, keeps the two directions apart: value
// changes seek only while it is set, and the model moves the handle only while it is not.
// Bookmarks are buttons laid over the slider in the navigation area, thrown away and rebuilt from
// the editor's marked rows when the area is resized or their setting changes.
QToolButton* symbolButton(const QString& symbol, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(MIcons::symbolIcon(symbol));
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was; the slider and the bookmarks do the same.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* timeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Digits of equal width keep the label from changing size with each new time of the same
    // length.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

} // namespace

QuickPlayerControlBox::QuickPlayerControlBox(MPlayerViewModel& playerViewModel, PlayerEditor& taskEditor,
                                             QWidget* parent)
    : QWidget(parent), m_model(playerViewModel), m_editor(taskEditor) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 0, 18, 0);
    row->setSpacing(10);

    m_playButton = symbolButton(QStringLiteral("arrowtriangle.right.circle"), this);
    m_playButton->setIconSize(QSize(24, 24));
    m_playButton->setToolTip(MText::sysPlay());
    connect(m_playButton, &QToolButton::clicked, this, [this] { m_model.togglePlayPause(); });
    row->addWidget(m_playButton);

    m_currentText = timeLabel(this);
    row->addWidget(m_currentText);

    m_navigation = new QWidget(this);
    // The slider and its bookmarks follow the room the row gives it, which
    // the row's layout changes without a resize of the bar itself (a time
    // label growing): left as it was, the slider reached under the labels
    // and a click seeked short of the place clicked.
    m_navigation->installEventFilter(this);
    // No layout manages the slider: eventFilter gives it the whole navigation area, so bookmark
    // positions and slider share one coordinate system.
    m_slider = new QSlider(Qt::Horizontal, m_navigation);
    m_slider->setRange(0, kSliderSteps);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setAccessibleName(MText::sysPosition());
    // A click seeks where it was made, as on the editor's timeline (the base
    // style would step by a page, which seeks nothing here).
    auto* absolute = new AbsoluteClickStyle(m_slider->style());
    // A widget does not own the style set on it; as the slider's child it is deleted along with
    // the slider.
    absolute->setParent(m_slider);
    m_slider->setStyle(absolute);
    row->addWidget(m_navigation, 1);

    m_durationText = timeLabel(this);
    row->addWidget(m_durationText);

    m_floatingButton = symbolButton(QStringLiteral("slider.horizontal.3"), this);
    m_floatingButton->setToolTip(MText::sysOptions());
    connect(m_floatingButton, &QToolButton::clicked, this, [this] {
        // The state is kept by the editor alone; the button reads it at each click and asks for
        // the opposite.
        m_editor.setQuickPreviewWindowFloatingControlBox(!m_editor.isQuickPreviewWindowFloatingControlBox());
    });
    row->addWidget(m_floatingButton);
    m_fullScreenButton = symbolButton(QStringLiteral("rectangle.inset.filled"), this);
    m_fullScreenButton->setToolTip(Texts::textFullScreenOrDoubleTap());
    connect(m_fullScreenButton, &QToolButton::clicked, this,
            [this] { m_editor.setQuickPreviewWindowFullScreen(!m_editor.isQuickPreviewWindowFullScreen()); });
    row->addWidget(m_fullScreenButton);

    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_isTracking = true; });
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (!m_isTracking)
            return; // the player's own time updates seek nothing
        // Steps to percent: value 2500 of 10000 gives 25.0.
        const double percent = double(value) * 100.0 / kSliderSteps;
        m_model.setPercentage(percent);
        seekToSlider(percent, "Fire navi percent B: ");
    });
    // Seeks even if the value never changed between press and release, so a plain click takes
    // effect here.
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        m_isTracking = false;
        // Where the handle was dropped: the player's reports of the drag's
        // earlier seeks have written their own places to the model meanwhile.
        const double percent = double(m_slider->value()) * 100.0 / kSliderSteps;
        m_model.setPercentage(percent);
        seekToSlider(percent, "Fire navi percent A(END dragging): ");
    });

    connect(&m_model, &MPlayerViewModel::timeChanged, this, &QuickPlayerControlBox::refreshTime);
    connect(&m_model, &MPlayerViewModel::coverChanged, this, &QuickPlayerControlBox::refreshLayout);
    connect(&m_model, &MPlayerViewModel::playStateChanged, this, &QuickPlayerControlBox::refreshPlayState);
    m_markedObservation =
        SettingsViewBinding(SettingsKey::editor_show_preview_marked).onChange(this, [this] { refreshBookmarks(); });
    // The signals report changes only, so the present state is read once here. The bookmarks are
    // placed again when the layout resizes the navigation area.
    refreshTime();
    refreshLayout();
    refreshPlayState();
    refreshBookmarks();
}

// While a file is loading, the log line and the manual seek flag are still set, but no seek
// reaches the player.
void QuickPlayerControlBox::seekToSlider(double percent, const char* logLine) {
    LogMan::app().trace(QLatin1String(logLine) + QString::number(percent));
    m_model.isManualSeek = true;
    if (!m_model.player().info().fileLoading)
        m_model.player().seekToPercent(percent, true);
}

void QuickPlayerControlBox::refreshTime() {
    m_currentText->setText(m_model.currentText());
    m_durationText->setText(m_model.durationText());
    // During a drag the labels still follow the model, but the handle stays under the user's
    // pointer. Rounding picks the nearest step: 33.337 percent becomes 3334.
    if (!m_isTracking) {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(int(std::lround(m_model.percentage() * kSliderSteps / 100.0)));
    }
}

// Only the paused state shows the play triangle; any other state shows the stop icon.
void QuickPlayerControlBox::refreshPlayState() {
    m_playButton->setIcon(MIcons::symbolIcon(m_model.playState() == MPlayState::paused
                                                 ? QStringLiteral("arrowtriangle.right.circle")
                                                 : QStringLiteral("stop.circle")));
}

// Runs at construction and on a cover change, so the editor's layout is read only then. A new
// fixed height resizes the navigation area, which brings eventFilter to refit the slider and
// bookmarks.
void QuickPlayerControlBox::refreshLayout() {
    const bool vstack = m_editor.projectEditorLayout() == EditorLayout::vstack;
    m_navigation->setFixedHeight(vstack ? 28 : 46);
    m_currentText->setContentsMargins(0, vstack ? 0 : 8, 0, vstack ? 0 : 8);
    if (!vstack)
        m_currentText->setMinimumHeight(36);
    m_floatingButton->setVisible(m_model.cover() == CoverType::movie);
}

// A row at 30000 ms of 120000 ms in an area 400 wide gives 100. The result is not clamped: a start
// past the length lies beyond the width. The length check also keeps out a division by zero.
std::optional<double> QuickPlayerControlBox::bookmarkX(qint64 t0, qint64 lengthMs, double width) {
    if (lengthMs <= 0)
        return std::nullopt;
    return double(t0) / double(lengthMs) * width;
}

QList<QToolButton*> QuickPlayerControlBox::bookmarks() const {
    return m_bookmarks;
}

void QuickPlayerControlBox::refreshBookmarks() {
    // The old buttons are deleted at once, not later, so this must not run from inside a
    // bookmark's own clicked signal. With the setting off, the list simply stays empty.
    qDeleteAll(m_bookmarks);
    m_bookmarks.clear();
    if (!SettingsStore::read(SettingsKey::editor_show_preview_marked))
        return;
    const qint64 length = m_editor.projectAudioLen();
    const double width = m_navigation->width();
    for (const PlayerEditor::MarkedRow& row : m_editor.markedSubtitles()) {
        const auto x = bookmarkX(row.t0, length, width);
        if (!x)
            continue; // no length, no place on the slider
        auto* mark = new QToolButton(m_navigation);
        QColor tint = palette().color(QPalette::PlaceholderText); // the secondary colour, at 30 %
        tint.setAlphaF(0.3);
        mark->setIcon(QIcon(MIcons::symbolPixmap(QStringLiteral("bookmark.fill"), 10, tint)));
        mark->setAutoRaise(true);
        mark->setFocusPolicy(Qt::NoFocus);
        mark->setIconSize(QSize(6, 10));
        mark->setFixedSize(6, 10);
        mark->setToolTip(TimeTexts::text(TimePosition::fromMilliseconds(row.t0), TimeForm::srt) + QLatin1Char(' ') +
                         row.text);
        mark->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
        // Half the 6 by 10 size is taken off: x = 100 puts the left edge at 97, and the top lands
        // at -1.
        mark->move(int(std::lround(*x - 3)), 4 - 5); // centred on (x, 4)
        // Copied by value, since the row is gone by the time of a click.
        const qint64 id = row.rowId;
        connect(mark, &QToolButton::clicked, this, [this, id] { m_editor.selectRowsAndScroll({id}); });
        // A child added to a parent already on screen stays hidden until it is shown.
        mark->show();
        m_bookmarks.append(mark);
    }
}

// The area already has its new size when the resize event arrives. The event is passed on, not
// consumed.
bool QuickPlayerControlBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_navigation && event->type() == QEvent::Resize) {
        m_slider->setGeometry(0, 0, m_navigation->width(), m_navigation->height());
        refreshBookmarks();
    }
    return QWidget::eventFilter(watched, event);
}
