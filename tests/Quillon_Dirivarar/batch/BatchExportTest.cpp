// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchExportFixture.h"

#include "batch/BatchExportKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <chrono>
#include <thread>

using BatchExport::Operation;
using Outcome = BatchExport::Result::Outcome;

// The strategies and kinds are crossed, with the template flag varied where it matters. A template
// kind without a template gives nothing under each strategy, while the projects strategy with
// another kind gives strategyNeedsTemplate even when a template is there, as in the projects and
// srt row.
TEST(BatchExportDispatch, StrategyAndKindChooseTheOperation) {
    using S = BatchExportStrategy;
    using K = BatchExportTo;
    const struct {
        S strategy;
        K kind;
        bool hasTemplate;
        Operation operation;
    } cases[] = {
        {S::eachFile, K::segment, false, Operation::eachFileSegment},
        {S::eachFile, K::srt, false, Operation::eachFileSrt},
        {S::eachFile, K::template_, true, Operation::eachFileTemplate},
        {S::eachFile, K::template_, false, Operation::nothing},
        {S::combineSubtitle, K::segment, false, Operation::combinedSegment},
        {S::combineSubtitle, K::srt, true, Operation::combinedSrt},
        {S::combineSubtitle, K::template_, true, Operation::combinedTemplate},
        {S::combineSubtitle, K::template_, false, Operation::nothing},
        {S::projects, K::segment, false, Operation::strategyNeedsTemplate},
        {S::projects, K::srt, true, Operation::strategyNeedsTemplate},
        {S::projects, K::template_, true, Operation::projectsTemplate},
        {S::projects, K::template_, false, Operation::nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BatchExport::dispatch(c.strategy, c.kind, c.hasTemplate), c.operation)
            << int(c.strategy) << "/" << int(c.kind) << "/" << c.hasTemplate;
}

// Separators and control characters are dropped rather than replaced, and leading dots go too:
// "../../etc/passwd" loses its slashes to become "....etcpasswd", then its dots to become
// "etcpasswd". When nothing is left the name is "Untitled". Colons, quotes and bars stay as they
// are.
TEST(BatchExportNames, OutsideTextBecomesOneCleanNameComponent) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"talk", "talk"},
        {"../../etc/passwd", "etcpasswd"},
        {"a/b\\c", "abc"},
        {"...", "Untitled"},
        {"", "Untitled"},
        {".hidden", "hidden"},
        {"line\nbreak\ttab\x01", "linebreaktab"},
        {"Page: \"Title\" | site", "Page: \"Title\" | site"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BatchExport::cleanFileNameComponent(QString::fromUtf8(c.text)), QString::fromUtf8(c.name)) << c.text;
    // The limit counts UTF-8 bytes, not characters. Each of these 300 letters takes two bytes, 600
    // in all, so at most 100 of them may remain. A limit on characters would let names through
    // that a file system counting bytes refuses.
    EXPECT_LE(BatchExport::cleanFileNameComponent(QString(300, QChar(0x00e9))).toUtf8().size(), 200);
}

// The template's suffix takes the place of a fixed extension, and without a template there is no
// name to propose, so the result is empty. The base name is cleaned here as well: "../x" becomes
// "x.srt".
TEST(BatchExportNames, ThePanelProposesTheDefaultNameWithTheKindsExtension) {
    RTemplate tmpl;
    tmpl.suffix = QStringLiteral("md");
    EXPECT_EQ(BatchExport::proposedFileName("talk", BatchExportTo::segment, std::nullopt), "talk.txt");
    EXPECT_EQ(BatchExport::proposedFileName("talk", BatchExportTo::srt, std::nullopt), "talk.srt");
    EXPECT_EQ(BatchExport::proposedFileName("talk", BatchExportTo::template_, tmpl), "talk.md");
    EXPECT_EQ(BatchExport::proposedFileName("talk", BatchExportTo::template_, std::nullopt), "");
    EXPECT_EQ(BatchExport::proposedFileName("../x", BatchExportTo::srt, std::nullopt), "x.srt");
}

