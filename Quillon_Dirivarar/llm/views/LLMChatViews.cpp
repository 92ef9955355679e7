// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMChatViews.h"

#include "llm/core/LLMChatViewModel.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

// Builds the chat's views from the inside out: a container stacks the options bar, message list
// and input box over one chat model, and both the embedded view and the floating window hold such
// a container. The embedded view borrows a model that its caller owns, while the window creates
// its own and must delete the container before that model goes. The model drives the views through
// its changed signal, which shows or hides the options bar and tells the window to close. The
// window stores its frame whenever it moves, resizes or closes while in use.
LLMChatContainerView::LLMChatContainerView(LLMChatViewModel& vm, LLMConfViewModel& conf,
                                           std::function<void()> openConfWin, QWidget* parent)
    : QWidget(parent), m_vm(vm) {
    setObjectName(QStringLiteral("LLMChatContainerView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_options = new LLMChannelOptionsView(vm, conf, std::move(openConfWin), this);
    column->addWidget(m_options);
    m_list = new LLMMessageListView(vm, this);
    column->addWidget(m_list, 1);
    m_box = new LLMBottomChatBoxView(vm, this);
    column->addWidget(m_box);
    const auto showOptions = [this] { m_options->setVisible(m_vm.showHideChannelOptionsMark()); };
    showOptions();
    connect(&vm, &LLMChatViewModel::changed, this, showOptions);
}

LLMChatEmbedView::LLMChatEmbedView(LLMChatViewModel& vm, LLMConfViewModel& conf, std::function<void()> openConfWin,
                                   QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("LLMChatEmbedView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_container = new LLMChatContainerView(vm, conf, std::move(openConfWin), this);
    column->addWidget(m_container);
}

LLMChatWin::LLMChatWin(const RLLMChannel& channel, const LLMChatServices& services, LLMConfViewModel& conf,
                       std::function<void()> openConfWin, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      m_vm(std::make_unique<LLMChatViewModel>(channel, services)) {
    setObjectName(QStringLiteral("LLMChatWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::textLlmChat());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_container = new LLMChatContainerView(*m_vm, conf, std::move(openConfWin), this);
    column->addWidget(m_container);
    LightDarkViewModifier{}.apply(this);
    resize(500, 350);
    // Without a stored frame the window is centred on the primary screen's free area: for
    // 1920x1040 at the origin and a 500x350 window, (959,519) minus (249,174) moves it to
    // (710,345).
    if (!WindowFrameAutosave::restore(this, frameName())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // Only a change after this point closes the window.
    m_closeMark = m_vm->winCloseMark();
    connect(m_vm.get(), &LLMChatViewModel::changed, this, [this] {
        if (m_vm->winCloseMark() != m_closeMark) {
            // Stored before close(), so a further changed signal during closing finds the marks
            // equal and does not close again.
            m_closeMark = m_vm->winCloseMark();
            close();
        }
    });
}

// Left to Qt, child widgets are deleted in QWidget's destructor, which runs after m_vm is
// destroyed, so the container would briefly hold a reference to a dead model.
LLMChatWin::~LLMChatWin() {
    // The views go before the model they show.
    delete m_container;
    LogMan::app().trace(QStringLiteral("-- LLM Chat Window deinit"));
}

QString LLMChatWin::frameName() {
    return Texts::textLlmChat() + QStringLiteral(" Window 5");
}

void LLMChatWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameName());
    QWidget::closeEvent(event);
}

void LLMChatWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves made before the window shows, such as the centring in the constructor, are not stored
    // as the user's choice.
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}

void LLMChatWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}
