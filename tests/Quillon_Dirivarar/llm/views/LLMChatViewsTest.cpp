// SPDX-License-Identifier: GPL-3.0-or-later
// The chat views over a real chat model, the loopback stubs and a virtual
// clock: the input box's keys, the message list's pages, load bar and
// context mark, the rows' answer states and copies, the options menu's
// writes to the channel, and the window's close mark.
#include "../core/LLMFixture.h"

#include "llm/core/LLMChatContext.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/views/LLMChatViews.h"
#include "llm/views/LLMViews.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Each test builds the chat view model and its container view over the common channel, drives them
// through widgets or the model, and reads the outcome back from the rows, the widgets and the
// object store. Data comes first: chats and channel settings are written, then shown() adds a
// connection and calls open(), which builds the model and then the view on it; tests without a
// connection call open() directly. Sending runs through the event loop, so answers are awaited
// with spinUntil, while retry delays pass when the fixture's clock is advanced.
class LLMChatViewsTest : public LLMTest {
protected:
    // The base goes first because the services handed to the configuration model belong to it.
    // Automatic retry is switched off here, and the retry test switches it on again before it
    // sends.
    void SetUp() override {
        LLMTest::SetUp();
        SettingsStore::write(SettingsKey::llm_is_auto_retry, false);
        LLMConfDialogs dialogs;
        // Agrees to a deletion at once, so no dialog waits for a click.
        dialogs.confirmDelete = [] { return true; };
        conf =
            std::make_unique<LLMConfViewModel>(LLMConfViewModel::Services{*global, network, *ollama, *apple}, dialogs);
    }
    void TearDown() override {
        // The view holds references to both view models, so it goes before them, and the base is
        // torn down last because the models were built on its services.
        container.reset();
        chat.reset();
        conf.reset();
        LLMTest::TearDown();
    }
    // A chat over the common channel on a stub connection, shown.
    LLMChatContainerView& shown(RLLMAPIProtocol proto = RLLMAPIProtocol::chatgpt,
                                const QString& model = QStringLiteral("gpt-test")) {
        // The name given here is also the key under which tests later modify the connection. The
        // channel gets both the link and the model name, and its other fields keep what a test
        // wrote before calling shown().
        const RLLMConnect connect = addConnect(QStringLiteral("stub"), proto, model);
        setChannel([&](RLLMChannel& c) {
            c.connect = Link<RLLMConnect>::to(connect);
            c.model = model;
        });
        return open();
    }
    LLMChatContainerView& open() {
        // The old view must go before the next line replaces the chat model it refers to; a second
        // open() in one test would otherwise leave it on a destroyed model.
        container.reset();
        chat = std::make_unique<LLMChatViewModel>(global->commonChannel(), services());
        container = std::make_unique<LLMChatContainerView>(*chat, *conf, [this] { ++confOpened; });
        container->resize(500, 350);
        container->show();
        // Lets the events posted by showing the view run, so that tests start from a window that
        // has been laid out.
        QApplication::processEvents();
        return *container;
    }
    // Chats of the common channel, one second apart, oldest first.
    void addChats(int count) {
        const RLLMChannel channel = global->commonChannel();
        // Starting a day back keeps these chats older than anything a test sends afterwards: the
        // 25th is made 24 seconds after the start, still well in the past.
        const QDateTime start = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < count; ++i)
            addChat(channel, QStringLiteral("m%1").arg(i), {}, [&](RLLMChat& c) {
                c.createTime = start.addSecs(i);
                // Stored as finished with an answer, so the rows stand for completed exchanges and
                // nothing is waited for.
                c.loadingState = RLLMChatLoadingState::finish;
                c.aiContent = QStringLiteral("a%1").arg(i);
            });
    }
    LLMChatTextEdit* editor() const { return container->box()->editor(); }
    // A key press as the window system sends it; true when it was consumed.
    bool press(int key, Qt::KeyboardModifiers modifiers, bool repeat = false) {
        // Return carries the text a keyboard gives it, so a press that slipped through to the
        // editor could show up as a stray line.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, key == Qt::Key_Return ? QStringLiteral("\r") : QString(),
                        repeat);
        // Delivery is synchronous: what the key handler did can be checked as soon as press()
        // returns. The event starts out accepted, so false means that a handler ignored it.
        QApplication::sendEvent(editor(), &event);
        return event.isAccepted();
    }
    static QMenu* picker(QMenu* menu, const QString& name) { return menu->findChild<QMenu*>(name); }
    // Compares the whole text and gives the first match, or null when the menu has no such entry.
    static QAction* entry(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // Gives the text of the first checked entry, or an empty string when none is checked, which is
    // how the token test tells that no value is marked.
    static QString checked(QMenu* menu) {
        for (QAction* action : menu->actions())
            if (action->isChecked())
                return action->text();
        return {};
    }
    // Fills the menu at each call, so its marks follow the channel as it is now. After a change,
    // tests ask for the picker again through this method instead of keeping an earlier submenu.
    QMenu* optionsMenu() {
        container->options()->fillMenu();
        return container->options()->optionsMenu();
    }

    // The view is declared after the models it refers to, so plain member destruction would also
    // take it down first.
    std::unique_ptr<LLMConfViewModel> conf;
    std::unique_ptr<LLMChatViewModel> chat;
    std::unique_ptr<LLMChatContainerView> container;
    int confOpened = 0;
};

