// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/pipeline/PostRunRows.h"
#include "pipeline/ProjectKit.h"

#include "tools/TemplateDBHelper.h"
#include "tools/TemplateKit.h"

#include "data/RTemplate.h"
#include "texts/Texts.h"

namespace {

// Exercises the seeding, upgrade, rendering and lookup of the built-in templates through
// TemplateDBHelper and TemplateKit. The constructor empties the RTemplate rows in the object
// store, so a test sees only what it stores itself or what the helper adds. The tests then read
// the outcome back from the store through ids() and stored(), not from return values alone. Where
// the order of calls matters, a test repeats a call on the rows the previous one left behind.
class BuiltInTemplatesTest : public PostRunTest {
protected:
    BuiltInTemplatesTest() {
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RTemplate>(); });
    }
    // Sorted as strings, so a comparison does not depend on the order in which the store hands out
    // its rows.
    static QStringList ids() {
        QStringList list;
        for (const RTemplate& t : ObjectStore::objects<RTemplate>())
            list << t.id;
        list.sort();
        return list;
    }
    // A missing row comes back as a default RTemplate, so a test fails on the field it compares
    // instead of reading an empty optional.
    static RTemplate stored(const QString& id) { return ObjectStore::object<RTemplate>(id).value_or(RTemplate()); }
    // Only the id and content are set; tests that need a suffix, build or menu name modify the row
    // afterwards.
    static void store(const QString& id, const QString& content = {}) {
        RTemplate t;
        t.id = id;
        t.content = content;
        ObjectStore::write([&](WriteTxn& txn) { txn.put(t); });
    }
};

// Must stay in string order to match ids(); a "sys-10" would have to stand right after "sys-1".
const QStringList kAll{"sys-1", "sys-2", "sys-3", "sys-4", "sys-5", "sys-6", "sys-7", "sys-8", "sys-9"};

TEST_F(BuiltInTemplatesTest, AFreshDatabaseGetsTheListAndTheReservedRowsOnce) {
    TemplateDBHelper::initBuiltInTemplates();
    EXPECT_EQ(ids(), kAll);
    for (int n = 7; n <= 9; ++n) {
        const RTemplate reserved = stored(QStringLiteral("sys-%1").arg(n));
        // The order counts from zero while the ids count from one: "sys-7" has order 6.
        EXPECT_EQ(reserved.mOrder, n - 1);
        EXPECT_TRUE(reserved.content.isEmpty() && reserved.menuName.isEmpty() && reserved.suffix.isEmpty());
    }
    const RTemplate fcpxml = stored("sys-1");
    EXPECT_EQ(fcpxml.suffix, "fcpxml");
    EXPECT_EQ(fcpxml.content, TemplateDBHelper::resourceText("sys-1"));
    EXPECT_EQ(fcpxml.build, 1);

    // A user's edit survives the next launch, which changes nothing.
    ObjectStore::write([](WriteTxn& t) { t.modify<RTemplate>("sys-2", [](RTemplate& r) { r.content = "mine"; }); });
    // Rows now exist, so this second call takes the path of a later launch.
    TemplateDBHelper::initBuiltInTemplates();
    EXPECT_EQ(ids(), kAll);
    EXPECT_EQ(stored("sys-2").content, "mine");
}

TEST_F(BuiltInTemplatesTest, EarlierVersionsAreBroughtToSevenWithoutTouchingTheirRows) {
    store("sys-1", "old fcpxml");
    TemplateDBHelper::initBuiltInTemplates();
    // Only the reserved rows are added to a database that already has one template; "sys-2" to
    // "sys-6" are not filled in.
    EXPECT_EQ(ids(), (QStringList{"sys-1", "sys-7", "sys-8", "sys-9"}));
    EXPECT_EQ(stored("sys-1").content, "old fcpxml");

    ObjectStore::write([](WriteTxn& t) { t.removeAll<RTemplate>(); });
    store("sys-7", "reserved, edited");
    TemplateDBHelper::initBuiltInTemplates();
    // One reserved row is enough to count as upgraded, so "sys-8" and "sys-9" are not added.
    EXPECT_EQ(ids(), QStringList{"sys-7"});

    // The upgrade on its own finds its rows already there and does not fail.
    TemplateDBHelper::upgradeTemplatesTo7();
    EXPECT_EQ(stored("sys-7").content, "reserved, edited");
}

