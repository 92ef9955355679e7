// SPDX-License-Identifier: GPL-3.0-or-later
#include "realtime/views/ORealTestContainerView.h"

#include "platform/bundle/Bundle.h"
#include "platform/settings/SettingsStore.h"
#include "realtime/Conversation.h"
#include "realtime/views/ORealSettingsView.h"
#include "realtime/views/ORealTestViewModel.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/TextHead.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

using Realtime::ClientEvent;
using Realtime::Conversation;
using Realtime::Item;

namespace {

// Runs one realtime test conversation in a window, driven by the view model's connect mark:
// switching it on creates a Conversation from the settings, switching it off deletes it. The
// conversation's changes come back along two paths, refresh() for the status lines and buttons
// and, at a limited rate, rebuildMessages() for the list. A refusal, timeout or lost connection
// goes through endAfterFailure(), which keeps the reason and switches the mark off. Several steps
// run a turn or a second later, by which time the conversation may be gone, so they look at it
// again before using it.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QProgressBar* smallSpinner(QWidget* parent) {
    auto* spinner = new QProgressBar(parent);
    // An empty range makes Qt draw a busy indicator instead of a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(16, 16);
    return spinner;
}

// A demo button whose label turns into a spinner while its audio is sent.
QPushButton* makeDemoButton(const QString& label, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(8, 2, 8, 2);
    auto* text = new QLabel(label, button);
    text->setObjectName(QStringLiteral("demoLabel"));
    UiColors::setThemedTextColor(text, &UiColors::tertiaryLabel);
    auto* spinner = smallSpinner(button);
    spinner->setObjectName(QStringLiteral("demoSpinner"));
    spinner->hide();
    row->addWidget(text);
    row->addWidget(spinner);
    // The button has no text of its own, so its size hint does not count the label inside. The
    // minimum comes from that label: one of 100 by 16 gives a button of at least 124 by 26, which
    // also stays that wide while the small spinner stands in.
    button->setMinimumWidth(text->sizeHint().width() + 24);
    button->setMinimumHeight(text->sizeHint().height() + 10);
    return button;
}

// Finds both children by the names makeDemoButton() gave them and uses them unchecked, so it takes
// only buttons made there.
void showSending(QPushButton* button, bool sending) {
    button->findChild<QLabel*>(QStringLiteral("demoLabel"))->setVisible(!sending);
    button->findChild<QProgressBar*>(QStringLiteral("demoSpinner"))->setVisible(sending);
}

// What the test could not send, or that the connection ended: a failure.
void alert(const QString& message) {
    MacOSKit::showFailure(QString(), message);
}

// Return in the message field sends it and goes no further while there is a
// conversation to take it; without one it goes on to the window, whose
// default action (Connect) it presses.
class ReturnSends : public QObject {
public:
    ReturnSends(QObject* parent, std::function<bool()> canSend, std::function<void()> send)
        : QObject(parent), m_canSend(std::move(canSend)), m_send(std::move(send)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return and the keypad's Enter are different keys to Qt. canSend is asked at each
            // press, since the conversation comes and goes during the field's life.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_canSend()) {
                m_send();
                // Returning true ends the event here, so the field and the window's default button
                // do not see it. That holds even when sendMessage() finds the field empty and
                // sends nothing.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_canSend;
    std::function<void()> m_send;
};

// Reads the key of the kind selected at the moment of the call; the other kind's key is not looked
// at.
QString realtimeKey() {
    const bool azure = SettingsStore::read(SettingsKey::openai_realtime_server) == ORealTimeAPIServer::azure;
    return azure ? SettingsStore::read(SettingsKey::openai_realtime_azure_apikey)
                 : SettingsStore::read(SettingsKey::openai_realtime_api_token);
}

// An empty result means the attempt may go ahead. A key made of blanks alone counts as missing
// because it is trimmed first.
QString missingKeyRefusal() {
    return realtimeKey().trimmed().isEmpty() ? Texts::textPleaseEnterTheKeyOfTheRealtimeService() : QString();
}

// The reason a test got, kept for the recording start to name while the
// engine is off. A service's own words could repeat the key: it is not kept.
void keepRefusal(QString reason) {
    const QString key = realtimeKey().trimmed();
    // Very short keys are not replaced: a key of "a" would strike out that letter all through the
    // reason, and an empty one would match between all the characters.
    if (key.size() >= 4)
        reason.replace(key, QStringLiteral("…"));
    SettingsStore::write(SettingsKey::openai_realtime_last_refusal, reason);
}

} // namespace