// The same box goes through four presses: Return, Ctrl+Return, a repeat of the held key, and
// Ctrl+Shift+Return. The count of stored chats tells after each whether something was sent.
TEST_F(LLMChatViewsTest, CtrlReturnSendsOnceAndIsConsumedOtherReturnsAddALine) {
    shown();
    editor()->setPlainText(QStringLiteral("hello"));
    EXPECT_EQ(chat->userText(), QStringLiteral("hello"));

    // Return alone belongs to the editor: a new line, nothing sent.
    editor()->moveCursor(QTextCursor::End);
    press(Qt::Key_Return, {});
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("hello\n"));
    EXPECT_EQ(chat->userText(), QStringLiteral("hello\n"));
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 0);

    // Replaces the text that now ends in a line feed, so the stored message can be compared with
    // the plain word.
    editor()->setPlainText(QStringLiteral("hello"));
    EXPECT_TRUE(press(Qt::Key_Return, Qt::ControlModifier));
    // Stops here when nothing was stored, since first() on the next line needs an element.
    ASSERT_EQ(ObjectStore::count<RLLMChat>(), 1);
    EXPECT_EQ(ObjectStore::objects<RLLMChat>().first().userContent, QStringLiteral("hello"));
    EXPECT_TRUE(editor()->toPlainText().isEmpty()); // cleared, no line feed left behind

    // The held key's repeats send nothing, whatever the box holds by then.
    editor()->setPlainText(QStringLiteral("typed meanwhile"));
    // The repeat must be consumed as well as ignored: passed on, it could reach the editor as an
    // ordinary Return and change the text checked below.
    EXPECT_TRUE(press(Qt::Key_Return, Qt::ControlModifier, true));
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 1);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("typed meanwhile"));

    // The answer arrives in the row; Ctrl+Shift+Return sends too.
    ASSERT_TRUE(spinUntil([&] { return !chat->sendingRChat(); }));
    // The row shows the answer once the list has taken the stored chat.
    LLMChatRowView* row = nullptr;
    EXPECT_TRUE(spinUntil([&] {
        // Looked up again at each pass, as value(0) gives null while the list has no row yet.
        row = container->list()->rowViews().value(0);
        // isVisibleTo(row) asks whether the label is hidden inside its row, so the result does not
        // depend on the window or the scroll position.
        return row && row->answerLabel()->isVisibleTo(row) && !row->spinner()->isVisibleTo(row);
    }));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->answerLabel()->text(), QStringLiteral("Echo: hello"));
    // The box still holds "typed meanwhile" from the repeat check, and that text becomes the
    // second chat.
    EXPECT_TRUE(press(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 2);
    EXPECT_EQ(container->list()->rowViews().size(), 2);
}

// Three inputs to the send button: nothing, blanks and too much. The first and last must leave the
// store as it was, and the last alone reports an error.
TEST_F(LLMChatViewsTest, SendButtonAndBadInputs) {
    // Set before shown(), which writes the connection and model but leaves this limit in place.
    setChannel([](RLLMChannel& c) { c.maxSendTokens = RLLMNodeMaxTokens::t1024; });
    shown();
    // An empty box stores nothing and says nothing.
    container->box()->sendButton()->click();
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 0);
    EXPECT_TRUE(port.errors.isEmpty());
    EXPECT_TRUE(port.alerts.isEmpty());

    // Spaces are a message.
    editor()->setPlainText(QStringLiteral("   "));
    container->box()->sendButton()->click();
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 1);
    // With the first question settled, the refusal below can be put down to the length and not to
    // a question still out.
    ASSERT_TRUE(spinUntil([&] { return !chat->sendingRChat(); }));

    // Over the channel's token limit: refused, the text stays.
    QString longText;
    for (int i = 0; i < 1500; ++i)
        longText += QStringLiteral("word%1 ").arg(i);
    // The 1500 numbered words come to 12,390 characters, expected to count as more than the 1024
    // tokens allowed.
    editor()->setPlainText(longText);
    container->box()->sendButton()->click();
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 1);
    EXPECT_EQ(port.errors, QStringList{Texts::textContentIsMoreThenTheMaxUser()});
    EXPECT_EQ(editor()->toPlainText(), longText);
}

