// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the waveform panel under an editor the application
// opened: the toolbar's buttons, its scene-cut and settings menus, the time
// field and the row menu over a row, triggered through the editor's own
// wiring on a video project with scene cuts. An enabled entry must visibly do
// something, a disabled one must say why.
#include "Quillon_Dirivarar/app/ActionWalk.h"
#include "Quillon_Dirivarar/media/MediaFixtures.h"

#include "app/AppEditorWin.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "editor/views/TaskEditorView.h"
#include "editorwin/ProjectEditorSession.h"
#include "editorwin/bars/EditorBottomWaveformView.h"
#include "editorwin/views/ProjectEditorWin.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/PlayerCore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shell/views/EditorTabHost.h"
#include "shell/views/MainWin.h"
#include "velkkit/VelkApp.h"
#include "waveform/EditorWaveform.h"
#include "waveform/views/WaveformCanvas.h"
#include "waveform/views/WaveformEnergyView.h"
#include "waveform/views/WaveformToolbar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

using E = Effect;

const ActionTable& table() {
    static const ActionTable entries{
        // The toolbar: zoom levels, playback, scene cuts, translation.
        {"Waveform/25%", {{E::view}}},
        {"Waveform/50%", {{E::view}}},
        {"Waveform/100%", {{E::view}}},
        {"Waveform/200%", {{E::view}}},
        {"Waveform/Play or Pause", {{E::view}}},
        {"Waveform/Current Time", {{E::view}}},
        {"Waveform/Backward 0.1 Seconds", {{E::view}}},
        {"Waveform/Forward 0.1 Seconds", {{E::view}}},
        {"Waveform/Previous Scene", {{E::view}}},
        {"Waveform/Next Scene", {{E::view}}},
        {"Waveform/Show Translation", {{E::view}}},
        // A detection stores the cuts it found on the project.
        {"Waveform/Scenes/*", {{E::record, E::dialog}}},
        // The settings menu: switches and speeds are settings; the rest work on
        // the levels or the rows.
        {"Waveform/Settings/Waveform Draggable", {{E::setting}}},
        {"Waveform/Settings/Horizontal Scrolling/*", {{E::setting}}},
        {"Waveform/Settings/Denoise", {{E::setting}}},
        {"Waveform/Settings/Remove Background Audio Energy", {{E::view, E::dialog}}},
        {"Waveform/Settings/Reload Waveform Data", {{E::view}}},
        {"Waveform/Settings/Auto Align", {{E::record}, true}},
        {"Waveform/Settings/Scene Cut Detection", {{E::setting, E::view}, false, 2}},
        // The row menu over the first row.
        {"Row/Play", {{E::view}}},
        {"Row/Align by Waveform", {{E::record}}},
        {"Row/Extend to Previous", {{E::record}}},
        {"Row/Extend to Next", {{E::record}}},
    };
    return entries;
}

class WaveformActionWalkTest : public AppSessionTest {
protected:
    ProjectEditorWin* window() const {
        return qobject_cast<ProjectEditorWin*>(session().mainWindow().tabHost()->page(m_project));
    }
    TaskEditorViewModel* editor() const { return window() ? window()->session().taskEditor() : nullptr; }
    EditorBottomWaveformView* panel() const {
        auto* column = window() ? window()->findChild<TaskEditorView*>() : nullptr;
        return column ? qobject_cast<EditorBottomWaveformView*>(column->waveformPanel()) : nullptr;
    }
    WaveformEnergyView* energyView() const { return panel() ? panel()->energyView() : nullptr; }

