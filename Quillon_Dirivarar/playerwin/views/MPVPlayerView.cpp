// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerwin/views/MPVPlayerView.h"

#include "playerwin/MPlayerControlPort.h"
#include "playerwin/SubtitleDelayFollower.h"
#include "playerwin/views/FloatingPreviewWin.h"
#include "playerwin/views/MPlayerControlBox.h"

#include "data/RProject.h"
#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "player/MPlayerViewModel.h"
#include "player/views/MPlayerView.h"
#include "player/views/VideoView.h"
#include "settings/SettingsKeys_General.h"
#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A row that keeps one child centred at the size it is told.
class CentringRow : public QWidget {
public:
    // The callback runs on each resize, once the row has its new size. It has to cope with a row
    // whose child is not built yet, as placeStack() does by checking m_stack.
    explicit CentringRow(std::function<void()> place, QWidget* parent) : QWidget(parent), m_place(std::move(place)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_place();
    }

private:
    std::function<void()> m_place;
};

// The system appearance, not the application's colour setting, picks the symbol's colour.
bool systemLooksLight(const QWidget& widget) {
    // lightness() runs from 0 to 255, so a window colour of lightness 240 counts as light and one
    // of 50 as dark; exactly 128 counts as dark.
    return widget.palette().color(QPalette::Window).lightness() > 128;
}

} // namespace

// Picks one of three contents from the media address read here. With an address the player column
// is built at once. Without one, an srt or fcpxml project gets the waiting panel, which
// followMaskVideo() can later swap for the player column, and other kinds get the missing-media
// panel, which nothing in this class replaces afterwards.
MPVPlayerView::MPVPlayerView(VideoAreaServices services, ProjectEditorViewModel& projectEditor,
                             TaskEditorViewModel& editor, MPlayerViewModel& player, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_projectEditor(projectEditor), m_editor(editor),
      m_player(&player), m_videoURL(player.mediaURL()), m_port(std::make_unique<MPlayerControlPort>(player)) {
    setObjectName(QStringLiteral("MPVPlayerView"));
    m_delay = new SubtitleDelayFollower(*m_port, this);
    if (!m_videoURL) {
        const ProjectFileKind kind = m_projectEditor.project().fileKind;
        if (kind == ProjectFileKind::srt || kind == ProjectFileKind::fcpxml)
            buildWaitingForVideo();
        else
            buildMissingPanel();
        return;
    }
    buildPlayerColumn();
}

// Builds the panel with both buttons inside it and leaves its text and the buttons' visibility to
// followMaskVideo(), which runs once at the end and again on each stored change of this project.
void MPVPlayerView::buildWaitingForVideo() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_waitingForVideo = new QLabel(this);
    m_waitingForVideo->setObjectName(QStringLiteral("waitingForVideo"));
    m_waitingForVideo->setAlignment(Qt::AlignCenter);
    m_waitingForVideo->setWordWrap(true);
    m_waitingForVideo->setAutoFillBackground(true);
    // Without a selector the rule also reaches the label's children, so the two buttons take the
    // same black and grey.
    m_waitingForVideo->setStyleSheet(QStringLiteral("background: black; color: #9a9a9a;"));
    column->addWidget(m_waitingForVideo, 1);
    // The black picture is made only when asked for: a long file's video
    // takes minutes of every core.
    auto* buttons = new QHBoxLayout(m_waitingForVideo);
    buttons->setContentsMargins(12, 12, 12, 12);
    buttons->addStretch();
    m_makeMaskVideo = new QToolButton(m_waitingForVideo);
    m_makeMaskVideo->setObjectName(QStringLiteral("makeMaskVideo"));
    m_makeMaskVideo->setToolTip(Texts::textAddAPureBlackVideoBackgroundToAudioOnlyProje());
    m_makeMaskVideo->setIcon(MIcons::symbolIcon(QStringLiteral("video.badge.plus")));
    m_makeMaskVideo->setIconSize(QSize(20, 20));
    m_makeMaskVideo->setFocusPolicy(Qt::NoFocus);
    m_cancelMaskVideo = new QToolButton(m_waitingForVideo);
    m_cancelMaskVideo->setObjectName(QStringLiteral("cancelMaskVideo"));
    m_cancelMaskVideo->setText(MText::sysCancel());
    m_cancelMaskVideo->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(m_cancelMaskVideo, 0, Qt::AlignTop);
    buttons->addWidget(m_makeMaskVideo, 0, Qt::AlignTop);
    // A session that lends no video maker (a test's) shows no button for it.
    if (!m_services.makeMaskVideo)
        m_makeMaskVideo->hide();
    connect(m_makeMaskVideo, &QToolButton::clicked, this, [this] {
        // The project is read from the store at the click, not from the view model, so a video
        // that has started in the meantime is seen and a second one is not begun.
        const auto project = ObjectStore::object<RProject>(m_projectEditor.project().projectId);
        if (!project || project->isAddingVideoStream || !m_services.makeMaskVideo)
            return;
        // A failed start arrives as DomainError and becomes an alert with an empty title; without
        // showAlert it passes silently. Other exceptions are not caught here.
        try {
            m_services.makeMaskVideo(*project);
        } catch (const DomainError& error) {
            if (m_services.showAlert)
                m_services.showAlert(QString(), error.localizedDescription());
        }
    });
    connect(m_cancelMaskVideo, &QToolButton::clicked, this, [this] {
        if (m_services.cancelMaskVideo)
            m_services.cancelMaskVideo(m_projectEditor.project().projectId);
    });
    // This observer stays registered after the panel has gone, so the check of m_waitingForVideo
    // is what keeps later project changes from building a second player column.
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (m_waitingForVideo && change.modifications.contains(m_projectEditor.project().projectId))
            followMaskVideo();
    });
    // The observer reports later changes, so the present state is read here. If the black video is
    // already stored, this call replaces the new panel with the player before the constructor
    // ends.
    followMaskVideo();
}