// One row object is followed through its states: spinner while waiting, retry line between
// attempts, error at the end. A second message then shows that the failure does not block the
// chat.
TEST_F(LLMChatViewsTest, FailedAnswerRetriesThenShowsTheErrorAndTheNextMessageGoesThrough) {
    // Undoes the setting from SetUp; it has to be on before the question is sent.
    SettingsStore::write(SettingsKey::llm_is_auto_retry, true);
    shown(RLLMAPIProtocol::chatgpt, QStringLiteral("fail-503"));
    // The connection offers a model that answers too (a chat only sends a model of its connection).
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("stub"),
                              [](RLLMConnect& c) { c.models = QStringLiteral("fail-503;gpt-test"); });
    });
    editor()->setPlainText(QStringLiteral("first"));
    press(Qt::Key_Return, Qt::ControlModifier);
    // The row is there as soon as the key press returns, before any answer, so no wait is needed.
    LLMChatRowView* row = container->list()->rowViews().first();
    EXPECT_TRUE(row->spinner()->isVisibleTo(row));
    ASSERT_TRUE(spinUntil([&] { return row->retryLine()->isVisibleTo(row); }));
    EXPECT_FALSE(row->spinner()->isVisibleTo(row));
    // The retries run out: the service's error in the row, in place of the retry line.
    for (int i = 0; i < 3 && chat->sendingRChat(); ++i) {
        // Moves the virtual clock on by a second so that a waiting retry can fire.
        clock.advance(1.0);
        // Waits until the sending has ended or another timer is pending. Advancing the clock
        // before the next retry is scheduled would use up a pass of the loop without triggering
        // anything.
        spinUntil([&] { return !chat->sendingRChat() || clock.pending() > 0; });
    }
    ASSERT_TRUE(spinUntil([&] { return row->errorLabel()->isVisibleTo(row); }));
    EXPECT_FALSE(row->retryLine()->isVisibleTo(row));
    EXPECT_FALSE(row->answerLabel()->isVisibleTo(row));
    EXPECT_FALSE(row->errorLabel()->text().isEmpty());
    // Comparing with the stored record shows that the row displays the error that was kept,
    // whatever its wording.
    EXPECT_EQ(row->errorLabel()->text(), stored(row->chatId()).aiError.value_or(QString()));

    // Back to a model that answers: the next message goes through.
    chat->setChannelModelKey(QStringLiteral("gpt-test"));
    editor()->setPlainText(QStringLiteral("second"));
    press(Qt::Key_Return, Qt::ControlModifier);
    // The failed chat keeps its row, so the new question makes two.
    ASSERT_EQ(container->list()->rowViews().size(), 2);
    LLMChatRowView* next = container->list()->rowViews().last();
    ASSERT_TRUE(spinUntil([&] { return next->answerLabel()->isVisibleTo(next); }));
    EXPECT_EQ(next->answerLabel()->text(), QStringLiteral("Echo: second"));
}

// A question the service never answers is stopped by the box's button,
// which reads Stop while the question is out: the row says it was stopped,
// and the box sends again.
TEST_F(LLMChatViewsTest, AQuestionTheServiceNeverAnswersIsStoppedFromTheBox) {
    shown(RLLMAPIProtocol::chatgpt, QStringLiteral("silent"));
    QPushButton* button = container->box()->sendButton();
    EXPECT_EQ(button->text(), MText::sysSend());
    editor()->setPlainText(QStringLiteral("are you there?"));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(spinUntil([&] { return chat->sendingRChat() && button->text() == Texts::textStop(); }));
    // The stop must cut off a question that has reached the server; the button's text alone does
    // not show that the request has gone out.
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() == 1; }));
    QTest::mouseClick(button, Qt::LeftButton);
    // The state and the button are awaited together, as both have to return before another message
    // can be sent from the box.
    ASSERT_TRUE(spinUntil([&] { return !chat->sendingRChat() && button->text() == MText::sysSend(); }));
    LLMChatRowView* row = container->list()->rowViews().first();
    ASSERT_TRUE(spinUntil([&] { return row->errorLabel()->isVisibleTo(row); }));
    EXPECT_EQ(row->errorLabel()->text(), Texts::textStoppedBeforeTheServiceAnswered());
    EXPECT_FALSE(row->spinner()->isVisibleTo(row));
    // A stopped chat is stored as finished, so its record no longer counts as loading.
    EXPECT_EQ(stored(row->chatId()).loadingState, RLLMChatLoadingState::finish);
}

