// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/FixFileItem.h"
#include "playerwin/PlayerControlRules.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class MPlayerControlBox;
class MPlayerView;
class MPlayerViewModel;
class PlayerControlPort;
class ProjectEditorViewModel;
class QLabel;
class QMenu;
class QToolButton;
class SubtitleDelayFollower;
class TaskEditorViewModel;
struct RProject;

// What the video area asks of the application. A member left empty: the
// entry that needs it is shown as not available.
struct VideoAreaServices {
    // Starts making the black video of an audio-only project; onDone runs on
    // the main thread once it is stored on the project. Throws DomainError
    // when it cannot start (media unreachable, no permission address).
    std::function<void(const RProject& project, std::function<void()> onDone)> addBlackVideo;
    // Starts making the black video of a project made from a subtitle file
    // (stored on the project when done), and stops it. The first may throw
    // DomainError when the project folder cannot be made.
    std::function<void(const RProject& project)> makeMaskVideo;
    std::function<void(const QString& projectId)> cancelMaskVideo;
    // Opens the file-permission repair window over the items, in front.
    std::function<void(const QList<FixFileItem>& items)> repairFiles;
    // Why something failed (title may be empty), under the error icon.
    std::function<void(const QString& title, const QString& message)> showAlert;
    // A usage event, sent only while analytics is on.
    std::function<void(const QString& event)> trackEvent;
};

// The project editor's video area: the player at exactly the size its view
// model asks for, a loading text or an audio cover (with the button that adds
// a black video) over it, the video's context menu and double click, and the
// control box under it in the layouts that want it there. Without a media
// address it shows the missing-media panel with the repair instead; a project
// made from a subtitle file has no media to miss: it shows a black panel with
// the button that makes its black video (opening the file makes none), the
// project's message and a Cancel button while the video is made, then the
// player with that video.
class MPVPlayerView : public QWidget {
    Q_OBJECT
public:
    MPVPlayerView(VideoAreaServices services, ProjectEditorViewModel& projectEditor, TaskEditorViewModel& editor,
                  MPlayerViewModel& player, QWidget* parent = nullptr);
    ~MPVPlayerView() override;

    // Parts, for the window and for tests; absent where not shown.
    QWidget* missingMediaPanel() const { return m_missing; }
    // A subtitle file's project before its black video is there.
    QLabel* waitingForVideoPanel() const { return m_waitingForVideo; }
    QToolButton* makeMaskVideoButton() const { return m_makeMaskVideo; }
    QToolButton* cancelMaskVideoButton() const { return m_cancelMaskVideo; }
    QToolButton* fixIssuesButton() const { return m_fixIssues; }
    QWidget* videoRow() const { return m_row; }
    QWidget* videoStack() const { return m_stack; }
    QLabel* loadingLabel() const { return m_loading; }
    QWidget* audioCover() const { return m_cover; }
    QToolButton* addBlackVideoButton() const { return m_addBlackVideo; }
    MPlayerControlBox* controlBox() const { return m_controlBox; }

    // The video's context menu as it stands now (the caller owns it).
    QMenu* makeContextMenu(QWidget* parent);
    // A double click on the video.
    void videoDoubleClicked();
    // The add-black-video button's action.
    void addBlackVideo();
    // The missing-media panel's "Fix issues".
    void fixIssues();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMissingPanel();
    void buildWaitingForVideo();
    void followMaskVideo();
    void buildPlayerColumn();
    void refresh();
    void placeStack();
    void refreshProjectFlags();

    VideoAreaServices m_services;
    ProjectEditorViewModel& m_projectEditor;
    TaskEditorViewModel& m_editor;
    QPointer<MPlayerViewModel> m_player;
    std::optional<QUrl> m_videoURL;
    std::unique_ptr<PlayerControlPort> m_port;
    SubtitleDelayFollower* m_delay = nullptr;
    QWidget* m_missing = nullptr;
    QLabel* m_waitingForVideo = nullptr;
    QToolButton* m_makeMaskVideo = nullptr;
    QToolButton* m_cancelMaskVideo = nullptr;
    QToolButton* m_fixIssues = nullptr;
    QWidget* m_row = nullptr;
    QWidget* m_stack = nullptr;
    MPlayerView* m_video = nullptr;
    QLabel* m_loading = nullptr;
    QWidget* m_cover = nullptr;
    QToolButton* m_addBlackVideo = nullptr;
    MPlayerControlBox* m_controlBox = nullptr;
    bool m_isAddingVideoStream = false;
};