TEST_F(BuiltInTemplatesTest, EveryBuiltInTemplateRendersOverAProject) {
    const RProject p = projectWithRows(
        {{"Hello & welcome", 0, 1500}, {"a \"quoted\" line", 1500, 3200}, {"end", 3200, 4000}}, [](RProject& r) {
            r.videoWidth = 1280;
            r.videoHeight = 720;
            r.videoFps = 25;
        });
    // A list in memory: the speaker and the translation set below reach the templates through
    // makeContext, not through the store.
    QList<RSubtitle> rows = ProjectKit::sortedSubtitles(p);
    rows[0].speaker = "Ada";
    rows[1].text1 = "een regel";
    TemplateDBHelper::initBuiltInTemplates();
    for (const QString& id : QStringList{"sys-1", "sys-2", "sys-3", "sys-4", "sys-5", "sys-6", "example-thumbnail-html",
                                         "example-obsidian"}) {
        const QString text = TemplateDBHelper::resourceText(id);
        ASSERT_FALSE(text.isEmpty()) << id.toStdString();
        QString out;
        // Built anew for each template, because render takes the context by move.
        Template::Dict context = TemplateKit::makeContext(p, rows);
        context.insert_or_assign("saveFileName", "p");
        EXPECT_NO_THROW(out = TemplateKit::render(text, std::move(context))) << id.toStdString();
        EXPECT_TRUE(out.contains("end")) << id.toStdString() << "\n" << out.toStdString();
    }
    const QString srt = TemplateKit::render(TemplateDBHelper::resourceText("sys-2"), TemplateKit::makeContext(p, rows));
    // 1500 ms is written as 00:00:01,500, and the "&" stays raw because SRT is not markup.
    EXPECT_TRUE(srt.startsWith("1\n00:00:00,000 --> 00:00:01,500\nHello & welcome\n\n2\n")) << srt.toStdString();
    const QString xml = TemplateKit::render(TemplateDBHelper::resourceText("sys-1"), TemplateKit::makeContext(p, rows));
    // 25 frames a second make one frame last 1/25 s.
    EXPECT_TRUE(xml.contains("frameDuration=\"1/25s\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("Hello &amp; welcome"));
    EXPECT_FALSE(xml.contains("\"quoted\""));
}

TEST_F(BuiltInTemplatesTest, AnFcpxmlTemplateIsOfferedItsBuiltInTextOnce) {
    store("mine", "my own fcpxml");
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RTemplate>("mine", [](RTemplate& r) {
            r.suffix = "fcpxml";
            r.build = 0;
        });
    });
    QStringList asked;
    // Makes a callback that records the question and gives a fixed answer; all of them append to
    // the same list, so its size counts the questions over several calls.
    const auto answer = [&asked](bool ok) {
        return [&asked, ok](const QString& question) {
            asked << question;
            return ok;
        };
    };
    // A refusal keeps the template's own text but still sets its stored build to 1, which is what
    // stops the question from coming back.
    RTemplate used = TemplateDBHelper::checkFcpxmlTemplate(stored("mine"), answer(false));
    EXPECT_EQ(asked, QStringList{Texts::textExportToFcpxmlTemplateNeedT()});
    EXPECT_EQ(used.content, "my own fcpxml");
    EXPECT_EQ(stored("mine").build, 1);
    // The answer would now be yes, but with build 1 the callback is not called and the count stays
    // at one.
    TemplateDBHelper::checkFcpxmlTemplate(stored("mine"), answer(true));
    EXPECT_EQ(asked.size(), 1);

    // Build 0 makes the template due for the question again.
    ObjectStore::write([](WriteTxn& t) { t.modify<RTemplate>("mine", [](RTemplate& r) { r.build = 0; }); });
    used = TemplateDBHelper::checkFcpxmlTemplate(stored("mine"), answer(true));
    // The agreed text is the one this export renders.
    EXPECT_EQ(used.content, TemplateDBHelper::resourceText("sys-1"));
    EXPECT_EQ(stored("mine").build, 1);
}

TEST_F(BuiltInTemplatesTest, NamedTemplatesAreFoundByTheirMenuNames) {
    EXPECT_FALSE(TemplateDBHelper::obsidianTemplate());
    store("a");
    store("b");
    ObjectStore::write([](WriteTxn& t) {
        t.modify<RTemplate>("a", [](RTemplate& r) { r.menuName = "Obsidian"; });
        t.modify<RTemplate>("b", [](RTemplate& r) { r.menuName = "ViewText"; });
    });
    // The ids are unrelated to the menu names, so only a lookup by menuName can find these rows.
    EXPECT_EQ(TemplateDBHelper::obsidianTemplate()->id, "a");
    EXPECT_EQ(TemplateDBHelper::viewTextTemplate()->id, "b");
}

} // namespace