// sendDemo() takes an empty path to mean that there is no recording and does nothing.
QString ORealTestContainerView::demoPath(bool demoB) {
    return Bundle::resourcePath(demoB ? QStringLiteral("zunt5") : QStringLiteral("zunt"), QStringLiteral("wav"));
}

ORealTestContainerView::ORealTestContainerView(ORealTestViewModel& vm, QWidget* parent) : QWidget(parent), m_vm(vm) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);
    column->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // The settings share this view model, so their connect button flips the same mark this view
    // listens to.
    m_settings = new ORealSettingsView(m_vm, this);
    column->addWidget(m_settings);

    m_server = new QLabel(this);
    m_server->setObjectName(QStringLiteral("realtimeServerLine"));
    m_server->setTextFormat(Qt::PlainText);
    QFont footnote = m_server->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    m_server->setFont(footnote);
    UiColors::setThemedTextColor(m_server, &UiColors::tertiaryLabel);
    column->addWidget(m_server);

    m_connecting = new QWidget(this);
    auto* connectingRow = new QHBoxLayout(m_connecting);
    connectingRow->setContentsMargins(0, 0, 0, 0);
    connectingRow->setSpacing(8);
    connectingRow->addWidget(smallSpinner(m_connecting));
    connectingRow->addWidget(new QLabel(MText::sysConnecting(), m_connecting));
    connectingRow->addStretch();
    column->addWidget(m_connecting);

    m_connected = new QLabel(QStringLiteral("✅ ") + Texts::textConnectSuccessYouCanChatNow(), this);
    m_connected->setObjectName(QStringLiteral("realtimeConnectedLine"));
    setTextColor(m_connected, QColor(0x28, 0xa7, 0x45));
    column->addWidget(m_connected);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("realtimeErrorLine"));
    // The reason may be the service's own words; plain text shows any markup in them literally.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextColor(m_error, UiColors::systemRed());
    column->addWidget(m_error);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("realtimeMessageScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_scroll = scroll;
    // The list follows new rows while it is scrolled to its end; scrolled
    // up to read, it stays where it is.
    QScrollBar* bar = scroll->verticalScrollBar();
    // Within 4 pixels of the end still counts as the end: with a maximum of 500, a value of 496
    // follows new rows and 495 does not. Moves while m_growing is set come from the layout, not
    // the reader, and are ignored.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (!m_growing)
            m_followsEnd = value >= bar->maximum() - 4;
    });
    // The jump comes before m_growing is cleared, so while rows are being added the valueChanged
    // it causes is not taken for the reader's own scrolling.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (m_followsEnd)
            bar->setValue(maximum);
        m_growing = false;
    });
    m_list = new QWidget(scroll);
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(12);
    // This stretch stays the last item of the layout. The row arithmetic in rebuildMessages()
    // relies on it: the number of rows is count() - 1 and the last row is at count() - 2.
    m_rows->addStretch();
    scroll->setWidget(m_list);
    column->addWidget(scroll, 1);
    m_blankNote = new QLabel(this);
    m_blankNote->setObjectName(QStringLiteral("realtimeBlankAnswers"));
    m_blankNote->setTextFormat(Qt::PlainText);
    m_blankNote->setWordWrap(true);
    UiColors::setThemedTextColor(m_blankNote, &UiColors::tertiaryLabel);
    m_blankNote->hide();
    column->addWidget(m_blankNote);

    auto* bottom = new QVBoxLayout;
    bottom->setSpacing(0);
    m_demoRow = new QWidget(this);
    auto* demos = new QHBoxLayout(m_demoRow);
    demos->setContentsMargins(0, 0, 0, 0);
    demos->setSpacing(2);
    m_demoA = makeDemoButton(Texts::textSendSpeechAudioDemoA(), m_demoRow);
    m_demoB = makeDemoButton(Texts::textSendSpeechAudioDemoB(), m_demoRow);
    demos->addWidget(m_demoA);
    demos->addWidget(m_demoB);
    demos->addStretch();
    connect(m_demoA, &QPushButton::clicked, this, [this] { sendDemo(false); });
    connect(m_demoB, &QPushButton::clicked, this, [this] { sendDemo(true); });
    bottom->addWidget(m_demoRow);
    auto* input = new QHBoxLayout;
    m_message = new QLineEdit(QStringLiteral("Hello, World!"), this);
    m_message->setObjectName(QStringLiteral("realtimeMessage"));
    m_message->setPlaceholderText(MText::sysChat());
    m_message->setFixedHeight(40);
    // The filter is a child of the field and goes with it.
    m_message->installEventFilter(new ReturnSends(
        m_message, [this] { return !m_conversation.isNull(); }, [this] { sendMessage(); }));
    connect(m_message, &QLineEdit::textChanged, this, &ORealTestContainerView::refresh);
    m_send = new QPushButton(Texts::textSend(), this);
    m_send->setAutoDefault(false);
    connect(m_send, &QPushButton::clicked, this, &ORealTestContainerView::sendMessage);
    input->addWidget(m_message, 1);
    input->addWidget(m_send);
    bottom->addLayout(input);
    column->addLayout(bottom);

    // Limits how often the list is rebuilt. A change starts the timer only when it is not running,
    // so a steady stream of changes cannot keep putting the rebuild off.
    m_messagesDue.setSingleShot(true);
    m_messagesDue.setInterval(kMessagesIntervalMs);
    connect(&m_messagesDue, &QTimer::timeout, this, &ORealTestContainerView::rebuildMessages);
    m_connectLimit.setSingleShot(true);
    // A timeout after success, or after the conversation is gone, does nothing. Otherwise the
    // attempt is marked as over and takes the same way out as any other failure.
    connect(&m_connectLimit, &QTimer::timeout, this, [this] {
        if (!m_conversation || m_conversation->connected)
            return;
        m_conversation->connecting = false;
        m_conversation->errorMessage = Texts::textTheRealtimeServiceDidNotGetReadyInTime();
        endAfterFailure(*m_conversation->errorMessage);
    });
    connect(&m_vm, &ORealTestViewModel::connectMarkChanged, this, &ORealTestContainerView::connectMarkChanged);
    connect(&m_vm, &ORealTestViewModel::sendingDemoChanged, this, &ORealTestContainerView::refresh);
    SettingsViewBinding(SettingsKey::openai_realtime_simple).onChange(this, [this] { refresh(); });
    refresh();
}