// An answer of two million characters is shown and kept, but goes back as
// context only as its head: the next question's request stays small.
TEST_F(LLMChatViewsTest, ARunawayAnswerIsNotSentBackWhole) {
    shown(RLLMAPIProtocol::chatgpt, QStringLiteral("huge"));
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("stub"),
                              [](RLLMConnect& c) { c.models = QStringLiteral("huge;gpt-test"); });
    });
    // Leaves room for the first exchange to go along with the second question; with a context of 0
    // the size check below would prove nothing.
    setChannel([](RLLMChannel& c) { c.context = 4; });
    editor()->setPlainText(QStringLiteral("first"));
    press(Qt::Key_Return, Qt::ControlModifier);
    // The wait gets a larger limit than the default because an answer of this size takes longer to
    // arrive and be stored.
    ASSERT_TRUE(spinUntil([&] { return !chat->sendingRChat(); }, 20000));
    ASSERT_EQ(container->list()->rowViews().size(), 1);
    // A missing answer counts as empty here and fails the comparison.
    EXPECT_GT(stored(container->list()->rowViews().first()->chatId()).aiContent.value_or(QString()).size(), 2'000'000);

    chat->setChannelModelKey(QStringLiteral("gpt-test"));
    editor()->setPlainText(QStringLiteral("second"));
    press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return !chat->sendingRChat(); }, 20000));
    const QList<LoopbackHttpServer::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    // The body also holds the JSON around the texts and the questions themselves, so the bound is
    // a multiple of the context limit and not the limit itself.
    EXPECT_LT(requests.last().body.size(), 3 * LLMChatContext::kMaxContextChars) << requests.last().body.size();
    const QJsonArray messages = QJsonDocument::fromJson(requests.last().body).object()["messages"].toArray();
    // Three is the earlier question, its answer and the new question. Other messages may come
    // before them, so the checks below count from the end: the last is the new question, the one
    // before it the shortened answer.
    ASSERT_GE(messages.size(), 3) << "the earlier exchange goes as context";
    EXPECT_TRUE(messages.at(messages.size() - 2)["content"].toString().startsWith(QStringLiteral("Echo: first")));
    EXPECT_EQ(messages.last()["content"].toString(), QStringLiteral("second"));
}

// A long conversation keeps only its latest chats in memory and on screen:
// the earlier ones are behind the load bar, which counts them, and load again.
TEST_F(LLMChatViewsTest, ALongConversationKeepsItsLatestChatsAndTheLoadBarTheRest) {
    shown();
    // Fifteen more than are kept, so the questions numbered 0 to 14 must drop out and question 15
    // becomes the first one held.
    const int sent = int(LLMChatViewModel::kMaxKeptRows) + 15;
    for (int i = 0; i < sent; ++i) {
        editor()->setPlainText(QStringLiteral("question %1").arg(i));
        press(Qt::Key_Return, Qt::ControlModifier);
        // Each exchange is finished before the next begins; a failure names the round it happened
        // in.
        ASSERT_TRUE(spinUntil([&] { return !chat->sendingRChat(); })) << i;
    }
    EXPECT_EQ(chat->rows().size(), LLMChatViewModel::kMaxKeptRows);
    EXPECT_EQ(chat->rows().last().userContent, QStringLiteral("question %1").arg(sent - 1));
    // The model has trimmed its rows by now, but the view may follow later, so its count is
    // awaited.
    ASSERT_TRUE(spinUntil([&] { return container->list()->rowViews().size() == LLMChatViewModel::kMaxKeptRows; }));
    EXPECT_TRUE(chat->isHasPrev());
    EXPECT_EQ(chat->prevRowsCount(), 15);
    EXPECT_TRUE(container->list()->loadBar()->isVisibleTo(container.get()));
    // The earlier ones come back a page at a time.
    chat->loadRows();
    // Loading on request may go past the kept maximum. The first row was question 15, and a page
    // of ten puts question 5 at the top.
    EXPECT_EQ(chat->rows().size(), LLMChatViewModel::kMaxKeptRows + LLMChatViewModel::kPageSize);
    EXPECT_EQ(chat->rows().first().userContent, QStringLiteral("question 5"));
}

