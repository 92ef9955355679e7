// SPDX-License-Identifier: GPL-3.0-or-later
#include "KitsFixture.h"

#include "editor/kits/QuickEditorPanelModel.h"
#include "editor/kits/TuneWindowModel.h"
#include "editor/kits/WrapViewModel.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QSignalSpy>

// Checks the state behind three editor panels: the tune window, the wrap panel and the quick
// editor. Tune window models share the stay-on-top setting, so a toggle through one must show in
// the other and signal there. The wrap panel first joins the lines of a text and then breaks it by
// length, writing the result to the stored rows. The quick editor counts its appearances and lets
// that count decide which hint is shown and whether a row is selected.
TEST_F(KitsTest, TuneWindowFollowsTheStayOnTopSettingFromAnywhere) {
    TuneWindowModel a({});
    TuneWindowModel b({});
    // The spy sits on b while the toggle goes through a, so the single signal proves that the
    // change travels by way of the setting.
    QSignalSpy changed(&b, &TuneWindowModel::stayOnTopChanged);
    EXPECT_TRUE(a.stayOnTop());
    EXPECT_EQ(a.stayTopSymbol(), QStringLiteral("menubar.arrow.up.rectangle"));
    a.toggleStayTop();
    EXPECT_FALSE(a.stayOnTop());
    EXPECT_FALSE(b.stayOnTop());
    EXPECT_EQ(b.stayTopSymbol(), QStringLiteral("menubar.rectangle"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(TuneWindowModel::frameAutosaveName(), Texts::textTune() + QStringLiteral(" Window 13"));
    EXPECT_EQ(TuneWindowModel::toolbarItems(), QStringList({"tuneStayTop", "tuneHelp"}));
}

TEST_F(KitsTest, TuneWindowAppliesOnCtrlReturnOnly) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool consumed;
    };
    // Keypad Enter carries KeypadModifier in addition to Control, so comparing the modifiers for
    // equality with Control alone would miss it.
    const Case cases[] = {
        {Qt::Key_Return, Qt::ControlModifier, true}, {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, true},
        {Qt::Key_Return, Qt::NoModifier, false},     {Qt::Key_A, Qt::ControlModifier, false},
        {Qt::Key_Return, Qt::AltModifier, false},
    };
    TuneWindowModel model(addRows({{0, 1000, "a"}, {1000, 2000, "b"}}));
    EXPECT_EQ(TuneWindowModel::blockText(model.rows()), QStringLiteral("a\nb"));
    QSignalSpy apply(&model, &TuneWindowModel::applyRequested);
    int expected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(model.handleKeyDown(c.key, c.modifiers), c.consumed) << c.key;
        // applyRequested has to fire once for each consumed key and not for the others, which
        // makes two here.
        expected += c.consumed ? 1 : 0;
    }
    EXPECT_EQ(apply.count(), expected);
}

TEST(WrapPanel, JoinAndWrapTexts) {
    struct Case {
        QString text;
        qint64 limit;
        QString joined, wrapped;
    };
    // Limit 37 breaks this text after 18 characters, which fits a width of two for each: 18 take
    // 36, and a 19th would need 38.
    const QString thirty = QString(QStringLiteral("中")).repeated(30);
    // Joining puts one space between lines, but none between Chinese ones. It leaves runs of
    // spaces inside a line alone, whereas wrapping reduces them to one. With limit 10, "aaaa bbbb"
    // takes 9 and the next word would make 14, so it moves down.
    const Case cases[] = {
        {"aaaa\nbbbb cccc", 10, "aaaa bbbb cccc", "aaaa bbbb\ncccc"},
        {thirty, 37, thirty, thirty.left(18) + u'\n' + thirty.mid(18)},
        {"  one \n\ttwo", 37, "one two", "one two"},
        {QStringLiteral("你好\n世界"), 37, QStringLiteral("你好世界"), QStringLiteral("你好世界")},
        {"a   b", 37, "a   b", "a b"},
        // A word longer than the limit gets a line of its own and no empty line before it.
        {"extraordinarily long", 5, "extraordinarily long", "extraordinarily\nlong"},
        {"", 10, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapViewModel::joinLines(c.text), c.joined) << c.text.toStdString();
        EXPECT_EQ(WrapViewModel::wrapText(c.text, c.limit), c.wrapped) << c.text.toStdString();
    }
}

