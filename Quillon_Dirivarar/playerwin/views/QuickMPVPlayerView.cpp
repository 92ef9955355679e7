// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/QuickMPVPlayerView.h"

#include "playerwin/QuickPlayControlViewModels.h"
#include "playerwin/views/QuickPlayerControlFloatingView.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "player/views/MPlayerView.h"
#include "player/views/QuickPlayerControlBox.h"
#include "player/views/VideoView.h"
#include "settings/SettingsKeys_General.h"
#include "shared/MIcons.h"
#include "shared/ui/QuickPreviewKFImage.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"

#include <QContextMenuEvent>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

bool quickLightTheme() {
    return SettingsStore::read(SettingsKey::color_scheme_light);
}

// A title that is missing and one that is empty are treated alike: both fall through to the next
// source, and the file name is the last resort.
QString quickCoverTitle(const RProject& p) {
    if (p.urlTitle1 && !p.urlTitle1->isEmpty())
        return *p.urlTitle1;
    if (p.urlTitle && !p.urlTitle->isEmpty())
        return *p.urlTitle;
    return p.fileName;
}

// Falls back from urlDescription1 to urlDescription, then to the latest task's transcription.
// Without a task that can be resolved, the text is empty.
QString quickCoverDescription(const RProject& p) {
    if (p.urlDescription1 && !p.urlDescription1->isEmpty())
        return *p.urlDescription1;
    if (p.urlDescription && !p.urlDescription->isEmpty())
        return *p.urlDescription;
    if (const auto task = ObjectStore::resolve(p.latestTask))
        return task->transcription;
    return {};
}

} // namespace

// Builds the layers first, then the slide and the hide timer, then the event filters and signals,
// and refreshes last. The order matters: refresh() and placeLayers() use the parts without null
// checks, apart from the floating box, which comes and goes.
QuickMPVPlayerView::QuickMPVPlayerView(QuickPlayControlViewModels& bundle, RemoteImageCache* images, QWidget* parent)
    : QWidget(parent), m_bundle(bundle), m_editor(bundle.taskEditorViewModel()), m_player(bundle.playerViewModel()) {
    setObjectName(QStringLiteral("QuickMPVPlayerView"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    MPlayerViewModel& player = *m_player;
    TaskEditorViewModel& editor = *m_editor;

    m_videoArea = new QWidget(this);
    m_videoArea->setObjectName(QStringLiteral("quickVideoArea"));
    m_videoArea->setAutoFillBackground(true);
    m_videoArea->setPalette(black);
    m_video = new MPlayerView(player.mediaURL().value_or(QUrl()), player, m_videoArea);

    m_loading = new QLabel(Texts::textLoadingMedia(), m_videoArea);
    m_loading->setObjectName(QStringLiteral("quickLoading"));
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setStyleSheet(QStringLiteral("color: #9a9a9a; background: transparent;"));
    // Lets clicks pass through the text to the video layers below, whose events the filter
    // handles.
    m_loading->setAttribute(Qt::WA_TransparentForMouseEvents);

    buildCover(images);

    m_osd = new QLabel(this);
    m_osd->setObjectName(QStringLiteral("quickOSD"));
    QFont big = m_osd->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2.2);
    m_osd->setFont(big);
    m_osd->setAlignment(Qt::AlignCenter);
    m_osd->setStyleSheet(
        QStringLiteral("color: white; background: rgba(0,0,0,0.7); border-radius: 16px; padding: 10px 16px;"));
    m_osd->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_osd->hide();

    m_hover = new QWidget(this);
    m_hover->setObjectName(QStringLiteral("quickHoverStrip"));
    // Makes Qt send hover events, which eventFilter() turns into hoverEntered() and hoverLeft().
    m_hover->setAttribute(Qt::WA_Hover);
    m_hover->installEventFilter(this);

    m_bar = new QuickPlayerControlBox(player, editor, this);
    m_bar->setObjectName(QStringLiteral("quickControlBar"));
    m_bar->setFixedHeight(kControlBarHeight);
    m_bar->setAutoFillBackground(false);
    m_bar->setAttribute(Qt::WA_Hover);
    m_bar->installEventFilter(this);

    m_slide = new QVariantAnimation(this);
    // Each animation step stores the new offset and lays out again, so a resize in the middle of a
    // slide uses the bar's current place.
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_controlBarOffset = value.toInt();
        placeLayers();
    });
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kAutoHideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        // Still playing: the bar goes, unless there is no picture it would
        // make room for (audio-only media): its time and position stay.
        if (!isPaused() && !showsCover())
            hideBar();
    });

    // A click may land on the area, the video or the cover, so each has the filter. The strip and
    // the bar got theirs above and are treated differently there.
    for (QObject* target : {static_cast<QObject*>(m_videoArea), static_cast<QObject*>(m_video),
                            static_cast<QObject*>(&m_video->videoView()), static_cast<QObject*>(m_cover)})
        target->installEventFilter(this);

    connect(&player, &MPlayerViewModel::viewSizeChanged, this, &QuickMPVPlayerView::placeLayers);
    connect(&player, &MPlayerViewModel::coverChanged, this, &QuickMPVPlayerView::refresh);
    connect(&player, &MPlayerViewModel::initStateChanged, this, &QuickMPVPlayerView::refresh);
    connect(&player, &MPlayerViewModel::osdMessageChanged, this, &QuickMPVPlayerView::refresh);
    // A pause stops the timer before showing the bar, so that a hide scheduled during play cannot
    // take it away. Any other state shows the bar and starts the second anew.
    connect(&player, &MPlayerViewModel::playStateChanged, this, [this] {
        if (isPaused()) {
            m_hideTimer.stop();
            showBar();
        } else {
            showAndScheduleHide();
        }
    });
    connect(&editor, &TaskEditorViewModel::changed, this, &QuickMPVPlayerView::refreshFloatingBox);
    m_themeObservation = SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, [this] { refresh(); });
    refresh();
    refreshFloatingBox();
    // First shown: shown, and hidden again a second later while playing.
    QTimer::singleShot(0, this, [this] { showAndScheduleHide(); });
}