// Ten stored chats are the largest number without a bar, eleven the smallest with one, and 25
// needs two further loads of unequal size.
TEST_F(LLMChatViewsTest, PagesOfTenWithTheLoadBarAndItsCount) {
    struct Case {
        int stored;
        int firstRows;
        bool bar;
        int remaining;
    };
    for (const Case& c : {Case{10, 10, false, 0}, Case{11, 10, true, 1}, Case{25, 10, true, 15}}) {
        SCOPED_TRACE(c.stored);
        // Clears the chats of the previous case, so that c.stored is the exact total.
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RLLMChat>(); });
        addChats(c.stored);
        open();
        LLMMessageListView* list = container->list();
        EXPECT_EQ(list->rowViews().size(), c.firstRows);
        // The first page is the newest one: with 25 stored, the last row is m24 and the first is
        // m15.
        EXPECT_EQ(list->rowViews().last()->userLabel()->text(), QStringLiteral("m%1").arg(c.stored - 1));
        EXPECT_EQ(list->loadBar()->isVisibleTo(list), c.bar);
        if (c.bar) {
            EXPECT_TRUE(list->loadBarLabel()->text().endsWith(QStringLiteral("(%1)").arg(c.remaining)));
        }
    }
    // The 25: a click beside the bar's text loads ten more, then the last five.
    LLMMessageListView* list = container->list();
    QWidget* bar = list->loadBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, bar->height() / 2));
    // Twenty of the 25 are now shown, so the count in the bar drops from 15 to 5.
    EXPECT_EQ(list->rowViews().size(), 20);
    EXPECT_TRUE(list->loadBarLabel()->text().endsWith(QStringLiteral("(5)")));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, bar->height() / 2));
    EXPECT_EQ(list->rowViews().size(), 25);
    // With nothing left to load the bar goes away, and the oldest chat, m0, heads the list.
    EXPECT_FALSE(bar->isVisibleTo(list));
    EXPECT_EQ(list->rowViews().first()->userLabel()->text(), QStringLiteral("m0"));
}

// Rows inserted above push the rest down, so the scroll position has to grow by their height if
// the reader's row is to stay where it was.
TEST_F(LLMChatViewsTest, LoadingEarlierKeepsTheTopRowInPlace) {
    addChats(25);
    open();
    LLMMessageListView* list = container->list();
    // Row heights must be settled before the position is measured, or a later layout would shift
    // the row for reasons unrelated to loading.
    list->fitContent();
    list->verticalScrollBar()->setValue(0);
    const qint64 topId = list->rowViews().first()->chatId();
    // Gives the row's top edge in viewport coordinates. The row is found by its id at each call,
    // since its index moves from 0 to 10 when the earlier page comes in.
    const auto place = [&] { return list->rowView(topId)->mapTo(list->viewport(), QPoint(0, 0)).y(); };
    const int before = place();
    list->loadEarlier();
    EXPECT_EQ(list->rowViews().size(), 20);
    EXPECT_EQ(chat->prevLastestTopRowId(), topId);
    EXPECT_EQ(place(), before);
    // Together with the unchanged place, this shows that the new rows went in above and that the
    // list scrolled to make up for them.
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
}

TEST_F(LLMChatViewsTest, ScrollRequestsEndAtTheBottom) {
    addChats(10);
    open();
    LLMMessageListView* list = container->list();
    // Starts away from the bottom, so the animation has a distance to cover.
    list->verticalScrollBar()->setValue(0);
    chat->toggleScrollToBottom();
    QPropertyAnimation* scroll = list->scrollAnimation();
    EXPECT_EQ(scroll->state(), QAbstractAnimation::Running);
    EXPECT_EQ(scroll->duration(), 1000);
    chat->toggleScrollToBottom(); // a second request starts it again
    // Jumps to the end of the animation instead of waiting a real second for it.
    scroll->setCurrentTime(scroll->duration());
    QApplication::processEvents();
    // Without this check a list too short to scroll would pass, as its value and maximum would
    // both be 0.
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
}

TEST_F(LLMChatViewsTest, ContextMarkerSitsAtTheOldestChatTheModelSees) {
    addChats(6);
    shown();
    LLMMessageListView* list = container->list();
    const QList<LLMChatRowView*> rows = list->rowViews();
    ASSERT_EQ(rows.size(), 6);
    // Context 4 (the channel's default): the last four go with the next message.
    int marked = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i]->marker()->isVisibleTo(rows[i])) {
            // Fails on a second visible marker, since marked has left -1 by then.
            EXPECT_EQ(marked, -1);
            marked = i;
        }
    // Six rows less a context of four gives index 2, the row of chat m2.
    EXPECT_EQ(marked, 2);
    EXPECT_FALSE(list->bottomMarker()->isVisibleTo(list));

    // Context 0, chosen in the menu: no earlier chat goes along; the mark is under the last row.
    QAction* zero = entry(picker(optionsMenu(), "contextPicker"), "0");
    ASSERT_TRUE(zero);
    zero->trigger();
    // The menu entry has to reach the stored channel, not just the view's marker.
    EXPECT_EQ(LLMGlobalVM::channel(LLMGlobalVM::kCommonChannelKey)->context, 0);
    for (LLMChatRowView* row : list->rowViews())
        EXPECT_FALSE(row->marker()->isVisibleTo(row));
    EXPECT_TRUE(list->bottomMarker()->isVisibleTo(list));
}