    // A video of a few seconds with scene cuts already found, its waveform
    // shown, a translation column to show on the waveform.
    void makeProject() {
        m_project = addTranscribedProject(QStringLiteral("waveformwalk"));
        const QString video = m_media.videoWithTwoAudioStreams(QStringLiteral("waveformwalk.mp4"));
        const QString wav = makeTone(QStringLiteral("waveformwalk-audio.wav"));
        ObjectStore::write([&](WriteTxn& txn) {
            auto p = ObjectStore::object<RProject>(m_project);
            p->fileName = QStringLiteral("waveformwalk.mp4");
            p->fileUrl = QUrl::fromLocalFile(video).toString();
            p->audioUrl = QUrl::fromLocalFile(wav).toString();
            p->isNoVideoStream = false;
            p->showWaveform = true;
            p->scenes = {1.0, 2.0};
            txn.update(*p);
            txn.setFields<RTask>(m_project + QStringLiteral("-task"), {WriteTxn::assign(&RTask::showText1, true)});
        });
        // The scene-cut controls are shown.
        SettingsStore::write(SettingsKey::waveform_scene_cut_control, true);
        // The levels are read from the project's own copy of its audio.
        const auto project = ObjectStore::object<RProject>(m_project);
        ASSERT_TRUE(project);
        QDir().mkpath(project->projectFolder());
        QFile::remove(*project->audioWavPath());
        ASSERT_TRUE(QFile::copy(wav, *project->audioWavPath()));
    }