// Copies the project's progress to the panel and, once the video is stored, makes the one-way
// change to the player column. The early returns keep the panel as it is; past them
// m_waitingForVideo is null, so the function cannot run its second half twice.
void MPVPlayerView::followMaskVideo() {
    const auto project = ObjectStore::object<RProject>(m_projectEditor.project().projectId);
    if (!project || !m_waitingForVideo)
        return;
    m_waitingForVideo->setText(project->isAddingVideoStream ? project->stateMsg.value_or(QString()) : QString());
    // Making and cancelling exclude each other: while isAddingVideoStream is set just Cancel can
    // show, otherwise just the make button. Either stays hidden when its service is empty.
    m_makeMaskVideo->setVisible(!project->isAddingVideoStream && m_services.makeMaskVideo);
    m_cancelMaskVideo->setVisible(project->isAddingVideoStream && m_services.cancelMaskVideo);
    // An address alone is not enough: the project must also be marked isPreviewMaskAudio, or the
    // panel stays.
    if (!m_player || !project->isPreviewMaskAudio || !project->videoUrl)
        return;
    const QUrl video(*project->videoUrl);
    if (!video.isValid() || video.isEmpty())
        return;
    // The video is there: the player takes the panel's place and opens it.
    m_player->setMediaURL(video);
    // Must be set before buildPlayerColumn(), which dereferences m_videoURL without checking it.
    m_videoURL = video;
    m_waitingForVideo->hide();
    // Deletion waits for the event loop, so a click still being handled in one of the panel's
    // buttons does not lose its sender. The three pointers are cleared now because the buttons die
    // with the panel.
    m_waitingForVideo->deleteLater();
    m_waitingForVideo = nullptr;
    m_makeMaskVideo = nullptr;
    m_cancelMaskVideo = nullptr;
    // A widget holds one layout at a time; with the old one still installed, the column made by
    // buildPlayerColumn() would not be accepted. Deleting a layout does not delete the widgets it
    // managed.
    delete layout();
    buildPlayerColumn();
    // As after an added black video: the rows show on the new video.
    QTimer::singleShot(300, m_player, [editor = QPointer<TaskEditorViewModel>(&m_editor)] {
        // The timer is bound to the player, so it is dropped if the player goes within the 300 ms;
        // the editor has its own lifetime and needs this separate check.
        if (!editor)
            return;
        ++editor->exportSubSRTMark;
        editor->exportPreviewSubtitles();
        emit editor->changed();
    });
}

// Defined here because the header just forward-declares PlayerControlPort, and unique_ptr needs
// the complete type to delete it.
MPVPlayerView::~MPVPlayerView() = default;

