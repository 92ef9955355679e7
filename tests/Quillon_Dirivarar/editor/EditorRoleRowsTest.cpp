// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixture.h"

#include "data/LLMRTables.h"
#include "texts/Texts.h"

class RoleRowsTest : public EditorTest {
protected:
    void SetUp() override {
        // The fifth value of a spec is the speaker. Two rows share "Ann" so that a test can see
        // whether a row outside the selection keeps its speaker.
        rows = addRows({{1, 0, 1000, "one", "Ann"}, {2, 1000, 2000, "two", "Ann"}, {3, 2000, 3000, "three", "Bo"}});
        open();
    }
    // Takes positions in rows, not ids or order numbers, and replaces the whole selection.
    void select(std::initializer_list<int> indexes) {
        QSet<qint64> set;
        for (int i : indexes)
            set.insert(rows[i].id);
        vm->setStSelection(set);
    }
    // Reads each record from the store instead of the view model, so the tests compare what was
    // really written.
    QStringList speakers() const {
        QStringList out;
        for (const RSubtitle& row : rows)
            out << stored(row.id).speaker;
        return out;
    }
    QList<RSubtitle> rows;
};

TEST_F(RoleRowsTest, SpeakerGoesToEverySelectedRowErasedOnesToo) {
    writeRow(rows[2].id, [](RSubtitle& r) { r.erased = true; });
    settle();
    // Row 1 lies between the two selected rows and keeps "Ann", so the write follows the selection
    // and not the stretch it spans.
    select({0, 2});
    vm->setSpeakerForSelectedRows("Cy");
    EXPECT_EQ(speakers(), (QStringList{"Cy", "Ann", "Cy"}));
    EXPECT_TRUE(port.alerts.isEmpty());
}

TEST_F(RoleRowsTest, SpeakerWithoutSelectionAlertsAndChangesNothing) {
    vm->setSpeakerForSelectedRows("Cy");
    // The recorded alert has a bar in front of its message. An alert without any message would be
    // a lone "|", which is what the failed write below is checked against.
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textPleaseSelectRows()});
    EXPECT_EQ(speakers(), (QStringList{"Ann", "Ann", "Bo"}));
}

// The database cannot be reached: no row changes and the user hears why.
TEST_F(RoleRowsTest, AFailedSpeakerWriteIsToldAndChangesNothing) {
    select({0, 1});
    const StoreConfig working = ObjectStore::configuration();
    StoreConfig unreachable = working;
    unreachable.path = QStringLiteral("/proc/no-such-folder/default.sqlite");
    // The connection of this thread is closed before each change of configuration, so that the
    // next access opens the path now set. The working store has to be back before speakers() reads
    // the rows.
    ObjectStore::closeThreadConnection();
    ObjectStore::configure(unreachable);
    vm->setSpeakerForSelectedRows("Cy");
    ObjectStore::closeThreadConnection();
    ObjectStore::configure(working);
    ASSERT_EQ(port.alerts.size(), 1);
    EXPECT_NE(port.alerts.first(), "|");
    EXPECT_EQ(speakers(), (QStringList{"Ann", "Ann", "Bo"}));
}