    void openEditor() {
        const auto project = ObjectStore::object<RProject>(m_project);
        const auto task = ObjectStore::object<RTask>(m_project + QStringLiteral("-task"));
        ASSERT_TRUE(project && task);
        session().editors().open(*project, *task, false, std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([this] { return energyView() != nullptr; }, 30000));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return panel()->waveform().loadState() == WaveformLoadState::success; }, 20000));
        if (MPlayerViewModel* player = window()->session().player())
            // The player outlives this test: the count goes with it.
            QObject::connect(&player->player(), &PlayerCore::playStateSynced, &m_playerFollower,
                             [this](bool) { ++m_playerEvents; });
    }

    // The editor in front with nothing else open, the player paused at the
    // start, the waveform at a zoom no button shows, the pointer over the
    // first row.
    void restore() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &session().mainWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget))
                widget->close();
        EditorTabHost* host = session().mainWindow().tabHost();
        if (ProjectEditorWin* win = window(); win && host->indexOf(win) >= 0)
            host->setCurrentWidget(win);
        if (!window())
            openEditor();
        session().mainWindow().showNormal();
        session().mainWindow().raise();
        session().mainWindow().activateWindow();
        WaveformEnergyView* view = energyView();
        if (!view)
            return;
        EditorWaveform& waveform = panel()->waveform();
        (void)QTest::qWaitFor(
            [&] {
                return waveform.loadState() == WaveformLoadState::success ||
                       waveform.loadState() == WaveformLoadState::fail;
            },
            20000);
        if (MPlayerViewModel* player = window()->session().player()) {
            (void)QTest::qWaitFor([player] { return !player->player().info().fileLoading; }, 5000);
            if (!player->player().isPausedNow()) {
                player->togglePlayPause();
                (void)QTest::qWaitFor([player] { return player->playState() != MPlayState::playing; }, 3000);
            }
        }
        if (waveform.currentPlayerTimeEditMode) {
            waveform.currentPlayerTimeEditMode = false;
            emit waveform.changed();
        }
        // Between the two cuts, so that each way has a cut to go to.
        if (TaskEditorViewModel* vm = editor(); vm && std::abs(vm->currentPlayerTime - 1.5) > 0.01) {
            vm->seekPlayer(1.5);
            (void)QTest::qWaitFor([vm] { return std::abs(vm->currentPlayerTime - 1.5) < 0.05; }, 3000);
        }
        waveform.setZoomScale(0.75);
        QTest::qWait(350); // the zoom's animation ends
        // The cuts a detection replaced.
        if (const auto project = ObjectStore::object<RProject>(m_project);
            project && project->scenes != QList<double>{1.0, 2.0}) {
            ObjectStore::write([&](WriteTxn& txn) {
                txn.setFields<RProject>(m_project, {WriteTxn::assign(&RProject::scenes, QList<double>{1.0, 2.0})});
            });
            if (TaskEditorViewModel* vm = editor())
                vm->reloadRecords();
        }
        // Two rows with a gap on each side of the first one's neighbours.
        if (TaskEditorViewModel* vm = editor()) {
            const QList<RSubtitle> rows = vm->sortedRows();
            if (rows.size() >= 2 && (rows[0].t0 != 200 || rows[0].t1 != 800 || rows[1].t0 != 1200)) {
                ObjectStore::write([&](WriteTxn& txn) {
                    txn.setFields<RSubtitle>(rows[0].id, {WriteTxn::assign(&RSubtitle::t0, qint64(200)),
                                                          WriteTxn::assign(&RSubtitle::t1, qint64(800))});
                    txn.setFields<RSubtitle>(rows[1].id, {WriteTxn::assign(&RSubtitle::t0, qint64(1200)),
                                                          WriteTxn::assign(&RSubtitle::t1, qint64(1800))});
                });
                vm->reloadRecords();
            }
        }
        QApplication::processEvents();
        pointAtFirstRow();
    }

    // The pointer below the rows, inside the first row's span (0.2 to 0.8 s).
    void pointAtFirstRow() {
        WaveformEnergyView* view = energyView();
        if (!view)
            return;
        const double x = 50 * 1.5 * panel()->waveform().zoomScale() - view->canvas()->scrollOffset();
        QWidget* canvas = view->canvas()->viewport();
        const QPointF at(x, 120);
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }

    // What the waveform shows: its zoom, its translation text, the time field,
    // the player's place and events, the levels' state and the panel's parts.
    QString waveformView() const {
        WaveformEnergyView* view = energyView();
        TaskEditorViewModel* vm = editor();
        if (!view || !vm)
            return QStringLiteral("closed");
        QStringList shown;
        for (QWidget* widget : panel()->findChildren<QWidget*>())
            if (widget->isVisible() && !widget->objectName().isEmpty())
                shown << widget->objectName();
        shown.sort();
        const EditorWaveform& waveform = panel()->waveform();
        MPlayerViewModel* player = window()->session().player();
        return QStringLiteral("%1|zoom %2 translation %3 edit %4 time %5 player %6 %9 load %7 removed %8")
            .arg(shown.join(u','))
            .arg(waveform.zoomScale())
            .arg(view->isShowTranslateText())
            .arg(waveform.currentPlayerTimeEditMode)
            .arg(vm->currentPlayerTime, 0, 'f', 3)
            .arg(m_playerEvents)
            .arg(int(waveform.loadState()))
            .arg(waveform.datasRemoved())
            .arg(player ? int(player->playState()) : -1);
    }

    WorldState state() const {
        const QStringList folders{VelkApp::containerDataPath(), VelkApp::documentsURL()};
        WorldState world = WorldState::take(database(), &session().mainWindow(), folders);
        world.view = waveformView();
        return world;
    }

    // A menu's entries, without its headings: a disabled line of explanation
    // followed by a separator.
    static Found entriesOf(const QString& root, QMenu* menu) {
        Found found;
        const auto entries = asFound(reachableActions(root, menu));
        for (const auto& [name, entry] : entries) {
            auto* action = static_cast<QAction*>(entry);
            bool heading = false;
            if (!action->isEnabled())
                for (QObject* object : action->associatedObjects())
                    if (auto* parent = qobject_cast<QMenu*>(object)) {
                        const QList<QAction*> all = parent->actions();
                        const qsizetype at = all.indexOf(action);
                        heading = at >= 0 && at + 1 < all.size() && all[at + 1]->isSeparator();
                    }
            if (!heading)
                found.append({name, entry});
        }
        return found;
    }

    static QString nameOf(const QWidget* widget) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            if (const QString text = QString(button->text()).remove(QLatin1Char('&')).trimmed(); !text.isEmpty())
                return text;
        if (!widget->accessibleName().isEmpty())
            return widget->accessibleName();
        return widget->toolTip().isEmpty() ? widget->objectName() : widget->toolTip();
    }

    QList<Source> sources() {
        QList<Source> all;
        // The toolbar: its buttons, the time to click, the two menus.
        all.append({QStringLiteral("Waveform"), [this] {
                        Found found;
                        WaveformEnergyView* view = energyView();
                        if (!view || !view->toolbar())
                            return found;
                        WaveformToolbar* bar = view->toolbar();
                        for (QWidget* widget : bar->findChildren<QWidget*>()) {
                            if (!widget->isVisible())
                                continue;
                            auto* tool = qobject_cast<QToolButton*>(widget);
                            if (tool && tool->menu() == bar->settingsMenu()) {
                                found << entriesOf(QStringLiteral("Waveform/Settings"), tool->menu());
                                continue;
                            }
                            if (tool && tool->menu() == bar->sceneCutMenu()) {
                                found << entriesOf(QStringLiteral("Waveform/Scenes"), tool->menu());
                                continue;
                            }
                            const QString object = widget->objectName();
                            if (object == QLatin1String("waveformCurrentTime"))
                                found.append({QStringLiteral("Waveform/Current Time"), widget});
                            // Named by what it does, whichever way it points now.
                            else if (object == QLatin1String("waveformPlayPause"))
                                found.append({QStringLiteral("Waveform/Play or Pause"), widget});
                            else if (qobject_cast<QAbstractButton*>(widget) ||
                                     object == QLatin1String("waveformStepBack") ||
                                     object == QLatin1String("waveformStepForward"))
                                found.append({QStringLiteral("Waveform/") + nameOf(widget), widget});
                        }
                        return found;
                    }});
        // The row menu, over the first row.
        all.append({QStringLiteral("Row"), [this] {
                        Found found;
                        WaveformEnergyView* view = energyView();
                        if (!view)
                            return found;
                        auto menu = std::make_unique<QMenu>();
                        view->rowContextMenu(*menu);
                        for (QAction* action : menu->actions()) {
                            if (action->isSeparator() || !action->isVisible())
                                continue;
                            // The play entry names the row's own text.
                            const QString text = action->objectName() == QLatin1String("waveformPlaySegment")
                                                     ? QStringLiteral("Play")
                                                     : QString(action->text()).remove(QLatin1Char('&')).trimmed();
                            found.append({QStringLiteral("Row/") + text, action});
                        }
                        m_menus.push_back(std::move(menu));
                        return found;
                    }});
        return all;
    }

    MediaFixtures m_media;
    QString m_project;
    int m_playerEvents = 0;
    QObject m_playerFollower;
    std::vector<std::unique_ptr<QMenu>> m_menus;
};

