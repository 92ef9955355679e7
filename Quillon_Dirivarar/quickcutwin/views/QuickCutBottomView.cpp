// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutBottomView.h"

#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutControlBox.h"
#include "quickcutwin/views/QuickCutStripPlan.h"
#include "quickcutwin/views/QuickCutWaveformView.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/NumberText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

// Keeps four pages in a stack and shows the one that fits the session's wav state. The pages are
// all built up front, so the control box and the waveform strip exist before the audio is ready,
// and the accessors can hand them out in any state. State and progress signals both end in
// refresh, which fills in the texts and picks the page by its index. The order in which the
// constructor adds the pages must therefore match the numbers in refresh and those that shownPage
// returns.
QuickCutBottomView::QuickCutBottomView(QuickCutViewModel& session, MPlayerViewModel& playerViewModel,
                                       std::function<void()> focusKeyCatcher, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("quickCutBottomBar"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 0, 10, 10);
    m_pages = new QStackedLayout;
    outer->addLayout(m_pages);
    // Keeps the pages at the top when the bar is given more height than they need.
    outer->addStretch(1);

    // Index 0 is an empty widget, so the stack has something to show before the extraction starts.
    m_pages->addWidget(new QWidget(this));

    auto* extracting = new QWidget(this);
    auto* progressRow = new QHBoxLayout(extracting);
    progressRow->setSpacing(10);
    progressRow->addStretch(1);
    auto* spinner = new QProgressBar(extracting);
    // A range from 0 to 0 makes the bar a busy indicator with no end; the actual progress is told
    // by the label beside it.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(60, 8);
    progressRow->addWidget(spinner);
    m_progressText = new QLabel(extracting);
    m_progressText->setObjectName(QStringLiteral("quickCutExtractProgress"));
    progressRow->addWidget(m_progressText);
    progressRow->addStretch(1);
    m_pages->addWidget(extracting);

    auto* failed = new QWidget(this);
    auto* failedRow = new QHBoxLayout(failed);
    failedRow->setSpacing(10);
    auto* warning = new QLabel(failed);
    warning->setPixmap(MIcons::warningImage(16));
    failedRow->addWidget(warning);
    m_failureText = new QLabel(failed);
    m_failureText->setObjectName(QStringLiteral("quickCutWavFailure"));
    m_failureText->setWordWrap(true);
    // Lets the user copy the message, for instance to search for it.
    m_failureText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    failedRow->addWidget(m_failureText, 1);
    m_retry = new QPushButton(Texts::textTryAgain(), failed);
    m_retry->setObjectName(QStringLiteral("quickCutWavRetry"));
    // Only asks the session. The page changes when the session reports a new wav state, not by the
    // click itself.
    connect(m_retry, &QPushButton::clicked, this, [this] { m_session.retryWav(); });
    failedRow->addWidget(m_retry);
    m_pages->addWidget(failed);

    auto* ready = new QWidget(this);
    auto* readyColumn = new QVBoxLayout(ready);
    readyColumn->setContentsMargins(0, 0, 0, 0);
    readyColumn->setSpacing(0);
    // The callback is moved from here, so nothing after this line may use it.
    m_controlBox = new QuickCutControlBox(session, playerViewModel, std::move(focusKeyCatcher), ready);
    readyColumn->addWidget(m_controlBox);
    m_waveform = new QuickCutWaveformView(QCStrip::kBarHeight, QCStrip::kScrollbarHeight, session, playerViewModel, ready);
    readyColumn->addWidget(m_waveform);
    m_pages->addWidget(ready);

    // Progress has its own signal, since the state stays extractingWav while the fraction grows.
    connect(&m_session, &QuickCutViewModel::wavStateChanged, this, &QuickCutBottomView::refresh);
    connect(&m_session, &QuickCutViewModel::wavProgressChanged, this, &QuickCutBottomView::refresh);
    // Shows the state the session is already in, which may be past the first one when the bar is
    // made.
    refresh();
}

QString QuickCutBottomView::progressText(double fraction) {
    return Texts::textExtractingMediaAudio() + QStringLiteral(" ... ") + Double::percentText(fraction, 1, 2);
}

int QuickCutBottomView::shownPage() const {
    return m_pages->currentIndex();
}

// The switch names its states without a default, so that a compiler that warns about unhandled
// enum values can point here when a state is added. A state left out would keep the page shown
// before.
void QuickCutBottomView::refresh() {
    switch (m_session.wavState()) {
    case CutMediaWavState::notProcess:
        m_pages->setCurrentIndex(0);
        break;
    case CutMediaWavState::extractingWav:
        // The text is set before the page is turned, so the page doesn't appear with an old
        // percentage.
        m_progressText->setText(progressText(m_session.wavExtractPercent()));
        m_pages->setCurrentIndex(1);
        break;
    case CutMediaWavState::failed:
        // The reason can carry ffmpeg's whole log: its first line shows, the
        // rest is in the tooltip.
        m_failureText->setText(m_session.wavError().section(u'\n', 0, 0).left(300));
        // The label above is cut to 300 characters of the first line; the full text is kept here.
        m_failureText->setToolTip(m_session.wavError());
        m_pages->setCurrentIndex(2);
        break;
    case CutMediaWavState::wavDone:
        m_pages->setCurrentIndex(3);
        break;
    }
}