// Shows the message alone when the project has no usable file address; the path and the repair
// button are added together, so m_fixIssues stays null in the other case.
void MPVPlayerView::buildMissingPanel() {
    auto* column = new QVBoxLayout(this);
    m_missing = new QWidget(this);
    m_missing->setObjectName(QStringLiteral("missingMediaPanel"));
    column->addWidget(m_missing, 1);
    auto* panel = new QVBoxLayout(m_missing);
    panel->setSpacing(20);
    panel->addStretch();
    auto* text = new QLabel(Texts::textCantAccessMediaFile(), m_missing);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    panel->addWidget(text);
    const QUrl file(m_projectEditor.project().fileUrl);
    if (!m_projectEditor.project().fileUrl.isEmpty() && file.isValid()) {
        // A local file shows its full path; another address shows just its path part, without
        // scheme and host.
        auto* path = new QLabel(URL::displayPath(file.isLocalFile() ? file.toLocalFile() : file.path()), m_missing);
        path->setObjectName(QStringLiteral("missingMediaPath"));
        path->setAlignment(Qt::AlignCenter);
        path->setWordWrap(true);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont footnote = path->font();
        footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
        path->setFont(footnote);
        path->setStyleSheet(QStringLiteral("color: red;"));
        panel->addWidget(path);
        m_fixIssues = new QToolButton(m_missing);
        m_fixIssues->setObjectName(QStringLiteral("fixIssues"));
        m_fixIssues->setText(MText::sysFixIssues());
        m_fixIssues->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Return triggers the repair without the button having the focus.
        m_fixIssues->setShortcut(QKeySequence(Qt::Key_Return));
        connect(m_fixIssues, &QToolButton::clicked, this, &MPVPlayerView::fixIssues);
        if (!m_services.repairFiles)
            m_fixIssues->hide();
        panel->addWidget(m_fixIssues, 0, Qt::AlignHCenter);
    }
    panel->addStretch();
}

// Public, so it repeats the checks the panel made before showing its button. It sends a list of
// one item and does not wait for a result: the panel stays as it is after the call.
void MPVPlayerView::fixIssues() {
    const QUrl file(m_projectEditor.project().fileUrl);
    if (!file.isValid() || !m_services.repairFiles)
        return;
    FixFileItem item;
    item.url = file;
    item.isFixed = false;
    item.type = FixFileItemType::file;
    item.from = FixFileItemFrom::project;
    item.project = fixProjectOf(m_projectEditor.project());
    m_services.repairFiles({item});
}