// The rows are those an editor of the task shows: normal rows in cue order,
// erased ones included, other states left out.
TEST_F(BatchExportTest, RowsAreTheEditorModelsRows) {
    // The rows are added out of cue order and two of them share oid 1, so neither the order of
    // insertion nor the oid alone can give the expected sequence.
    const QList<RSubtitle> rows =
        addRows({{2, 3000, 4000, "second"}, {1, 1000, 2000, "first"}, {1, 500, 900, "same oid"}, {3, 5000, 6000, "x"}});
    writeRow(rows[3].id, [](RSubtitle& r) { r.erased = true; });
    const QList<RSubtitle> gone = addRows({{4, 7000, 8000, "deleted"}});
    writeRow(gone[0].id, [](RSubtitle& r) { r.state = SubtitleState::deleted; });
    open();
    // The ids are compared in sequence with the editor's own list, so a change to the order or the
    // filter on one side only fails here. Five rows are stored; the erased one counts and the
    // deleted one does not, which leaves 4.
    EXPECT_EQ(ids(BatchExport::taskRows(task.taskId)), ids(vm->subtitles()));
    EXPECT_EQ(BatchExport::taskRows(task.taskId).size(), 4);
}

// The SRT and text exports read only the row fields their writers use. Rows
// whose every other field is set too must give the texts of whole rows in
// each layout the writers have, so a field they come to read unread shows.
TEST_F(BatchExportTest, RowsReadForTheTextsWriteWhatWholeRowsWrite) {
    // The rows leave out the speaker, the text and the second text in turn, so the writers'
    // handling of each empty part is compared too.
    const QList<RSubtitle> added = addRows({{1, 0, 1000, "one", "Ann", "uno"},
                                            {2, 1000, 2500, "two", "", "dos"},
                                            {3, 3000, 4000, "", "Bob", "tres"},
                                            {4, 4000, 5000, "four", "Cy", ""}});
    // What the row query and its order read, the texts above and the link stay.
    const QStringList kept = {"id", "projectId", "taskId", "state",   "oid",     "t0",
                              "t1", "text",      "text1",  "speaker", "chapter", "createTime"};
    for (qsizetype i = 0; i < added.size(); ++i)
        writeRow(added[i].id, [&](RSubtitle& row) {
            // Counts the kept fields as well, so each number follows the field's place in the
            // visit: the third field gets 10 if it is an integer and 3.5 if it is a floating point
            // one. Two fields mixed up would then show different values.
            qint64 position = 0;
            // The lambda is compiled once for each member type, and if constexpr drops the
            // assignments that would not compile for that type. A field of a type not named in the
            // branches keeps its value, so a new kind of field needs a branch here to be covered.
            RSubtitle::visitFields([&](const char* name, auto member) {
                using T = std::remove_cvref_t<decltype(row.*member)>;
                ++position;
                if (kept.contains(QLatin1String(name)))
                    return;
                // Tested ahead of the integral branch because is_integral_v holds for bool too.
                if constexpr (std::is_same_v<T, bool>)
                    row.*member = true;
                else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::optional<qint64>>)
                    row.*member = 7 + position;
                else if constexpr (std::is_floating_point_v<T>)
                    row.*member = 0.5 + double(position);
                else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, std::optional<QString>>)
                    row.*member = QStringLiteral("%1 of row %2").arg(QLatin1String(name)).arg(i);
            });
            // Set after the visit, which gives true to the bool fields it does not keep. With all
            // rows erased the SRT texts would be empty on both sides and the comparison would
            // prove nothing; now only the second row is erased.
            row.erased = i == 1;
        });
    const QList<RSubtitle> whole = BatchExport::taskRows(task.taskId);
    const QList<RSubtitle> read = BatchExport::taskTextRows(task.taskId);
    // Both lists must hold the same rows in the same order before their texts can be compared. The
    // check of dictLog on the whole row then proves that the filling reached the store, so an
    // empty dictLog in the other list means unread and not unset.
    ASSERT_EQ(ids(read), ids(whole));
    ASSERT_EQ(whole.first().dictLog, "dictLog of row 0");
    EXPECT_TRUE(read.first().dictLog.isEmpty()) << "fields the writers do not use are not read";
    for (const bool showText : {true, false})
        for (const bool showText1 : {true, false})
            for (const bool showSpeaker : {true, false}) {
                // The three flags give eight layouts. They are set on a copy of the task, so the
                // stored one keeps its own layout.
                RTask layout = task;
                layout.showText = showText;
                layout.showText1 = showText1;
                // The counters start at 3 instead of 0 so the numbering handed in is part of the
                // comparison, and each side has its own because srtText moves it on. Equal values
                // afterwards show that both sides numbered as many cues.
                qint64 readCounter = 3;
                qint64 wholeCounter = 3;
                EXPECT_EQ(BatchExport::srtText(read, layout, showSpeaker, readCounter),
                          BatchExport::srtText(whole, layout, showSpeaker, wholeCounter));
                EXPECT_EQ(readCounter, wholeCounter);
                EXPECT_EQ(BatchExport::segmentText(read, layout), BatchExport::segmentText(whole, layout));
            }
    // The same project is passed twice, so the second copy has to be moved behind the first. This
    // covers the fields that the combining step reads on top of those the writers read.
    const auto combined = [&](BatchExport::RowFields fields) {
        qint64 counter = 0;
        const BatchExport::ProjectRows rows = BatchExport::readProject(project, fields);
        return BatchExport::srtText(BatchExport::collectCombinedRows({rows, rows}), task, true, counter);
    };
    EXPECT_EQ(combined(BatchExport::RowFields::text), combined(BatchExport::RowFields::all));

    // Templates may name any field: their operations read whole rows.
    for (const Operation op : {Operation::eachFileTemplate, Operation::combinedTemplate, Operation::projectsTemplate})
        EXPECT_EQ(BatchExport::rowFieldsFor(op), BatchExport::RowFields::all);
    // The text operations take the narrow read. An operation whose writer comes to need another
    // field fails the comparisons above until that field is read as well.
    for (const Operation op :
         {Operation::eachFileSrt, Operation::eachFileSegment, Operation::combinedSrt, Operation::combinedSegment})
        EXPECT_EQ(BatchExport::rowFieldsFor(op), BatchExport::RowFields::text);
}

