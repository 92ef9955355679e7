// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppRecordFiles.h"

#include "editorwin/bars/InspectorTabs.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordFileListVM.h"
#include "recording/RecordFilePort.h"
#include "recording/RecordSessionRegistry.h"
#include "recording/RecordViewModel.h"
#include "recording/views/StreamEditorHooks.h"
#include "recording/views/StreamFileListView.h"
#include "recording/views/StreamFileSideBarView.h"
#include "recording/views/StreamOptionsRows.h"
#include "shared/OutputTarget.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/URLExt.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

// Lends the recording sessions a port for what they do with files on the desktop, and installs the
// makers of the two views that show those files. attachRecordingFiles() puts the registry and the
// port into one process-wide record and then sets the static hooks. The hooks are plain functions
// that capture nothing, so makeFilesTab() finds the registry through that record, while
// makeFileRow() is handed its session. detachRecordingFiles() empties the hooks and forgets the
// registry.
class AppRecordFilePort : public RecordFilePort {
public:
    AppRecordFilePort(const WorkRunner& runner, std::function<void(const QUrl&)> preview, QWidget* mainWindow)
        : m_runner(runner), m_preview(std::move(preview)), m_mainWindow(mainWindow) {}

    bool confirmDelete(const QString& message) override { return MacOSKit::confirmDelete(message); }
    void saveCopy(const QString& path, const QString& name) override {
        MacOSKit::saveCopyPanel(path, name, true, [path](const QString& destination) {
            return OutputTarget::approve(destination, {path});
        });
    }
    void reveal(const QString& path) override {
        // Nothing on this desktop shows files: the person is told, not left waiting.
        URL::revealAsked(path);
    }
    void open(const QString& path) override { URL::open(path); }
    void preview(const QString& path) override {
        if (m_preview)
            m_preview(QUrl::fromLocalFile(path));
        else
            URL::open(path);
    }
    void raiseMainWindow() override {
        // The QPointer turns null when the window is destroyed, so a session that outlasts the
        // main window can still call this.
        if (!m_mainWindow)
            return;
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
    std::unique_ptr<ReplayAudioPlayer> openPlayer(const QString& path, QObject* context) override {
        return openClipReplayPlayer(path, context);
    }
    WorkRunner runner() override { return m_runner; }

private:
    WorkRunner m_runner;
    std::function<void(const QUrl&)> m_preview;
    QPointer<QWidget> m_mainWindow;
};

struct Attached {
    RecordSessionRegistry* registry = nullptr;
    std::unique_ptr<AppRecordFilePort> port;
};

// Made on first use and kept until the process ends, which is what lets the port outlive a detach.
Attached& attached() {
    static Attached state;
    return state;
}

QWidget* makeFilesTab(const QString& projectId, QWidget* parent) {
    RecordSessionRegistry* registry = attached().registry;
    // There is no tab after a detach, for an id the store does not know, or for a project that is
    // not a live one; the caller must be ready for null.
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!registry || !project || project->fileKind != ProjectFileKind::stream)
        return nullptr;
    RecordFileListVM* files = RecordFileListVM::of(*registry->modelFor(*project));
    return files ? new StreamFileListView(*files, parent) : nullptr;
}

QWidget* makeFileRow(const RFile& file, RecordViewModel& session, QWidget* parent) {
    RecordFileListVM* files = RecordFileListVM::of(session);
    return files ? new StreamFileSideBarView(file, 18, *files, std::nullopt, parent) : nullptr;
}

} // namespace

void attachRecordingFiles(RecordSessionRegistry& registry, const WorkRunner& runner,
                          std::function<void(const QUrl& file)> preview, QWidget* mainWindow) {
    // Attaching again destroys the previous port, so sessions that still borrow it must be gone by
    // then.
    Attached& state = attached();
    state.port.reset(); // a new launch in the same process
    state.port = std::make_unique<AppRecordFilePort>(runner, std::move(preview), mainWindow);
    state.registry = &registry;
    // The services get a bare pointer; the port stays owned by the process-wide record.
    registry.services().files = state.port.get();
    StreamEditorHooks::recordingFiles = makeFilesTab;
    StreamOptionsRows::recordFileRow = makeFileRow;
}

void detachRecordingFiles() {
    Attached& state = attached();
    StreamEditorHooks::recordingFiles = {};
    StreamOptionsRows::recordFileRow = {};
    // The port stays: sessions not yet released still hold it.
    state.registry = nullptr;
}
