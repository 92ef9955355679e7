// SPDX-License-Identifier: GPL-3.0-or-later
// The help panels of the template and script editors: every example they
// show runs (templates rendered over a three-row project, scripts evaluated in
// a fresh runtime), the results they state are what the engine gives, every
// text they name is in the catalogue, and the template help's section states
// are settings that outlive the panel.
#include "Quillon_Dirivarar/pipeline/PostRunRows.h"
#include "pipeline/ProjectKit.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/ui/ConfigurationSection.h"
#include "texts/Texts.h"
#include "tools/JSCommunicationHandler.h"
#include "tools/JSScriptObjects.h"
#include "tools/TemplateKit.h"
#include "tools/views/ScriptTipsView.h"
#include "tools/views/TemplateTipsView.h"
#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJSEngine>
#include <QLabel>
#include <QThread>

namespace {

using HelpSection = TemplateTipsView::Section;

const QList<HelpSection> kHelpSections{HelpSection::rowVariables, HelpSection::projectVariables, HelpSection::filters,
                                       HelpSection::tags, HelpSection::otherSyntax};

void helpResetSections() {
    for (const Setting<bool>* key :
         {&SettingsKey::template_edit_st_expanded, &SettingsKey::template_edit_vars_expanded,
          &SettingsKey::template_edit_func_expanded, &SettingsKey::template_edit_tag_expanded,
          &SettingsKey::template_edit_other_expanded})
        SettingsStore::write(*key, true);
}

HelpExample helpEntry(const QList<HelpExample>& entries, const QString& title) {
    for (const HelpExample& entry : entries)
        if (entry.title == title)
            return entry;
    ADD_FAILURE() << "no entry " << title.toStdString();
    return {};
}

// The three rows: a translation and a speaker; another speaker; a late start
// for the lyrics format's minutes. A 16:9 video at 25 fps.
class HelpPanelsTest : public PostRunTest {
protected:
    HelpPanelsTest() {
        helpResetSections();
        const RProject p = projectWithRows({{QStringLiteral("Hello & <welcome>"), 2000, 3000},
                                            {QStringLiteral("It's \"quoted\" -- here"), 3000, 18600},
                                            {QStringLiteral("Last row"), 18600, 20000}},
                                           [](RProject& r) {
                                               r.videoWidth = 1920;
                                               r.videoHeight = 1080;
                                               r.videoFps = 25;
                                               r.audioLen = 30000;
                                           });
        const QList<RSubtitle> rows = ProjectKit::sortedSubtitles(p);
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RSubtitle>(rows[0].id, [](RSubtitle& r) {
                r.text1 = QStringLiteral("Bonjour");
                r.speaker = QStringLiteral("Ada");
            });
            t.modify<RSubtitle>(rows[1].id, [](RSubtitle& r) { r.speaker = QStringLiteral("Guest"); });
            t.modify<RSubtitle>(rows[2].id, [](RSubtitle& r) { r.thumbnail = true; });
        });
    }
    ~HelpPanelsTest() override { helpResetSections(); }

    static QString render(const QString& text) {
        const RProject p = project(QStringLiteral("p"));
        Template::Dict context = TemplateKit::makeContext(p, ProjectKit::sortedSubtitles(p));
        context.insert_or_assign("saveFileName", QStringLiteral("p"));
        return TemplateKit::render(text, std::move(context));
    }
};