TEST_F(KitsTest, WrapPanelRewritesTheChosenTexts) {
    struct Case {
        WrapRowTo to;
        QString text, text1;
    };
    // The text that was not chosen must keep its old line break. "x\ny" becomes "x y" because
    // lines are joined before they are wrapped, and three characters fit in 10.
    const Case cases[] = {
        {WrapRowTo::origin, "aaaa bbbb\ncccc", "x\ny"},
        {WrapRowTo::translate, "aaaa\nbbbb cccc", "x y"},
        {WrapRowTo::both, "aaaa bbbb\ncccc", "x y"},
    };
    for (const Case& c : cases) {
        // Without this, liveRows().first() could be the row of the previous case.
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RSubtitle>(); });
        const auto rows = addRows({{0, 1000, "aaaa\nbbbb cccc", "x\ny"}});
        WrapViewModel model;
        model.setWrapRowTo(c.to);
        EXPECT_EQ(model.wrapRowsByLength(rows, 10), 1);
        EXPECT_EQ(liveRows().first().text, c.text);
        EXPECT_EQ(liveRows().first().text1, c.text1);
    }
    WrapViewModel model;
    // Works on the row left by the last case, whose source was wrapped into two lines, and brings
    // it back to one.
    model.wrapRowsByWords(liveRows());
    EXPECT_EQ(liveRows().first().text, QStringLiteral("aaaa bbbb cccc"));
}

TEST(WrapPanel, WhatThePanelShows) {
    WrapViewModel model;
    EXPECT_EQ(model.wrapRowTo(), WrapRowTo::origin);
    RTask task;
    EXPECT_FALSE(WrapViewModel::showsTargetPicker(task));
    task.showText1 = true;
    EXPECT_TRUE(WrapViewModel::showsTargetPicker(task));
    // Showing the picker moves the target from origin to both. A task without showText1 gets no
    // picker.
    model.targetPickerShown();
    EXPECT_EQ(model.wrapRowTo(), WrapRowTo::both);
    // A count of zero is shown as the word for all, not as a number.
    EXPECT_EQ(WrapViewModel::rowCountText(0), MText::sysAll());
    EXPECT_EQ(WrapViewModel::rowCountText(3), QStringLiteral("3"));
    EXPECT_TRUE(WrapViewModel::showsBackupHint(1));
    EXPECT_FALSE(WrapViewModel::showsBackupHint(2));
}

TEST_F(KitsTest, QuickEditorHintIsCountedThenReplacedByTheFirstRow) {
    using QuickEditorPanelModel::Content;
    const auto rows = addRows({{0, 1000, "first"}, {1000, 2000, "second"}});
    // The first five appearances show both hints and select no row, even though rows exist.
    for (qint64 i = 1; i <= 5; ++i) {
        EXPECT_EQ(QuickEditorPanelModel::appeared(), i);
        EXPECT_EQ(QuickEditorPanelModel::content(false), Content::bothHints);
        EXPECT_EQ(QuickEditorPanelModel::hints(Content::bothHints).size(), 2);
        EXPECT_FALSE(QuickEditorPanelModel::rowToSelect(Content::bothHints, rows));
    }
    EXPECT_EQ(QuickEditorPanelModel::appeared(), 6);
    // The count stops at 6, the first value that brings the single hint, so further calls change
    // nothing.
    EXPECT_EQ(QuickEditorPanelModel::appeared(), 6);
    EXPECT_EQ(QuickEditorPanelModel::content(false), Content::firstHint);
    EXPECT_EQ(QuickEditorPanelModel::rowToSelect(Content::firstHint, rows), rows[0].id);
    EXPECT_FALSE(QuickEditorPanelModel::rowToSelect(Content::firstHint, {}));
    // Passing true gives the editor whatever the count is, and the editor has no hints.
    EXPECT_EQ(QuickEditorPanelModel::content(true), Content::editor);
    EXPECT_TRUE(QuickEditorPanelModel::hints(Content::editor).isEmpty());
}
