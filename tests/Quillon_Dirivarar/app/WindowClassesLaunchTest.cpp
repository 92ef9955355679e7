// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of top-level window the program has is read as a screen reader
// meets it by some case. The kinds are found in the program's sources: every
// class that derives from a dialog or a main window, or whose constructor
// makes it a window (a window type given to its base, or no parent), and the
// classes deriving from those. A kind added later fails here until a case
// walks it. The windows the window opener knows are walked by
// EveryWindowLaunchTest; the windows below by this file, each opened through
// the launch's own opener, as the person's entry opens it; a modal window or
// a popup is read as it shows, by the walk that closes it.
#include "Quillon_Dirivarar/app/AccessibleAudit.h"
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppDesktop.h"
#include "app/AppDownloadViews.h"
#include "app/AppLLM.h"
#include "app/AppLiveEditor.h"
#include "app/AppPrefs.h"
#include "app/AppSession.h"
#include "app/AppShell.h"
#include "batch/views/QuickKitsView.h"
#include "data/LLMRTables.h"
#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/EditorNeighbours.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/InspectorTabs.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMGlobalVM.h"
#include "llm/core/LLMPort.h"
#include "models/views/ModelEngineAudioView.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPreference.h"
#include "prefs/PrefPanes.h"
#include "projectlist/ProjectMemoEditorViewModel.h"
#include "projectlist/ProjectMenuCommands.h"
#include "projectlist/views/ProjectArea.h"
#include "projectlist/views/ProjectListView.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "quickcut/QuickCutViewModel.h"
#include "quickcutwin/views/QuickCutWin.h"
#include "recording/RecordViewModel.h"
#include "recording/views/CustomFloatWin.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "recording/views/StreamTinyView.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/TypedSave.h"
#include "shared/ui/SavedFileToast.h"
#include "shell/ShellState.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MWinKit.h"
#include "shell/views/MainWin.h"
#include "texts/Texts.h"
#include "tools/views/BatchJsConfWin.h"
#include "tools/views/BatchJsViewModel.h"
#include "tools/views/TemplateConfWin.h"
#include "tools/views/TemplateView.h"
#include "tools/views/TemplateViewModel.h"
#include "velkkit/MText.h"
#include "velkkit/TipPopover.h"
#include "support/WindowWait.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

// Panes that name their tab by their window title; never windows.
const QSet<QString>& titledPanes() {
    static const QSet<QString> panes{QStringLiteral("TGptView")};
    return panes;
}

// The program's top-level window classes, read from its sources: a class
// whose constructor gives its base a window type (a popup's among them) or
// no parent, or sets its own window title (which only a window shows), and
// every class deriving from a dialog, a main window or one of those; a base
// no window is made of directly is left out (its windows are their own
// classes).
QSet<QString> windowClassesInTheSources() {
    static const QRegularExpression declared(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
    static const QRegularExpression head(QStringLiteral(R"(\b(\w+)::\1\s*\()"));
    static const QRegularExpression base(
        QStringLiteral(R"(\)\s*:\s*(QWidget|QFrame|QMainWindow|QDialog)\s*\(([^;{}]*?)\)\s*[,{])"));
    static const QRegularExpression windowType(
        QStringLiteral(R"(Qt::(Window|Tool|Dialog|Popup)\b|^\s*nullptr\s*(,|$))"));
    QHash<QString, QString> baseOf;
    QSet<QString> windows;
    QString all;
    for (const char* root : {"Quillon_Dirivarar", "VelkKit", "Scrivel", "Lanternet", "Platform"}) {
        QDirIterator files(QStringLiteral(QUILLON_SOURCE_DIR "/") + QLatin1String(root),
                           {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            all += text;
            for (const auto& match : declared.globalMatch(text))
                baseOf.insert(match.captured(1), match.captured(2));
            // A constructor runs to the closing brace at the line's start.
            for (const auto& match : head.globalMatch(text)) {
                const qsizetype end = text.indexOf(QLatin1String("\n}"), match.capturedStart());
                const QString constructor = text.mid(match.capturedStart(), end - match.capturedStart());
                const qsizetype body = constructor.indexOf(QLatin1String("{\n"));
                if (body < 0)
                    continue;
                const QRegularExpressionMatch given = base.match(constructor.left(body + 1));
                if ((given.hasMatch() && windowType.match(given.captured(2)).hasMatch()) ||
                    constructor.mid(body).contains(QLatin1String("    setWindowTitle(")))
                    windows.insert(match.captured(1));
            }
        }
    }
    const QSet<QString> toolkitWindows{QStringLiteral("QDialog"), QStringLiteral("QMainWindow")};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = baseOf.constBegin(); it != baseOf.constEnd(); ++it)
            if (!windows.contains(it.key()) && (toolkitWindows.contains(it.value()) || windows.contains(it.value()))) {
                windows.insert(it.key());
                grew = true;
            }
    }
    for (auto it = baseOf.constBegin(); it != baseOf.constEnd(); ++it)
        if (windows.contains(it.key()) && windows.contains(it.value()) &&
            !all.contains(QStringLiteral("new ") + it.value() + u'('))
            windows.remove(it.value());
    return windows - titledPanes();
}