// Builds the row, the layers inside it and the control box, then connects the signals that keep
// them current. It needs m_videoURL to be set and the view to have no layout. The row takes part
// in the column layout, while the stack inside it has no layout of its own to sit in and gets its
// geometry from placeStack().
void MPVPlayerView::buildPlayerColumn() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_row = new CentringRow([this] { placeStack(); }, this);
    m_row->setObjectName(QStringLiteral("videoRow"));
    m_row->setContextMenuPolicy(Qt::DefaultContextMenu);
    column->addWidget(m_row, 1);
    m_stack = new QWidget(m_row);
    m_stack->setObjectName(QStringLiteral("videoStack"));
    // Video, loading text and cover share cell (0, 0) and so lie on top of each other, later ones
    // above; refresh() decides which of the upper two show.
    auto* layers = new QGridLayout(m_stack);
    layers->setContentsMargins(0, 0, 0, 0);

    m_video = new MPlayerView(*m_videoURL, *m_player, m_stack);
    layers->addWidget(m_video, 0, 0);

    m_loading = new QLabel(Texts::textLoadingMedia(), m_stack);
    m_loading->setObjectName(QStringLiteral("loadingMedia"));
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setStyleSheet(QStringLiteral("color: #9a9a9a; background: transparent;"));
    layers->addWidget(m_loading, 0, 0);

    m_cover = new QWidget(m_stack);
    m_cover->setObjectName(QStringLiteral("audioCover"));
    // The fill uses the palette's Window colour, which refresh() sets from color_scheme_light;
    // without the fill the video would show through the cover.
    m_cover->setAutoFillBackground(true);
    auto* cover = new QGridLayout(m_cover);
    auto* symbol = new QLabel(m_cover);
    symbol->setObjectName(QStringLiteral("audioCoverSymbol"));
    const QColor tint(systemLooksLight(*this) ? QStringLiteral("#c3c3c3") : QStringLiteral("#424245"));
    symbol->setPixmap(MIcons::symbolPixmap(QStringLiteral("waveform.and.mic"), 100, tint)
                          .scaledToWidth(100, Qt::SmoothTransformation));
    symbol->setAlignment(Qt::AlignCenter);
    cover->addWidget(symbol, 0, 0, Qt::AlignCenter);
    m_addBlackVideo = new QToolButton(m_cover);
    m_addBlackVideo->setObjectName(QStringLiteral("addBlackVideo"));
    m_addBlackVideo->setToolTip(Texts::textAddAPureBlackVideoBackgroundToAudioOnlyProje());
    m_addBlackVideo->setIconSize(QSize(20, 20));
    m_addBlackVideo->setFocusPolicy(Qt::NoFocus);
    connect(m_addBlackVideo, &QToolButton::clicked, this, &MPVPlayerView::addBlackVideo);
    if (!m_services.addBlackVideo)
        m_addBlackVideo->hide();
    cover->setContentsMargins(8, 8, 8, 8);
    cover->addWidget(m_addBlackVideo, 0, 0, Qt::AlignTop | Qt::AlignRight);
    layers->addWidget(m_cover, 0, 0);

    if (m_controlBox == nullptr) {
        m_controlBox = new MPlayerControlBox(m_projectEditor, *m_player, m_editor, this);
        column->addWidget(m_controlBox);
    }

    // Mouse and context-menu events go first to the widget under the pointer, so each layer needs
    // the filter for a double click or a right click to work wherever it lands.
    for (QObject* target :
         {static_cast<QObject*>(m_row), static_cast<QObject*>(m_stack), static_cast<QObject*>(m_loading),
          static_cast<QObject*>(m_cover), static_cast<QObject*>(&m_video->videoView()), static_cast<QObject*>(m_video)})
        target->installEventFilter(this);

    connect(m_player, &MPlayerViewModel::viewSizeChanged, this, &MPVPlayerView::refresh);
    connect(m_player, &MPlayerViewModel::coverChanged, this, &MPVPlayerView::refresh);
    connect(&m_editor, &TaskEditorViewModel::changed, this, &MPVPlayerView::refresh);
    connect(&m_projectEditor, &ProjectEditorViewModel::floatingPreviewChanged, this, &MPVPlayerView::refresh);
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, [this] { refresh(); });
    // Changes of other projects are ignored; for this one the button's icon and enabled state are
    // read again.
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectEditor.project().projectId))
            refreshProjectFlags();
    });
    // The connections above report later changes, so both passes run once by hand. The add button
    // has no icon until the first one sets it.
    refreshProjectFlags();
    refresh();
}

