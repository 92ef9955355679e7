// SPDX-License-Identifier: GPL-3.0-or-later
// Every export road × every format, as the launch wires them, each output
// read back with its format's own reader (python3-srt, python3-webvtt,
// Python's XML parser, unzip, pdftotext, ffprobe): the editor's export menu
// and the project list's, every entry that writes a file; the batch export,
// one file a project, all projects' rows in one and the list of projects, in
// every output kind and every template; the template export a run's
// automation makes. The roads
// and formats are read from the menus, the enums and the stored templates,
// so an entry or a template added later is walked too. Each file reads as
// its format, holds every row's words and no row tag as visible text (the
// documents and FCPXML); an FCPXML's times lie on its format's frames; every
// SRT ends in one line feed. What a person started is told once, by the
// saved-file notice, and no folder opens by itself.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "app/AppPipeline.h"
#include "app/AppShell.h"
#include "batch/BatchExportKit.h"
#include "batch/BatchExportViewModel.h"
#include "batch/views/BatchExportWin.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectOptionsColumn.h"
#include "settings/SettingsKeys_Export.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/MFileBook.h"
#include "shared/ui/AlertToast.h"
#include "shell/ShellState.h"
#include "shell/views/MainWin.h"
#include "support/FileDialogAnswer.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/VelkAlert.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// Reads one file as its format's own reader does and prints what it holds:
// {"texts": [...], "problems": [...]}. A file the reader refuses is a problem.
const char* const kReader = R"PY(
import csv, io, json, re, subprocess, sys
import xml.etree.ElementTree as ET
path = sys.argv[1]
kind = path.rsplit('.', 1)[-1].lower()
texts, problems = [], []
def decoded(data):
    try:
        return data.decode('utf-8-sig')
    except UnicodeDecodeError:
        return data.decode('cp1251')
try:
    data = open(path, 'rb').read()
    if kind == 'srt':
        import srt
        text = decoded(data)
        texts = [cue.content for cue in srt.parse(text.replace('\r\n', '\n'))]
        if not texts:
            problems.append('no cues')
        if not text.endswith('\n') or text.endswith('\n\n') or text.endswith('\r\n\r\n'):
            problems.append('an SRT file does not end in one line feed: %r' % text[-6:])
    elif kind == 'vtt':
        import webvtt
        texts = [cue.text for cue in webvtt.read(path)]
    elif kind == 'fcpxml':
        root = ET.fromstring(data)
        rates = {f.get('id'): f.get('frameDuration') for f in root.iter('format')}
        for title in root.iter('title'):
            text = title.find('text')
            texts.append(''.join(text.itertext()) if text is not None else '')
            frame = rates.get('r1', '')
            m = re.fullmatch(r'1/(\d+)s', frame or '')
            if not m:
                problems.append('no frame duration: %r' % frame)
                continue
            for name in ('offset', 'duration'):
                value = title.get(name, '')
                if value == '0s':
                    continue
                t = re.fullmatch(r'(\d+)/(\d+)s', value)
                if not t or int(t.group(2)) != int(m.group(1)):
                    problems.append('%s %s is off the frames of %s' % (name, value, frame))
    elif kind == 'docx':
        xml = subprocess.run(['unzip', '-p', path, 'word/document.xml'], capture_output=True, check=True).stdout
        w = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
        for p in ET.fromstring(xml).iter(w + 'p'):
            texts.append(''.join(t.text or '' for t in p.iter(w + 't')))
    elif kind == 'pdf':
        out = subprocess.run(['pdftotext', '-enc', 'UTF-8', path, '-'], capture_output=True, check=True).stdout
        texts = out.decode('utf-8').split('\n')
    elif kind == 'json':
        def walk(v):
            if isinstance(v, str): texts.append(v)
            elif isinstance(v, list): [walk(x) for x in v]
            elif isinstance(v, dict): [walk(x) for x in v.values()]
        walk(json.loads(decoded(data)))
    elif kind == 'csv':
        for row in csv.reader(io.StringIO(decoded(data))):
            texts.extend(row)
    elif kind in ('mp4', 'm4a', 'mkv', 'wav', 'flac'):
        out = subprocess.run(['ffprobe', '-v', 'error', '-show_entries', 'stream=codec_type', '-of', 'csv=p=0', path],
                             capture_output=True, check=True).stdout.decode()
        if 'audio' not in out:
            problems.append('no sound: %r' % out)
        texts = None
    else:
        texts = decoded(data).split('\n')