// The channel has its default context here, yet with no chat to point at neither the bar nor the
// bottom mark may appear.
TEST_F(LLMChatViewsTest, EmptyChatShowsNoRowsNoBarAndNoMarker) {
    shown();
    LLMMessageListView* list = container->list();
    EXPECT_TRUE(list->rowViews().isEmpty());
    EXPECT_FALSE(list->loadBar()->isVisibleTo(list));
    EXPECT_FALSE(list->bottomMarker()->isVisibleTo(list));
}

// Each choice is checked in the stored channel, and where the chat model or the box depends on it,
// there too. The defaults are read first, because the later triggers change them.
TEST_F(LLMChatViewsTest, OptionPickersWriteTheChannelAndReact) {
    shown();
    QMenu* menu = optionsMenu();
    // A new channel's marks.
    EXPECT_EQ(checked(picker(menu, "contextPicker")), QStringLiteral("4"));
    EXPECT_EQ(checked(picker(menu, "maxSendTokensPicker")), QStringLiteral("8192"));
    EXPECT_EQ(checked(picker(menu, "chatBoxSizePicker")), MText::sysSmall());
    EXPECT_EQ(checked(picker(menu, "promptStylePicker")), MText::sysHidden());
    QStringList tokens;
    for (QAction* action : picker(menu, "maxSendTokensPicker")->actions())
        tokens << action->text();
    // The exact list in order; 1024 is not in it, which the test on unoffered values relies on.
    EXPECT_EQ(tokens, (QStringList{"4096", "8192", "16385", "24577", "32768"}));

    // Reads the channel anew at each call; a copy taken before a trigger would still hold the old
    // value.
    const auto channel = [] { return *LLMGlobalVM::channel(LLMGlobalVM::kCommonChannelKey); };
    entry(picker(menu, "contextPicker"), "99")->trigger();
    EXPECT_EQ(channel().context, 99);
    entry(picker(optionsMenu(), "maxSendTokensPicker"), "16385")->trigger();
    EXPECT_EQ(channel().maxSendTokens, RLLMNodeMaxTokens::t16385);
    entry(picker(optionsMenu(), "promptStylePicker"), MText::sysFull())->trigger();
    EXPECT_EQ(channel().sysPromptStyle, RLLMSysPromptStyle::full);
    EXPECT_EQ(chat->sysPromptStyle(), RLLMSysPromptStyle::full);

    struct Size {
        QString label;
        RLLMChatBoxSize size;
        int height;
    };
    // Small is the default, so it comes last: in this order each of the three choices is a real
    // change.
    for (const Size& s :
         {Size{MText::sysLarge(), RLLMChatBoxSize::large, 200}, Size{MText::sysNormal(), RLLMChatBoxSize::normal, 100},
          Size{MText::sysSmall(), RLLMChatBoxSize::small, 40}}) {
        entry(picker(optionsMenu(), "chatBoxSizePicker"), s.label)->trigger();
        EXPECT_EQ(channel().chatBoxSize, s.size);
        EXPECT_EQ(chat->chatBoxMaxHeight(), s.height);
        // The editor is empty, so its height comes from the chosen size and not from the amount of
        // text.
        EXPECT_EQ(editor()->height(), s.height);
    }

    // The connections entry opens the LLM window.
    optionsMenu()->findChild<QAction*>("openLLMConnects")->trigger();
    EXPECT_EQ(confOpened, 1);
}

// A channel may hold a limit that the menu does not list. It must not be shown as one of the
// others, and choosing an entry must still replace it.
TEST_F(LLMChatViewsTest, TokenPickerMarksNothingForAValueItDoesNotOffer) {
    setChannel([](RLLMChannel& c) { c.maxSendTokens = RLLMNodeMaxTokens::t1024; });
    shown();
    QMenu* tokens = picker(optionsMenu(), "maxSendTokensPicker");
    ASSERT_TRUE(tokens);
    EXPECT_TRUE(checked(tokens).isEmpty());
    entry(tokens, "4096")->trigger();
    EXPECT_EQ(LLMGlobalVM::channel(LLMGlobalVM::kCommonChannelKey)->maxSendTokens, RLLMNodeMaxTokens::t4096);
}

// Pickers are found by object name, and findChild gives null for one that was not added. The size,
// style and clear entries stay whatever the protocol.
TEST_F(LLMChatViewsTest, OllamaChatOffersNoContextOrTokenPickers) {
    shown(RLLMAPIProtocol::ollama, QStringLiteral("llama"));
    QMenu* menu = optionsMenu();
    EXPECT_FALSE(picker(menu, "contextPicker"));
    EXPECT_FALSE(picker(menu, "maxSendTokensPicker"));
    EXPECT_TRUE(picker(menu, "chatBoxSizePicker"));
    EXPECT_TRUE(picker(menu, "promptStylePicker"));
    EXPECT_TRUE(menu->findChild<QAction*>("clearChat"));
}