// The kinds of notice the program shows, found in its sources: each file
// that marks a notice of its own or lays a toast over a host. The toast's
// view and the toasts' and notices' own files are left out: a toast's kind is
// its host.
QSet<QString> noticeKindsInTheSources() {
    static const QRegularExpression raised(
        QStringLiteral(R"(Notices::mark\(|toastOverlay\(|new AlertToastModifier\(|<AlertToastModifier>\()"));
    const QSet<QString> notTheirOwn{QStringLiteral("AlertToast"), QStringLiteral("AlertToastModifier"),
                                    QStringLiteral("Notices")};
    QSet<QString> kinds;
    for (const char* root : {"Quillon_Dirivarar", "VelkKit", "Scrivel", "Lanternet", "Platform"}) {
        QDirIterator files(QStringLiteral(QUILLON_SOURCE_DIR "/") + QLatin1String(root), {QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            const QString kind = QFileInfo(file.fileName()).completeBaseName();
            if (notTheirOwn.contains(kind) || !file.open(QIODevice::ReadOnly))
                continue;
            if (raised.match(QString::fromUtf8(file.readAll())).hasMatch())
                kinds.insert(kind);
        }
    }
    return kinds;
}

// The kinds other cases walk, and where.
const std::map<QString, const char*>& walkedElsewhere() {
    static const std::map<QString, const char*> walked{
        {QStringLiteral("MainWin"), "ActionWalkTest"},
        {QStringLiteral("VelkAlert"), "ActionWalkTest (every alert an entry raises)"},
        {QStringLiteral("PrefWinNew"), "EveryWindowLaunchTest"},
        {QStringLiteral("LLMConfWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("FeedBackWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("WelcomeWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("QuickCutWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("PrefEmailWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("PrefSlackWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("DictConfWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("SearchWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("ORealTestWin"), "EveryWindowLaunchTest"},
        {QStringLiteral("BurnWin"), "BurnLaunchTest"},
        {QStringLiteral("TuneWin"), "EditorActionWalkTest"},
        {QStringLiteral("SplitWin"), "EditorActionWalkTest"},
        {QStringLiteral("WrapWin"), "EditorActionWalkTest"},
        {QStringLiteral("BatchTimeWin"), "EditorActionWalkTest"},
        {QStringLiteral("SnapshotWin"), "EditorActionWalkTest"},
        {QStringLiteral("CutClipWin"), "EditorActionWalkTest"},
        {QStringLiteral("FloatingPreviewWin"), "EditorActionWalkTest"},
        {QStringLiteral("QuickPreviewWin"), "EditorActionWalkTest"},
        {QStringLiteral("SearchConfigWin"), "EditorActionWalkTest"},
        {QStringLiteral("TemplateConfWin"), "EditorActionWalkTest"},
        {QStringLiteral("BatchJsConfWin"), "EditorActionWalkTest"},
        {QStringLiteral("FontPickerWin"), "EditorActionWalkTest"},
        {QStringLiteral("StreamProjectEditorWin"), "ActionWalkTest (a live project's editor)"},
        {QStringLiteral("QuickCutTipsPopup"), "QuickCutLaunchTest (over media being cut)"},
        {QStringLiteral("VADDetectPopup"), "QuickCutLaunchTest (over media being cut)"},
    };
    return walked;
}

// Kinds no case walks yet; each is to get a case here, and leaves the list
// when it has one.
const QSet<QString>& notYetWalked() {
    static const QSet<QString> waiting{
        // The kit's window of the maker's other programs: no entry of this
        // program opens it. Its opener has no caller, and the list the kit
        // ships is empty in this build, so the opener would open nothing; the
        // preferences show the list as a pane once it has entries.
        QStringLiteral("PelloranAppsWin"),
        // The presets' model and language picker, a popup over a preset's
        // cell. Every popup is a window of the application's tree by the one
        // rule of `WindowRoles`, named by its title, its opener or its text.
        QStringLiteral("ModelLangPickerPopViewPreset"),
    };
    return waiting;
}

// Each window, opened through the launch's own opener, is a frame or dialog
// named by its title, every visible control in the tree and named.
struct Opening {
    const char* kind;
    std::function<void()> open;
};

// The editor a case opened, closed again after the window it opened, and the
// settings it changed, put back.
QString s_openedEditor;
std::function<void()> s_putBack;

class WindowClassesLaunchTest : public AppSessionTest {
protected:
    // A modal window or a popup is left to the walk that closes it.
    static QWidget* shownOf(const QString& kind) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && QLatin1String(widget->metaObject()->className()) == kind &&
                widget != QApplication::activeModalWidget() && widget != QApplication::activePopupWidget())
                return widget;
        return nullptr;
    }
    // The project's editor, opened as a double click on its row opens it.
    static ProjectEditorWin* openEditor(const QString& projectId) {
        session().shell().doMainActionToProject(projectId);
        EditorTabHost* tabs = session().mainWindow().tabHost();
        EXPECT_TRUE(QTest::qWaitFor([&] { return tabs->page(projectId) != nullptr; }, 30000));
        s_openedEditor = projectId;
        return qobject_cast<ProjectEditorWin*>(tabs->page(projectId));
    }
    // The visible child of that name, once it shows.
    template <typename T> static T* shownChild(QWidget* in, const QString& name) {
        T* found = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                found = in->findChild<T*>(name);
                return found && found->isVisible();
            },
            15000))
            << name.toStdString();
        return found && found->isVisible() ? found : nullptr;
    }
    static void closeTheOpenedEditor() {
        if (!s_openedEditor.isEmpty())
            session().mainWindow().tabHost()->closePage(std::exchange(s_openedEditor, QString()));
        if (s_putBack)
            std::exchange(s_putBack, nullptr)();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void closeAllBut(const QWidget* kept) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != kept && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QList<Opening> openings() {
        return {
            {"BatchExportWin",
             [] {
                 const QString id = addTranscribedProject(QStringLiteral("walked batch"));
                 session().shellPort().openBatchExport({*ObjectStore::object<RProject>(id)});
             }},
            // The live caption window's colour button opens it.
            {"CustomFloatWin", [] { CustomFloatWin::present(); }},
            // A role whose answer is shown rather than written shows it here.
            {"TextWindow",
             [] {
                 session().llm().global().port().showTextWindow(QStringLiteral("Eine Antwort des Modells."),
                                                                std::nullopt);
             }},
            // The role table's edit button.
            {"LLMRoleEditWin",
             [] {
                 RLLMRole role;
                 role.roleKey = QStringLiteral("walked-role");
                 role.name = QStringLiteral("Zeilen kürzen");
                 role.rule = RLLMRoleProcessRule::selectedEach;
                 role.resultRule = RLLMRoleResultRule::rowMemo;
                 role.templateLock = false;
                 role.messageTemplate = QStringLiteral("{{ st.text }}");
                 ObjectStore::write([&](WriteTxn& t) { t.put(role); });
                 session().llm().conf().loadRoles();
                 session().llm().openRoleEditor(role, std::nullopt);
             }},
            // A playlist's address typed into the download bar opens it; the
            // site here is a port nobody listens on.
            {"YTPlaylistWin",
             [] {
                 session().downloadViews().playlistOrigin = QUrl(QStringLiteral("http://127.0.0.1:9"));
                 session().downloadViews().openPlaylistWindow(
                     QUrl(QStringLiteral("https://www.youtube.com/playlist?list=PL7")));
             }},
            // The play button of a project's extracted audio, in the project's
            // options beside the list.
            {"FilePreviewWin",
             [] {
                 const QString id = addTranscribedProject(QStringLiteral("walked preview"));
                 const auto project = ObjectStore::object<RProject>(id);
                 ASSERT_TRUE(project && project->audioWavPath());
                 project->makeProjectFolder();
                 ASSERT_TRUE(QFile::copy(makeTone(QStringLiteral("walked preview.wav")), *project->audioWavPath()));
                 SettingsStore::write(MPreference::suppressCannotPreventDisplaySleep, true);
                 session().mainWindow().tabHost()->setCurrentIndex(0);
                 session().shell().setProjectOptionsSidebarShow(true);
                 session().shell().setSelection({});
                 QCoreApplication::processEvents();
                 session().shell().setSelection({id});
                 ModelEngineAudioView* row = nullptr;
                 ASSERT_TRUE(QTest::qWaitFor(
                     [&] {
                         for (auto* shown : session().mainWindow().findChildren<ModelEngineAudioView*>())
                             if (shown->isVisible() && shown->playButton())
                                 row = shown;
                         return row != nullptr;
                     },
                     15000));
                 row->playButton()->click();
             }},
            // The chat over a validated connection (its service need not answer
            // for the window to show).
            {"LLMChatWin",
             [] {
                 RLLMConnect connect;
                 connect.connectKey = QStringLiteral("walked-chat");
                 connect.name = QStringLiteral("Walked");
                 connect.proto = RLLMAPIProtocol::chatgpt;
                 connect.host = QStringLiteral("http://127.0.0.1:9");
                 connect.models = QStringLiteral("gpt-test");
                 connect.validated = true;
                 ObjectStore::write([&](WriteTxn& t) { t.put(connect); });
                 session().desktop().windows().open(MWinKit::Window::llmChat);
             }},
            // The hammer button of the quick kits panel, the editor's
            // inspector tab chosen as a person clicks it.
            {"KitsWin",
             [] {
                 ProjectEditorWin* editor = openEditor(addTranscribedProject(QStringLiteral("Werkzeuge öffnen")));
                 ASSERT_TRUE(editor);
                 QToolButton* tab = shownChild<QToolButton>(
                     editor, QStringLiteral("tab:") + QString::number(int(InspectorViewObject::kits)));
                 ASSERT_TRUE(tab);
                 tab->click();
                 QuickKitsView* panel = nullptr;
                 ASSERT_TRUE(QTest::qWaitFor(
                     [&] {
                         panel = editor->findChild<QuickKitsView*>();
                         return panel && panel->isVisible() && !panel->runButtons().isEmpty();
                     },
                     15000));
                 panel->hammerButton()->click();
             }},
            // The speaker bar's diarization button, with the outside script
            // chosen as the method: its panel pops up under the button, with
            // the steps after the folder once the person has chosen one.
            {"PyannotePopover",
             [] {
                 const QString id = addTranscribedProject(QStringLiteral("Sprecher trennen"));
                 ObjectStore::write([&](WriteTxn& t) {
                     t.setFields<RTask>(id + QStringLiteral("-task"), {WriteTxn::assign(&RTask::showSpeaker, true)});
                 });
                 static QTemporaryDir folder;
                 const QString wavs = folder.filePath(QStringLiteral("WAV für l'été"));
                 ASSERT_TRUE(QDir().mkpath(wavs));
                 const DiarizationMethod method = SettingsStore::read(SettingsKey::diarization_method);
                 const std::optional<QUrl> chosen = SettingsStore::read(SettingsKey::auto_wav_folder);
                 SettingsStore::write(SettingsKey::diarization_method, DiarizationMethod::pyannote);
                 SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(QUrl::fromLocalFile(wavs)));
                 ProjectEditorWin* editor = openEditor(id);
                 s_putBack = [method, chosen] {
                     SettingsStore::write(SettingsKey::diarization_method, method);
                     SettingsStore::write(SettingsKey::auto_wav_folder, chosen);
                 };
                 ASSERT_TRUE(editor);
                 QToolButton* diarize = shownChild<QToolButton>(editor, QStringLiteral("diarize"));
                 ASSERT_TRUE(diarize);
                 diarize->click();
             }},
            // A project whose media was moved away (an unplugged drive): the
            // double click on its row opens the file repair window.
            {"FilePermissionFixWin",
             [] {
                 const QString id = addTranscribedProject(QStringLiteral("weggeräumt l'été"));
                 ASSERT_TRUE(QFile::remove(QUrl(ObjectStore::object<RProject>(id)->fileUrl).toLocalFile()));
                 session().shell().doMainActionToProject(id);
             }},
            // An icon's explanation, opened by a click on it: the first such
            // icon on screen in the video export window of a project's editor.
            {"TipPopover",
             [] {
                 ProjectEditorWin* editor = openEditor(addTranscribedProject(QStringLiteral("Erklärung l'été")));
                 ASSERT_TRUE(editor);
                 TaskEditorViewModel& rows = *editor->session().taskEditor();
                 rows.isVideo = true;
                 rows.services().neighbours.openVideoExport(rows, false);
                 QWidget* anchor = nullptr;
                 ASSERT_TRUE(QTest::qWaitFor(
                     [&] {
                         QApplication::processEvents();
                         for (QWidget* window : QApplication::topLevelWidgets())
                             for (TipsOnClickModifier* tip : window->findChildren<TipsOnClickModifier*>())
                                 if (auto* widget = qobject_cast<QWidget*>(tip->parent());
                                     widget && widget->isVisible())
                                     anchor = widget;
                         return anchor != nullptr;
                     },
                     15000))
                     << "no explanation icon on screen";
                 QTest::mouseClick(anchor, Qt::LeftButton);
             }},
            // A subtitle file that does not name its encoding (Polish in
            // ISO-8859-2), reopened from its project's menu in another one.
            {"EncodingChoiceDialog",
             [] {
                 static QTemporaryDir folder;
                 QDir(folder.path()).mkpath(QStringLiteral("Untertitel l'été"));
                 QFile file(folder.filePath(QStringLiteral("Untertitel l'été/zażółć.srt")));
                 ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                 file.write("1\r\n00:00:01,000 --> 00:00:02,000\r\nZa\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1\r\n\r\n"
                            "2\r\n00:00:03,000 --> 00:00:04,000\r\n\xA6wi\xEAty \xA3ukasz\r\n");
                 file.close();
                 session().shell().addLocations({QUrl::fromLocalFile(file.fileName())});
                 std::optional<RProject> added;
                 ASSERT_TRUE(QTest::qWaitFor(
                     [&] {
                         for (const RProject& p : ObjectStore::objects<RProject>(
                                  Query().where(QStringLiteral("fileName"), QStringLiteral("zażółć.srt"))))
                             if (p.state == ProjectState::finished && p.latestTask.key())
                                 added = p;
                         return added.has_value();
                     },
                     20000));
                 session().mainWindow().tabHost()->setCurrentIndex(0);
                 session().shell().setSelection({added->projectId});
                 ProjectMenuCommands& commands = session().projectArea()->listView()->commands();
                 for (const ProjectMenuEntry& entry : commands.plan())
                     if (entry.action == ProjectMenuAction::reopenWithEncoding)
                         return commands.run(entry);
                 FAIL() << "the project's menu offers no other encoding";
             }},
        };
    }
};