// The drop runs here, not later, because it rebuilds the list: the child widgets still exist now
// and are destroyed only by the base class afterwards.
ORealTestContainerView::~ORealTestContainerView() {
    // The conversation's release closes its connection (going away).
    dropConversation();
}

// An empty prompt is filled in only while the engine is inactive; once it is active, a prompt the
// user emptied stays empty.
void ORealTestContainerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!SettingsStore::read(SettingsKey::openai_realtime_active) &&
        SettingsStore::read(SettingsKey::openai_realtime_system_prompt).isEmpty())
        m_vm.resetSystemPrompt(false);
}

void ORealTestContainerView::connectMarkChanged(bool on) {
    // endAfterFailure() sets the flag just before it switches the mark off. The exchange uses it
    // up, so the next disconnect by hand clears the reason again.
    if (!on) {
        // A failed attempt keeps its reason on screen; a disconnect clears it.
        if (!std::exchange(m_endingAfterFailure, false))
            m_refusal.clear();
        // The drop goes first, because refresh() shows m_refusal only when there is no
        // conversation.
        dropConversation();
        refresh();
        return;
    }
    // Switching on while a conversation exists keeps that one, so there are never two at a time.
    if (m_conversation)
        return;
    // Without a key the service could only refuse: it is not asked.
    m_refusal = missingKeyRefusal();
    if (!m_refusal.isEmpty()) {
        // The switch goes back off at once, so the button offers Connect again.
        QTimer::singleShot(0, this, [this, refusal = m_refusal] { endAfterFailure(refusal); });
    } else {
        // The view is the parent, but dropConversation() normally deletes it earlier.
        m_conversation = Conversation::fromSettings(true, this);
        Conversation* made = m_conversation;
        // onConnectSuccess is a plain callback that Qt does not cut when the view goes, so it
        // checks a guarded pointer. dropConversation() empties it as well.
        QPointer<ORealTestContainerView> self(this);
        made->onConnectSuccess = [self, made] {
            if (self)
                self->connectionSucceeded(made);
        };
        connect(made, &Conversation::changed, this, [this, made] {
            // The interval is passed each time because rebuildMessages() may have restarted this
            // timer with 0, which QTimer keeps as its new interval.
            if (!m_messagesDue.isActive())
                m_messagesDue.start(kMessagesIntervalMs);
            // The status lines are cheap and follow each change at once; only the list waits for
            // the timer.
            refresh();
            endIfFailed(made);
        });
        // Runs until the attempt settles: connectionSucceeded(), refresh() and dropConversation()
        // each stop it.
        m_connectLimit.start(m_connectTimeoutMs);
        // The conversation copies its address on the next turn; the server line follows.
        QTimer::singleShot(0, this, [this, made] {
            refresh();
            endIfFailed(made);
        });
    }
    rebuildMessages();
    refresh();
}

