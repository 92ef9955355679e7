// SPDX-License-Identifier: GPL-3.0-or-later
// What a word typed into a find field finds, as the launch wires the fields:
// the editor's find bar (its rows and the red it marks), its Replace, the
// speaker bar's search, the global search and the dictionary's search field.
// Each is given a word typed in every form a person or an imported file has
// it (composed "é", "e" and its mark, capitals, full-width letters) against
// stored texts in those forms, and finds the same texts: not the one without
// the accent.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppEditorWin.h"
#include "app/AppSearch.h"
#include "data/RDict.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "dict/views/DictTableModel.h"
#include "dict/views/PrefDictView.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/RowTextMatch.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/EditorTopToolbar.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/text/TextSearch.h"
#include "search/SearchViewModel.h"
#include "shared/ui/HighlightedText.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace {

QString nfd(const QString& text) {
    return text.normalized(QString::NormalizationForm_D);
}

// "café" as it is typed or stored: composed, decomposed, in capitals, and in
// full-width letters (an East Asian input method's) with a decomposed accent.
QStringList formsOfCafe() {
    const QString composed = QStringLiteral("café");
    return {composed, nfd(composed), QStringLiteral("CAFÉ"), QStringLiteral("ｃａｆｅ\u0301")};
}

class TypedFindLaunchTest : public AppSessionTest {
protected:
    // The project's rows: one holding "café" in each form, and one "cafe"
    // without its accent; each row's speaker is "Zoë" in the same form.
    QString addCafeProject(const QString& name) {
        const QString projectId = addTranscribedProject(name);
        const QString taskId = projectId + QStringLiteral("-task");
        const QList<RSubtitle> last =
            ObjectStore::objects<RSubtitle>(Query().orderBy(QStringLiteral("id"), Query::Order::descending).limit(1));
        qint64 id = last.first().id + 1;
        QStringList texts;
        for (const QString& form : formsOfCafe())
            texts << QStringLiteral("Un %1 crème").arg(form);
        texts << QStringLiteral("Un cafe noir");
        const QStringList speakers{QStringLiteral("Zoë"), nfd(QStringLiteral("Zoë")), QStringLiteral("ZOË"),
                                   QStringLiteral("ＺＯＥ\u0308"), QStringLiteral("Zoe")};
        ObjectStore::write([&](WriteTxn& t) {
            t.removeAll<RSubtitle>(Query().where(QStringLiteral("taskId"), taskId));
            for (int i = 0; i < texts.size(); ++i) {
                RSubtitle row;
                row.id = id++;
                row.taskId = taskId;
                row.projectId = projectId;
                row.oid = i;
                row.t0 = i * 500;
                row.t1 = i * 500 + 400;
                row.text = texts[i];
                row.speaker = speakers[i];
                t.put(row);
            }
        });
        return projectId;
    }

    ProjectEditorWin* openEditor(const QString& projectId) {
        const auto project = ObjectStore::object<RProject>(projectId);
        const auto task = ObjectStore::object<RTask>(projectId + QStringLiteral("-task"));
        EXPECT_TRUE(project && task);
        if (!project || !task)
            return nullptr;
        session().editors().open(*project, *task, false, std::nullopt);
        (void)QTest::qWaitFor([projectId] { return shownEditorOf(projectId) != nullptr; }, 15000);
        return shownEditorOf(projectId);
    }

    static QStringList textsOf(const QList<RSubtitle>& rows) {
        QStringList out;
        for (const RSubtitle& row : rows)
            out << row.text;
        out.sort();
        return out;
    }

    static QStringList accentedRows() {
        QStringList out;
        for (const QString& form : formsOfCafe())
            out << QStringLiteral("Un %1 crème").arg(form);
        out.sort();
        return out;
    }