// Each project starts where the rows before it end. The last row of a ends at 10000, so b's 1000
// to 20000 becomes 11000 to 30000, and c starts at 30000. The project without a task and the one
// without rows add neither time nor a cue number.
TEST_F(BatchExportTest, CombinedRowsRunOnFromEachProjectsLastEndWithOneSrtNumbering) {
    const RProject a = addProject("a", "a.mp4", QList<RowSpec>{{1, 0, 4000, "a1"}, {2, 5000, 10000, "a2"}});
    const RProject none = addProject("n", "n.mp4", std::nullopt);
    const RProject b = addProject("b", "b.mp4", QList<RowSpec>{{1, 1000, 20000, "b1"}});
    const RProject empty = addProject("e", "e.mp4", QList<RowSpec>{});
    const RProject c = addProject("c", "c.mp4", QList<RowSpec>{{1, 0, 1000, "c1"}});
    const QString file = m_dir.filePath("all.srt");
    const auto result = runJob(Operation::combinedSrt, {a, none, b, empty, c}, file);
    EXPECT_EQ(result.outcome, Outcome::written);
    EXPECT_EQ(contents(file), "1\n00:00:00,000 --> 00:00:04,000\na1\n\n"
                              "2\n00:00:05,000 --> 00:00:10,000\na2\n\n"
                              "3\n00:00:11,000 --> 00:00:30,000\nb1\n\n"
                              "4\n00:00:30,000 --> 00:00:31,000\nc1\n");
    // The rows are collected directly as well, to look at fields the SRT file does not show.
    const QList<RSubtitle> moved = BatchExport::collectCombinedRows(
        {BatchExport::readProject(a), BatchExport::readProject(b), BatchExport::readProject(c)});
    ASSERT_EQ(moved.size(), 4);
    // The time text tft is rebuilt from the moved times; left alone it would still give c's own 0
    // to 1000. The check after it reads b's row from the store, where t0 is still 1000 although
    // the moved copy starts at 11000.
    EXPECT_EQ(moved[3].tft, "00:00:30,000 - 00:00:31,000");
    EXPECT_EQ(stored(moved[2].id).t0, 1000) << "the moved rows are copies";
}

// The two kinds treat an erased row differently: the SRT drops it, while the text keeps it as a
// paragraph of its own. A speaker's name goes before the text, and a row without one gets no
// prefix.
TEST_F(BatchExportTest, ErasedRowsAreLeftOutOfSrtAndKeptInTextWithSpeakers) {
    const QList<RSubtitle> rows = addRows({{1, 0, 1000, "kept", "Ann"}, {2, 1000, 2000, "erased"}});
    writeRow(rows[1].id, [](RSubtitle& r) { r.erased = true; });
    const QString folder = outDir();
    runJob(Operation::eachFileSrt, {project}, folder);
    runJob(Operation::eachFileSegment, {project}, folder);
    EXPECT_EQ(contents(folder + "/talk.srt"), "1\n00:00:00,000 --> 00:00:01,000\nAnn: kept\n");
    EXPECT_EQ(contents(folder + "/talk.txt"), "Ann: kept\n\nerased");

    // The job is built by hand because runJob has no parameter for showSpeaker. It writes to the
    // same folder, and talk.srt is replaced rather than numbered: numbering keeps apart the files
    // of one run, not those of an earlier one.
    BatchExport::Job hidden;
    hidden.operation = Operation::eachFileSrt;
    hidden.projects = {project};
    hidden.showSpeaker = false;
    hidden.target = folder;
    BatchExport::run(hidden, CancelToken(), {});
    EXPECT_EQ(contents(folder + "/talk.srt"), "1\n00:00:00,000 --> 00:00:01,000\nkept\n");
}