// Called for every change of the conversation, so it returns unless this is the current one, it is
// neither connecting nor connected, and it holds an error. An ended connection without an error
// message is left alone.
void ORealTestContainerView::endIfFailed(Conversation* conversation) {
    // A refused or failed attempt, or a connection the service ended: nothing
    // is connected any more, so the button says Connect again (a turn later,
    // once the conversation has finished telling of it).
    if (conversation != m_conversation || conversation->connecting || conversation->connected ||
        !conversation->errorMessage)
        return;
    // Everything is checked again when the timer fires. Several changes in one turn can queue
    // several of these; the first drops the conversation, which empties the guard, and the others
    // then do nothing.
    QTimer::singleShot(0, this, [this, guard = QPointer<Conversation>(conversation)] {
        if (guard && guard == m_conversation && !guard->connected && guard->errorMessage)
            endAfterFailure(*guard->errorMessage);
    });
}

// The reason may be a reference into the conversation itself, as from the connect limit. It is
// copied first and must not be used after the drop, which deletes its owner.
void ORealTestContainerView::endAfterFailure(const QString& reason) {
    m_refusal = reason;
    keepRefusal(reason);
    // With the mark already off, switching it off would change nothing and connectMarkChanged()
    // would not run, so the cleaning up is done here.
    if (!m_vm.connectMark()) {
        dropConversation();
        refresh();
        return;
    }
    // Set before the mark goes off, since connectMarkChanged() reads it to decide whether the
    // reason stays on screen.
    m_endingAfterFailure = true;
    m_vm.setConnectMark(false);
}

void ORealTestContainerView::connectionSucceeded(Conversation* conversation) {
    m_connectLimit.stop();
    // A success marks the engine active and wipes the refusal an earlier attempt left in the
    // settings.
    SettingsStore::write(SettingsKey::openai_realtime_active, true);
    SettingsStore::write(SettingsKey::openai_realtime_last_refusal, QString());
    if (SettingsStore::read(SettingsKey::openai_realtime_system_prompt).isEmpty())
        return;
    QPointer<Conversation> guard(conversation);
    // Sent a turn later, outside the conversation's own callback. The prompt is read again then,
    // and the guard covers a disconnect in between.
    QTimer::singleShot(0, this, [guard] {
        if (!guard)
            return;
        const QString prompt = SettingsStore::read(SettingsKey::openai_realtime_system_prompt);
        // sendText() returns a value only on failure, so a filled result is the reason to show.
        if (const auto failure = guard->sendText(prompt, Item::ItemRole::system))
            alert(*failure);
    });
}

