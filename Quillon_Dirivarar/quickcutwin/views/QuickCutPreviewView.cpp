// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutPreviewView.h"

#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "player/views/MPlayerView.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutPlayer.h"
#include "shared/MIcons.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace {

// Stacks the video, two covers and a loading row in one area and keeps them in step with the
// session and the player. The constructor builds the covers and the row and connects the signals;
// mediaChanged() adds the video part once there is a media path. Signals about state lead to
// refresh(), which sets visibility, texts and colours and ends in place(), while a change of the
// video's size goes straight to place(). In the other direction, resizeEvent() and showEvent()
// tell the player view model how high the video may be.
QWidget* makeLoadingRow(QWidget* parent, QWidget** spinnerOut, QLabel** textOut) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("quickCutLoadingRow"));
    row->setAutoFillBackground(true);
    auto* line = new QHBoxLayout(row);
    line->setSpacing(6);
    line->addStretch(1);
    auto* spinner = new QProgressBar(row);
    // An empty range turns the bar into a busy indicator, since the progress of the start is not
    // known.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(60, 8);
    line->addWidget(spinner);
    auto* text = new QLabel(Texts::textInitializingMedia(), row);
    text->setObjectName(QStringLiteral("quickCutLoadingText"));
    text->setEnabled(false);
    text->setWordWrap(true);
    line->addWidget(text);
    *spinnerOut = spinner;
    *textOut = text;
    line->addStretch(1);
    return row;
}

} // namespace

