// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/SettingsKey.h"
#include "shared/ui/EditedText.h"

#include <QDialog>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class AutoWavMonitor;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TaskEditorViewModel;

// Where the panel's links lead.
namespace SettingsKey {
SETTINGS_KEY(QString, pyannote_project_page_url, QStringLiteral("https://github.com/pyannote/pyannote-audio"))
SETTINGS_KEY(QString, pyannote_script_guide_url, QStringLiteral("https://pelloran.com/quillon/pyannote"))
SETTINGS_KEY(QString, pyannote_issues_page_url, QStringLiteral("https://pelloran.com/quillon/issues"))
} // namespace SettingsKey

// What the panel asks of the desktop; tests set their own.
struct PyannoteViewHooks {
    std::function<std::optional<QUrl>(QWidget* parent)> chooseFolder;
    // Shows the text and calls back once it is dismissed.
    std::function<void(QWidget* parent, const QString& text, std::function<void()> dismissed)> alert;
    std::function<void(const QString&)> copy;
    std::function<void(const QUrl&)> openUrl;
    std::function<void(const QString& folder)> reveal;
    // The defaults: a folder dialog, a message box, the queued clipboard, the
    // browser and the file manager.
    static PyannoteViewHooks desktop();
};

// The help and set-up panel of diarization by the outside script: the WAV
// folder and its monitor, the export strategy, the command line to run there
// with its speaker count, and the editor for pasted result lines with Parse
// and Clean speakers. Made each time the popover opens.
class PyannoteView : public QWidget {
    Q_OBJECT
public:
    PyannoteView(AutoWavMonitor& monitor, TaskEditorViewModel& editor, double panelWidth,
                 PyannoteViewHooks hooks = PyannoteViewHooks::desktop(), QWidget* parent = nullptr);

    // While true (the monitor's alert is on its way or shown) the popover
    // does not close on a click outside.
    bool isEnableDismissDisabled() const { return m_dismissDisabled; }

    QLineEdit* commandField() const { return m_command; }
    QPlainTextEdit* resultEditor() const { return m_result; }
    QCheckBox* monitorSwitch() const { return m_monitorSwitch; }
    QWidget* commandSection() const { return m_folderSteps; }

signals:
    void dismissLockChanged(bool disabled);
    // Parse closed the popover.
    void closeRequested();

private:
    void buildFolderSteps(double panelWidth);
    void refreshFolder();
    void selectFolder();
    void monitorSwitched(bool on);
    void setDismissDisabled(bool disabled);
    void speakerCountChosen(qint64 count);
    void writeResultText();
    QLabel* folderLink(QWidget* parent);

    AutoWavMonitor& m_monitor;
    TaskEditorViewModel& m_editor;
    PyannoteViewHooks m_hooks;
    bool m_dismissDisabled = false;
    QLabel* m_folder = nullptr;
    QCheckBox* m_monitorSwitch = nullptr;
    QWidget* m_folderSteps = nullptr;
    QLabel* m_stepFolder = nullptr;
    QLabel* m_commandFolder = nullptr;
    QLineEdit* m_command = nullptr;
    QPlainTextEdit* m_result = nullptr;
    // The script's result lines, edited as far as the box lays them out at a
    // keystroke (an overlong line kept whole after it).
    EditedText m_resultHeld;
};

// The popover of the speaker bar holding a PyannoteView, 650 wide, below the
// anchor: it closes on a click outside unless the panel's dismiss lock is on,
// and its closing sets the editor's showPyannotePop to false.
class PyannotePopover : public QDialog {
    Q_OBJECT
public:
    PyannotePopover(AutoWavMonitor& monitor, TaskEditorViewModel& editor, QWidget* anchor,
                    PyannoteViewHooks hooks = PyannoteViewHooks::desktop());
    static constexpr double panelWidth = 650;

    PyannoteView* view() const { return m_view; }

private:
    void setDismissible(bool dismissible);
    void placeBelow(QWidget* anchor);

    PyannoteView* m_view = nullptr;
};
