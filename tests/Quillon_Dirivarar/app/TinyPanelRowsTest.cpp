// SPDX-License-Identifier: GPL-3.0-or-later
// The tiny caption panel of a live project under a real window manager
// (openbox) on a private X server: at every font size of the panel's size
// ladder, in its own frame and covering the screen, each caption row in
// sight shows whole, inside the panel's caption area and on the screen.
#include "Quillon_Dirivarar/app/AppSessionFixture.h"

#include "app/AppLiveEditor.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/views/StreamProjectEditorView.h"
#include "recording/views/StreamProjectEditorWin.h"
#include "recording/views/StreamTinyView.h"
#include "recording/views/TinyWinRowView.h"
#include "settings/SettingsKeys_Editor.h"
#include "shell/ShellState.h"
#include "shell/SubtitleSizes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace {

class TinyPanelRowsTest : public WindowManagerSessionTest {};

QList<RProject> liveProjects() {
    QList<RProject> out;
    for (const RProject& p : ObjectStore::objects<RProject>())
        if (p.fileKind == ProjectFileKind::stream && p.state != ProjectState::deleted)
            out.append(p);
    return out;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1..%2").arg(r.top()).arg(r.bottom());
}

// The rows in sight that do not show whole, with where they lie: a row must
// lie inside the caption area and the screen, its text and the space under
// it; one taller than the area shows from its first line. Empty when every
// row shows whole, and when the rows shown are not yet those of `size`.
QString rowsCut(StreamTinyView& view, qint64 size, bool* settled) {
    QWidget* viewport = view.scrollArea()->viewport();
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    const QRect screen = view.screen()->geometry();
    QStringList cut;
    *settled = !view.rowsColumn()->builtRows().isEmpty();
    for (TinyWinRowView* row : view.rowsColumn()->builtRows()) {
        if (row->sourceLabel()->font().pointSize() != size)
            *settled = false;
        if (!row->isVisible())
            continue;
        const QRect frame(row->mapToGlobal(QPoint(0, 0)),
                          row->size() - QSize(0, row->layout()->contentsMargins().bottom()));
        if (!frame.intersects(area))
            continue;
        const bool whole = area.contains(frame) && screen.contains(frame);
        const bool tallFromItsTop = frame.height() > area.height() && frame.top() >= area.top();
        if (!whole && !tallFromItsTop)
            cut << QStringLiteral("%1 at %2 in %3 (screen %4)")
                       .arg(row->sourceLabel()->text().left(8), describe(frame), describe(area), describe(screen));
    }
    return cut.join(QStringLiteral("; "));
}

TEST_F(TinyPanelRowsTest, EveryRowInSightShowsWholeAtEveryFontSizeInItsFrameAndFullScreen) {
    const qsizetype before = liveProjects().size();
    session().shell().createNamedLiveProject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveProjects().size() == before + 1; }, 30000));
    const RProject project = liveProjects().last();
    ObjectStore::write([&](WriteTxn& t) {
        for (int i = 0; i < 6; ++i) {
            RSubtitle row;
            row.projectId = project.projectId;
            row.taskId = project.latestTask.key().value_or(QString());
            row.oid = i + 1;
            row.t0 = i * 4000;
            row.t1 = row.t0 + 3800;
            row.text = QStringLiteral("Line %1 of the weekly call, where we go over the plans for the next quarter "
                                      "and who takes which part of them")
                           .arg(i + 1);
            t.add(row);
        }
    });
    const qint64 keptSize = SettingsStore::read(SettingsKey::st_font_size_tiny);
    AppLiveEditor::OpenRequest request;
    request.tiny = true;
    request.asTab = false;
    QPointer<StreamProjectEditorWin> win = session().liveEditor().open(project, request);
    ASSERT_TRUE(win);
    auto* view = qobject_cast<StreamTinyView*>(win->editorView()->tinyView());
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitExposed(win));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->rowsColumn()->rowCount() == 3; }, 30000));

    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "its own frame");
        if (fullScreen) {
            win->toggleFullScreen();
            ASSERT_TRUE(QTest::qWaitFor([&] { return win->geometry() == win->screen()->geometry(); }, 30000));
        }
        for (const qint64 size : SubtitleSizes::fontSizes) {
            SCOPED_TRACE(size);
            SettingsStore::write(SettingsKey::st_font_size_tiny, size);
            bool settled = false;
            QString cut;
            const bool whole = QTest::qWaitFor(
                [&] {
                    cut = rowsCut(*view, size, &settled);
                    return settled && cut.isEmpty();
                },
                10000);
            EXPECT_TRUE(whole) << cut.toStdString();
            // What the panel does with the turns after it (a posted scroll) keeps them whole.
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
            EXPECT_EQ(rowsCut(*view, size, &settled), QString());
        }
    }
    win->toggleFullScreen();
    SettingsStore::write(SettingsKey::st_font_size_tiny, keptSize);
    win->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !win || !win->isVisible(); }, 30000));
}

} // namespace