// Brings sizes and visibility in line with the layout, the floating state and the player's cover.
// It runs for each connected signal, so it sets both branches' limits afresh each time and can be
// called repeatedly.
void MPVPlayerView::refresh() {
    if (!m_player || !m_row)
        return;
    const PlayerControlContext now{m_editor.projectEditorLayout(), m_projectEditor.isFloatPreviewWindow(),
                                   m_player->cover()};
    // The row keeps 2 pixels free above the player, except in the floating window; placeStack()
    // must use the same value or the player would be cut or shifted.
    const int pad = now.floatingOpen ? 0 : 2;
    // Side by side the width decides and the height follows the video;
    // elsewhere the host gives the room and the player fits into it.
    if (PlayerControlRules::isSideBySide(now.layout) && !now.floatingOpen) {
        m_row->setMinimumHeight(0);
        // A view height of 359.6 rounds to 360 and gives a row of 362 pixels. setFixedHeight()
        // sets both the minimum and the maximum.
        m_row->setFixedHeight(int(std::lround(m_player->viewHeight())) + pad);
    } else {
        // Both limits have to be lifted again, or the fixed height from an earlier side-by-side
        // layout would stay in force.
        m_row->setMinimumHeight(0);
        m_row->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_loading->setVisible(now.cover == CoverType::unknow);
    m_cover->setVisible(now.cover == CoverType::audio);
    QPalette palette = m_cover->palette();
    palette.setColor(QPalette::Window, SettingsStore::read(SettingsKey::color_scheme_light) ? QColor(0xf6, 0xf6, 0xf6)
                                                                                            : QColor(Qt::black));
    m_cover->setPalette(palette);
    // The check lets refresh() work without a control box; where there is one, the rules hide it
    // in layouts that do not want it under the video.
    if (m_controlBox)
        m_controlBox->setVisible(PlayerControlRules::showsBoxUnderVideo(now));
    placeStack();
}

// Centres the stack in the row at the player's size, cut to the room there is. For a row of 800 by
// 452, a pad of 2 and a view of 640 by 360, x is (800 - 640) / 2 = 80 and y is 2 + (452 - 2 - 360)
// / 2 = 47. It runs from refresh() and from the row's resizes, since a new view size can leave the
// row itself unchanged.
void MPVPlayerView::placeStack() {
    if (!m_player || !m_stack)
        return;
    const int pad = m_projectEditor.isFloatPreviewWindow() ? 0 : 2;
    const int width = std::min(int(std::lround(m_player->viewWidth())), m_row->width());
    // The pad is taken off before the comparison, so the stack never reaches into it; a row lower
    // than the pad gives height 0 instead of a negative one.
    const int height = std::max(0, std::min(int(std::lround(m_player->viewHeight())), m_row->height() - pad));
    const int x = (m_row->width() - width) / 2;
    const int y = pad + (m_row->height() - pad - height) / 2;
    m_stack->setGeometry(x, y, std::max(width, 0), height);
}

void MPVPlayerView::refreshProjectFlags() {
    const auto project = ObjectStore::object<RProject>(m_projectEditor.project().projectId);
    // A project no longer in the store counts as not adding, which leaves the button enabled;
    // addBlackVideo() then stops at its own lookup.
    m_isAddingVideoStream = project && project->isAddingVideoStream;
    if (!m_addBlackVideo)
        return;
    m_addBlackVideo->setIcon(
        MIcons::symbolIcon(m_isAddingVideoStream ? QStringLiteral("hourglass") : QStringLiteral("video.badge.plus")));
    m_addBlackVideo->setEnabled(!m_isAddingVideoStream);
}

void MPVPlayerView::addBlackVideo() {
    // Read afresh, so a video that started after the last notification is seen before the check
    // below.
    refreshProjectFlags();
    if (m_isAddingVideoStream || !m_services.addBlackVideo)
        return;
    const QString projectId = m_projectEditor.project().projectId;
    const auto project = ObjectStore::object<RProject>(projectId);
    if (!project)
        return;
    QPointer<MPVPlayerView> self(this);
    QPointer<MPlayerViewModel> player = m_player;
    QPointer<TaskEditorViewModel> editor(&m_editor);
    try {
        // The callback may run long after the view has closed, so it captures the id and guarded
        // pointers and not the view. It looks the project up again because the copy passed in was
        // read before the video existed.
        m_services.addBlackVideo(*project, [projectId, player, editor] {
            const auto stored = ObjectStore::object<RProject>(projectId);
            if (!stored || !stored->videoUrl || !player)
                return;
            const QUrl video(*stored->videoUrl);
            if (!video.isValid() || video.isEmpty())
                return;
            // The player gets the address first and is then told to open it; the preview subtitles
            // follow 300 ms later, a fixed wait that does not check whether the media has loaded.
            player->setMediaURL(video);
            player->openMedia(video);
            QTimer::singleShot(300, player, [editor] {
                if (!editor)
                    return;
                // The mark is raised before the export, and changed is emitted by hand after both,
                // so listeners see the finished state.
                ++editor->exportSubSRTMark;
                editor->exportPreviewSubtitles();
                emit editor->changed();
            });
        });
    } catch (const DomainError& error) {
        if (m_services.showAlert)
            m_services.showAlert(QString(), error.localizedDescription());
        return;
    }
    if (m_services.trackEvent && SettingsStore::read(SettingsKey::enable_analytics))
        m_services.trackEvent(QStringLiteral("Add Black Video"));
    if (self)
        refreshProjectFlags();
}

// Builds a new menu from the state at the time of the call, so it is not kept between uses. The
// rules give the entries and their order; an entry whose window or service is not there is skipped
// with continue, which moves on to the next item of the loop. The actions guard their targets
// because the menu can stay open while these go away.
QMenu* MPVPlayerView::makeContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("videoContextMenu"));
    const bool floating = m_projectEditor.isFloatPreviewWindow();
    const bool fullScreen = m_editor.services().port.isEditorWindowFullScreen(m_editor);
    const bool floatingBuilt = m_projectEditor.floatingPreviewAvailable();
    QPointer<TaskEditorViewModel> editor(&m_editor);
    QPointer<ProjectEditorViewModel> projectEditor(&m_projectEditor);
    for (const PlayerControlRules::VideoMenuItem item : PlayerControlRules::videoMenu(floating, fullScreen)) {
        QAction* action = nullptr;
        switch (item) {
        case PlayerControlRules::VideoMenuItem::divider:
            // Skipped entries can leave two separators side by side; QMenu collapses such
            // neighbours by default.
            menu->addSeparator();
            continue;
        case PlayerControlRules::VideoMenuItem::maxWindowSize:
            action = menu->addAction(MIcons::symbolIcon(QStringLiteral("rectangle.inset.fill")),
                                     Texts::textMaxWindowSizeDoubleClick());
            action->setObjectName(QStringLiteral("videoMaxWindowSize"));
            connect(action, &QAction::triggered, this, &MPVPlayerView::videoDoubleClicked);
            break;
        case PlayerControlRules::VideoMenuItem::miniPreview:
            // Listed while the preview floats, in the floating window the launch makes.
            if (!qobject_cast<FloatingPreviewWin*>(m_projectEditor.floatingPreviewWin()))
                continue;
            action = menu->addAction(MIcons::symbolIcon(QStringLiteral("rectangle.inset.topleft.fill")),
                                     Texts::textMiniPreview());
            action->setObjectName(QStringLiteral("videoMiniPreview"));
            // The floating window's own resize to its smallest preview.
            connect(action, &QAction::triggered, this, [projectEditor] {
                if (!projectEditor)
                    return;
                // The window is looked up again at the click, since it may have closed or been
                // replaced while the menu was open.
                if (auto* window = qobject_cast<FloatingPreviewWin*>(projectEditor->floatingPreviewWin()))
                    window->resizeToMinPreviewSize();
            });
            break;
        case PlayerControlRules::VideoMenuItem::exitFloating:
            action = menu->addAction(MIcons::symbolIcon(QStringLiteral("rectangle.inset.filled.on.rectangle")),
                                     Texts::textExitFloatingWindow() + QStringLiteral(" ⌨️ ESC"));
            action->setObjectName(QStringLiteral("videoExitFloating"));
            connect(action, &QAction::triggered, this, [projectEditor] {
                // Leaving and entering use the same toggle. The key named in the caption is plain
                // text; no shortcut is set on the action here.
                if (projectEditor)
                    projectEditor->toggleFloatingPreview(true);
            });
            break;
        case PlayerControlRules::VideoMenuItem::floatingPreview:
            if (!floatingBuilt)
                continue;
            action = menu->addAction(MIcons::symbolIcon(QStringLiteral("rectangle.inset.filled.on.rectangle")),
                                     Texts::textFloatingPreviewWindow());
            action->setObjectName(QStringLiteral("videoFloatingPreview"));
            connect(action, &QAction::triggered, this, [projectEditor] {
                if (projectEditor)
                    projectEditor->toggleFloatingPreview(true);
            });
            break;
        case PlayerControlRules::VideoMenuItem::fullScreen:
            action =
                menu->addAction(MIcons::symbolIcon(QStringLiteral("rectangle.inset.fill")), MText::sysFullScreen());
            action->setObjectName(QStringLiteral("videoFullScreen"));
            connect(action, &QAction::triggered, this, [editor] {
                if (editor)
                    editor->toggleFullScreenLayout();
            });
            break;
        }
    }
    return menu;
}

// While the preview floats, the double click switches the floating window's own full-screen flag;
// otherwise it switches the editor's layout. The flag is a plain field, so changed has to be
// emitted for listeners, refresh() among them, to notice it.
void MPVPlayerView::videoDoubleClicked() {
    if (m_projectEditor.isFloatPreviewWindow()) {
        m_editor.isFloatPreviewWindowFullScreen = !m_editor.isFloatPreviewWindowFullScreen;
        emit m_editor.changed();
        return;
    }
    m_editor.toggleFullScreenLayout();
}

bool MPVPlayerView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        videoDoubleClicked();
        // Handled events stop here. Passed on, a double click the layer ignores would climb to its
        // parent, which has the same filter, and a second toggle would undo the first.
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        auto* request = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = makeContextMenu(this);
        // popup() returns at once, so the menu must delete itself on closing; without this, each
        // right click would leave another menu behind as a child of the view.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