// The later project of the same output name is numbered instead of replacing
// the earlier one; no hidden part file is left behind.
TEST_F(BatchExportTest, DuplicateNamesAreNumberedBeforeTheExtension) {
    addRows({{1, 0, 1000, "first"}});
    // The media files differ only in their extension, which the export swaps for its own, so all
    // three projects ask for talk.srt.
    const RProject second = addProject("p2", "talk.mov", QList<RowSpec>{{1, 0, 1000, "second"}});
    const RProject third = addProject("p3", "talk.wav", QList<RowSpec>{{1, 0, 1000, "third"}});
    const QString folder = outDir();
    const auto result = runJob(Operation::eachFileSrt, {project, second, third}, folder);
    // The number follows the order of the projects in the job: the first keeps the plain name, the
    // next ones get (2) and (3).
    EXPECT_EQ(result.written, (QStringList{folder + "/talk.srt", folder + "/talk (2).srt", folder + "/talk (3).srt"}));
    EXPECT_TRUE(contents(folder + "/talk (2).srt").endsWith("second\n"));
    // QDir::Hidden makes the count include dot files, so a part file that was not cleaned up would
    // raise it above 3.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(BatchExportTest, HostileProjectNamesStayInsideTheFolder) {
    const QString folder = outDir();
    QList<RProject> projects;
    int n = 0;
    // The names try climbing out of the folder, an absolute path, dots alone, a nested path and
    // control characters. Each must still give a file, so a name that cleans down to nothing is no
    // reason to skip the project.
    for (const char* name : {"../../escape.mp4", "/etc/passwd", "...", "sub/dir/x.mp4", "\x01.\x02"})
        projects << addProject(QString("h%1").arg(n++), QString::fromUtf8(name), QList<RowSpec>{{1, 0, 1, "t"}});
    const auto result = runJob(Operation::eachFileSegment, projects, folder);
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join("\n").toStdString();
    ASSERT_EQ(result.written.size(), 5);
    // The parent folder is compared exactly, so a file in a subfolder such as sub/dir would fail
    // just as one outside would.
    for (const QString& path : result.written)
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath()) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("escape.txt")));
}

TEST_F(BatchExportTest, ARunWithoutTasksSaysSoAndWritesNothing) {
    const RProject a = addProject("a", "a.mp4", std::nullopt);
    const RProject b = addProject("b", "b.mp4", std::nullopt);
    const QString folder = outDir();
    // When no project has a task the outcome is noProjectWithTask. The combined run below has a
    // project with a task, yet fails because the first in the list has none; a later project
    // without a task is merely skipped.
    EXPECT_EQ(runJob(Operation::eachFileSrt, {a, b}, folder).outcome, Outcome::noProjectWithTask);
    EXPECT_TRUE(QDir(folder).isEmpty());
    // A combined text export whose first project has no task, though later ones have rows.
    EXPECT_EQ(runJob(Operation::combinedSrt, {a, project}, m_dir.filePath("c.srt")).outcome,
              Outcome::firstProjectWithoutTask);
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("c.srt")));
}