TEST_F(HelpPanelsTest, EveryTemplateExampleRendersOverTheRows) {
    const QList<HelpExample> examples = TemplateTipsView::examples();
    ASSERT_FALSE(examples.isEmpty());
    for (const HelpExample& example : examples) {
        if (example.code.isEmpty())
            continue;
        SCOPED_TRACE(example.title.toStdString() + " | " + example.code.toStdString());
        try {
            render(example.code);
        } catch (const Template::Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(HelpPanelsTest, WhitespaceMarksWorkOnVariables) {
    const QList<HelpExample> entries = TemplateTipsView::examples();
    const HelpExample keep = helpEntry(entries, "Using the '+' control character to preserve whitespace before.");
    const HelpExample trim = helpEntry(entries, "Using the '-' control character to trim whitespace after.");
    EXPECT_EQ(keep.shown.toStdString(), "ex: {{+ if … }} ");
    EXPECT_EQ(trim.shown.toStdString(), "ex: {{ if … -}} ");
    EXPECT_EQ(render(keep.code).toStdString(), "[  1][  2][  3]");
    EXPECT_EQ(render(trim.code).toStdString(), "[1][2][3]");
    // The trim mark before a variable takes the blanks in front of it.
    EXPECT_EQ(render(QStringLiteral("{% for st in subtitles %}[  \n{{- st.idx1 }}]{% endfor %}")).toStdString(),
              "[1][2][3]");
}

TEST_F(HelpPanelsTest, StatedResultsAreWhatTheEngineGives) {
    const QList<HelpExample> entries = TemplateTipsView::examples();
    // "st.t0fN or st.t1fN": "-> result" for one of the rows' start times; the
    // end-time form exists too.
    for (int n = 1; n <= 7; ++n) {
        const QString title = QStringLiteral("st.t0f%1 or st.t1f%1").arg(n);
        SCOPED_TRACE(title.toStdString());
        const HelpExample entry = helpEntry(entries, title);
        ASSERT_TRUE(entry.shown.startsWith(QStringLiteral("-> ")));
        const QString stated = entry.shown.mid(3).section(u'\n', 0, 0).section(u' ', 0, 0);
        const QStringList starts =
            render(QStringLiteral("{% for st in subtitles %}{{ st.t0f%1 }}|{% endfor %}").arg(n)).split(u'|');
        EXPECT_TRUE(starts.contains(stated)) << starts.join(u' ').toStdString();
        EXPECT_FALSE(render(QStringLiteral("{% for st in subtitles %}{{ st.t1f%1 }}{% endfor %}").arg(n)).isEmpty());
    }
    // The custom form of "st.t0f6" gives the same text as the variable.
    const HelpExample custom = helpEntry(entries, "st.t0f6 or st.t1f6");
    EXPECT_EQ(render(custom.code), render(QStringLiteral("{% for st in subtitles %}{{ st.t0f6 }}{% endfor %}")));
    // "--> 001" for the first row's index, "--> 1.778" for a 16:9 picture.
    EXPECT_TRUE(render(helpEntry(entries, "intFormat").code).startsWith(QStringLiteral("001")));
    EXPECT_EQ(render(helpEntry(entries, "doubleFormat").code).toStdString(), "1.778");
}

TEST_F(HelpPanelsTest, EveryTextOfBothPanelsIsInTheCatalogue) {
    QList<HelpText> texts = TemplateTipsView::texts();
    texts << BatchJsTipsView::texts();
    ASSERT_FALSE(texts.isEmpty());
    for (const HelpText& text : texts) {
        SCOPED_TRACE(text.key.toStdString());
        const QString looked = text.kitText ? MText::text(text.key) : Texts::localizedText(text.key);
        EXPECT_FALSE(text.text.trimmed().isEmpty());
        EXPECT_NE(text.text, text.key);
        EXPECT_EQ(text.text, looked);
    }
    // The lodash description links its address.
    EXPECT_TRUE(BatchJsTipsView::lodashDescriptionHtml().contains(QStringLiteral("<a href=\"https://")))
        << BatchJsTipsView::lodashDescriptionHtml().toStdString();
}

TEST_F(HelpPanelsTest, SectionStatesAreSettingsSharedByEveryPanel) {
    TemplateTipsView first;
    TemplateTipsView other;
    for (const HelpSection s : kHelpSections) {
        EXPECT_TRUE(TemplateTipsView::isExpanded(s));
        EXPECT_FALSE(first.section(s)->isCollapsed());
    }

    first.toggle(HelpSection::filters);
    EXPECT_FALSE(TemplateTipsView::isExpanded(HelpSection::filters));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::template_edit_func_expanded));
    EXPECT_TRUE(first.section(HelpSection::filters)->block()->isHidden());
    // The panel open beside it follows once its events are handled.
    QCoreApplication::processEvents();
    EXPECT_TRUE(other.section(HelpSection::filters)->isCollapsed());

    // A panel made later (the editor reopened, the program restarted) reads it.
    TemplateTipsView reopened;
    EXPECT_TRUE(reopened.section(HelpSection::filters)->isCollapsed());
    EXPECT_TRUE(reopened.section(HelpSection::filters)->block()->isHidden());
    for (const HelpSection s : {HelpSection::rowVariables, HelpSection::projectVariables, HelpSection::tags,
                                HelpSection::otherSyntax})
        EXPECT_FALSE(reopened.section(s)->isCollapsed());

    // A second click opens it again.
    reopened.toggle(HelpSection::filters);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::template_edit_func_expanded));
    EXPECT_FALSE(reopened.section(HelpSection::filters)->isCollapsed());
}

