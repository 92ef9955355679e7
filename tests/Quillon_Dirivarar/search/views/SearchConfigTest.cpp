// SPDX-License-Identifier: GPL-3.0-or-later
// The window of an editor's frequent search keys, over an editor model of a
// temporary database, on the offscreen platform with the editor's test clock:
// the default text, typing stored at once, Apply (and Return) making the
// editor read the keys again with the applied sign for two seconds, the
// edge cases of the text, and the window's title, floating and frame.
#include "Quillon_Dirivarar/editor/EditorFixture.h"

#include "platform/settings/SettingsStore.h"
#include "search/views/SearchConfigWin.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"
#include "support/WindowWait.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using Keys = QList<SearchKeyOption>;

class SearchConfigTest : public EditorTest {
protected:
    ~SearchConfigTest() override {
        for (const QPointer<SearchConfigWin>& window : m_windows)
            delete window.data();
    }
    SearchConfigWin& openWindow() {
        SearchConfigWin* window = SearchConfigWin::open(*vm);
        m_windows << window;
        return *window;
    }
    static void type(SearchConfigWin& window, const QString& text) {
        QPlainTextEdit* editor = window.view()->textEditor();
        editor->setFocus();
        editor->selectAll();
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, lines[i]);
        }
    }
    static QString stored() { return SettingsStore::read(SettingsKey::search_replace_conf); }

    QList<QPointer<SearchConfigWin>> m_windows;
};

TEST_F(SearchConfigTest, AFreshInstallationShowsTheTwoDefaultLines) {
    open();
    EXPECT_EQ(vm->searchKeys, (Keys{{"can", std::nullopt}, {" can", " can't"}}));
    SearchConfigWin& window = openWindow();
    EXPECT_EQ(window.view()->textEditor()->toPlainText(), QStringLiteral("can\n can--> can't"));
    EXPECT_EQ(window.windowTitle(), Texts::textSearchConfig());
    EXPECT_EQ(SearchConfigWin::frameName(), Texts::textSearchConfig() + QStringLiteral(" Window 11"));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.view()->applyButton()->isVisible());
    EXPECT_FALSE(window.view()->appliedSign()->isVisible());
}

TEST_F(SearchConfigTest, TypingIsStoredAtOnceAndApplyMakesTheEditorReadItWithTheSignForTwoSeconds) {
    open();
    SearchConfigWin& window = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    type(window, QStringLiteral("cat|dog\n a --> b "));
    EXPECT_EQ(stored(), QStringLiteral("cat|dog\n a --> b "));
    // Not applied yet: the editor keeps its keys.
    EXPECT_EQ(vm->searchKeys, (Keys{{"can", std::nullopt}, {" can", " can't"}}));

    QTest::mouseClick(window.view()->applyButton(), Qt::LeftButton);
    // Spaces around the arrow belong to the texts.
    EXPECT_EQ(vm->searchKeys, (Keys{{"cat|dog", std::nullopt}, {" a ", " b"}}));
    EXPECT_TRUE(window.view()->appliedSign()->isVisible());
    EXPECT_FALSE(window.view()->applyButton()->isVisible());
    clock.advance(SearchConfigViewModel::kAppliedSignMs - 1);
    EXPECT_TRUE(window.view()->appliedSign()->isVisible());
    clock.advance(1);
    EXPECT_FALSE(window.view()->appliedSign()->isVisible());
    EXPECT_TRUE(window.view()->applyButton()->isVisible());
}

TEST_F(SearchConfigTest, ReturnOutsideTheTextPressesApply) {
    open();
    SearchConfigWin& window = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    type(window, QStringLiteral("one"));
    // Return in the text is a new line, not Apply.
    QTest::keyClick(window.view()->textEditor(), Qt::Key_Return);
    EXPECT_EQ(stored(), QStringLiteral("one\n"));
    EXPECT_FALSE(window.viewModel().isShowApplied());
    window.view()->applyButton()->setFocus();
    QTest::keyClick(window.view()->applyButton(), Qt::Key_Return);
    EXPECT_TRUE(window.viewModel().isShowApplied());
    EXPECT_EQ(vm->searchKeys, (Keys{{"one", std::nullopt}}));
}

TEST_F(SearchConfigTest, EdgeCasesOfTheTextAsTheEditorReadsThem) {
    struct Case {
        QString text;
        Keys keys;
    };
    QString manyLines;
    Keys manyKeys;
    for (int i = 0; i < 10000; ++i) {
        manyLines += QStringLiteral("key %1\n").arg(i);
        manyKeys.append({QStringLiteral("key %1").arg(i), std::nullopt});
    }
    const Case cases[] = {
        {QString(), {}},                                   // cleared
        {QStringLiteral("\n \n\t\n\n"), {}},               // blank lines only
        {QStringLiteral("a\n\n\nb-->c-->d"), {{"a", std::nullopt}, {"b", "c"}}},
        {QStringLiteral("x-->\n-->y"), {{"x", ""}, {"", "y"}}},
        {manyLines, manyKeys},                             // lines without an arrow
    };
    open();
    SearchConfigWin& window = openWindow();
    for (const Case& c : cases) {
        window.view()->textEditor()->setPlainText(c.text);
        EXPECT_EQ(stored(), c.text);
        window.viewModel().apply(*vm);
        EXPECT_EQ(vm->searchKeys, c.keys) << c.text.left(40).toStdString();
    }
}

TEST_F(SearchConfigTest, TextKeptAfterClosingWithoutApplyReachesTheNextEditor) {
    open();
    {
        SearchConfigWin& window = openWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
        type(window, QStringLiteral("kept-->here"));
        window.close();
    }
    QApplication::processEvents();
    EXPECT_EQ(stored(), QStringLiteral("kept-->here"));
    EXPECT_EQ(vm->searchKeys, (Keys{{"can", std::nullopt}, {" can", " can't"}}));
    reopen();
    EXPECT_EQ(vm->searchKeys, (Keys{{"kept", "here"}}));
}

TEST_F(SearchConfigTest, EachUseMakesANewWindowThatGoesWhenClosedOrWithItsEditor) {
    open();
    SearchConfigWin& first = openWindow();
    SearchConfigWin& second = openWindow();
    EXPECT_NE(&first, &second);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, kWindowWaitMs));
    // Both edit the one setting: typing in one shows in the other.
    type(second, QStringLiteral("both"));
    EXPECT_EQ(first.view()->textEditor()->toPlainText(), QStringLiteral("both"));

    first.resize(430, 270);
    QApplication::processEvents();
    first.close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_windows.first().isNull());
    // The next one takes the frame saved under the title.
    EXPECT_EQ(openWindow().size(), QSize(430, 270));

    vm.reset();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<SearchConfigWin>& window : m_windows)
        EXPECT_TRUE(window.isNull());
}

} // namespace

namespace {

// The window's hint writes a replacement the way the editor reads one: the
// hint's example, typed as it stands, is a search key with its replacement.
TEST_F(SearchConfigTest, TheHintsReplaceFormatIsTheOneTheEditorReads) {
    const QString hint = Texts::textFindFormatXxxxYyyyRepla();
    const QString example = hint.section(u' ', -1);
    EXPECT_EQ(example, QStringLiteral("xxxx-->zzzz")) << hint.toStdString();
    open();
    SearchConfigWin& window = openWindow();
    window.view()->textEditor()->setPlainText(example);
    window.viewModel().apply(*vm);
    EXPECT_EQ(vm->searchKeys, (Keys{{"xxxx", "zzzz"}}));
}

} // namespace
