// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "data/RTask.h"
#include "player/MPlayerViewModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MFileBook;
class PipelineClock;
class TaskEditorViewModel;

// What the project editor's model shows and opens: the application implements
// it over the kit's alerts and the floating preview window; tests record it.
class ProjectEditorPort {
public:
    virtual ~ProjectEditorPort() = default;
    // An error alert naming the media that cannot be opened.
    virtual void showCriticalError(const QString& message) = 0;
    // A usage event; with once, only its first occurrence in this process is sent.
    virtual void trackEvent(const QString& event, bool once) = 0;
    // Opens the floating preview of the editor's player; none when it cannot be made.
    virtual QObject* openFloatingPreview(TaskEditorViewModel& editor, MPlayerViewModel* player) = 0;
    // The same, told which project editor asks (the window reports its close
    // there); by default the form above.
    virtual QObject* openFloatingPreviewFor(class ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                                            MPlayerViewModel* player) {
        (void)projectEditor;
        return openFloatingPreview(editor, player);
    }
    // Closes a floating preview opened above; its closing reports back through
    // ProjectEditorViewModel::closeFloatingPreview.
    virtual void closeFloatingPreview(QObject* window) = 0;
    // Whether this application has a floating preview window at all. Without
    // one the stored choice is ignored and the editor shows its own video.
    virtual bool hasFloatingPreview() const { return true; }
};

// Security-scoped access as the model uses it; the default is the platform's.
struct MediaAccess {
    std::function<bool(const QString& path)> fileExists;
    std::function<bool(const QString& path)> isInAppContainer;
    std::function<bool(const QUrl& url)> start;
    std::function<void(const QUrl& url)> stop;
    // A usable address for media no longer at its place; none: the bookmark store's.
    std::function<std::optional<QUrl>(const QUrl& url)> restore;
    static MediaAccess platform();
};

struct ProjectEditorServices {
    const MFileBook& fileBook;
    ProjectEditorPort& port;
    PipelineClock& clock;
    MediaAccess access = MediaAccess::platform();
    // The preset new projects are made from, whose floating-preview choice
    // follows the user's; none when there is no such preset.
    std::function<std::optional<QString>()> latestPresetId = [] { return std::nullopt; };
};

// The model of one open project, shared by every view of one editor window:
// the project and its tasks, the address its media opens under (with the
// access that needs), the task editor models, and the floating preview. Main
// thread only.
class ProjectEditorViewModel : public QObject {
    Q_OBJECT
public:
    ProjectEditorViewModel(ProjectEditorServices services, const RProject& project, QObject* parent = nullptr);
    ~ProjectEditorViewModel() override;

    const RProject& project() const { return m_project; }
    // Oldest first; read once.
    const QList<RTask>& tasks() const { return m_tasks; }
    bool isResReleased() const { return m_isResReleased; }
    const std::optional<QUrl>& mediaURL() const { return m_mediaURL; }
    const std::optional<QUrl>& permissionURL() const { return m_permissionURL; }
    int instanceNumber() const { return m_instanceNumber; }

    // The task editor models; the last one is the one the floating preview shows.
    void appendTaskEditor(std::unique_ptr<TaskEditorViewModel> editor);
    QList<TaskEditorViewModel*> taskEditViewModels() const;
    TaskEditorViewModel* lastTaskEditor() const;
    // The player shown with the last task editor model, for the preview hand-over.
    void setPlayer(MPlayerViewModel* player);
    MPlayerViewModel* player() const { return m_player; }

    // The address the player should open, or none when the media cannot be
    // opened (after telling the user). Starts the access it needs; call once.
    std::optional<QUrl> getMediaURL();
    // Stops the media access and lets the task editor models go; later calls do nothing.
    void releaseResources();

    bool isFloatPreviewWindow() const { return m_isFloatPreviewWindow; }
    // Whether the floating preview exists in this application (see the port).
    bool floatingPreviewAvailable() const { return m_services.port.hasFloatingPreview(); }
    QObject* floatingPreviewWin() const { return m_floatingPreviewWin; }
    // Opens or closes the floating preview; byUser first inverts and stores the
    // choice. Does nothing where there is no floating preview.
    void toggleFloatingPreview(bool byUser);
    // The floating preview window closed (by itself or through the toggle).
    void closeFloatingPreview();
    // The video shows elsewhere (the quick preview): the stored choice of a
    // floating preview is not followed by this model.
    void leaveFloatingPreviewWindow();

    // What the editor's preview showed before the floating preview hid it.
    bool lastShowPreviewBeforeFloating() const { return m_lastShowPreview; }

signals:
    void floatingPreviewChanged();
    void released();

private:
    ProjectEditorServices m_services;
    RProject m_project;
    QList<RTask> m_tasks;
    bool m_isResReleased = false;
    std::optional<QUrl> m_mediaURL;
    std::optional<QUrl> m_permissionURL;
    std::vector<std::unique_ptr<TaskEditorViewModel>> m_taskEditors;
    QPointer<MPlayerViewModel> m_player;
    bool m_isFloatPreviewWindow = false;
    QPointer<QObject> m_floatingPreviewWin;
    bool m_lastShowPreview = false;
    int m_instanceNumber = 0;
};
