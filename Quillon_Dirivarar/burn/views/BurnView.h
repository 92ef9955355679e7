// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/BurnJobs.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BurnActionBar;
class BurnFrameSizeRow;
class BurnStyleForm;
class BurnTrackLanguageRows;
class BurnVolumeRow;
class MFileBook;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TaskEditorViewModel;

// What the launch lends the burn form from areas above it.
struct BurnViewHooks {
    // The shared subtitle layout picker in its menu form, for the editor's
    // task; unset: a plain menu on the same setting.
    std::function<QWidget*(TaskEditorViewModel& editor, QWidget* parent)> makeLayoutPicker;
    // The bookmark store through which the header's button reaches the
    // project's media; none: the button reveals nothing.
    const MFileBook* fileBook = nullptr;
};

// The burn settings form: how the subtitles of the open task go into a video,
// embedded as tracks (MKV or MP4) or burned into the picture (MP4 or GIF),
// with its action bar at the foot. Every control writes its setting (the
// frame size: the project record) the moment it changes; the exports read the
// settings when they start. The rows follow the method, container, subtitle
// format and switches at once; a hidden row keeps its value. The burn window
// shows it whole; the quick export panel without header and method row.
class BurnView : public QWidget {
    Q_OBJECT
public:
    BurnView(std::shared_ptr<BurnViewModel> viewModel, TaskEditorViewModel& editor, bool isInQuick,
             BurnJobs::Environment env, BurnViewHooks hooks = {}, QWidget* parent = nullptr);
    ~BurnView() override;

    // The edit-style buttons: the subtitle tab goes on and the editor's
    // inspector shows it.
    void openSubtitleStyleInspector();
    // The header's button: the project's media in the file manager.
    void revealSourceFile();
    // The action bar's starts.
    void exportSoftTracks();
    void startHardBurn();

    // The names of the rows and buttons shown now, in form order.
    QStringList shownRows() const;
    // Applies the rules of the form to the settings as they are now.
    void refresh();

    const std::shared_ptr<BurnViewModel>& viewModel() const { return m_viewModel; }
    BurnActionBar* actionBar() const { return m_actionBar; }
    QComboBox* methodPicker() const { return m_method; }
    QComboBox* targetPicker() const { return m_target; }
    QLabel* durationText() const { return m_duration; }
    QToolButton* subtitleMenuButton() const { return m_subtitleButton; }
    QMenu* subtitleMenu() const { return m_subtitleMenu; }
    QComboBox* tracksPicker() const { return m_tracks; }
    QComboBox* hardFormatPicker() const { return m_hardFormat; }
    QComboBox* packFormatPicker() const { return m_packFormat; }
    QComboBox* qualityPicker() const { return m_quality; }
    QComboBox* gifWidthPicker() const { return m_gifWidth; }
    QComboBox* gifFpsPicker() const { return m_gifFps; }
    BurnTrackLanguageRows* trackLanguages() const { return m_languages; }
    BurnFrameSizeRow* frameSize() const { return m_frameSize; }
    BurnVolumeRow* volume() const { return m_volume; }
    BurnStyleForm* styleForm() const { return m_styleForm; }
    QString projectId() const { return m_projectId; }

private:
    void buildHeader(class QVBoxLayout* column);
    void buildRows(class QVBoxLayout* column);
    QWidget* subtitleRow();
    QWidget* chaptersControl(const QString& name);
    QWidget* layoutRow();
    void refreshSubtitleMenu();
    void refreshDuration();
    std::optional<QString> askForFile(const QString& proposedName, const QStringList& extensions);
    QWidget* named(const QString& name) const;

    std::shared_ptr<BurnViewModel> m_viewModel;
    QPointer<TaskEditorViewModel> m_editor;
    bool m_isInQuick;
    BurnJobs::Environment m_env;
    BurnViewHooks m_hooks;
    QString m_projectId;
    QString m_startFolder;

    // Every row and button the rules show or hide, by name.
    QList<QWidget*> m_ruled;
    QComboBox* m_method = nullptr;
    QComboBox* m_target = nullptr;
    QLabel* m_duration = nullptr;
    QToolButton* m_subtitleButton = nullptr;
    QMenu* m_subtitleMenu = nullptr;
    QAction* m_styleAss = nullptr;
    QAction* m_styleSrt = nullptr;
    QAction* m_withoutSubtitles = nullptr;
    QAction* m_cjkOptions = nullptr;
    QComboBox* m_tracks = nullptr;
    QComboBox* m_hardFormat = nullptr;
    QComboBox* m_packFormat = nullptr;
    QComboBox* m_quality = nullptr;
    QComboBox* m_gifWidth = nullptr;
    QComboBox* m_gifFps = nullptr;
    BurnTrackLanguageRows* m_languages = nullptr;
    BurnFrameSizeRow* m_frameSize = nullptr;
    BurnVolumeRow* m_volume = nullptr;
    BurnStyleForm* m_styleForm = nullptr;
    BurnActionBar* m_actionBar = nullptr;
};