TEST_F(HelpPanelsTest, SelectableTextsAreTheOnesMeantForCopying) {
    TemplateTipsView panel;
    const auto labelWith = [&panel](const QString& text) -> QLabel* {
        for (QLabel* label : panel.findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        ADD_FAILURE() << "no label " << text.toStdString();
        return nullptr;
    };
    const auto selectable = [](QLabel* label) {
        return label && label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
    };
    // Row titles keep their trailing space and can be copied; the explanation
    // of "st.t0" and the stated result of "st.t0f1" cannot.
    EXPECT_TRUE(selectable(labelWith(QStringLiteral("st.text st.speakers "))));
    EXPECT_FALSE(selectable(labelWith(Texts::textRangeStartInMillisecond())));
    EXPECT_FALSE(selectable(labelWith(QStringLiteral("-> 00:00:02,000"))));
    EXPECT_TRUE(selectable(labelWith(QStringLiteral("-> 00:00:02.000\nor {{ st.t0|msFormat:\"%02d:%02d:%02d.%03d\" }}"))));
    // Filter titles cannot be selected; their examples can; tag titles can.
    EXPECT_FALSE(selectable(labelWith(QStringLiteral("msFormat"))));
    EXPECT_TRUE(selectable(labelWith(QStringLiteral("ex: {{ durationSecond|add:2 }}"))));
    EXPECT_TRUE(selectable(labelWith(QStringLiteral("{# ... #}"))));

    BatchJsTipsView script;
    QStringList selectableDescriptions;
    for (QLabel* label : script.findChildren<QLabel*>(QStringLiteral("scriptTipsDescription")))
        if (selectable(label))
            selectableDescriptions << label->text();
    // The three entry points' descriptions and the first row field's.
    EXPECT_EQ(selectableDescriptions.size(), 4);
    EXPECT_TRUE(selectableDescriptions.contains(Texts::textTranscribeRowContentString()));
}

// Evaluates the script in a fresh runtime on a thread of its own, with a
// global row made from a stored row.
struct HelpScriptOutcome {
    bool value = false;
    QString exception;
};

HelpScriptOutcome helpEvaluate(const QString& script, const RSubtitle& stored) {
    HelpScriptOutcome outcome;
    QThread* thread = QThread::create([&] {
        {
            JSCommunicationHandler handler;
            JSSubtitle* row = handler.own(std::make_unique<JSSubtitle>(stored, 0));
            handler.context()->globalObject().setProperty(QStringLiteral("row"), handler.wrap(row));
            outcome.value = handler.evaluate(script).toBool();
            outcome.exception = handler.lastExceptionMsg();
        }
        ObjectStore::closeThreadConnection();
    });
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    delete thread;
    return outcome;
}

TEST_F(HelpPanelsTest, EveryScriptNameEvaluatesInTheRuntime) {
    const QList<RSubtitle> rows = ProjectKit::sortedSubtitles(project(QStringLiteral("p")));
    ASSERT_FALSE(rows.isEmpty());
    const QList<HelpExample> examples = BatchJsTipsView::examples();
    ASSERT_FALSE(examples.isEmpty());
    for (const HelpExample& example : examples) {
        SCOPED_TRACE(example.title.toStdString() + " | " + example.code.toStdString());
        const HelpScriptOutcome outcome = helpEvaluate(example.code, rows.first());
        EXPECT_EQ(outcome.exception.toStdString(), "");
        EXPECT_TRUE(outcome.value);
    }
    // The entry points keep their trailing space, in the order a run calls them.
    EXPECT_EQ(examples[0].title.toStdString(), "function processRow(row, context) {} ");
    EXPECT_EQ(examples[1].title.toStdString(), "function processFinish(context) {} ");
    EXPECT_EQ(examples[2].title.toStdString(), "function processAllRows(rows) {} ");
    // A name the row does not have fails the same check.
    EXPECT_FALSE(helpEvaluate(QStringLiteral("row.noSuchField !== undefined"), rows.first()).value);
}

} // namespace