except Exception as e:
    problems.append('%s: %s' % (type(e).__name__, e))
    texts = texts or []
print(json.dumps({'texts': texts, 'problems': problems}))
)PY";

struct Reading {
    // None for media, which carries no rows.
    std::optional<QString> text;
    QStringList problems;
};

Reading readBack(const QString& path) {
    QProcess python;
    // Debian's own Python, where its python3-srt and python3-webvtt are
    // (another Python earlier on the PATH lacks them).
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    if (!python.waitForFinished(60000))
        return {QString(), {QStringLiteral("the reader did not end")}};
    const QJsonObject out = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    Reading reading;
    for (const QJsonValue& problem : out.value(QStringLiteral("problems")).toArray())
        reading.problems << problem.toString();
    if (out.isEmpty())
        reading.problems << QString::fromUtf8(python.readAllStandardError());
    if (!out.value(QStringLiteral("texts")).isNull()) {
        QStringList texts;
        for (const QJsonValue& text : out.value(QStringLiteral("texts")).toArray())
            texts << text.toString();
        reading.text = texts.join(u'\n');
    }
    return reading;
}

// The rows every project of the walk holds: tags and an override block as
// subtitle files carry them, and the words a reader must find.
struct Row {
    const char* text;
    const char* words;
};
const Row kRows[] = {
    {"<b>bold</b> words here", "bold words here"},
    {"{\\an8}words at the top", "words at the top"},
    {"plain <i>words</i> end", "plain words end"},
};

// A Windows-1251 SRT with CRLF line ends, as another program writes it.
const QByteArray kCyrillicSrt = "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xcf\xf0\xe8\xe2\xe5\xf2 <b>bold</b> words here\r\n"
                                "\r\n"
                                "2\r\n00:00:03,000 --> 00:00:04,000\r\n{\\an8}words at the top\r\n"
                                "\r\n"
                                "3\r\n00:00:05,000 --> 00:00:06,000\r\nplain <i>words</i> end\r\n";

template <class W> QList<W*> shownWindows() {
    QList<W*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<W*>(widget); win && win->isVisible())
            shown << win;
    return shown;
}

ProjectEditorWin* editorWindowOf(const QString& projectId) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* win = qobject_cast<ProjectEditorWin*>(widget);
            win && win->session().taskEditor() && win->session().taskEditor()->projectId() == projectId)
            return win;
    return nullptr;
}

// The texts of the saved-file notices on screen.
QStringList savedNotices() {
    QStringList texts;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<AlertToastView*>(widget); view && view->isVisible() && view->actionButton())
            for (const QLabel* label : view->findChildren<QLabel*>())
                texts << label->text();
    return texts;
}