// The rows are read ahead of the writing: files still come out in list order,
// each with its own project's rows, and a cancel stops the run after the
// project in hand, also while the reading is ahead.
TEST_F(BatchExportTest, ReadingAheadKeepsTheOrderAndStopsOnCancel) {
    QList<RProject> projects;
    // Each project has its own file name and its own line of text, so a file written from another
    // project's rows is noticed even if the names are in order.
    for (int i = 0; i < 12; ++i)
        projects << addProject(QStringLiteral("p%1").arg(i), QStringLiteral("talk %1.mp4").arg(i),
                               QList<RowSpec>{{1, 0, 1000, QStringLiteral("line %1").arg(i)}});
    const QString folder = outDir();
    BatchExport::Job job;
    job.operation = Operation::eachFileSrt;
    job.projects = projects;
    job.target = folder;
    const auto all = BatchExport::run(job, CancelToken(), {});
    ASSERT_EQ(all.written.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(all.written[i], folder + QStringLiteral("/talk %1.srt").arg(i));
        EXPECT_TRUE(contents(all.written[i]).contains(QStringLiteral("line %1").arg(i)));
    }

    CancelToken cancel;
    // The second run gets a folder of its own, so the twelve files of the first are not counted in
    // the check of what the cancelled run left.
    job.target = m_dir.filePath(QStringLiteral("second"));
    QDir().mkpath(job.target);
    int reports = 0;
    // The cancel comes from inside the progress callback, at the second report, so it falls at the
    // same point of the run on a fast or a slow machine. A timer could fire before the first file
    // or after the last.
    const auto cut = BatchExport::run(job, cancel, [&](double) {
        if (++reports == 2)
            cancel.cancel();
    });
    // The result's list and the folder must agree on two files: projects already read ahead leave
    // neither an entry nor a part file.
    EXPECT_EQ(cut.written.size(), 2);
    EXPECT_EQ(QDir(job.target).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// One project's failure is listed; the others are written.
TEST_F(BatchExportTest, PerProjectFailuresAreCollectedAndTheOthersWritten) {
    addRows({{1, 0, 1000, "one"}});
    const RProject other = addProject("p2", "other.mp4", QList<RowSpec>{{1, 0, 1000, "two"}});
    const QString folder = outDir();
    QDir(folder).mkdir("talk.srt"); // a folder where the file should go
    const auto result = runJob(Operation::eachFileSrt, {project, other}, folder);
    EXPECT_EQ(result.written, QStringList{folder + "/other.srt"});
    ASSERT_EQ(result.errors.size(), 1);
    // The message starts with the project's media file name, not the name of the output, so the
    // user can tell which project failed.
    EXPECT_TRUE(result.errors[0].startsWith("talk.mp4: ")) << result.errors[0].toStdString();
}

// A folder the run cannot write into (read-only, or, for a user the
// permissions do not stop, a folder that is really a file).
TEST_F(BatchExportTest, AFolderThatCannotBeWrittenGivesOneErrorPerProject) {
    addRows({{1, 0, 1000, "one"}});
    const RProject other = addProject("p2", "other.mp4", QList<RowSpec>{{1, 0, 1000, "two"}});
    QString folder = outDir();
    // Reading and entering stay allowed and only writing is taken away, so the folder exists and
    // can be looked into but no file can be created.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // If the probe opens, the permissions do not bind this user, as with root. The test then falls
    // back to a path that is a plain file, under which no user can create anything.
    if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        folder = m_dir.filePath("plain-file");
        QFile file(folder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto result = runJob(Operation::eachFileSegment, {project, other}, folder);
    // Write permission is given back before the checks, so that the temporary folder can be
    // cleaned up even when one fails. It names outDir() and not folder, which may by now be the
    // plain file.
    QFile::setPermissions(outDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(result.written.isEmpty());
    EXPECT_EQ(result.errors.size(), 2);
    EXPECT_EQ(result.outcome, Outcome::written) << "the errors are listed, not taken for an empty run";
}

TEST_F(BatchExportTest, TemplatesRenderPerProjectCombinedAndOverTheProjectList) {
    addRows({{1, 0, 10000, "one"}});
    const RProject other = addProject("p2", "other.mp4", QList<RowSpec>{{1, 0, 5000, "two"}});
    RTemplate tmpl;
    tmpl.id = "t";
    // The same template content is rendered once for each project, with that project's name and
    // rows.
    tmpl.content = "{{ projectName }}:{% for st in subtitles %}{{ st.text }}{% endfor %}";
    const QString folder = outDir();
    // No suffix: the names end in ".".
    EXPECT_EQ(runJob(Operation::eachFileTemplate, {project, other}, folder, tmpl).written,
              (QStringList{folder + "/talk.", folder + "/other."}));
    EXPECT_EQ(contents(folder + "/other."), "other:two");

    // The combined render sees one run of rows. The second project's 0 to 5000 moves behind the
    // first's end at 10000, giving 10000 to 15000, and the duration is the sum of 15000 ms, or 15
    // seconds.
    tmpl.content = "{{ duration }} {{ durationSecond }} {% for st in subtitles %}{{ st.t0 }}-{{ st.t1 }};{% endfor %}";
    runJob(Operation::combinedTemplate, {project, other}, m_dir.filePath("c.md"), tmpl);
    EXPECT_EQ(contents(m_dir.filePath("c.md")), "15000 15 0-10000;10000-15000;");

    tmpl.content = "{% for p in projects %}{{ p.projectName }} {% endfor %}";
    // The projects are passed in the opposite order to show that the loop follows the job's list
    // and not the order in which they were stored.
    runJob(Operation::projectsTemplate, {other, project}, m_dir.filePath("p.md"), tmpl);
    EXPECT_EQ(contents(m_dir.filePath("p.md")), "other talk ");

    // A malformed tag makes the render fail. With a file per project that is one error for each
    // project, while a combined run has a single file to lose and ends with the outcome failed.
    tmpl.content = "{% for %}";
    const auto failed = runJob(Operation::eachFileTemplate, {project, other}, folder, tmpl);
    EXPECT_EQ(failed.errors.size(), 2);
    EXPECT_EQ(runJob(Operation::combinedTemplate, {project}, m_dir.filePath("f.md"), tmpl).outcome, Outcome::failed);
}

// A template that would take hours to render (a long row put in upper case
// on every step) ends at the cancel: nothing is written and the cancel is no
// failure to report. (One that did not heed it runs on until the hang report
// ends the test.)
TEST_F(BatchExportTest, ACancelEndsARunawayTemplatesRenderAndWritesNothing) {
    // One row of 200000 characters, put in upper case up to 999999 times, keeps the render busy
    // far longer than the wait before the cancel. The condition never holds, so no output piles up
    // meanwhile.
    addRows({{1, 0, 1000, QString(200000, u'a')}});
    const RProject other = addProject("p2", "other.mp4", QList<RowSpec>{{1, 0, 1000, "two"}});
    RTemplate tmpl;
    tmpl.id = "slow";
    tmpl.suffix = "md";
    tmpl.content = "{% for i in 1...999999 %}{% for st in subtitles %}{% if st.text|uppercase == \"x\" %}{% endif %}"
                   "{% endfor %}{% endfor %}";
    for (const Operation operation : {Operation::eachFileTemplate, Operation::combinedTemplate}) {
        const QString folder = m_dir.filePath(QStringLiteral("slow-%1").arg(int(operation)));
        QDir().mkpath(folder);
        BatchExport::Job job;
        job.operation = operation;
        job.projects = {project, other};
        job.tmpl = tmpl;
        // The target is a file for the combined operation and a folder for the one that writes a
        // file per project. Either way the result lies in this folder, which the last check lists.
        job.target = operation == Operation::combinedTemplate ? folder + "/all.md" : folder;
        CancelToken cancel;
        // The thread holds a copy of the token, and cancelling the copy has to reach the run:
        // copies share one state. The short sleep lets the run get into the render before the
        // cancel comes.
        std::thread canceller([cancel] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            cancel.cancel();
        });
        const auto result = BatchExport::run(job, cancel, {});
        // The thread must be joined before it goes out of scope, as destroying a joinable
        // std::thread ends the process.
        canceller.join();
        EXPECT_TRUE(result.written.isEmpty()) << int(operation);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join('\n').toStdString();
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty()) << int(operation);
    }
}

// Runs the export through its view model, with the recording port in place of the panels. The
// order of the members matters: the model is built from second, batchPort and work, so they are
// declared before it, and it is destroyed before them.
class BatchExportModelTest : public BatchExportTest {
protected:
    void runExport() {
        // The spy is connected before the export starts, so an early signal is not lost. A refused
        // or cancelled export starts no run and would never signal, hence the wait only while the
        // model is running. A timeout's ASSERT leaves this helper only, and the calling test goes
        // on.
        QSignalSpy done(&model, &BatchExportViewModel::finished);
        model.exportProjects();
        if (model.isRunning()) {
            ASSERT_TRUE(done.wait(5000));
        }
    }
    RecordingBatchPort batchPort;
    TestWork work;
    RProject second = addProject("p2", "second.mp4", QList<RowSpec>{{1, 0, 1000, "two"}});
    BatchExportViewModel model{{project, second}, batchPort, work.runner()};
};

// The test writes neither the strategy nor the kind, and gets one SRT per project. The files are
// selected in the order of the project list.
TEST_F(BatchExportModelTest, OneFilePerProjectOpensTheFolderWithTheFilesSelected) {
    addRows({{1, 0, 1000, "one"}});
    batchPort.folder = outDir();
    runExport();
    EXPECT_EQ(batchPort.panels, QStringList{"folder"});
    ASSERT_EQ(batchPort.opened.size(), 1);
    EXPECT_EQ(batchPort.opened[0].second, (QStringList{outDir() + "/talk.srt", outDir() + "/second.srt"}));
}

TEST_F(BatchExportModelTest, ReorderingChangesTheDefaultNameAndTheCombinedOrder) {
    addRows({{1, 0, 1000, "one"}});
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::combineSubtitle);
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::segment);
    // Puts the second project first. The proposed name comes from the first project of the list,
    // hence second.txt, and its rows now lead the combined text. A single file is revealed, where
    // a file per project opens the folder.
    model.moveProjects({1}, 0);
    batchPort.file = m_dir.filePath("all.txt");
    runExport();
    EXPECT_EQ(batchPort.panels, QStringList{"save:second.txt"});
    EXPECT_EQ(contents(m_dir.filePath("all.txt")), "two\n\none");
    EXPECT_EQ(batchPort.revealed, QStringList{m_dir.filePath("all.txt")});
}