TEST_F(WindowClassesLaunchTest, EveryKindOfWindowOfTheProgramIsWalkedBySomeCase) {
    const QSet<QString> kinds = windowClassesInTheSources();
    // The scan found the program's windows at all.
    for (const char* known : {"MainWin", "BurnWin", "TuneWin", "SearchWin", "VelkAlert"})
        EXPECT_TRUE(kinds.contains(QLatin1String(known))) << known;
    QSet<QString> walked;
    for (const auto& [kind, where] : walkedElsewhere())
        walked.insert(kind);
    for (const Opening& opening : openings())
        walked.insert(QLatin1String(opening.kind));
    QStringList unwalked;
    for (const QString& kind : kinds)
        if (!walked.contains(kind) && !notYetWalked().contains(kind))
            unwalked << kind;
    unwalked.sort();
    EXPECT_TRUE(unwalked.isEmpty()) << "window classes no case walks: " << unwalked.join(u' ').toStdString();
    // A kind that has a case now leaves the waiting list; one that is gone too.
    for (const QString& kind : notYetWalked()) {
        EXPECT_FALSE(walked.contains(kind)) << kind.toStdString() << " has a case: take it off the waiting list";
        EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString() << " is no window class any more";
    }
    for (const auto& [kind, where] : walkedElsewhere())
        EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString() << " is no window class any more";
}