// Callers refresh afterwards, as only the list is redrawn here. The limit is stopped even when
// there is no conversation.
void ORealTestContainerView::dropConversation() {
    m_connectLimit.stop();
    if (!m_conversation)
        return;
    Conversation* conversation = m_conversation.data();
    // The member is cleared and the callback and signals are cut before the delete, so nothing
    // that runs during it can come back into this view or find a half-destroyed conversation.
    m_conversation.clear();
    conversation->onConnectSuccess = nullptr;
    conversation->disconnect(this);
    delete conversation;
    // With no conversation the gathered list is empty, so this removes the rows and the note on
    // blank answers.
    rebuildMessages();
}

void ORealTestContainerView::sendMessage() {
    if (m_message->text().isEmpty())
        return;
    // Without a conversation nothing could take the text: it stays in the field.
    if (!m_conversation)
        return;
    // Any answer still being made is cancelled first. A returned value means the cancel could not
    // be sent; the text then stays in the field.
    if (m_conversation->client().sendEvent(ClientEvent::cancelResponse(std::nullopt)))
        return;
    QTimer::singleShot(1000, this, [this] {
        // A second has passed, so the conversation may be gone or be another one; the text goes to
        // the one present now. The field is cleared only if sendText() reports no failure.
        if (!m_conversation)
            return;
        // The field as it is now, not as it was at the press.
        if (!m_conversation->sendText(m_message->text(), Item::ItemRole::user))
            m_message->clear();
    });
}

// Shows the spinner, cancels the running answer, waits a second, then reads the recording and
// sends it. Every way out after the flag is set must call reset(), or the button would keep
// spinning.
void ORealTestContainerView::sendDemo(bool demoB) {
    const QString path = demoPath(demoB);
    if (path.isEmpty())
        return;
    if (demoB)
        m_vm.setSendingDemoB(true);
    else
        m_vm.setSendingDemoA(true);
    // Holds the conversation of the press. If it ends during the wait, the audio is not given to a
    // newer one, and the user is told that the connection ended.
    QPointer<Conversation> conversation(m_conversation);
    QPointer<ORealTestViewModel> vm(&m_vm);
    // Takes the flag down a second later, so the spinner can be seen even when the send fails at
    // once. The view model is guarded because it may go in that second.
    const auto reset = [this, vm, demoB] {
        QTimer::singleShot(1000, this, [vm, demoB] {
            if (vm && demoB)
                vm->setSendingDemoB(false);
            else if (vm)
                vm->setSendingDemoA(false);
        });
    };
    const QString ended = Texts::textTheConnectionToTheRealtimeServiceHasEnded();
    if (!conversation) {
        alert(ended);
        reset();
        return;
    }
    if (const auto failure = conversation->client().sendEvent(ClientEvent::cancelResponse(std::nullopt))) {
        alert(*failure);
        reset();
        return;
    }
    // The lambda takes copies, since sendDemo() has long returned when it runs. The conversation
    // is looked at only after the file is read, right before the send.
    QTimer::singleShot(1000, this, [conversation, path, reset, ended] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            alert(FileWrite::reasonInWords(file.errorString()));
            reset();
            return;
        }
        const QByteArray bytes = file.readAll();
        if (!conversation)
            alert(ended);
        else if (const auto failure =
                     conversation->client().sendEvent(ClientEvent::appendInputAudioBuffer(std::nullopt, bytes)))
            alert(*failure);
        reset();
    });
}

// The rows on screen, not the whole conversation: blank pieces are left out, and during a flood
// the later rows are missing until their turn.
QList<QPair<QString, QString>> ORealTestContainerView::messageRows() const {
    return m_shownRows;
}