// Choices that can write nothing are refused with their reason before any
// panel opens; the same choices made while the panel was up are refused after it.
TEST_F(BatchExportModelTest, ChoicesThatWriteNothingAreRefusedBeforeThePanel) {
    // The template reads the name and rows of one project but never the project list, which makes
    // it unfit for the projects strategy.
    ObjectStore::write([](WriteTxn& txn) {
        RTemplate rows;
        rows.id = "rows";
        rows.menuName = "Markdown";
        rows.suffix = "md";
        rows.content = "# {{ projectName }}\n{% for st in subtitles %}- {{ st.text }}\n{% endfor %}";
        txn.put(rows);
    });
    const QString arrays = Texts::textTemplateUseProjectsArrays();
    struct Case {
        const char* what;
        BatchExportStrategy strategy;
        BatchExportTo kind;
        QString key;
        QString alert;
    };
    const QList<Case> cases{
        {"projects with SRT",
         BatchExportStrategy::projects,
         BatchExportTo::srt,
         {},
         Texts::textProjectsArraysStrategyIsUse()},
        {"template, none chosen",
         BatchExportStrategy::eachFile,
         BatchExportTo::template_,
         {},
         Texts::textChooseATemplateFirstTheExportFormatIsTemplat()},
        {"template gone", BatchExportStrategy::combineSubtitle, BatchExportTo::template_, "gone",
         Texts::textChooseATemplateFirstTheExportFormatIsTemplat()},
        {"projects over one project's rows", BatchExportStrategy::projects, BatchExportTo::template_, "rows",
         Texts::textTheTemplate1WritesTheRowsOfOneProjectAndDoes().arg("Markdown", arrays)},
    };
    // Both panels would be answered with a usable path. Were a refusal to fail, the run could go
    // on and write a file, which the two checks at the end would find.
    batchPort.folder = outDir();
    batchPort.file = m_dir.filePath("x.md");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one port and one model, so what the port recorded for the case before
        // has to go first.
        batchPort.panels.clear();
        batchPort.alerts.clear();
        SettingsStore::write(SettingsKey::batch_export_strategy, c.strategy);
        SettingsStore::write(SettingsKey::batch_export_to, c.kind);
        // An empty key and a key that no stored template has lead to the same alert: in both cases
        // there is no template to use.
        SettingsStore::write(SettingsKey::batch_export_tempalte_key, c.key);
        runExport();
        EXPECT_TRUE(batchPort.panels.isEmpty()) << batchPort.panels.join(", ").toStdString();
        EXPECT_EQ(batchPort.alerts, QStringList{c.alert});
        EXPECT_TRUE(model.summary().isEmpty());
    }
    EXPECT_TRUE(QDir(outDir()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("x.md")));
}