TEST_F(RoleRowsTest, ARolePicksItsRowsByItsRule) {
    // The optional tells two outcomes apart: an empty list means the role may run without rows, no
    // value means it was refused and the alert was raised.
    struct Case {
        RLLMRoleProcessRule rule;
        bool withSelection;
        bool allErased;
        QString userInput;
        std::optional<QList<int>> rows; // none: refused with the alert
        QString alert;
    };
    const QString selectRows = "|" + Texts::textPleaseSelectRows();
    const QString enterInput = "|" + Texts::textPleaseEnterTheKeyInformationYouWouldLikeToPr();
    // The project rules ignore a selection, as projectAllSrt shows, but projectAllEach is refused
    // once each row is erased. selectedSrt still takes rows 0 and 2 when they are erased. The text
    // mode picks no rows and is not refused, while prompt depends on the task's stored input
    // alone.
    const QList<Case> cases{
        {RLLMRoleProcessRule::projectAll, false, false, {}, QList<int>{0, 1, 2}, {}},
        {RLLMRoleProcessRule::projectAllSrt, true, false, {}, QList<int>{0, 1, 2}, {}},
        {RLLMRoleProcessRule::projectAllEach, false, true, {}, std::nullopt, selectRows},
        {RLLMRoleProcessRule::selectedAll, true, false, {}, QList<int>{0, 2}, {}},
        {RLLMRoleProcessRule::selectedEach, false, false, {}, std::nullopt, selectRows},
        {RLLMRoleProcessRule::selectedSrt, true, true, {}, QList<int>{0, 2}, {}},
        {RLLMRoleProcessRule::textModeContent, false, false, {}, QList<int>{}, {}},
        {RLLMRoleProcessRule::prompt, false, false, {}, std::nullopt, enterInput},
        {RLLMRoleProcessRule::prompt, true, false, "names only", QList<int>{}, {}},
    };
    for (const Case& c : cases) {
        // The erased flag and the input are written anew for each case, so nothing carries over
        // from the one before. Reopening lets the editor read them, and the alerts are cleared
        // after that so that just the call under test is counted.
        for (const RSubtitle& row : rows)
            writeRow(row.id, [&](RSubtitle& r) { r.erased = c.allErased; });
        updateTask([&](RTask& t) { t.llmUserInput = c.userInput; });
        reopen();
        port.alerts.clear();
        if (c.withSelection)
            select({0, 2});
        RLLMRole role;
        role.rule = c.rule;
        const auto picked = vm->rowsForLLMRole(role);
        const QString name = QString::number(int(c.rule)) + " " + c.userInput;
        // A mismatch ends the test here, before *picked could be read without a value.
        ASSERT_EQ(picked.has_value(), c.rows.has_value()) << name.toStdString();
        if (c.rows) {
            QList<qint64> expected;
            for (int i : *c.rows)
                expected << rows[i].id;
            EXPECT_EQ(ids(*picked), expected) << name.toStdString();
            EXPECT_TRUE(port.alerts.isEmpty()) << name.toStdString();
        } else {
            EXPECT_EQ(port.alerts, QStringList{c.alert}) << name.toStdString();
        }
    }
}

// A role runs only with a validated connection that is not deleted; then with
// the rows its rule picks.
TEST_F(RoleRowsTest, ARoleRunNeedsAValidatedConnection) {
    RLLMRole role;
    role.rule = RLLMRoleProcessRule::selectedAll;
    select({0, 1});
    RLLMConnect connect;
    connect.connectKey = "c";
    connect.validated = true;
    // The connection is validated and still does not count, because its state is deleted. The user
    // gets the alert and the connection window opens.
    connect.state = RLLMConnectState::deleted;
    ObjectStore::write([&](WriteTxn& t) { t.add(connect); });
    vm->runLLMRole(role);
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textPleaseCreateAnApiEndpointForConnectingToTheL()});
    EXPECT_EQ(neighbours.calls, QStringList{"llm window"});

    port.alerts.clear();
    neighbours.calls.clear();
    // The same record is changed through its key, so its state is the sole difference between the
    // refused run and the one that goes through.
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RLLMConnect>(QStringLiteral("c"), [](RLLMConnect& c) { c.state = RLLMConnectState::inited; });
    });
    vm->runLLMRole(role);
    EXPECT_TRUE(port.alerts.isEmpty());
    EXPECT_EQ(neighbours.calls, QStringList{"llm role 2"});
    // With the connection accepted, the rule is now what refuses: selectedAll has no rows to pick,
    // so the alert asks for rows and no role is started.
    vm->setStSelection({});
    neighbours.calls.clear();
    vm->runLLMRole(role);
    EXPECT_EQ(port.alerts, QStringList{"|" + Texts::textPleaseSelectRows()});
    EXPECT_TRUE(neighbours.calls.isEmpty());
}