QuickMPVPlayerView::~QuickMPVPlayerView() = default;

// Runs once, and takes the texts and the picture from the project as it is then. Later calls of
// refresh() change only the cover's palette and visibility.
void QuickMPVPlayerView::buildCover(RemoteImageCache* images) {
    const RProject& project = m_bundle.project();
    m_cover = new QWidget(m_videoArea);
    m_cover->setObjectName(QStringLiteral("quickAudioCover"));
    m_cover->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(m_cover);
    column->setContentsMargins(44, 44, 44, 44);
    column->setSpacing(36);
    auto* header = new QHBoxLayout;
    // Only a web picture is fetched: an http or https address.
    std::optional<QUrl> thumbnail;
    if (project.urlThumbnail) {
        const QUrl url(*project.urlThumbnail);
        if (url.isValid() && RemoteImageCache::isFetchable(url))
            thumbnail = url;
    }
    // Needs both a fetchable address and an image cache; if either is missing, the waveform symbol
    // takes the picture's place.
    if (thumbnail && images) {
        auto* picture = new QuickPreviewKFImage(*images, thumbnail, m_cover);
        picture->setObjectName(QStringLiteral("quickCoverThumbnail"));
        picture->setMaximumSize(88, 88);
        m_thumbnail = picture;
    } else {
        auto* symbol = new QLabel(m_cover);
        symbol->setObjectName(QStringLiteral("quickCoverSymbol"));
        const QColor tint(quickLightTheme() ? QStringLiteral("#c3c3c3") : QStringLiteral("#424245"));
        symbol->setPixmap(MIcons::symbolPixmap(QStringLiteral("waveform.and.mic"), 88, tint)
                              .scaledToWidth(44, Qt::SmoothTransformation));
        symbol->setContentsMargins(8, 8, 8, 8);
        m_thumbnail = symbol;
    }
    header->addWidget(m_thumbnail);
    auto* title = new QLabel(quickCoverTitle(project), m_cover);
    title->setObjectName(QStringLiteral("quickCoverTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.6);
    title->setFont(bold);
    title->setWordWrap(true);
    header->addWidget(title, 1);
    column->addLayout(header);
    auto* scroll = new QScrollArea(m_cover);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* description = new QLabel(quickCoverDescription(project));
    description->setObjectName(QStringLiteral("quickCoverDescription"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont second = description->font();
    second.setPointSizeF(second.pointSizeF() * 1.3);
    description->setFont(second);
    description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(description);
    column->addWidget(scroll, 1);
    m_cover->hide();
}

// A player that is gone counts as paused, so no hide gets scheduled for it.
bool QuickMPVPlayerView::isPaused() const {
    // The state whose changes this view hears: were it to read mpv's events
    // directly, a pause it already heard of could still read as playing there,
    // and the hide scheduled then would take the bar away for good.
    return !m_player || m_player->playState() == MPlayState::paused;
}

// Brings colours, cover, loading text and message in line with the player and the theme. It can
// run on any of their signals, as it reads everything afresh.
void QuickMPVPlayerView::refresh() {
    if (!m_player)
        return;
    const bool light = quickLightTheme();
    QPalette coverColours = m_cover->palette();
    coverColours.setColor(QPalette::Window, light ? QColor(QStringLiteral("#f6f6f6")) : QColor(Qt::black));
    coverColours.setColor(QPalette::WindowText, light ? QColor(Qt::black) : QColor(Qt::white));
    m_cover->setPalette(coverColours);
    m_cover->setVisible(m_player->cover() == CoverType::audio);
    // The media may turn out to be audio-only after the bar has gone. The timer does not hide the
    // bar over a cover, so it is brought back here.
    if (showsCover() && !m_isControlBarVisible && !m_hideTimer.isActive())
        showBar();
    m_loading->setVisible(m_player->initState() == MPlayerInitState::loading && m_player->cover() != CoverType::audio);
    m_bar->setStyleSheet(light ? QStringLiteral("#quickControlBar { background: rgba(255,255,255,0.9); }")
                               : QStringLiteral("#quickControlBar { background: qlineargradient(x1:0, y1:0, x2:0, "
                                                "y2:1, stop:0 rgba(0,0,0,0), stop:1 rgba(0,0,0,0.7)); }"));
    // A custom QWidget subclass does not paint a style sheet's background by itself; this
    // attribute makes Qt do it.
    m_bar->setAttribute(Qt::WA_StyledBackground, true);
    // The message is sized and shown before placeLayers() runs, since that centres it by its size
    // and skips it while hidden.
    if (const auto& message = m_player->osdMessage()) {
        m_osd->setText(*message);
        m_osd->adjustSize();
        m_osd->show();
    } else {
        m_osd->hide();
    }
    // Must stay last, as it works with the sizes and visibility set above.
    placeLayers();
}

// Compares what the editor model wants with what exists, so repeated changed signals neither build
// a second box nor delete one twice.
void QuickMPVPlayerView::refreshFloatingBox() {
    const bool wanted = m_editor && m_editor->isQuickPreviewWindowFloatingControlBox();
    if (wanted && !m_floating) {
        m_floating = new QuickPlayerControlFloatingView(*m_player, *m_editor, this);
        m_floating->show();
        // A new box has no place yet; this puts it in the corner and restores the stacking order.
        placeLayers();
    } else if (!wanted && m_floating) {
        m_floating->hide();
        // Deletion waits for the event loop, in case the change came from one of the box's own
        // controls. The pointer is cleared at once, so placeLayers() no longer touches the box.
        m_floating->deleteLater();
        m_floating = nullptr;
    }
}

// Places every layer from the current size, the player's view size and the bar's offset. Each
// raise() puts its layer on top of the earlier ones, so from below come the floating box, the
// message, the hover strip and the bar.
void QuickMPVPlayerView::placeLayers() {
    if (!m_player)
        return;
    const QRect all = rect();
    m_videoArea->setGeometry(all);
    // The video with its cover at exactly the player's size, centred.
    const int w = int(std::lround(m_player->viewWidth()));
    const int h = int(std::lround(m_player->viewHeight()));
    // In a view of 1280 by 800, a video of 1000 by 500 starts at 140, 150. A video larger than the
    // view gets a negative start and is cut on both sides.
    const QRect video((all.width() - w) / 2, (all.height() - h) / 2, w, h);
    m_video->setGeometry(video);
    m_cover->setGeometry(video);
    m_loading->setGeometry(video);
    if (m_floating) {
        m_floating->adjustSize();
        m_floating->move(all.width() - m_floating->width() - 8, 8);
        m_floating->raise();
    }
    if (m_osd->isVisible()) {
        m_osd->move((all.width() - m_osd->width()) / 2, (all.height() - m_osd->height()) / 2);
        m_osd->raise();
    }
    // The strip does not move with the bar, so it still catches the pointer when the bar is out of
    // sight.
    m_hover->setGeometry(0, all.height() - kHideOffset, all.width(), kHideOffset);
    m_hover->raise();
    // At a height of 800 the shown bar starts at 732. With the full offset of 88 it starts at 820,
    // which is 20 below the edge.
    m_bar->setGeometry(0, all.height() - kControlBarHeight + m_controlBarOffset, all.width(), kControlBarHeight);
    m_bar->raise();
}

void QuickMPVPlayerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeLayers();
}

// Starts from the present offset rather than from an end position, so a slide that is interrupted
// turns round without a jump.
void QuickMPVPlayerView::animateOffsetTo(int offset, int durationMs) {
    m_slide->stop();
    m_slide->setStartValue(m_controlBarOffset);
    m_slide->setEndValue(offset);
    m_slide->setDuration(durationMs);
    // OutBack runs a little past its end value before settling, so the offset is briefly below 0
    // when showing and above kHideOffset when hiding.
    m_slide->setEasingCurve(QEasingCurve::OutBack);
    m_slide->start();
}

// The flag is set as the slide starts, so a click during the slide already sees the bar as
// visible.
void QuickMPVPlayerView::showBar() {
    m_isControlBarVisible = true;
    animateOffsetTo(0, 350);
}

bool QuickMPVPlayerView::showsCover() const {
    return m_player && m_player->cover() == CoverType::audio;
}

// Leaves the timer alone: toggleControlBar() stops it first, and a single-shot timer has ended by
// the time its timeout calls this.
void QuickMPVPlayerView::hideBar() {
    m_isControlBarVisible = false;
    animateOffsetTo(kHideOffset, 400);
}

// Starts the full delay again on each call. It counts from the start of the slide, so of the 1,000
// ms the first 350 are spent sliding in.
void QuickMPVPlayerView::showAndScheduleHide() {
    m_hideTimer.stop();
    showBar();
    if (!isPaused())
        m_hideTimer.start();
}

void QuickMPVPlayerView::toggleControlBar() {
    // Over an audio cover there is no picture to uncover, so a click leaves a visible bar where it
    // is.
    if (m_isControlBarVisible && showsCover())
        return;
    if (m_isControlBarVisible) {
        // Hiding by click also works while paused; without this stop, a pending timeout during
        // play would start the slide a second time.
        m_hideTimer.stop();
        hideBar();
        return;
    }
    showAndScheduleHide();
}

// With the timer stopped, the bar stays as long as the pointer rests on the strip or the bar.
void QuickMPVPlayerView::hoverEntered() {
    m_hideTimer.stop();
    showBar();
}

// Only schedules the hide. When the pointer moves from the strip onto the bar, the entry there
// stops the timer again, so the bar does not flicker.
void QuickMPVPlayerView::hoverLeft() {
    if (!isPaused())
        m_hideTimer.start();
}

// Changes only the flag in the editor model; no window is resized here.
void QuickMPVPlayerView::flipFullScreen() {
    if (m_editor)
        m_editor->setQuickPreviewWindowFullScreen(!m_editor->isQuickPreviewWindowFullScreen());
}

QMenu* QuickMPVPlayerView::makeContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* close = menu->addAction(MIcons::symbolIcon(QStringLiteral("xmark")),
                                     MText::sysClose() + keyNamesInLanguage(QStringLiteral(" - Ctrl+W")));
    close->setObjectName(QStringLiteral("quickPreviewClose"));
    // After the menu has gone: the window it belongs to closes.
    connect(close, &QAction::triggered, this, [this] {
        QPointer<QuickMPVPlayerView> self(this);
        // Both the context object and the guarded pointer keep the delayed call from running on a
        // view that is already gone.
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->m_bundle.closeQuickPreview(true);
        });
    });
    QAction* full = menu->addAction(MIcons::symbolIcon(QStringLiteral("rectangle.inset.fill")),
                                    MText::sysFullScreen() + QStringLiteral(" - F or ESC"));
    full->setObjectName(QStringLiteral("quickPreviewFullScreen"));
    connect(full, &QAction::triggered, this, [this] { flipFullScreen(); });
    return menu;
}

// For the strip and the bar it only listens and returns false, so their own handling goes on. For
// the video layers it consumes the left clicks and context menu events it handles.
bool QuickMPVPlayerView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_hover || watched == m_bar) {
        // One entry can bring both kinds of event. That does no harm, as hoverEntered() merely
        // stops the timer and aims the slide at 0 again.
        if (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter)
            hoverEntered();
        else if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave)
            hoverLeft();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Qt sends press, release, double click, release. The two releases each toggle the bar, so
        // over a video it normally ends as it began, with full screen flipped in between.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            flipFullScreen();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            toggleControlBar();
            // The filtered widgets are nested, so a release passed on to a parent could toggle the
            // bar twice.
            return true;
        }
        break;
    case QEvent::ContextMenu: {
        QMenu* menu = makeContextMenu(this);
        // popup() returns while the menu is still open, so the menu has to delete itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