// The port's folder is left unset, so the panel returns nullopt. Cancelling is the user's choice
// and not an error, so there is no alert and no summary.
TEST_F(BatchExportModelTest, ACancelledPanelEndsSilently) {
    runExport();
    EXPECT_EQ(batchPort.panels, QStringList{"folder"});
    EXPECT_TRUE(batchPort.alerts.isEmpty());
    EXPECT_TRUE(batchPort.opened.isEmpty());
    EXPECT_TRUE(model.summary().isEmpty());
    EXPECT_TRUE(QDir(outDir()).isEmpty());
}

// What counts is the use of the projects list, in a loop, a filter or a condition; projectName
// alone does not count. A template that cannot be parsed counts as reading it, so it is not
// refused with the wrong reason and goes on to the run.
TEST(BatchExportTemplates, OnlyATemplateThatGoesThroughProjectsServesTheProjectsStrategy) {
    struct Case {
        const char* content;
        bool reads;
    };
    const QList<Case> cases{
        {"# {{ projectName }}\n\n{% for st in subtitles %}- {{ st.text }}\n{% endfor %}\n", false},
        {"a constant text", false},
        {"", false},
        {"{% for p in projects %}# {{ p.projectName }}\n{% endfor %}", true},
        {"{{ projects|length }} projects", true},
        {"{% if projects %}some{% endif %}", true},
        // Broken: the run reports the engine's error.
        {"{% for p in projects %}", true},
    };
    for (const Case& c : cases) {
        RTemplate tmpl;
        tmpl.content = QString::fromUtf8(c.content);
        EXPECT_EQ(BatchExport::templateReadsProjects(tmpl), c.reads) << c.content;
    }
}