TEST_F(LLMChatViewsTest, ClearEmptiesTheListAndKeepsTheRecordsAsDeleted) {
    addChats(3);
    shown();
    ASSERT_EQ(container->list()->rowViews().size(), 3);
    optionsMenu()->findChild<QAction*>("clearChat")->trigger();
    EXPECT_TRUE(container->list()->rowViews().isEmpty());
    EXPECT_EQ(ObjectStore::count<RLLMChat>(), 3);
    // All three records still exist and carry the deleted state, so clearing marks chats and does
    // not remove them.
    EXPECT_EQ(ObjectStore::count<RLLMChat>(Query().where(QStringLiteral("state"), RLLMChatState::deleted)), 3);
    // Opened again, the chat stays empty.
    open();
    EXPECT_TRUE(container->list()->rowViews().isEmpty());
}

// Four records cover the combinations of answer and error, all finished so that no spinner plays a
// part. They are stored before the view opens; later changes to the first one must reach its
// existing row.
TEST_F(LLMChatViewsTest, RowShowsItsRecordsStatesAndPromptStyles) {
    const RLLMChannel channel = global->commonChannel();
    const QString longPrompt = QStringLiteral("line one\nline two\nline three\nline four");
    const RLLMChat both = addChat(channel, "both", longPrompt, [](RLLMChat& c) {
        c.loadingState = RLLMChatLoadingState::finish;
        c.aiContent = QStringLiteral("the answer");
        c.aiError = QStringLiteral("the error");
    });
    // Has neither an answer nor an error set, unlike the next record, whose answer is set but
    // empty. This one shows no line at all, while the empty one gets a message.
    const RLLMChat neither =
        addChat(channel, "neither", QString(), [](RLLMChat& c) { c.loadingState = RLLMChatLoadingState::finish; });
    const RLLMChat empty = addChat(channel, "empty", {}, [](RLLMChat& c) {
        c.loadingState = RLLMChatLoadingState::finish;
        c.aiContent = QString();
    });
    const RLLMChat invisible = addChat(channel, "invisible", {}, [](RLLMChat& c) {
        c.loadingState = RLLMChatLoadingState::finish;
        // Zero-width spaces make a text that has a length but nothing to see, so a check for an
        // empty string alone would not catch it.
        c.aiContent = QString(391, QChar(0x200B));
    });
    shown();
    LLMMessageListView* list = container->list();
    LLMChatRowView* a = list->rowView(both.id);
    LLMChatRowView* b = list->rowView(neither.id);
    LLMChatRowView* c = list->rowView(empty.id);
    LLMChatRowView* d = list->rowView(invisible.id);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_TRUE(a->answerLabel()->isVisibleTo(a));
    EXPECT_TRUE(a->errorLabel()->isVisibleTo(a));
    // When a record has both, the answer stands above the error.
    EXPECT_LT(a->answerLabel()->y(), a->errorLabel()->y());
    EXPECT_FALSE(b->answerLabel()->isVisibleTo(b));
    EXPECT_FALSE(b->errorLabel()->isVisibleTo(b));
    // An answer that shows nothing is no line: the row says what came instead.
    for (LLMChatRowView* row : {c, d}) {
        EXPECT_FALSE(row->answerLabel()->isVisibleTo(row));
        EXPECT_TRUE(row->errorLabel()->isVisibleTo(row));
        EXPECT_EQ(row->errorLabel()->text(), Texts::textTheServiceAnsweredWithAnEmptyText());
    }

    // Hidden style: no prompt line even with a prompt.
    EXPECT_FALSE(a->systemPromptLabel()->isVisibleTo(a));
    chat->setChannelSysPromptStyle(RLLMSysPromptStyle::short_);
    EXPECT_TRUE(a->systemPromptLabel()->isVisibleTo(a));
    EXPECT_EQ(a->systemPromptLabel()->text(), QStringLiteral("> ") + longPrompt);
    // The short style limits the label's height to two lines and leaves its text whole, so the
    // four-line prompt above still matches in full.
    EXPECT_LE(a->systemPromptLabel()->maximumHeight(), 2 * a->systemPromptLabel()->fontMetrics().lineSpacing());
    EXPECT_FALSE(b->systemPromptLabel()->isVisibleTo(b)); // an empty prompt never shows
    chat->setChannelSysPromptStyle(RLLMSysPromptStyle::full);
    // Qt's value for no maximum: the full style lifts the height limit again.
    EXPECT_EQ(a->systemPromptLabel()->maximumHeight(), QWIDGETSIZE_MAX);

    // Copy takes the stored text as it is when chosen; a record's change redraws the row.
    LLMDBHelper::modifyChat(both.id, [](RLLMChat& r) {
        r.userContent = QStringLiteral("edited");
        r.aiContent = QStringLiteral("new answer");
    });
    // Gives the record's change a chance to reach the row before its labels are read.
    QApplication::processEvents();
    a->userLabel()->actions().first()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("edited"));
    EXPECT_EQ(a->answerLabel()->text(), QStringLiteral("new answer"));
    a->errorLabel()->actions().first()->trigger();
    // The change left aiError alone, so its copy still gives the first text.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the error"));

    // The answer's height follows its text and its font, at the width the
    // row gives it, as the label keeps the heights it laid out.
    QLabel* answer = a->answerLabel();
    // One width is used for all the measurements, so differences come from the text or the font
    // and not from wrapping at another width.
    const int width = answer->width();
    const int oneLine = answer->heightForWidth(width);
    LLMDBHelper::modifyChat(both.id, [](RLLMChat& r) { r.aiContent = QStringLiteral("a line\n").repeated(12); });
    QApplication::processEvents();
    // Twelve lines against one; asking for more than six times the height leaves room for margins
    // and line spacing.
    EXPECT_GT(answer->heightForWidth(width), 6 * oneLine);
    // heightForWidth answers at once, but the label's real height changes when the layout has run,
    // so this one is awaited.
    EXPECT_TRUE(spinUntil([&] { return answer->height() > 6 * oneLine; }));
    const int twelveLines = answer->heightForWidth(width);
    QFont larger = answer->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    answer->setFont(larger);
    // Doubling the point size should about double the height; half as much again is enough to show
    // that the old height was not reused.
    EXPECT_GT(answer->heightForWidth(width), twelveLines * 3 / 2);
    LLMDBHelper::modifyChat(both.id, [](RLLMChat& r) { r.aiContent = QStringLiteral("short again"); });
    QApplication::processEvents();
    // One line in the doubled font is about as tall as two of the twelve small ones, a sixth of
    // their height and so below the quarter allowed here.
    EXPECT_LT(answer->heightForWidth(width), twelveLines / 4);
}

