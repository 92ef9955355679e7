// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMChatViews.h"

#include "llm/core/LLMChatViewModel.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/KeyNames.h"
#include "velkkit/MText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

// Lets the user write a question and send or stop it, while the view model holds the text and the
// sending state. Typing reaches the model through textChanged, and the model's changed signal
// comes back through sync, which updates the editor, the button and the height only where they
// differ. m_syncing keeps sync's own edit from being stored as typing. Ctrl with Return or Enter
// emits sendRequested; other keys, plain Return included, go to the base editor.
void LLMChatTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && event->modifiers().testFlag(Qt::ControlModifier)) {
        // A held key sends once: its repeats are consumed too.
        if (!event->isAutoRepeat())
            emit sendRequested();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

LLMBottomChatBoxView::LLMBottomChatBoxView(LLMChatViewModel& vm, QWidget* parent) : QWidget(parent), m_vm(vm) {
    setObjectName(QStringLiteral("LLMBottomChatBoxView"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(8);

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("chatTextBox"));
    // The style sheet holds a fixed colour, so it has to be built again on each theme change. The
    // selector names the frame, which keeps the border off the editor inside it.
    const auto outline = [box] {
        const QColor line = UiColors::themed(QColor(0, 0, 0, 26), QColor(255, 255, 255, 15));
        box->setStyleSheet(QStringLiteral("QFrame#chatTextBox { border: 1px solid %1; border-radius: 10px; }")
                               .arg(line.name(QColor::HexArgb)));
    };
    outline();
    UiColors::onThemeChanged(box, outline);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(8, 8, 8, 8);
    m_editor = new LLMChatTextEdit(box);
    m_editor->setObjectName(QStringLiteral("chatText"));
    m_editor->setAccessibleName(Texts::textMessageToSend());
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setBackgroundVisible(false);
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    boxRow->addWidget(m_editor);
    row->addWidget(box, 1, Qt::AlignVCenter);

    m_send = new QPushButton(MText::sysSend(), this);
    m_send->setObjectName(QStringLiteral("chatSend"));
    m_send->setToolTip(keyNamesInLanguage(QStringLiteral("Ctrl+↩")));
    // In a dialog, Return could otherwise press this button.
    m_send->setAutoDefault(false);
    m_send->setDefault(false);
    MenuBarButton2DModifier{}.apply(m_send);
    row->addWidget(m_send, 0, Qt::AlignVCenter);

    // While a question is out the button stops it: a service that never
    // answers is not waited on.
    connect(m_send, &QPushButton::clicked, this, [this] {
        if (m_vm.sendingRChat())
            m_vm.stopSending();
        else
            m_vm.send();
    });
    // Goes straight to send and not through the button's choice, so the shortcut never stops a
    // running question.
    connect(m_editor, &LLMChatTextEdit::sendRequested, this, [this] { m_vm.send(); });
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_syncing)
            m_vm.setUserText(m_editor->toPlainText());
    });
    // Fills the widgets before the first change arrives; sync needs both m_editor and m_send to
    // exist.
    sync();
    connect(&m_vm, &LLMChatViewModel::changed, this, &LLMBottomChatBoxView::sync);
}

void LLMBottomChatBoxView::sync() {
    // After typing, both texts are equal and the editor is left alone. Setting the text each time
    // would move the cursor to the end and drop the undo history.
    if (m_editor->toPlainText() != m_vm.userText()) {
        m_syncing = true;
        m_editor->setPlainText(m_vm.userText());
        m_editor->moveCursor(QTextCursor::End);
        m_syncing = false;
    }
    const QString button = m_vm.sendingRChat() ? Texts::textStop() : MText::sysSend();
    if (m_send->text() != button)
        m_send->setText(button);
    const int height = int(m_vm.chatBoxMaxHeight());
    // The height may match by chance before it was ever fixed, so the minimum is compared too.
    if (m_editor->height() != height || m_editor->minimumHeight() != height)
        m_editor->setFixedHeight(height);
}