// Every kind of notice, raised through the launch's wiring as the program
// raises it, reaches a screen reader announced, in the interface language:
// a notification of its words comes to show (what a screen reader on this
// system speaks unasked). The kinds are found in the sources, so a kind
// added later fails here until it is raised below.
TEST_F(WindowClassesLaunchTest, EveryKindOfNoticeIsAnnouncedToAScreenReaderInTheLanguage) {
    AccessibleAudit audit;
    audit.listenForNotices();
    ModalCloser closer(false);
    MainWin& main = session().mainWindow();
    const QString projectId = addTranscribedProject(QStringLiteral("Hinweise l'été"));
    ProjectEditorWin* editor = nullptr;
    const auto rows = [&]() -> TaskEditorViewModel& {
        if (!editor)
            editor = openEditor(projectId);
        return *editor->session().taskEditor();
    };
    // The page of a window of the kind, once it shows.
    const auto shown = []<typename Kind>(Kind*) {
        Kind* found = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::allWidgets())
                    if (auto* one = qobject_cast<Kind*>(widget); one && one->isVisible())
                        found = one;
                return found != nullptr;
            },
            15000))
            << Kind::staticMetaObject.className();
        return found;
    };
    // Each kind raises its notice and gives the words it shows.
    const std::map<QString, std::function<QString()>> raise{
        {QStringLiteral("ContentView"),
         [&] {
             main.tabHost()->setCurrentIndex(0);
             session().shell().showToast(QStringLiteral("✅ ") + MText::sysSaved());
             return QStringLiteral("✅ ") + MText::sysSaved();
         }},
        {QStringLiteral("TaskEditorView"),
         [&] {
             rows().raiseToast(QStringLiteral("✅ ") + MText::sysDone());
             return QStringLiteral("✅ ") + MText::sysDone();
         }},
        {QStringLiteral("SavedFileToast"),
         [&] {
             const QString path = QDir::temp().filePath(QStringLiteral("Übersetzung für Zoë's l'été.srt"));
             SavedFileToast::show(path);
             return SavedFileToast::titleFor(path);
         }},
        {QStringLiteral("QuickCutView"),
         [&] {
             auto* cut = qobject_cast<QuickCutWin*>(session().desktop().windows().open(MWinKit::Window::quickCut));
             EXPECT_NE(cut, nullptr);
             if (cut)
                 emit cut->session().toastRequested(Texts::textSaveDone());
             return Texts::textSaveDone();
         }},
        {QStringLiteral("StreamTinyView"),
         [&] {
             const qsizetype before = ObjectStore::count<RProject>();
             // Without the options column the shell opens a new live project in its editor.
             session().shell().setProjectOptionsSidebarShow(false);
             session().shell().createNamedLiveProject();
             EXPECT_TRUE(QTest::qWaitFor([&] { return ObjectStore::count<RProject>() > before; }, 30000));
             StreamProjectEditorWin* live = nullptr;
             EXPECT_TRUE(QTest::qWaitFor(
                 [&] {
                     return !session().liveEditor().windows().isEmpty() &&
                            (live = session().liveEditor().windows().last());
                 },
                 30000));
             if (!live)
                 return QString();
             live->toolbar()->findChild<QAction*>(QStringLiteral("streamWinTinyWin"))->trigger();
             EXPECT_TRUE(QTest::qWaitFor(
                 [&] {
                     auto* tiny = live->findChild<StreamTinyView*>();
                     return live->isFloatingPanel() && tiny && tiny->isVisible();
                 },
                 15000));
             RecordViewModel& record = live->recordViewModel();
             record.showToastStringTiny = Texts::textSaveDone();
             record.showToastTiny = true;
             emit record.changed();
             return Texts::textSaveDone();
         }},
        {QStringLiteral("TypedSaveNotice"),
         [&] {
             rows().services().neighbours.openTemplateEditor(rows());
             TemplateView* page = shown(static_cast<TemplateView*>(nullptr));
             if (!page)
                 return QString();
             auto& save = const_cast<TypedSave&>(page->model().typedSave());
             save.save(QStringLiteral("walked template"), [] { throw std::runtime_error("No space left on device"); });
             return save.notice();
         }},
        {QStringLiteral("TemplateView"),
         [&] {
             rows().services().neighbours.openTemplateEditor(rows());
             TemplateView* page = shown(static_cast<TemplateView*>(nullptr));
             // A save lands (the note of an earlier one gone first).
             if (page) {
                 emit page->model().showSavedChanged(false);
                 emit page->model().showSavedChanged(true);
             }
             return Texts::textSaveDone();
         }},
        {QStringLiteral("BatchJsConfWin"),
         [&] {
             rows().services().neighbours.openScriptEditor(rows());
             BatchJsView* script = shown(static_cast<BatchJsView*>(nullptr));
             if (script) {
                 emit script->model().showSavedChanged(false);
                 emit script->model().showSavedChanged(true);
             }
             return Texts::textSaveDone();
         }},
        {QStringLiteral("ProjectMemoEditorView"),
         [&] {
             main.tabHost()->setCurrentIndex(0);
             session().shell().setProjectOptionsSidebarShow(true);
             session().shell().setSelection({projectId});
             ProjectMemoEditorView* memo = shown(static_cast<ProjectMemoEditorView*>(nullptr));
             if (!memo)
                 return QString();
             // The note of an earlier save gone, as a person types again later.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !memo->viewModel().showSaved(); }, 10000));
             memo->viewModel().setTextMemo(QStringLiteral("Notiz für Zoë: l'été"));
             memo->viewModel().saveMemo();
             return Texts::textMemoAutoSaved();
         }},
    };
    const QSet<QString> kinds = noticeKindsInTheSources();
    for (const char* known : {"ContentView", "TaskEditorView", "TypedSaveNotice"})
        EXPECT_TRUE(kinds.contains(QLatin1String(known))) << known;
    for (const QString& kind : kinds)
        EXPECT_TRUE(raise.count(kind)) << kind.toStdString() << " shows notices no case raises";
    for (const auto& [kind, how] : raise) {
        SCOPED_TRACE(kind.toStdString());
        EXPECT_TRUE(kinds.contains(kind)) << "no notice of that kind any more";
        const qsizetype before = AccessibleAudit::announced().size();
        const QString words = how();
        ASSERT_FALSE(words.trimmed().isEmpty());
        const auto told = [&] {
            for (qsizetype i = before; i < AccessibleAudit::announced().size(); ++i)
                if (AccessibleAudit::announced().at(i).contains(words.simplified()))
                    return true;
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor(told, 10000))
            << "\"" << words.toStdString()
            << "\" was not announced; announced: " << AccessibleAudit::announced().mid(before).join(u'|').toStdString();
    }
    for (StreamProjectEditorWin* live : session().liveEditor().windows())
        live->performClose();
    closeAllBut(&main);
    closeTheOpenedEditor();
}

TEST_F(WindowClassesLaunchTest, EachWindowOpenedByTheLaunchIsANamedFrameWithEveryControlNamed) {
    AccessibleAudit audit;
    ModalCloser closer(false);
    closer.setInspector([&audit](QWidget* window) { audit.audit(window); });
    for (const Opening& opening : openings()) {
        SCOPED_TRACE(opening.kind);
        const QString kind = QLatin1String(opening.kind);
        opening.open();
        QPointer<QWidget> shown;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return audit.windows().contains(kind) || (shown = shownOf(kind)) != nullptr; }, 15000))
            << "no window; told: " << closer.alertTexts().join(u'|').toStdString();
        if (!audit.windows().contains(kind)) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown, kWindowWaitMs));
            QApplication::processEvents();
            audit.audit(shown);
        }
        EXPECT_TRUE(audit.windows().contains(kind));
        closeAllBut(&session().mainWindow());
        closeTheOpenedEditor();
    }
    audit.expectEveryControlNamed(int(openings().size()));
}

} // namespace
