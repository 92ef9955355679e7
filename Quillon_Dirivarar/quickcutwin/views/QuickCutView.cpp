// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcutwin/views/QuickCutView.h"

#include "player/MPlayerViewModel.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutBottomView.h"
#include "quickcutwin/views/QuickCutInspectorView.h"
#include "quickcutwin/views/QuickCutPreviewView.h"
#include "quickcutwin/views/QuickCutTopBarView.h"
#include "shared/ui/AlertToastModifier.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Takes the keyboard focus and lets every key that reaches it die quietly:
// the window's key map has already acted on QuickCut's own keys.
class KeyEventHandlingView : public QWidget {
public:
    // At zero size it takes no room in the column and cannot be clicked, but it can still hold the
    // focus, which focusKeyCatcher gives it.
    explicit KeyEventHandlingView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("quickCutKeyCatcher"));
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(0, 0);
    }

protected:
    // An accepted key stops here; an ignored one would go on to the parent widgets.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

} // namespace

QuickCutView::QuickCutView(QuickCutViewModel& session, MPlayerViewModel& playerViewModel, QuickCutPlayer& player,
                           Actions actions, QWidget* parent)
    : QWidget(parent), m_session(session), m_playerViewModel(playerViewModel), m_player(player),
      m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("quickCutView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Two pages share this stack: the introduction, made now, and the editing page, which
    // buildEditing adds when refresh first needs it.
    m_pages = new QStackedLayout;
    column->addLayout(m_pages, 1);
    // The page keeps its natural height and scrolls in a small window.
    m_introScroll = new QScrollArea(this);
    m_introScroll->setObjectName(QStringLiteral("quickCutIntroScroll"));
    m_introScroll->setWidgetResizable(true);
    m_introScroll->setFrameShape(QFrame::NoFrame);
    m_intro = new QuickCutIntroView(m_session, m_actions.intro, m_introScroll);
    m_introScroll->setWidget(m_intro);
    m_pages->addWidget(m_introScroll);
    m_keyCatcher = new KeyEventHandlingView(this);
    column->addWidget(m_keyCatcher);

    // The binding gives the toast overlay m_toastShown as a value it can read, write and watch. A
    // write of the same value returns early, so toastChanged is sent only for a real change and
    // the two sides cannot set each other off endlessly.
    ValueBinding<bool> presenting([this] { return m_toastShown; },
                                  [this](const bool& shown) {
                                      if (m_toastShown == shown)
                                          return;
                                      m_toastShown = shown;
                                      emit toastChanged();
                                  },
                                  [this](QObject* context, std::function<void()> callback) {
                                      connect(this, &QuickCutView::toastChanged, context, std::move(callback));
                                  });
    // The toast is made by a callback that reads m_toastText when it runs, so the text has to be
    // stored before toastChanged is sent.
    toastOverlay(this, presenting, 3.0, true, 0, [this] {
        return AlertToast(AlertToast::DisplayMode::alert(), AlertToast::AlertType::regular(), m_toastText);
    });

    // Four signals lead to the same refresh, which works out the whole state anew. It therefore
    // does not matter in which order media, player and wave report their changes.
    connect(&m_session, &QuickCutViewModel::manualChanged, this, &QuickCutView::refresh);
    connect(&m_session, &QuickCutViewModel::mediaChanged, this, &QuickCutView::refresh);
    connect(&m_session, &QuickCutViewModel::focusKeyCatcherRequested, this, &QuickCutView::focusKeyCatcher);
    connect(&m_session, &QuickCutViewModel::toastRequested, this, &QuickCutView::showToast);
    connect(&m_playerViewModel, &MPlayerViewModel::initStateChanged, this, &QuickCutView::refresh);
    connect(&m_session, &QuickCutViewModel::wavStateChanged, this, &QuickCutView::refresh);
    refresh();
}

bool QuickCutView::isEditing() const {
    // The first test covers the time before the editing page is built; after that the page lives
    // on, so the one on top decides.
    return m_editing && m_pages->currentWidget() == m_editing;
}

void QuickCutView::focusKeyCatcher() {
    m_keyCatcher->setFocus(Qt::OtherFocusReason);
}

void QuickCutView::showToast(const QString& text) {
    // The text is stored before the flag changes, because the overlay may build its toast as soon
    // as the signal arrives.
    m_toastText = text;
    if (m_toastShown) {
        // A new text over the toast on screen starts it again.
        m_toastShown = false;
        // With a toast on screen the signal goes out twice, first with the flag false, then with
        // it true. Setting true over true would give the overlay no change to act on.
        emit toastChanged();
    }
    m_toastShown = true;
    emit toastChanged();
}

// Called by refresh while m_editing is null, so it runs once. The page and its views are then kept
// through later changes of media, and going back to the introduction only switches the stack.
void QuickCutView::buildEditing() {
    m_editing = new QWidget(this);
    m_editing->setObjectName(QStringLiteral("quickCutEditing"));
    // The inspector sits to the right of the bars, preview and strip.
    auto* row = new QHBoxLayout(m_editing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* left = new QWidget(m_editing);
    // The left column has the stretch, so extra width goes to it and the inspector keeps its own;
    // inside the column the preview takes the extra height in the same way.
    row->addWidget(left, 1);
    m_inspector = new QuickCutInspectorView(m_session, m_editing);
    row->addWidget(m_inspector);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topBar = new QuickCutTopBarView(m_session, m_actions.reveal, m_editing);
    column->addWidget(m_topBar);
    m_preview = new QuickCutPreviewView(m_session, m_playerViewModel, m_player, m_editing);
    column->addWidget(m_preview, 1);
    m_bottom = new QuickCutBottomView(
        m_session, m_playerViewModel, [this] { focusKeyCatcher(); }, m_editing);
    m_bottom->setFixedHeight(214); // the control box over the 146-point waveform strip
    column->addWidget(m_bottom);
    m_pages->addWidget(m_editing);
}

void QuickCutView::refresh() {
    // Both conditions count: with media loaded and the manual asked for, the introduction still
    // shows.
    const bool editing = !m_session.isShowManual() && m_session.mediaPath().has_value();
    // The page must be built before the switch below, which would otherwise hand the stack a null
    // widget.
    if (editing && !m_editing)
        buildEditing();
    m_pages->setCurrentWidget(editing ? m_editing : static_cast<QWidget*>(m_introScroll));
    // A failed "audio.wav" shows its reason and retry even when the player
    // cannot open the media either.
    if (m_inspector)
        m_inspector->setVisible(m_playerViewModel.initState() == MPlayerInitState::inited);
    // The bottom bar has one case more than the inspector. When the player is not started and the
    // wave has failed, the bar shows and the inspector stays hidden. Both pointers are null until
    // the editing page is built, hence the tests.
    if (m_bottom)
        m_bottom->setVisible(m_playerViewModel.initState() == MPlayerInitState::inited ||
                             m_session.wavState() == CutMediaWavState::failed);
}