// Works in three steps: gathers the wanted rows from the conversation, cuts them to what one turn
// may add, then changes only the widgets that differ from the rows shown before.
void ORealTestContainerView::rebuildMessages() {
    QList<QPair<QString, QString>> rows;
    struct Look {
        QString label;
        QColor labelColor;
        QColor textColor;
    };
    // Answers that show nothing (no text, or zero-width characters alone)
    // make no row: they are counted, and told in one line under the list.
    qsizetype blankAnswers = 0;
    if (m_conversation) {
        // Searches from the end and stops at the first assistant message found. Only that one may
        // still be waiting for its text.
        const Item::Message* lastAnswer = nullptr;
        for (auto it = m_conversation->entries.rbegin(); it != m_conversation->entries.rend() && !lastAnswer; ++it)
            if (const Item::Message* message = it->message(); message && message->role == Item::ItemRole::assistant)
                lastAnswer = message;
        for (const Item& entry : m_conversation->entries) {
            const Item::Message* message = entry.message();
            // Entries that are not messages make no row and are not counted as blank.
            if (!message)
                continue;
            // shown means that a piece made a row, invisible that a piece had characters but none
            // to see. The last answer, in progress and still empty, is not counted; the same
            // answer holding only zero-width characters is.
            bool shown = false;
            bool invisible = false;
            for (const Item::Message::Content& content : message->content) {
                // Each piece with text makes its own row, so a message with two such pieces gives
                // two rows under the same label.
                const std::optional<QString> text = content.displayText();
                if (!text || TextHead::isBlank(*text)) {
                    invisible = invisible || (text && !text->isEmpty());
                    continue;
                }
                shown = true;
                QString label = message->role == Item::ItemRole::system      ? MText::sysSystem()
                                : message->role == Item::ItemRole::assistant ? MText::sysAssistant()
                                                                             : MText::sysUser();
                rows.append({label + QLatin1Char(':'), *text});
            }
            // One still coming (the last, in progress) may get its text yet.
            if (!shown && message->role == Item::ItemRole::assistant &&
                (invisible || message != lastAnswer || message->status != Item::ItemStatus::in_progress))
                ++blankAnswers;
        }
    }
    const QString blankNote =
        blankAnswers > 0 ? Texts::counted("textNAnswersOfTheServiceShowedNothing", blankAnswers) : QString();
    if (m_blankNote->text() != blankNote)
        m_blankNote->setText(blankNote);
    m_blankNote->setVisible(!blankNote.isEmpty());
    // This pass does the work a pending timer would do. The stop must come before the restart
    // below, or it would cancel the next slice.
    m_messagesDue.stop();
    // A flood's new rows are made a slice at a time, the rest a turn later:
    // the window answers between them however many came at once.
    if (const qsizetype made = m_rows->count() - 1; rows.size() > made + kRowsPerTurn) {
        // With 10 rows already made, this pass keeps the first 10 + kRowsPerTurn, and the zero
        // timer calls for the next slice until none are left over.
        rows = rows.mid(0, made + kRowsPerTurn);
        m_messagesDue.start(0);
    }
    if (rows == m_shownRows)
        return;
    // The range grows once the new rows are laid out; until then the
    // position says nothing of where the person reads.
    m_growing = true;
    // Rows that leave the scroll range unchanged give no rangeChanged, so the flag is also cleared
    // here; otherwise the reader's scrolling would go on being ignored.
    QTimer::singleShot(0, this, [this] { m_growing = false; });
    // A row whose text changed keeps its widget and takes the text; a row
    // of another role is made anew, as are the rows that come. A flood that
    // changes an early row costs that row, not the whole list after it.
    const QList<QPair<QString, QString>> before = std::exchange(m_shownRows, rows);
    const auto makeRow = [this](const QString& label, const QString& text) {
        auto* row = new QWidget(m_list);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* roleLabel = new QLabel(label, row);
        roleLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* textLabel = new QLabel(row);
        // The update below finds the text label by this name.
        textLabel->setObjectName(QStringLiteral("realtimeRowText"));
        // Set before the text, so that what the service or the user wrote is not tried as rich
        // text.
        textLabel->setTextFormat(Qt::PlainText);
        textLabel->setText(text);
        textLabel->setWordWrap(true);
        textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A row carries only its label, so the role is told from it. The comparison must build the
        // label just as the gathering above does, colon included.
        if (label == MText::sysSystem() + QLatin1Char(':')) {
            setTextColor(roleLabel, QColor(0xff, 0x95, 0x00));
            setTextColor(textLabel, QColor(0xff, 0x2d, 0x55));
        } else if (label == MText::sysAssistant() + QLatin1Char(':')) {
            setTextColor(roleLabel, UiColors::systemBlue());
        } else {
            setTextColor(roleLabel, QColor(0xff, 0x2d, 0x55));
            UiColors::setThemedTextColor(textLabel, &UiColors::tertiaryLabel);
        }
        line->addWidget(roleLabel);
        line->addWidget(textLabel, 1);
        return row;
    };
    // The rows that are gone, from the end (the stretch stays last).
    while (m_rows->count() > rows.size() + 1) {
        // With 5 items and 3 rows wanted, 5 is more than 4, so the row at index 3 goes and the
        // stretch at index 4 moves up. The layout gives up the item, and deleting an item does not
        // delete its widget, so both are deleted.
        QLayoutItem* item = m_rows->takeAt(m_rows->count() - 2);
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < rows.size(); ++i) {
        const auto& [label, text] = rows.at(i);
        // Only a position that had a row before and still has its widget can be kept; anything
        // else is inserted at the end of the loop.
        if (i < before.size() && i < m_rows->count() - 1) {
            if (before.at(i) == rows.at(i))
                continue;
            // The same role with other text, as in an answer still growing, needs only the label's
            // text replaced.
            QWidget* shown = m_rows->itemAt(i)->widget();
            auto* textLabel = shown ? shown->findChild<QLabel*>(QStringLiteral("realtimeRowText")) : nullptr;
            if (textLabel && before.at(i).first == label) {
                textLabel->setText(text);
                continue;
            }
            // The colours are set when a row is made, so one whose role changed is taken out and a
            // new one goes in at the same index.
            QLayoutItem* item = m_rows->takeAt(i);
            delete item->widget();
            delete item;
        }
        // For a row beyond the existing ones, i is the stretch's index, so the row lands before
        // the stretch and the stretch stays last.
        m_rows->insertWidget(i, makeRow(label, text));
    }
}