class ExportWalkLaunchTest : public AppSessionTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // No file manager answers; whatever asks it to show or open is noted.
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request, const QStringList& arguments) {
            opened << arguments.join(u' ');
            return false;
        });
        // Every save dialog keeps its proposed name in the road's own folder,
        // every folder chooser takes that folder; every alert is noted, a
        // question answered with its confirming button.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible() || widget->property("answered").toBool())
                    continue;
                if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                    dialog->setProperty("answered", true);
                    const bool folder = dialog->fileMode() == QFileDialog::Directory;
                    const QString proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                    typeIntoFileDialog(dialog, folder ? target : QDir(target).filePath(proposed));
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
                } else if (auto* alert = qobject_cast<VelkAlert*>(widget); alert && !alert->buttons().isEmpty()) {
                    alert->setProperty("answered", true);
                    alerts << alert->messageText() + u' ' + alert->informativeText();
                    QAbstractButton* answer = alert->buttons().first();
                    QMetaObject::invokeMethod(answer, [answer] { answer->click(); }, Qt::QueuedConnection);
                }
            }
        });
        m_poll.start(20);
        SettingsStore::write(SettingsKey::latest_export_audiomp4_folder, QString());
        SettingsStore::write(SettingsKey::latest_export_obsidian_folder, QString());
    }
    void TearDown() override {
        m_poll.stop();
        DesktopGate::setHandlerForTesting({});
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible())
                widget->close();
        QApplication::processEvents();
    }

    // A video project (its extracted audio in its project folder) whose rows are kRows.
    QString addVideoProject(const QString& name) {
        const QString id = addTranscribedProject(name);
        const QString folder = root.filePath(QStringLiteral("media of ") + name);
        QDir().mkpath(folder);
        const QString video = QDir(folder).filePath(name + QStringLiteral(".mp4"));
        EXPECT_TRUE(QFile::copy(m_media.make(QStringLiteral("walk.mp4"),
                                             {"-f", "lavfi", "-i", "testsrc=size=320x180:rate=25", "-f", "lavfi", "-i",
                                              "sine=frequency=300:sample_rate=48000", "-t", "3", "-c:v", "libx264",
                                              "-c:a", "aac", "-ac", "2"}),
                                video));
        const auto stored = ObjectStore::object<RProject>(id);
        EXPECT_TRUE(QFile::copy(QUrl(*stored->audioUrl).toLocalFile(),
                                QDir(stored->makeProjectFolder()).filePath(QStringLiteral("audio.wav"))));
        QFile words(QDir(stored->makeProjectFolder()).filePath(QStringLiteral("word-timestamps.json")));
        EXPECT_TRUE(words.open(QIODevice::WriteOnly));
        words.write("[]");
        words.close();
        const QList<RSubtitle> rows = ObjectStore::objects<RSubtitle>(
            Query().where(QStringLiteral("taskId"), id + QStringLiteral("-task")).orderBy(QStringLiteral("oid")));
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(id, [&](RProject& p) {
                p.fileName = name + QStringLiteral(".mp4");
                p.fileUrl = QUrl::fromLocalFile(video).toString();
                p.audioUrl.reset();
                p.audioLen = 3000;
                p.videoFps = 25;
                p.exportedWordTiming = true;
            });
            qint64 nextId = rows.last().id + 1000;
            for (qsizetype i = 0; i < qsizetype(std::size(kRows)); ++i) {
                RSubtitle row = i < rows.size() ? rows.at(i) : rows.first();
                if (i >= rows.size())
                    row.id = nextId++;
                row.oid = double(i);
                row.t0 = 200 + i * 900 + 7; // off any frame
                row.t1 = row.t0 + 533;
                row.text = QString::fromUtf8(kRows[i].text);
                t.put(row);
            }
        });
        session().pipeline().global().reloadProjects();
        return id;
    }

    // A project read from a Windows-1251 SRT file, as a person adds one.
    QString addSubtitleProject(const QString& name) {
        const QString folder = root.filePath(QStringLiteral("subtitles of ") + name);
        QDir().mkpath(folder);
        source = QDir(folder).filePath(name + QStringLiteral(".srt"));
        QFile file(source);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kCyrillicSrt);
        file.close();
        session().shell().addLocations({QUrl::fromLocalFile(source)});
        QString id;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const RProject& p : ObjectStore::objects<RProject>(
                         Query().where(QStringLiteral("fileName"), name + QStringLiteral(".srt"))))
                    if (p.state == ProjectState::finished && p.latestTask.key())
                        id = p.projectId;
                return !id.isEmpty();
            },
            60000));
        return id;
    }

    QSet<QString> filesUnder(const QString& folder) const {
        QSet<QString> files;
        for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files.insert(it.next());
        return files;
    }

    // Runs a road into a folder of its own and waits for what it wrote (the
    // note's own template and attachment aside) and, when a person started
    // it, for the notice naming it; then reads each file back.
    void walk(const QString& road, const std::function<void()>& start, bool told = true) {
        SCOPED_TRACE(road.toStdString());
        target = root.filePath(QStringLiteral("out %1").arg(++m_roads));
        QDir().mkpath(target);
        const QSet<QString> before = filesUnder(root.path());
        alerts.clear();
        opened.clear();
        start();
        QStringList written;
        const bool came = QTest::qWaitFor(
            [&] {
                written.clear();
                for (const QString& file : filesUnder(root.path()) - before)
                    if (!file.contains(QStringLiteral("/attachments/")) && !file.endsWith(QStringLiteral("/_quillon.md")))
                        written << file;
                if (written.isEmpty() || !alerts.isEmpty())
                    return !alerts.isEmpty();
                if (!told)
                    return true;
                const QStringList notices = savedNotices();
                return written.size() == 1
                           ? notices.contains(QStringLiteral("✅ Saved: ") + QFileInfo(written.first()).fileName())
                           : notices.contains(QStringLiteral("✅ Saved: %1").arg(written.size()));
            },
            60000);
        EXPECT_TRUE(came) << "written: " << written.join(u'|').toStdString()
                          << "; notices: " << savedNotices().join(u'|').toStdString();
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
        EXPECT_FALSE(written.isEmpty()) << "nothing written";
        // Only what the person clicks opens a folder.
        QTest::qWait(100);
        EXPECT_TRUE(opened.isEmpty()) << opened.join(u'|').toStdString();
        for (const QString& file : std::as_const(written)) {
            SCOPED_TRACE(file.toStdString());
            const Reading reading = readBack(file);
            EXPECT_TRUE(reading.problems.isEmpty()) << reading.problems.join(u'|').toStdString();
            ++read;
            if (!reading.text)
                continue;
            const QString suffix = QFileInfo(file).suffix().toLower();
            // A word-timing copy carries no rows.
            if (QFileInfo(file).completeBaseName().startsWith(QStringLiteral("word-timestamps")))
                continue;
            for (const Row& row : kRows) {
                const QString words = QString::fromUtf8(row.words);
                QString text = *reading.text;
                // Readers that take tags as text: compared without them.
                if (suffix != QLatin1String("pdf") && suffix != QLatin1String("docx") &&
                    suffix != QLatin1String("fcpxml"))
                    text.remove(QRegularExpression(QStringLiteral(R"(</?[a-z]>|\{\\[^}]*\})")));
                EXPECT_TRUE(text.simplified().contains(words)) << words.toStdString() << " in " << text.toStdString();
            }
            if (suffix == QLatin1String("pdf") || suffix == QLatin1String("docx") || suffix == QLatin1String("fcpxml")) {
                for (const char* tag : {"<b>", "<i>", "{\\an8}", "&lt;"}) {
                    EXPECT_FALSE(reading.text->contains(QLatin1String(tag))) << tag << " shows in " << file.toStdString();
                }
            }
        }
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* view = qobject_cast<AlertToastView*>(widget); view && view->isVisible())
                view->hide();
    }

    // Every entry of an export menu that writes a file, by its object name.
    void walkMenu(const QString& road, QToolButton* button, const QStringList& required) {
        ASSERT_NE(button, nullptr);
        emit button->menu()->aboutToShow();
        QStringList entries;
        for (QAction* action : button->menu()->actions())
            if (!action->isSeparator() && !action->objectName().isEmpty())
                entries << action->objectName();
        // No file, or a window of its own that the burn and clip tests walk.
        const QStringList noFile{"srtClipboard",     "customTemplates",   "customTemplate",   "divider",
                                 "videoOrGif",       "selectedRowsMedia", "audioClips",
                                 "active_editor_toolbar_fcpxml_autoopen"};
        QHash<QString, int> seen;
        for (const QString& id : std::as_const(entries)) {
            const int index = seen[id]++;
            if (noFile.contains(id))
                continue;
            walk(road + u' ' + id + QString::number(index), [this, button, id, index] {
                // The remembered folder of a "latest" entry is the road's own.
                if (id == QLatin1String("obsidianLatest"))
                    SettingsStore::write(SettingsKey::latest_export_obsidian_folder,
                                         QUrl::fromLocalFile(target).toString());
                if (id == QLatin1String("audioMp4Latest"))
                    SettingsStore::write(SettingsKey::latest_export_audiomp4_folder,
                                         MFileBook::addressText(QUrl::fromLocalFile(target)));
                emit button->menu()->aboutToShow();
                QList<QAction*> named;
                for (QAction* action : button->menu()->actions())
                    if (action->objectName() == id)
                        named << action;
                ASSERT_NE(named.value(index), nullptr);
                EXPECT_TRUE(named.value(index)->isEnabled());
                named.value(index)->trigger();
            });
        }
        for (const QString& id : required)
            EXPECT_TRUE(entries.contains(id)) << road.toStdString() << " offers no " << id.toStdString();
    }

    // A person's own document templates beside the built-in ones.
    void addDocumentTemplates() {
        ObjectStore::write([](WriteTxn& t) {
            for (const char* suffix : {"docx", "pdf"}) {
                RTemplate tmpl;
                tmpl.id = QStringLiteral("walk-") + QLatin1String(suffix);
                tmpl.suffix = QLatin1String(suffix);
                tmpl.menuName = QStringLiteral("Walk ") + QLatin1String(suffix);
                tmpl.mOrder = 50;
                tmpl.content = QStringLiteral("{{ projectName }}\n{% for st in subtitles %}{{ st.text }}\n{% endfor %}");
                t.put(tmpl);
                // One over the list of projects, which only the batch's
                // strategy of that name offers.
                RTemplate list;
                list.id = QStringLiteral("walk-projects-") + QLatin1String(suffix);
                list.suffix = QLatin1String(suffix);
                list.content = QStringLiteral("{% for p in projects %}{{ p.projectName }}\n"
                                              "{% for st in p.subtitles %}{{ st.text }}\n{% endfor %}{% endfor %}");
                t.put(list);
            }
        });
    }

    QTemporaryDir root;
    QString target;
    QString source;
    QStringList alerts;
    QStringList opened;
    int read = 0;