// A long conversation changes the chat at every exchange: the connection
// menu rebuilt each time keeps only its latest submenus, so nothing piles up.
TEST_F(LLMChatViewsTest, TheConnectionMenuRebuiltAtEveryChangeKeepsOnlyItsLatestSubmenus) {
    LLMChatContainerView& view = shown();
    auto* switcher = view.findChild<LLMConnectSwitchView*>();
    ASSERT_NE(switcher, nullptr);
    // Counted after the first build, and recursively, so nested submenus and their entries are
    // included in the figures that must hold after 200 rebuilds.
    const qsizetype menus = switcher->menu()->findChildren<QMenu*>().size();
    const qsizetype entries = switcher->menu()->findChildren<QAction*>().size();
    // With no submenus to begin with, equal counts would say nothing.
    ASSERT_GT(menus, 0);
    for (int i = 0; i < 200; ++i)
        emit chat->changed();
    // Carries out pending deferred deletions; objects given up with deleteLater stay children of
    // the menu until then and would still be counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(switcher->menu()->findChildren<QMenu*>().size(), menus);
    EXPECT_EQ(switcher->menu()->findChildren<QAction*>().size(), entries);
}

TEST_F(LLMChatViewsTest, WindowClosesOnTheCloseMarkOnly) {
    const RLLMConnect connect = addConnect(QStringLiteral("stub"), RLLMAPIProtocol::chatgpt, QStringLiteral("m"));
    setChannel([&](RLLMChannel& c) { c.connect = Link<RLLMConnect>::to(connect); });
    // The window is to delete itself on closing, so nothing here frees it; the QPointer turns null
    // when that happens. The channel is read after setChannel and so carries the connection.
    QPointer<LLMChatWin> window = new LLMChatWin(global->commonChannel(), services(), *conf, {});
    window->show();
    EXPECT_EQ(window->windowTitle(), Texts::textLlmChat());
    EXPECT_EQ(LLMChatWin::frameName(), Texts::textLlmChat() + QStringLiteral(" Window 5"));
    EXPECT_EQ(window->size(), QSize(500, 350));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A change of the model that leaves the close mark alone must not close the window, although
    // both reach it through the same view model.
    window->viewModel().setUserText(QStringLiteral("unrelated change"));
    QApplication::processEvents();
    EXPECT_TRUE(window && window->isVisible());
    window->viewModel().setWinCloseMark(true);
    // Closing and deletion go through the event loop, so the null pointer is awaited rather than
    // checked at once.
    ASSERT_TRUE(spinUntil([&] { return window.isNull(); }));
}

} // namespace
