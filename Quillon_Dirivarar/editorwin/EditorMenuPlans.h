// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTemplate.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QList>
#include <QPair>
#include <QString>

class TaskEditorViewModel;

// The menus of the editor's top toolbar as values: the view draws them and
// runs the chosen entry's action by its id; tests read them without a window.
enum class EditorMenuEntryKind { button, toggle, picker, divider };

struct EditorMenuEntry {
    EditorMenuEntryKind kind = EditorMenuEntryKind::divider;
    QString id; // the action, or the bound field or setting
    QString label;
    QString symbol;
    QString toolTip;
    bool enabled = true;
    bool checked = false;                   // toggles
    QString templateId;                     // template entries
    QList<QPair<QString, QString>> choices; // pickers: (value, title)
    QString chosen;                         // pickers: the value in force
    bool operator==(const EditorMenuEntry&) const = default;
};

struct EditorMenuPlan {
    QString title; // empty: the icon alone
    QString symbol;
    QList<EditorMenuEntry> entries;
    QStringList ids() const;
};

// What the export menu depends on.
struct ExportMenuInputs {
    bool compactToolbar = false;
    EditorLayout layout = EditorLayout::hstackLeft;
    QString obsidianFolder;
    QString audioMp4Folder;
    bool fcpxmlActive = false;
    bool fcpxmlAutoOpen = false;
    ProjectFileKind projectKind = ProjectFileKind::file;
    bool exportedWordTiming = false;
    TaskFileKind taskKind = TaskFileKind::file;
    bool isVideo = false;
    bool hasSelection = false;
    QList<RTemplate> templates;
    // Whether the window has what the audio-only MP4 runs on (a work runner).
    bool mediaExports = true;
    // Whether exports through templates and the note export are there.
    bool templateExports = true;
    // Whether the template editor window is there.
    bool templateEditor = true;
    // Whether the video export window is there.
    bool videoExport = true;
    // Whether the clip window is there.
    bool clipCutter = true;
    // The editor's state and the settings in force.
    static ExportMenuInputs of(const TaskEditorViewModel& editor);
};

EditorMenuPlan exportMenuPlan(const ExportMenuInputs& in);

// The menu's templates: those with a menu name, by their order mark (ties
// keep the database's order). The first is the one the export shortcut runs.
QList<RTemplate> orderedMenuTemplates(QList<RTemplate> templates);
// A folder address as the menu shows it: without "file://", and a path in
// the user's home folder as "~/" and the rest.
QString tildeAbbreviatedPath(const QString& address, const QString& home);

// What the view menu depends on.
struct ViewMenuInputs {
    bool showSpeaker = false;
    bool showSpeech = false;
    qint64 fontSize = 14;
    bool showTransBox = false;
    DiarizationMethod diarization = DiarizationMethod::embed;
    bool editMode = false;
    bool compactToolbar = false;
    TaskFileKind taskKind = TaskFileKind::file;
    bool previewMarked = true;
    bool showWaveform = false;
    static ViewMenuInputs of(const TaskEditorViewModel& editor);
};

EditorMenuPlan viewMenuPlan(const ViewMenuInputs& in);
// The font sizes the table offers.
const QList<int>& editorFontSizes();

// The search bar's menu: the two modes, search on typing, the actions and the saved keys.
struct SearchMenuInputs {
    bool isFindMode = true;
    bool isReplaceMode = false;
    bool realtimeSearch = true;
    // Whether the window of the frequent search keys is there to open.
    bool hasSearchConfig = false;
    QList<QPair<QString, std::optional<QString>>> savedKeys; // (keyword, replacement)
};
EditorMenuPlan searchMenuPlan(const SearchMenuInputs& in);