private:
    QTimer m_poll;
    MediaFixtures m_media;
    int m_roads = 0;
};

TEST_F(ExportWalkLaunchTest, EveryRoadWritesEveryFormatItsReaderReads) {
    addDocumentTemplates();
    const QString video = addVideoProject(QStringLiteral("walk video"));
    const QString subtitles = addSubtitleProject(QStringLiteral("walk subtitles"));
    const QList<RTemplate> templates = [] {
        QList<RTemplate> named;
        for (const RTemplate& tmpl : ObjectStore::objects<RTemplate>())
            if (!tmpl.menuName.isEmpty() && !tmpl.content.isEmpty())
                named << tmpl;
        return named;
    }();
    ASSERT_GE(templates.size(), 8);

    // The editor's export menu and the project list's, for each kind of project.
    for (const QString& id : {video, subtitles}) {
        const auto project = ObjectStore::object<RProject>(id);
        const auto task = ObjectStore::object<RTask>(*project->latestTask.key());
        session().editors().open(*project, *task, false, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorWindowOf(id) != nullptr; }, 30000));
        ProjectEditorWin* editor = editorWindowOf(id);
        editor->session().taskEditor()->isVideo = id == video;
        const QStringList required = id == video ? QStringList{"srtFile", "template", "obsidian", "audioMp4"}
                                                 : QStringList{"srtFile", "template", "obsidian"};
        walkMenu(QStringLiteral("editor of ") + project->fileName, editor->findChild<QToolButton*>("exportMenu"),
                 required);

        session().mainWindow().tabHost()->setCurrentIndex(0);
        session().shell().setProjectOptionsSidebarShow(true);
        session().shell().setSelection({});
        QCoreApplication::processEvents();
        session().shell().setSelection({id});
        QToolButton* list = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                list = session().projectArea()->optionsColumn()->exportButton();
                return list && list->menu() && list->isVisible();
            },
            15000));
        walkMenu(QStringLiteral("list of ") + project->fileName, list, required);
    }

    // The batch export in every strategy and output kind, every template.
    const QList<RProject> both{*ObjectStore::object<RProject>(video), *ObjectStore::object<RProject>(subtitles)};
    QStringList listRoads;
    for (const auto& strategy : StoredEnumTables::BatchExportStrategy::entries)
        for (const auto& kind : StoredEnumTables::BatchExportTo::entries) {
            QList<std::optional<RTemplate>> choices{std::nullopt};
            if (kind.value == BatchExportTo::template_) {
                choices.clear();
                for (const RTemplate& tmpl : templates)
                    choices << tmpl;
                for (const char* id : {"walk-projects-docx", "walk-projects-pdf"})
                    choices << ObjectStore::object<RTemplate>(QLatin1String(id));
            }
            for (const std::optional<RTemplate>& tmpl : choices) {
                // Choices the window refuses before any panel opens write nothing by design.
                if (BatchExport::refusal(strategy.value, kind.value, tmpl))
                    continue;
                if (strategy.value == BatchExportStrategy::projects)
                    listRoads << tmpl->suffix;
                SettingsStore::write(SettingsKey::batch_export_strategy, strategy.value);
                SettingsStore::write(SettingsKey::batch_export_to, kind.value);
                SettingsStore::write(SettingsKey::batch_export_tempalte_key, tmpl ? tmpl->id : QString());
                session().shellPort().openBatchExport(both);
                ASSERT_TRUE(QTest::qWaitFor([] { return !shownWindows<BatchExportWin>().isEmpty(); }, 15000));
                BatchExportWin* batch = shownWindows<BatchExportWin>().first();
                walk(QStringLiteral("batch %1 %2 %3")
                         .arg(QLatin1String(strategy.name), QLatin1String(kind.name), tmpl ? tmpl->suffix : QString()),
                     [batch] { batch->viewModel().exportProjects(); });
                batch->close();
            }
        }

    EXPECT_EQ(listRoads, (QStringList{"docx", "pdf"})) << "the list-of-projects strategy was walked";

    // The template export a run's automation makes into a folder: no one
    // started it, so nothing is told but a failure.
    for (const RTemplate& tmpl : templates)
        walk(
            QStringLiteral("automation ") + tmpl.suffix,
            [this, &tmpl, video] {
                session().pipeline().neighbours().exportTemplateToFolder(*ObjectStore::object<RProject>(video), tmpl.id,
                                                                         target, [](const PipelineNeighbours::TemplateExported&) {});
            },
            false);
    EXPECT_GT(read, 60);
}