TEST_F(WaveformActionWalkTest, EveryEnabledControlDoesSomethingAndEveryDisabledOneSaysWhy) {
    makeProject();
    ActionWalker walker(table(), {[this] { restore(); }, [this] { return state(); }});
    openEditor();
    walker.walk(sources());
    walker.expectEveryEntryAccountedFor(15);
    walker.accessibility().expectEveryControlNamed();
    // The controls that need a video with scene cuts and a row under the pointer were reached.
    for (const char* name : {"Waveform/Next Scene", "Waveform/Previous Scene", "Row/Extend to Next", "Row/Play"})
        EXPECT_TRUE(walker.walked().contains(QString::fromUtf8(name))) << name;
}

// The rows the canvas paints reach a screen reader: each row in view as its
// text box and its two edge markers, where they are drawn, named by what
// they do; their actions move the row through the drop's own wiring, and a
// change of the rows is told.
TEST_F(WaveformActionWalkTest, TheRowsInViewAreInTheAccessibilityTreeAndTheirMarkersMoveTheEdges) {
    makeProject();
    openEditor();
    restore();
    WaveformEnergyView* view = energyView();
    ASSERT_TRUE(view);
    QWidget* viewport = view->canvas()->viewport();
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(viewport);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Waveform"));

    const auto childNamed = [&](const QString& name) -> QAccessibleInterface* {
        for (int i = 0, n = canvas->childCount(); i < n; ++i)
            if (QAccessibleInterface* child = canvas->child(i); child && child->text(QAccessible::Name) == name)
                return child;
        return nullptr;
    };
    const auto storedRow = [&](qint64 id) { return ObjectStore::object<RSubtitle>(id); };
    const QList<RSubtitle> rows = editor()->subtitles();
    ASSERT_GE(rows.size(), 2);
    const QRect shownArea(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    // Each row in view: its box with its text, its markers as buttons over the drawn squares.
    for (int i = 0; i < 2; ++i) {
        const QString number = QString::number(i + 1);
        SCOPED_TRACE(number.toStdString());
        QAccessibleInterface* box = childNamed(QStringLiteral("Row ") + number);
        QAccessibleInterface* start = childNamed(QStringLiteral("Move start of row ") + number);
        QAccessibleInterface* end = childNamed(QStringLiteral("Move end of row ") + number);
        ASSERT_TRUE(box && start && end);
        EXPECT_EQ(box->role(), QAccessible::StaticText);
        EXPECT_EQ(box->text(QAccessible::Value), rows[i].text);
        for (QAccessibleInterface* marker : {start, end}) {
            EXPECT_EQ(marker->role(), QAccessible::Button);
            EXPECT_EQ(marker->parent(), canvas);
            EXPECT_GE(canvas->indexOfChild(marker), 0);
            const QRect at = marker->rect();
            EXPECT_EQ(at.size(), QSize(20, 20));
            EXPECT_TRUE(shownArea.contains(at)) << at.x() << "," << at.y();
            // A screen reader's point finds the marker drawn there.
            EXPECT_EQ(canvas->childAt(at.center().x(), at.center().y()), marker);
            ASSERT_TRUE(marker->actionInterface());
            EXPECT_TRUE(marker->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        EXPECT_LT(start->rect().x(), end->rect().x());
        EXPECT_TRUE(shownArea.intersects(box->rect()));
    }

    // Moving an edge is a drop: it is stored, and its undo step takes it back.
    QAccessibleInterface* start = childNamed(QStringLiteral("Move start of row 1"));
    ASSERT_TRUE(start);
    start->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(storedRow(rows[0].id)->t0, 300);
    start->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    start->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(storedRow(rows[0].id)->t0, 100);
    // Pressing the end marker takes the row's end to the playback line.
    editor()->seekPlayer(1.0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return std::abs(editor()->currentPlayerTime - 1.0) < 0.05; }, 3000));
    const qint64 playback = qint64(std::llround(editor()->currentPlayerTime * 1000));
    QAccessibleInterface* end = childNamed(QStringLiteral("Move end of row 1"));
    ASSERT_TRUE(end);
    end->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(storedRow(rows[0].id)->t1, playback);
    // Pressing a box selects its row, as a click on it does.
    QAccessibleInterface* box = childNamed(QStringLiteral("Row 2"));
    ASSERT_TRUE(box && box->actionInterface());
    box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(editor()->waveformSelectedSubtitle);
    EXPECT_EQ(editor()->waveformSelectedSubtitle->id, rows[1].id);

    // A row's new text and a row that leaves the view show at once. (What a
    // screen reader is told of them needs its bus; it was tried by hand.)
    ObjectStore::write([&](WriteTxn& txn) {
        txn.setFields<RSubtitle>(rows[1].id, {WriteTxn::assign(&RSubtitle::text, QStringLiteral("Neu gesagt"))});
    });
    editor()->reloadRecords();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QAccessibleInterface* changed = childNamed(QStringLiteral("Row 2"));
            return changed && changed->text(QAccessible::Value) == QStringLiteral("Neu gesagt");
        },
        5000));
    ObjectStore::write(
        [&](WriteTxn& txn) { txn.setFields<RSubtitle>(rows[1].id, {WriteTxn::assign(&RSubtitle::erased, true)}); });
    editor()->reloadRecords();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !childNamed(QStringLiteral("Row 2")); }, 5000));
    EXPECT_FALSE(childNamed(QStringLiteral("Move start of row 2")));
    EXPECT_TRUE(childNamed(QStringLiteral("Move start of row 1")));
}

} // namespace