TEST_F(BatchExportModelTest, TheRunSaysWhatItWroteAndWhatItLeftOut) {
    addRows({{1, 0, 1000, "one"}});
    const RProject bare = addProject("p3", "no words.mp4", std::nullopt);
    const RProject erased =
        addProject("p4", "erased.mp4", QList<RowSpec>{{1, 0, 1000, "kept"}, {2, 1000, 2000, "gone"}});
    // addProject returns the project and not its rows, so the row to erase is looked up by its
    // text.
    for (const RSubtitle& row : ObjectStore::objects<RSubtitle>())
        if (row.text == "gone")
            writeRow(row.id, [](RSubtitle& r) { r.erased = true; });
    // Of the four projects one has no task, which leaves three files. The summary names the
    // skipped project by its media file and counts the single erased row that the SRT leaves out.
    BatchExportViewModel four({project, bare, second, erased}, batchPort, work.runner());
    batchPort.folder = outDir();
    QSignalSpy done(&four, &BatchExportViewModel::finished);
    four.exportProjects();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(four.summary(), Texts::counted("textNFilesWritten", 3) + ' ' +
                                  Texts::counted("textNProjectsWithoutATranscriptSkipped1", 1).arg("no words.mp4") +
                                  ' ' + Texts::counted("textNErasedRowsLeftOutOfTheSrt", 1));
    // value(0) gives an empty pair when nothing was opened, so the check fails instead of reading
    // past the end of the list.
    EXPECT_EQ(batchPort.opened.value(0).second.size(), 3);

    // One file of all: the same account.
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::combineSubtitle);
    // The same view model runs again and follows the changed strategy, now asking for a file. Only
    // the count of files falls, from 3 to 1; the summary is made anew and does not add to the
    // first.
    batchPort.file = m_dir.filePath("all.srt");
    four.exportProjects();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(four.summary(), Texts::counted("textNFilesWritten", 1) + ' ' +
                                  Texts::counted("textNProjectsWithoutATranscriptSkipped1", 1).arg("no words.mp4") +
                                  ' ' + Texts::counted("textNErasedRowsLeftOutOfTheSrt", 1));
}

TEST_F(BatchExportModelTest, NoProjectWithATaskIsReportedInsteadOfOpeningTheFolder) {
    updateProject([](RProject& p) { p.latestTask = {}; });
    // The fixture's model also holds second, which has a task, so this case needs a model with the
    // bare project alone.
    BatchExportViewModel alone({project}, batchPort, work.runner());
    batchPort.folder = outDir();
    // Told at once, before a folder is asked for: no run starts.
    alone.exportProjects();
    EXPECT_EQ(batchPort.alerts, QStringList{Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle()});
    EXPECT_TRUE(batchPort.opened.isEmpty());
}

TEST_F(BatchExportModelTest, MovingProjectsKeepsTheirOrderAtTheDropOffset) {
    const RProject third = addProject("p3", "third.mp4", std::nullopt);
    BatchExportViewModel three({project, second, third}, batchPort, work.runner());
    auto names = [&] {
        QStringList out;
        for (const RProject& p : three.projects())
            out << p.projectId;
        return out;
    };
    // The offset refers to the list as it was before the move: 3 is the end of the three projects,
    // so the first two land behind p3 in their old order. Had it been counted after taking them
    // out, it would lie past the end.
    three.moveProjects({0, 1}, 3);
    EXPECT_EQ(names(), (QStringList{"p3", "project-1", "p2"}));
    three.moveProjects({2}, 0);
    EXPECT_EQ(names(), (QStringList{"p2", "p3", "project-1"}));
}

TEST_F(BatchExportModelTest, OnlyTemplatesWithAMenuNameAreOffered) {
    ObjectStore::write([](WriteTxn& txn) {
        RTemplate named;
        named.id = "named";
        named.menuName = "Notes";
        RTemplate plain;
        plain.id = "plain";
        txn.put(named);
        txn.put(plain);
    });
    // The model was built before the templates were stored. Running the event loop lets a pending
    // update reach it before its menu is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(model.templateMenus().size(), 1);
    EXPECT_EQ(model.templateMenus()[0].id, "named");
}