    // Each character as a key that types it, as an input method hands over
    // letters no key of the keyboard has (a mark alone, a full-width letter).
    static void typeText(QLineEdit* field, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString one = text.mid(i, length);
            i += length - 1;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
            QApplication::sendEvent(field, &release);
        }
    }

    static void typeInto(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeText(field, text);
        ASSERT_EQ(field->text(), text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

// The editor's find bar shows the rows with the word in any form, and marks
// the word in each of them; the speaker bar's search does the same for a
// speaker's name.
TEST_F(TypedFindLaunchTest, TheEditorsFindBarAndSpeakerSearchFindEveryFormOfAWord) {
    const QString projectId = addCafeProject(QStringLiteral("Zoë's café find"));
    ProjectEditorWin* win = openEditor(projectId);
    ASSERT_TRUE(win);
    TaskEditorViewModel& editor = *win->session().taskEditor();
    auto* toolbar = win->findChild<EditorTopToolbar*>();
    ASSERT_TRUE(toolbar);
    auto* keyword = toolbar->findChild<QLineEdit*>(QStringLiteral("keywordField"));
    ASSERT_TRUE(keyword);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.subtitles().size() == 5; }, 10000));

    for (const QString& typed : formsOfCafe()) {
        SCOPED_TRACE(typed.toStdString());
        typeInto(keyword, typed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return textsOf(editor.subtitles()) == accentedRows(); }, 10000))
            << textsOf(editor.subtitles()).join(u'|').toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.stKeywordDelay == typed; }, 5000));
        // The red of each row's text cell is its "café", whatever its form.
        for (const RSubtitle& row : editor.subtitles()) {
            const QList<HighlightedText::Range> marked =
                RowTextMatch::forCell(editor.stKeywordDelay, row.matchKeys).ranges(row.text);
            ASSERT_EQ(marked.size(), 1) << row.text.toStdString();
            EXPECT_EQ(TextSearch::folded(row.text.mid(marked.first().start, marked.first().length)),
                      QStringLiteral("café"))
                << row.text.toStdString();
        }
    }
    typeInto(keyword, QString());

    auto* speaker = win->findChild<QLineEdit*>(QStringLiteral("speakerFrom"));
    ASSERT_TRUE(speaker);
    for (const QString& typed : {QStringLiteral("zoë"), nfd(QStringLiteral("ZOË")), QStringLiteral("ｚｏë")}) {
        SCOPED_TRACE(typed.toStdString());
        typeInto(speaker, typed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return textsOf(editor.subtitles()) == accentedRows(); }, 10000))
            << textsOf(editor.subtitles()).join(u'|').toStdString();
    }
}

// Replace changes the word in every form the search found, and leaves the
// row without the accent alone.
TEST_F(TypedFindLaunchTest, ReplaceChangesEveryFormTheFindBarFound) {
    const QString projectId = addCafeProject(QStringLiteral("Zoë's café replace"));
    ProjectEditorWin* win = openEditor(projectId);
    ASSERT_TRUE(win);
    ReplaceBar bar;
    ASSERT_TRUE(showReplaceBar(*win, bar));

    typeInto(bar.keyword, nfd(QStringLiteral("Café")));
    bar.replacement->setFocus();
    typeText(bar.replacement, QStringLiteral("thé"));
    bar.replace->click();
    const auto stored = [&] {
        return textsOf(ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("taskId"), projectId + QStringLiteral("-task"))));
    };
    QStringList wanted(4, QStringLiteral("Un thé crème"));
    wanted << QStringLiteral("Un cafe noir");
    wanted.sort();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == wanted; }, 10000)) << stored().join(u'|').toStdString();
}

// The global search and the dictionary's search field find every form too.
TEST_F(TypedFindLaunchTest, TheGlobalSearchAndTheDictionarysSearchFindEveryFormOfAWord) {
    const QString projectId = addCafeProject(QStringLiteral("Zoë's café search"));
    SearchViewModel& search = session().search().model();
    for (const QString& typed : formsOfCafe()) {
        SCOPED_TRACE(typed.toStdString());
        search.setTextKeyword(typed);
        search.search(false);
        const auto found = [&] {
            QList<RSubtitle> rows;
            for (const SearchHit& hit : search.subtitles())
                if (hit.projectId == projectId)
                    if (const auto row = ObjectStore::object<RSubtitle>(hit.id))
                        rows << *row;
            return textsOf(rows);
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return found() == accentedRows(); }, 10000))
            << found().join(u'|').toStdString();
    }
    search.setTextKeyword(QString());

    ObjectStore::write([](WriteTxn& t) {
        int i = 0;
        QStringList keywords = formsOfCafe();
        keywords << QStringLiteral("cafe");
        for (const QString& keyword : keywords) {
            RDict entry;
            entry.id = QStringLiteral("café-%1").arg(i++);
            entry.keyword = QStringLiteral("un %1").arg(keyword);
            entry.replace = QStringLiteral("a coffee");
            t.put(entry);
        }
    });
    session().desktop().windows().showDictPreferences();
    PrefDictView* view = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* one = qobject_cast<PrefDictView*>(widget); one && one->isVisible())
                    view = one;
            return view != nullptr;
        },
        15000));
    auto* field = view->findChild<QLineEdit*>(QStringLiteral("prefDictSearch"));
    const DictTableModel* model = view->findChild<DictTableModel*>();
    ASSERT_TRUE(field && model);
    const auto shownKeywords = [&] {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->dictAt(row).keyword;
        out.sort();
        return out;
    };
    QStringList wanted;
    for (const QString& form : formsOfCafe())
        wanted << QStringLiteral("un %1").arg(form);
    wanted.sort();
    for (const QString& typed : formsOfCafe()) {
        SCOPED_TRACE(typed.toStdString());
        typeInto(field, typed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownKeywords() == wanted; }, 10000))
            << shownKeywords().join(u'|').toStdString();
    }
}

} // namespace