// A batch, and the editor's save, over the project's own subtitle file: the
// question names the file the project was made from, and after Replace the
// file keeps its charset and line endings, byte for byte when the rows are
// as read.
TEST_F(ExportWalkLaunchTest, AnExportOverAProjectsOwnSubtitleFileSaysSoAndKeepsItsForm) {
    const QString id = addSubtitleProject(QStringLiteral("own source"));
    const QString project = QStringLiteral("own source.srt");
    SettingsStore::write(SettingsKey::batch_export_strategy, BatchExportStrategy::eachFile);
    SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo::srt);
    session().shellPort().openBatchExport({*ObjectStore::object<RProject>(id)});
    ASSERT_TRUE(QTest::qWaitFor([] { return !shownWindows<BatchExportWin>().isEmpty(); }, 15000));
    BatchExportWin* batch = shownWindows<BatchExportWin>().first();
    target = QFileInfo(source).absolutePath();
    bool finished = false;
    QObject::connect(
        &batch->viewModel(), &BatchExportViewModel::finished, batch, [&finished] { finished = true; },
        Qt::SingleShotConnection);
    batch->viewModel().exportProjects();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000)) << alerts.join(u'|').toStdString();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().contains(QStringLiteral("“") + source + QStringLiteral("” already exists.")))
        << alerts.first().toStdString();
    EXPECT_TRUE(alerts.first().contains(QStringLiteral("This is the file the project “") + project +
                                        QStringLiteral("” was made from.")))
        << alerts.first().toStdString();
    const auto bytes = [this] {
        QFile file(source);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(bytes(), kCyrillicSrt);
    batch->close();

    // The editor's SRT save proposes the file itself: asked the same way.
    alerts.clear();
    const auto stored = ObjectStore::object<RProject>(id);
    session().editors().open(*stored, *ObjectStore::object<RTask>(*stored->latestTask.key()), false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorWindowOf(id) != nullptr; }, 60000));
    editorWindowOf(id)->session().taskEditor()->saveRowsAsSrtFile(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty() && !savedNotices().isEmpty(); }, 60000))
        << alerts.join(u'|').toStdString();
    EXPECT_TRUE(alerts.first().contains(QStringLiteral("This is the file the project “") + project +
                                        QStringLiteral("” was made from.")))
        << alerts.first().toStdString();
    EXPECT_EQ(bytes(), kCyrillicSrt);
}

} // namespace