QuickCutPreviewView::QuickCutPreviewView(QuickCutViewModel& session, MPlayerViewModel& playerViewModel,
                                         QuickCutPlayer& player, QWidget* parent)
    : QWidget(parent), m_session(session), m_playerViewModel(playerViewModel), m_player(player) {
    setObjectName(QStringLiteral("quickCutPreview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(120);

    m_audioCover = new QWidget(this);
    m_audioCover->setObjectName(QStringLiteral("quickCutAudioCover"));
    // Without this the Window colour that refresh() puts in the palette would not be painted, as a
    // plain child widget leaves its background to the parent.
    m_audioCover->setAutoFillBackground(true);
    auto* audioLine = new QHBoxLayout(m_audioCover);
    m_audioSymbol = new QLabel(m_audioCover);
    m_audioSymbol->setAlignment(Qt::AlignCenter);
    audioLine->addWidget(m_audioSymbol);

    m_unknownCover = new QWidget(this);
    m_unknownCover->setObjectName(QStringLiteral("quickCutUnknownCover"));
    auto* unknownLine = new QHBoxLayout(m_unknownCover);
    auto* loadingText = new QLabel(Texts::textLoadingMedia(), m_unknownCover);
    loadingText->setAlignment(Qt::AlignCenter);
    loadingText->setEnabled(false);
    unknownLine->addWidget(loadingText);

    m_loading = makeLoadingRow(this, &m_loadingSpinner, &m_loadingText);

    // The player cannot open the media: its reason replaces the loading row.
    connect(&m_playerViewModel.player(), &PlayerCore::failedToOpen, this, [this](const QUrl&, const QString& reason) {
        // The core can be working for another view model, whose failure must not show up in this
        // area.
        if (m_playerViewModel.player().mPlayerViewModel != &m_playerViewModel)
            return;
        // refresh() takes an empty text to mean no failure, so a failure without a reason needs a
        // general text.
        m_openFailure = reason.isEmpty() ? Texts::textCantAccessMediaFile() : reason;
        refresh();
    });
    connect(&m_session, &QuickCutViewModel::mediaChanged, this, [this] {
        // The old failure belongs to the previous media. It is cleared first because
        // mediaChanged() ends in refresh(), which reads it.
        m_openFailure.clear();
        mediaChanged();
    });
    connect(&m_playerViewModel, &MPlayerViewModel::viewSizeChanged, this, &QuickCutPreviewView::place);
    connect(&m_playerViewModel, &MPlayerViewModel::coverChanged, this, &QuickCutPreviewView::refresh);
    connect(&m_playerViewModel, &MPlayerViewModel::initStateChanged, this, &QuickCutPreviewView::refresh);
    UiColors::onThemeChanged(this, [this] { refresh(); });
    // The session may already have media by now, and no signal would come for it.
    mediaChanged();
}

QColor QuickCutPreviewView::backgroundColor(bool light) {
    return NSColor::fromHex(light ? QStringLiteral("#eeeeee") : QStringLiteral("#161616"));
}

void QuickCutPreviewView::mediaChanged() {
    // The video host is made with the first media and opens it when it is
    // first shown; later media are opened by the session through the player.
    if (!m_video && m_session.mediaPath()) {
        if (MPlayerView::canShowVideo()) {
            auto* host = new MPlayerView(QUrl::fromLocalFile(*m_session.mediaPath()), m_playerViewModel, this);
            // QuickCutPlayer::open() refuses paths until it knows a host, so later media depend on
            // this call.
            m_player.setVideoHost(host);
            m_video = host;
        } else {
            // No picture here: the sound plays, the area says why.
            auto* notice = new QLabel(Texts::textVideoCannotBeShownWithoutOpengl(), this);
            notice->setObjectName(QStringLiteral("noVideoNotice"));
            notice->setAlignment(Qt::AlignCenter);
            notice->setWordWrap(true);
            m_video = notice;
            m_player.openWithoutVideo(*m_session.mediaPath());
        }
        m_video->setObjectName(QStringLiteral("quickCutVideo"));
        // The video part is made after the covers and would otherwise lie on top of them.
        m_video->lower();
        // Qt keeps a child added to a visible parent hidden until it is shown; in a hidden parent
        // it appears together with the parent.
        if (isVisible())
            m_video->show();
    }
    refresh();
}

// Works out the whole look from the current state instead of from what changed, so the signals may
// arrive in any order or repeat. Without media the video part, both covers and the loading row are
// hidden.
void QuickCutPreviewView::refresh() {
    const bool light = isLightColorScheme();
    const bool hasMedia = m_session.mediaPath().has_value();
    const CoverType cover = m_playerViewModel.cover();
    if (m_video)
        m_video->setVisible(hasMedia);
    m_audioCover->setVisible(hasMedia && cover == CoverType::audio);
    m_unknownCover->setVisible(hasMedia && cover == CoverType::unknow);
    // The failure text sits in this row as well, so it is seen only while the init state is still
    // loading.
    m_loading->setVisible(hasMedia && m_playerViewModel.initState() == MPlayerInitState::loading);
    m_loadingSpinner->setVisible(m_openFailure.isEmpty());
    m_loadingText->setText(m_openFailure.isEmpty() ? Texts::textInitializingMedia() : m_openFailure);

    QPalette audioPalette = m_audioCover->palette();
    audioPalette.setColor(QPalette::Window, light ? NSColor::fromHex(QStringLiteral("#f6f6f6")) : QColor(Qt::black));
    m_audioCover->setPalette(audioPalette);
    const QColor tint = NSColor::fromHex(light ? QStringLiteral("#c3c3c3") : QStringLiteral("#424245"));
    m_audioSymbol->setPixmap(MIcons::symbolPixmap(QStringLiteral("waveform.and.mic"), 90, tint));
    QPalette loadingPalette = m_loading->palette();
    loadingPalette.setColor(QPalette::Window, backgroundColor(light));
    m_loading->setPalette(loadingPalette);
    place();
    update();
}

void QuickCutPreviewView::place() {
    const QRect area = rect();
    const QSize videoSize(int(m_playerViewModel.viewWidth()), int(m_playerViewModel.viewHeight()));
    // Width and height are limited separately, so the ratio may change: a 640 x 360 video in a 500
    // x 400 area gets 500 x 360, moved down by 20 to the centre. The lower bound of 0 keeps
    // negative sizes out.
    QRect video(QPoint(0, 0), videoSize.boundedTo(area.size()).expandedTo(QSize(0, 0)));
    video.moveCenter(area.center());
    if (m_video)
        m_video->setGeometry(video);
    m_audioCover->setGeometry(video);
    m_unknownCover->setGeometry(video);
    m_loading->setGeometry(area);
    // The order of the raises is the stacking order: the loading row comes last and covers the
    // whole area, including the covers.
    m_audioCover->raise();
    m_unknownCover->raise();
    m_loading->raise();
}

void QuickCutPreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor(isLightColorScheme()));
}

void QuickCutPreviewView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Kept for showEvent() and its timer, which work out the video height from it.
    m_previewSize = size();
    // An area 388 high asks for a video height of 300; one of 88 or less asks for 0.
    m_playerViewModel.setViewHeight(std::max(0, m_previewSize.height() - 88));
    // Needed even if only the width changed, when the height asked for stays the same but the
    // centre moves.
    place();
}

void QuickCutPreviewView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again after each hide, but the start-up sizing below is meant for the first
    // one.
    if (m_appeared)
        return;
    m_appeared = true;
    // Two points less than resizeEvent() asks for, so that the call a second later brings a
    // different height: an area 400 high gives 310 first and then 312.
    m_playerViewModel.setViewHeight(std::max(0, m_previewSize.height() - 90));
    QPointer<QuickCutPreviewView> self(this);
    QTimer::singleShot(1000, this, [self] {
        // Reads the size when the timer fires, so a resize during that second is taken into
        // account.
        if (self)
            self->m_playerViewModel.setViewHeight(std::max(0, self->m_previewSize.height() - 88));
    });
}