// Draws the state as it is now and keeps none of its own, so any signal may call it.
void ORealTestContainerView::refresh() {
    Conversation* conversation = m_conversation;
    const bool simple = SettingsStore::read(SettingsKey::openai_realtime_simple);
    const bool connected = conversation && conversation->connected;
    m_server->setVisible(conversation && !simple && conversation->lastActiveWssURL);
    if (conversation && conversation->lastActiveWssURL)
        m_server->setText(MText::sysServer() + QStringLiteral(": ") + *conversation->lastActiveWssURL);
    m_connecting->setVisible(conversation && conversation->connecting);
    m_connected->setVisible(connected);
    // While there is a conversation its own error counts, even if it has none. m_refusal shows
    // only afterwards, which is why endAfterFailure() copies the reason before the drop.
    const QString error = conversation ? conversation->errorMessage.value_or(QString()) : m_refusal;
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    // The limit ends once the attempt has settled: connected or failed.
    if (conversation && (conversation->connected || conversation->errorMessage))
        m_connectLimit.stop();
    m_demoRow->setVisible(connected);
    showSending(m_demoA, m_vm.isSendingDemoA());
    showSending(m_demoB, m_vm.isSendingDemoB());
    m_demoB->setEnabled(!m_vm.isSendingDemoB());
    // Needs both a connection and text: the greeting the field starts with does not enable the
    // button until the service is connected.
    m_send->setEnabled(connected && !m_message->text().isEmpty());
}
