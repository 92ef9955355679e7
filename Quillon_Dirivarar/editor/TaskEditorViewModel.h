// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RChapter.h"
#include "data/RProject.h"
#include "data/RSubtitle.h"
#include "data/RTask.h"
#include "data/RTemplate.h"
#include "editor/EditorHistory.h"
#include "editor/EditorKeys.h"
#include "editor/EditorRows.h"
#include "editor/RSubtitleSequence.h"
#include "editor/kits/RowMergeKit.h"
#include "editor/kits/RowSearchKit.h"
#include "player/PlayerEditor.h"
#include "shared/OutputTarget.h"
#include "vocab/PersistedEnums.h"
#include "vocab/SettingsEnums.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DomainError;
class EditorNeighbours;
class MFileBook;
class WorkRunner;
class EditorPlayer;
class EditorPort;
class ObjectStoreError;
class PipelineClock;
struct RJs;
struct RLLMRole;
class WrapViewModel;
class TuneWindowModel;
class QUrl;
struct RFile;
struct TaskExportMenuPlan;

// What an editor model is lent: its port, its clock (the delays and throttles
// of selection, scrolling and exports) and the commands of other parts.
struct EditorServices {
    EditorPort& port;
    PipelineClock& clock;
    EditorNeighbours& neighbours;
};

// A saved search with its optional replacement.
struct SearchKeyOption {
    QString searchKey;
    std::optional<QString> replaceKey;
    bool operator==(const SearchKeyOption&) const = default;
};
// Both texts and whether a replacement is there: an absent replacement and an
// empty one are different keys.
inline size_t qHash(const SearchKeyOption& key, size_t seed = 0) {
    return qHashMulti(seed, key.searchKey, key.replaceKey.has_value(), key.replaceKey.value_or(QString()));
}

// One key of the table's sort order.
// The Subtitle column sorts by its text as a person reads it (the language's
// order of letters, upper and lower case alike; numbers by their value where
// the system's collation knows them), never by its length.
enum class RowSortKey { oid, createTime, flagRank, speaker, text };
struct RowComparator {
    RowSortKey key = RowSortKey::oid;
    bool reverse = false;
    bool operator==(const RowComparator&) const = default;
};

// Where the audio cut of a range re-transcription stands; in memory only.
// Only cutting changes what the re-transcription bar shows.
enum class RetransPreState { inited, cutting, taskStarted, error };

// The times of the last key presses, clicks, player moves and selection
// changes made by code; selection handling tells user actions from code by them.
struct MTableHelper {
    QDateTime lastPressingCommandKeyTime;
    QDateTime lastPressingShiftKeyTime;
    QDateTime lastLeftMousePressTime;
    QDateTime lastPlayerOnMove;
    QDateTime lastSlientChangeRow;
    QDateTime lastSelectionChangeDetected;
    QDateTime lastManualSeekBySlider;
    QDateTime lastManualJumpPlayerRow;
    QDateTime lastUpKeyPressed;
    QDateTime lastDownKeyPressed;
    QDateTime lastLeftArrowKeyPressed;
    QDateTime lastRightArrowKeyPressed;
    void setAll(const QDateTime& t);
};

// The model of one task of one project open in an editor: the live rows of the
// task, the selection, the sort order and search state, the window layout, the
// player hook-up, the undo history, chapters and the row edits the table
// offers. Headless and main-thread only; views bind to its signals.
//
// The rows are an EditorRows: one observation of the database that follows
// the query in force, so rows written by anyone (an engine's run, a kit, an
// undo) reach the model. Every change a person makes to the rows from the
// editor is one step of the editor's one undo history (EditorHistory): the
// model's own row edits record theirs, and the windows and neighbours that
// write rows for the editor record theirs through recordRowStep or
// openRowStep and closeRowStep.
class TaskEditorViewModel : public QObject, public PlayerEditor {
    Q_OBJECT
public:
    // windowSize: the creating window's size; none for editors without a window.
    TaskEditorViewModel(EditorServices services, const RProject& project, const RTask& task,
                        std::optional<QSizeF> windowSize = std::nullopt, QObject* parent = nullptr);
    ~TaskEditorViewModel() override;

    // --- State ----------------------------------------------------------------------
    const RProject& project() const { return m_project; }
    const RTask& task() const { return m_task; }
    EditorServices& services() { return m_services; }
    const EditorServices& services() const { return m_services; }
    // Reads the project and the task again from the database.
    void reloadRecords();

    // The rows shown (after any search), the task's rows before any search, and the marked rows.
    const QList<RSubtitle>& subtitles() const { return m_rows->rows(); }
    const EditorRows& rowSet() const { return *m_rows; }
    QList<RSubtitle> baseQuery() const;
    QList<RSubtitle> markedRows() const;
    // Narrows the shown rows by extra conditions (a search); an empty list shows the task's rows.
    void narrowRows(const QList<Query::Condition>& conditions);

    const QSet<qint64>& stSelection() const { return m_stSelection; }
    // The selection as the table writes it; observers hear stSelectionWillChange first.
    void setStSelection(const QSet<qint64>& ids);
    // A selection made whole by a command, not by a click or an arrow key on
    // a row (Select All, a screen reader's selection): taken
    // as it is. A click a moment before does not make it read as a click
    // that left several rows selected, nor move the player.
    void takeWholeSelection(const QSet<qint64>& ids);
    const QList<qint64>& stSelectionLastShot() const { return m_stSelectionLastShot; }
    const QList<RSubtitle>& stSelectionRows() const { return m_stSelectionRows; }

    QString stKeyword;
    void setStKeyword(const QString& keyword); // stKeywordDelay follows 0.3 s after the last change
    QString stKeywordDelay;
    QString stReplace;
    bool isFindMode = true;
    bool isReplaceMode = false;
    bool isTextFieldFocusedBigText = false;
    bool isTextFieldFocusedBigText1 = false;
    bool isTextFieldFocusedMemo = false;
    bool isTextFieldFocusedMemoLostMark = false;
    // Keyboard focus of the table's text fields, set by the fields themselves:
    // some field of the table, and which kind of row field (source text,
    // translation, time range) holds it. The key handling reads them.
    bool isTextFieldFocused = false;
    bool isTextFieldFocusedOrigin = false;
    bool isTextFieldFocusedTranslate = false;
    bool isTextFieldFocusedTimeRange = false;
    // The row whose source-text field takes the focus when it shows.
    std::optional<qint64> editingSubtitleID;
    bool searchFocusMark = false;
    // Every flip asks the quick row editor to put the focus in its text box.
    bool shouldFocusQuickTextEditor = false;
    // Every flip makes the quick row editors commit (the fine-tune window's
    // Ctrl+Return); tuneRowsMarkChanged tells them.
    bool tuneRowsMark = false;
    void toggleTuneRowsMark();
    bool showPyannotePop = false;
    // The command line of the outside diarization script the panel shows;
    // the speaker bar sets it before opening the panel.
    QString pyannoteShell;
    // True while an on-device diarization of this task runs.
    bool isDiarizationProcessing = false;
    // A dictionary pass over the rows runs (from its start until its end
    // message) and how far it has come, from 0 to 1; changed() tells of both.
    bool isRunningDict = false;
    double dictPassProgress = 0;
    void setDictPass(bool running, double progress) {
        isRunningDict = running;
        dictPassProgress = progress;
        emit changed();
    }
    // Speech generation: the bar's engine and language, whether the
    // translation column is spoken, and the run's state and progress text
    // (written on the main thread; views hear of changes through changed()).
    ENUSpeechEngine speechEngine = ENUSpeechEngine::kokoro;
    ENUSpeechLang speechTargetLang = ENUSpeechLang::en;
    bool speechTranslationField = false;
    RSpeechGenState speechGenState = RSpeechGenState::idle;
    std::optional<QString> speechGenStateMsg;
    // Range re-transcription: the bar shows while the flag is up; the
    // locked rows in row order, the range they give with the margin (ms),
    // the state of the audio cut and the bar table's single selection.
    bool isShowQuickRetranSidebar = false;
    QList<RSubtitle> retransLockedRows;
    qint64 retransRangeStart = 0;
    qint64 retransRangeEnd = 0;
    RetransPreState retransState = RetransPreState::inited;
    std::optional<qint64> retransStSelection;
    std::optional<RSubtitle> stSelectionScrollTo;
    bool stSelectionScrollToToggleMark = false;
    bool scrollViewBugFixed = false;
    bool isUpdatingSelectionByManual = false;
    bool isUpdatingSelectionByStreamFilePlayer = false;
    bool isLockPlayerOnMove = false;
    bool isTinyWindow = false;
    bool isVideo = false;
    bool projectWindowTitleMark = false;
    qint64 exportSubSRTMark = 0;
    qint64 exportSubBigTextMark = 0;
    // An LLM translator sends its instruction only once per run and has done so:
    // the translation bar offers to send it once again.
    bool gpt_instruction_once_need_disable = false;
    qint64 updateWaveformScrollViewMark = 0;
    qint64 updateWaveformScrollViewMark4UI = 0;
    std::optional<RSubtitle> waveformSelectedSubtitle;
    std::optional<RSubtitle> initJumpSubtitle;
    std::optional<double> playSegmentEndTime;
    std::optional<qint64> filteringSID;
    bool isLatestOnTop = false;
    // The table's live-row frames, as whole numbers (-1 while unknown): the
    // top of the live mark row and the bottom of the editor column.
    int autoscrollMarkMinY = -1;
    int autoscrollContainerMaxY = -1;
    double currentSpeed = 1.0;
    double currentPlayerTime = 0;
    ProjectFileKind projectFileKind = ProjectFileKind::file;
    InspectorViewObject inspectorView = InspectorViewObject::base;
    std::optional<EditorLayout> projectEditorLayoutLast;
    // The floating preview window is maximised (the window follows this flag).
    bool isFloatPreviewWindowFullScreen = false;
    // The quick preview window is going into or out of full screen (its
    // views leave the player's size alone meanwhile).
    bool isQuickPreviewWindowFullScreenTransitioning = false;
    std::optional<EditorLayout> lastLayout;
    std::optional<bool> lastShowPreview;
    bool projectShowPreview = true;
    double projectLeftWidth = 0;
    double inspectorLeftWidth = 0;
    double projectUpHeight = 0;
    QList<RowComparator> stSortOrder;
    std::optional<RowComparator> currentSortKeyPath;
    QList<SearchKeyOption> searchKeys;
    QStringList projectSpeakers;
    QList<RChapter> chapters() const { return m_chapters; }
    QList<RTemplate> templateMenus() const;
    // The template Ctrl+Shift+S runs: the first of the Export menu's (by
    // their order), none when no template has a menu name.
    std::optional<RTemplate> firstMenuTemplate() const;
    std::optional<QList<RTemplate>> sysTemplates;
    std::optional<QList<RJs>> sysJs;
    std::optional<QList<RTask>> snapshots;
    QString showToastString;
    bool showToast = false;
    // The template editor window's state: its selected tab (a template's
    // order, or 99 for the test result), the tab a test came from, and the
    // last test render with its template's suffix.
    static constexpr qint64 templateTestResultTab = 99;
    qint64 templateTabViewSelection = 0;
    qint64 templateTabViewTestResultFromTab = 0;
    QString templateTestResult;
    QString templateTestResultSuffix;
    // The script editor window's state, as for templates: its selected tab
    // (a processor's order, or 99 for the test result), the tab a test came
    // from, the last test run's log, and whether a run is going.
    static constexpr qint64 batchJsTestResultTab = 99;
    qint64 batchJsTabViewSelection = 0;
    qint64 batchJsTabViewTestResultFromTab = 0;
    QString batchJsTestResult;
    bool batchJsRunning = false;
    MTableHelper mTableHelper;
    qint64 instanceNumber() const { return m_instanceNumber; }

    static const QList<double>& speeds();
    // The entry of speeds() before (slower) or after the current speed; none
    // when the current speed is not in the list or is already at that end.
    std::optional<double> neighbourSpeed(bool slower) const;

    // --- Templates and notes ---------------------------------------------------------------
    // Exports the task through the template to its output (or the one given):
    // a file, the clipboard or the template editor's test result.
    void exportWithTemplate(const RTemplate& tmpl, std::optional<RTemplateOutputType> outputType = std::nullopt);
    // The first template of the export menu (lowest order); nothing without one.
    void exportWithFirstTemplate();
    // The template editor window of this editor, on its first tab.
    void openTemplateEditor();
    // The script editor window of this editor.
    void openScriptEditor();
    // The selected rows (standard order) as new dictionary entries, shown in
    // the dictionary preferences; a notice when no row is selected.
    void quickAddSelectedRowsToDict();
    // The dictionary preferences.
    void openDictSetup();
    // The thumbnail page of all rows into a folder the user chooses.
    void exportThumbnailHTML();
    // The note and its attachment into a notes folder the user chooses, or into the previous one.
    void exportNote();
    void exportNoteToLastFolder();
    // What a test render gives the template editor: the text, and tab 99.
    void showTemplateTestResult(const QString& text, const QString& suffix, qint64 fromTab);

    // --- Processor scripts -----------------------------------------------------------------
    // Runs the processor (script.content is the text run) over the rows its
    // applyWith names. A real run needs a snapshot to go back to (two tasks
    // or more in the snapshot list) and, unless quiet, the user's yes. The run
    // goes on a worker; its end reaches batchJsRunFinished. One run at a time.
    void runBatchJs(const RJs& script, bool testRun, bool quiet);
    // Interrupts the running run; what it wrote stays.
    void stopBatchJs();
    // A run's end, on the main thread: a test run's log goes to the script
    // editor's test result tab; a real run shows the summary (unless quiet)
    // and selects the first row.
    // `marred`: rows were left as they were, or an error ended the run; the
    // summary is then told as a failure.
    void batchJsRunFinished(const RJs& script, bool testRun, bool quiet, const QStringList& logs,
                            const QString& summary, bool marred);
    // The rows a processor runs over: all rows in cue order, or the selected
    // ones (all when none is selected).
    QList<RSubtitle> batchJsRows(const RJs& script) const;

    // --- Player ------------------------------------------------------------------------
    // The player of the editor's window; the model does not own it.
    void attachPlayer(EditorPlayer* player);
    EditorPlayer* player() const { return m_player; }
    void seekPlayer(double seconds);
    void setSpeed(double speed);
    void stepSpeed(bool slower);
    // The next slower or faster entry of speeds(), given to the player, with
    // the speed's toast ("🎉 1.5X"); nothing at either end or off the list.
    void stepPlaybackSpeed(bool slower);
    void playRowSegment(const RSubtitle& row);
    void playSelection();
    void playRowRange(const QList<RSubtitle>& rows);
    // On each play-time update: pauses once the end of the played segment is reached.
    void handlePlayerTime(double seconds);
    void jumpPlayerToRow(const RSubtitle& row);
    void skipPlayer(double seconds);

    // --- Loading -------------------------------------------------------------------------
    void switchTask(const RTask& task, const std::optional<QString>& selectRowIds = std::nullopt,
                    std::optional<qint64> sid = std::nullopt);
    // A task a change just made (a role's answer as a new task) is shown in
    // the current one's place as one step of the undo history: undo shows
    // the task before again, with its steps.
    void switchToMadeTask(const RTask& task);
    // The shown task was deleted (the project was reset) and the project names
    // a new one (its next run): the editor shows that one. True when it did.
    // Called on every change of the project.
    bool followReplacedTask();
    void linkChaptersToRows();
    void loadSearchKeys();

    // --- Undo history ------------------------------------------------------------------------
    // One step of the history around a change of the named rows made now
    // (rows it adds are found by themselves); a change that throws leaves none.
    template <class F>
    decltype(auto) recordRowStep(const QList<qint64>& rowIds, F&& change, EditorHistory::Also also = {});
    // The same for a change that runs over time (a translation, a dictionary
    // pass): the step opens before its first write and closes after its last.
    // `also`: the project's memo or the text mode's answer the change may
    // write, which are then part of the step.
    qint64 openRowStep(const QList<qint64>& rowIds, EditorHistory::Also also = {});
    void closeRowStep(qint64 step);
    bool canUndo() const;
    bool canRedo() const;
    const EditorHistory& history() const { return *m_history; }
    // The row text editor's edit: writes the text and records one undo step.
    void editRowText(qint64 rowId, const QString& text, const std::optional<QString>& actionGroup = std::nullopt);
    // The same edit made on the text `from`: written only while the row still
    // holds `from` (or already holds `text`). False when the row's text moved
    // on meanwhile or the row is gone, and then nothing is written.
    bool editRowTextFrom(qint64 rowId, const QString& from, const QString& text);
    // Undo and redo the last step of the history, whichever rows it touched;
    // the rows it leaves are selected. Steps whose rows changed outside the
    // history are refused with a toast, and the history starts again.
    void undo();
    void redo();

    // --- Row sets -----------------------------------------------------------------------------
    bool isSelected(const RSubtitle& row) const { return m_stSelection.contains(row.id); }
    QList<RSubtitle> selectedRows() const;
    QList<RSubtitle> visibleRows() const;
    QList<RSubtitle> selectedOrAllRows() const;
    QList<RSubtitleSequence> selectedSequences() const;
    std::optional<RSubtitle> firstSelectedRow() const;
    std::optional<qint64> firstSelectedRowCursor() const;
    std::optional<RSubtitle> row(qint64 id) const;
    void selectFirstSortedRow();
    // The rows in the table's sort order.
    QList<RSubtitle> sortedRows() const;
    // The same order as places in subtitles(): no row is copied.
    QList<qsizetype> sortedPositions() const;
    // The first row (query order) under a play position in seconds.
    std::optional<RSubtitle> rowAt(double seconds) const;
    // The selected rows, erased ones included, in cue order.
    QList<RSubtitle> selectedRowsWithErased() const;

    // --- Row edits -------------------------------------------------------------------------------
    void clearRowsText();
    void clearRowsTranslation();
    void toggleErased();
    void deleteRows();
    void toggleMarked();
    void toggleMemoEditing();
    void toggleEditable();
    // Opens (true) or closes the rows for editing, each to what `to` gives
    // for its flag now. The flag is stored with the row; a store that
    // refuses it (a full disk, a read-only data folder) is logged and the
    // rows open or close all the same, their flag held in memory: nothing
    // the person made is lost, so nothing is told.
    void setRowsEditable(const QList<qint64>& rowIds, const std::function<bool(bool)>& to);
    // What a field typed into its row, refused by the store (a full disk, a
    // read-only data folder): the field keeps the typing and stays open (the
    // row does not leave editing, the table does not close the field) until
    // a write of it is taken. Each field notes its own typing; the person is
    // told once, the first refusal after a write was last taken.
    void noteTypingRefused(const void* field, qint64 rowId, const ObjectStoreError& error);
    void noteTypingStored(const void* field);
    // A write the editor makes on its own for typing the store took (a row's
    // record of its text edits, as its field loses the focus) refused by the
    // store: told as a refused typing is, unless the person was told of a
    // refused write since a write was last taken, by the typing's word or by
    // the player's file's alert (which takes the focus from the field, so
    // that the same full disk refuses that record right after it).
    void noteOwnWriteRefused(const ObjectStoreError& error);
    void noteOwnWriteStored();
    // A field that goes: its typing goes with it.
    void noteFieldGone(const void* field) { m_refusedTyping.remove(field); }
    bool holdsRefusedTyping(qint64 rowId) const;
    void clearRowMarks(bool selectedOnly);
    void setMemo(const QString& memo, qint64 rowId);
    QString copyRowsText() const;
    void copyRowsToClipboard();
    // Row rewrites the built-in text kits run inside their write.
    static void mergeTranslationIntoText(QList<RSubtitle>& rows);
    static void splitTwoLineText(QList<RSubtitle>& rows);

    // --- Copy and duplicate ----------------------------------------------------------------------
    // SRT blocks are numbered by the row's place among the visible rows (from
    // 1), the numbering a paste of SRT text reads back (rowForSrtNumber).
    QString selectedRowsAsSrt() const;
    void copySelectedRowsAsSrt();
    void copySelectedRowsWithTimes();
    // The copy key's copy: with speakers shown the rows go with their times,
    // else their text.
    void copySelectedRows();
    void duplicateFirstSelectedRow();
    std::optional<RSubtitle> rowForSrtNumber(qint64 number) const;

    // --- Selection, jumps and scrolling ----------------------------------------------------------
    void setStSelectionToRows(const QList<RSubtitle>& rows);
    void selectOnlyRow(const RSubtitle& row);
    void scrollTo(const RSubtitle& row);
    void scrollToFirstRow();
    void scrollToLastRow();
    void scrollToLatest();
    void scrollToFirstSelectedRow();
    void selectRows(const QList<RSubtitle>& rows);
    void revealRow(const RSubtitle& row);
    void jumpToInitialRow();
    // Selects the row alone or, with extend, every row between the selection and it.
    void tapSelect(const RSubtitle& row, bool extend = false);
    // The previous or next row on the waveform (from its picked row, else
    // from the play head), chosen as a tap would; while the player is paused
    // it becomes the waveform's picked row.
    void selectPreviousSubtitleOnWaveform();
    void selectNextSubtitleOnWaveform();
    void selectSubtitleFromWaveform(const RSubtitle& row);
    // One of the two steps above: forwards or backwards.
    void stepOnWaveform(bool forward);
    void jumpToNextMergeGroup();
    void handleSortOrderChange(const QList<RowComparator>& order);
    // The table finished an animated scroll of the first reveal.
    void markScrollViewFixed();

    // --- Re-transcription and row windows ---------------------------------------------------------
    // Ctrl+Shift+R: locks the selected rows and shows the re-transcription
    // bar. Refused with an alert when nothing is selected, when the selection
    // is not one run of neighbouring rows, or while the task is not finished.
    void enterRangeRetranscription();
    // The locked rows' span widened by the margin on both sides; the start
    // not below 0. None for no rows.
    static std::optional<std::pair<qint64, qint64>> retransRangeOf(const QList<RSubtitle>& rows, qint64 margin);
    // retransRangeStart and retransRangeEnd from the locked rows and the
    // margin; nothing changes without locked rows.
    void updateRetransRange(qint64 margin);
    void setRetransState(RetransPreState state);
    void startRangeRetranscription(const QList<RSubtitle>& lockedRows, qint64 start, qint64 end);
    void returnToRefilledTask();
    // The bar's Backfill on the range task shown: its rows (in the table's
    // order) go in place of the locked rows of the source task, which the
    // editor then shows with the new rows selected, and the bar closes. A
    // range task without rows is refused with an alert and changes nothing.
    // False when refused.
    bool backfillRangeTask();
    void closeRetransBar();
    void openTuneWindow();
    void openSplitWindow();

    // --- Snapshots, layout and small actions ------------------------------------------------------
    // A delete of this many rows or more (more than its question lists)
    // keeps the task as it was in a snapshot first.
    static constexpr qsizetype kBackedUpDelete = 11;
    // The name of a backup made now: "Backup-MMdd-HHmmss".
    static QString generatedSnapshotName();
    // A snapshot of the rows as they are; false (and said) when none was made.
    bool quickBackup();
    std::optional<RTask> createSnapshot(const std::optional<QString>& name, bool showToast);
    void saveEditorLayout();
    void toggleFullScreenLayout();
    void toggleEditorEditMode();
    void searchBySpeaker(const QString& name);
    void updateVideoSize(double width, double height);
    // Applies the task's stored result lines to the shown rows and keeps the
    // names in the task's speaker list; a text that gives no row a speaker
    // changes nothing and the toast says why.
    void parsePyannoteManually();
    // The on-device diarization of the task's audio (through the neighbours):
    // refused with a toast while one runs or when the project has no
    // extracted audio. The speakers change only once a result is applied.
    void startDiarization();
    // The run's end, on the main thread: the flag falls, and the toast shows
    // the outcome (the completion or why it failed).
    void endDiarizationProcessing(const QString& toast);
    void repairTaskState();
    void refreshSnapshots();
    void deleteSnapshot(const RTask& task);
    void loadTemplates();
    void loadScripts();
    void reloadProjectSpeakers();
    bool hasVisibleVideo() const;

    // --- Chapters -----------------------------------------------------------------------------------
    void toggleChapterAtSelection();
    void addChapterAtSelection();
    // A random visible row is selected and a chapter made at it.
    void addDemoChapter();
    // The first chapter stays; a project left with one chapter keeps none.
    void deleteChapter(const RChapter& chapter);
    void jumpToChapter(const RChapter& chapter);
    void clearChapterTitles();
    // The chapter panel's edit mode.
    bool isChapterEditMode = false;
    void setChapterEditMode(bool on);
    // The title edited in place, written at once.
    void setChapterTitle(qint64 chapterId, const QString& title);

    // --- Rows for the LLM views ------------------------------------------------------------------------
    // Gives every selected row (erased ones included) the speaker name in one
    // write; with no selection it alerts and changes nothing.
    void setSpeakerForSelectedRows(const QString& name);
    // The rows a role works on by its process rule: all shown rows for a
    // whole-project rule, the selected rows for a selection rule, none for the
    // text-mode and prompt rules. None (after an alert) when the rule finds no
    // rows, or when a prompt role meets an empty user input.
    std::optional<QList<RSubtitle>> rowsForLLMRole(const RLLMRole& role);
    // Runs the role over its rows through the LLM core: only with a validated
    // connection (else the alert and the configuration window), with the rows
    // its rule picks (else the alert). Returns at once.
    void runLLMRole(const RLLMRole& role);

    // --- Keys ---------------------------------------------------------------------------------------
    KeyResult handleKeyDown(const EditorKeyEvent& event);

    // --- The player's view of the editor --------------------------------------------------------------
    QString projectId() const override;
    double projectVideoWidth() const override;
    double projectVideoHeight() const override;
    double projectEditorViewWidth() const override;
    double projectEditorViewHeight() const override;
    qint64 projectAudioSelected() const override;
    qint64 projectAudioLen() const override;
    EditorLayout projectEditorLayout() const override { return m_projectEditorLayout; }
    bool isFloatPreviewWindowInTaskVM() const override { return m_isFloatPreviewWindowInTaskVM; }
    void setFloatPreviewWindowInTaskVM(bool on);
    bool isQuickPreviewWindowFullScreen() const override { return m_isQuickPreviewWindowFullScreen; }
    void setQuickPreviewWindowFullScreen(bool on) override;
    bool isQuickPreviewWindowFloatingControlBox() const override { return m_isQuickPreviewWindowFloatingControlBox; }
    void setQuickPreviewWindowFloatingControlBox(bool on) override;
    void clearWaveformSelectedSubtitle() override;
    void setCurrentSpeed(double speed) override;
    void setIsVideo(bool video) override;
    void storeProjectVideoSize(double width, double height) override;
    void playerTimeDidChange(bool isManualSeek, double seconds) override;
    QList<MarkedRow> markedSubtitles() const override;
    void selectRowsAndScroll(const QList<qint64>& rowIds) override;

    // A change of layout leaves the attached player as it is.
    void setProjectEditorLayout(EditorLayout layout);
    void raiseToast(const QString& text);

    // --- Speakers and row lists --------------------------------------------------------------------
    // The name goes to each selected row (one write per row); an empty name clears it.
    void setSpeakerOfSelectedRows(const QString& name);
    // The name at the index of projectSpeakers; an index outside the list writes nothing.
    void setSpeakerOfSelectedRows(qsizetype speakerIndex);
    // The sorted rows, and for a live project the placeholder rows after them.
    QList<RSubtitle> displayRows() const;
    // The placeholder rows of live tables, read once per model.
    const QList<RSubtitle>& virtualSubtitles() const;
    // Renames the shown rows' speaker ("-": rows without one) and rebuilds the
    // task's speaker list from all its rows.
    void renameSpeaker(const QString& oldName, const QString& newName);
    // Clears the speaker of every shown row, as one step of the undo history.
    void clearAllSpeakers();
    // Inside the caller's write: clears the speaker of every shown row.
    void clearAllSpeakers(WriteTxn& txn);
    // Inside the caller's write: the task's speaker list, in the given order.
    void setPyannoteSpeakers(WriteTxn& txn, const QStringList& names);

    // --- Search and replace ---------------------------------------------------------------------------
    // Narrows the shown rows by stKeyword: "|" alternatives, "@" speakers, "###" repeated texts.
    bool isShowingUntranslateRows = false;
    void searchSubtitles();
    void searchGhostRows();
    void searchSpeaker(const QString& expression);
    void applySearchKey(const std::optional<QString>& keyword, const std::optional<QString>& replace);
    // Replaces stKeyword by stReplace in the shown rows (literal, case-sensitive).
    void replaceSubtitles();
    void replaceSpeaker(const QString& expression);
    // The settled search text as the table highlights it: a case-insensitive
    // pattern, rebuilt when the text changes. A pattern that does not compile
    // or runs too long highlights nothing and says why in its error().
    RowSearchKit::BoundedPattern& searchHighlightPattern();

    // --- Merges and the speaker-dash split ----------------------------------------------------------------
    // Runs of rows repeating the text before them fold into their first row, which becomes the selection.
    void mergeGhostRows();
    // Runs of one speaker fold into their first row; rows in the standard order.
    void mergeByContinuousSpeaker(const QList<RSubtitle>& rows, bool joinWithNewline);
    // Rows join up to a sentence end; afterwards rows holding several
    // sentences are split, one per main-queue turn.
    void mergeByEndPunctuation(const QList<RSubtitle>& rows, bool markMerged);
    // The sentence split's progress ("index/count"); none when idle.
    std::optional<QString> reformatSingleRowByEndPunctuationState;
    // Rows holding several dash-marked turns become one row per turn.
    void splitRowsAtSpeakerDash(const QList<RSubtitle>& rows);
    static QStringList speakerDashPieces(const QString& text);

    // --- Player synchronisation ------------------------------------------------------------------------------
    enum class SeekStep { forward5, forward30, back5, back30 };
    std::optional<RSubtitle> stSelectionOjb;
    std::optional<RChapter> chapterCurrent;
    double chapterCurrentPercent = 0;
    // Every time report of the editor's player.
    void onPlayerMove(bool isManualSeek, double seconds);
    void applyPlayerRowSelection(const RSubtitle& row, bool isManualSeek);
    void updateCurrentChapter(double seconds);
    // The row of a recorded stream file under its replay position.
    void selectRowAtStreamFileTime(qint64 fileId, double seconds);
    // A left mouse-down in the editor's window, before the table sees it.
    void recordMouseDown(Qt::KeyboardModifiers modifiers, Qt::MouseButton button);
    void seekPlayerBy(SeekStep step);
    // A paused video redraws its frame with the changed subtitles.
    void refreshPausedVideoFrame();
    // Offers the audio of the selected rows as a file.
    void saveSelectedRowsAudio();
    void clearSelectionAfterLayoutSwitch();

    // --- Text kits over the rows ---------------------------------------------------------------
    // Each rewrite is one transaction and drops the text history of the rows
    // it rewrites. A refused text (a span too short to give every part a
    // millisecond) is shown as an alert and writes nothing.
    QList<RSubtitle> distributeTextOverRows(const QList<RSubtitle>& rows, const QString& text, bool markAndSelect);
    void splitRowByLines(const RSubtitle& row, const QString& text);
    void combineSelectedRows();
    // Clipboard lines that begin with a time code become a new snapshot task, shown at once.
    void pasteOtherAppFormatA();
    void parseSubtitleSpeakers(const QList<RSubtitle>& rows);
    void eraseMusicRows(const QList<RSubtitle>& rows);
    // The wrap panel's rewrite of the selected (or all) rows; the number of rows.
    qint64 wrapRows(const WrapViewModel& wrap, qint64 maxChars);
    qint64 removeLineBreaks(const WrapViewModel& wrap);
    TaskExportMenuPlan exportMenuPlan() const;
    // The quick-editor tab came on screen: selects the first row when the panel asks for one.
    void quickEditorPanelAppeared();
    // The quick row editor's commit: part i of the text (cut at "##" when
    // it holds one, else at line feeds) becomes the text of row i; rows are
    // added after the last one (marked added as asked) or deleted to match,
    // and re-timed evenly over the rows' span when their number changed.
    // With markAdded the result is selected 0.3 s later. A commit that adds,
    // deletes or re-times rows is one undo step (undo brings the rows back
    // with their texts and times). A span too short for every part is
    // refused with an alert. Returns the rows that carry the parts.
    QList<RSubtitle> applyLinesToRows(const QList<RSubtitle>& rows, const QString& text, bool markAdded);
    // The fine-tune window's edited block spread over its rows, which are then selected.
    QList<RSubtitle> applyTune(const TuneWindowModel& window, const QString& text);

    // --- Text history of bulk rewrites ----------------------------------------------------------
    // Drops the text history of rows that an operation rewrote (entries marked
    // deleted, cursor back to 0), so undo and redo never bring back a text from
    // before the rewrite. Joins the caller's write transaction.
    static void dropTextHistory(const QList<qint64>& rowIds);

    // --- Clipboard paste, dropped files and new rows ----------------------------------------------
    // SRT on the clipboard becomes a new snapshot task that the editor shows.
    void pasteSrtAsSnapshot();
    // SRT cues replace the texts of the rows they number (the numbering of an
    // SRT copy), after a confirmation; a diarization result assigns speakers.
    void pasteFromClipboard();
    // Whether pasteFromClipboard would act on this text: SRT, a diarization
    // result, or media locations and web addresses alone.
    static bool pastesText(const QString& text);
    // Dropped .srt, .fcpxml and .vtt files become snapshot tasks; the editor
    // shows the last one. WebVTT cues whose timing line is no timing line are
    // left out, and an alert says how many and at which lines.
    void importDroppedFiles(const QList<QUrl>& files);
    // That alert's text, the lines counted from 1.
    static QString skippedCuesWarning(const std::vector<qint64>& skippedTimingLines);
    // The notice that cue settings were left out (rows keep none), naming
    // the first ten timing lines that carried some, counted from 1.
    static QString leftOutSettingsNote(const std::vector<qint64>& settingsTimingLines);
    // An empty row after the last selected (or last) row, or the task's first row.
    void newEmptyRow();
    static bool isSrtText(const QString& text);
    // The file locations and web addresses of a text made of them alone, one
    // per line; none for any other text.
    static QList<QUrl> mediaLocationsIn(const QString& text);
    static bool isDiarizationOutput(const QString& text);

    // --- Exports ----------------------------------------------------------------------------------
    // Every preview export counts up; the rows of the last one.
    qint64 exportSRTToProjectSandboxCount = 0;
    qint64 exportSRTToProjectSandboxRowsCount = 0;
    // Rewrites the project's preview subtitle file from all the task's rows (no search narrowing).
    void exportPreviewSubtitles();
    // Mode 1: the task's SRT; mode 2: an SRT of the translations. Through a
    // save panel; the file is written whole or left as it was.
    void saveRowsAsSrtFile(int mode);
    // The rows of one recording file of a live project into "stream_<fileId>.srt" beside the project.
    void exportStreamFileSubtitles(const RFile& file);
    void setPreviewFontSize(qint64 size);
    void setPreviewFontScale(double scale);
    void setPreviewLineSpacing(qint64 spacing);
    // The name a save proposes: the media file's name without its extension.
    QString defaultExportName() const;
    // How the editor's writers show the one target check's refusal and ask
    // its question before replacing a file: through the editor's port.
    OutputTarget::Asking targetAsking();
    // A copy of the project's word-timestamp file through a save panel (an
    // existing file there is replaced); nothing when the project has none.
    void saveWordTimestampsCopy();
    // The project's audio as an MP4 video (black picture, the rows as a soft
    // subtitle track) into the folder, on the runner; the folder is remembered
    // for the next time. A refusal (an export already running, no audio, the
    // rows not written) is shown as an alert.
    void exportAudioMp4(const WorkRunner& runner, const QString& folder);
    // The same into the remembered folder; nothing when none is remembered, an
    // alert when it can no longer be reached.
    void exportAudioMp4ToLatestFolder(const WorkRunner& runner, const MFileBook& book);

    // --- Batch time shift ---------------------------------------------------------------------------
    // Opens the batch time window for the selected rows.
    void openBatchTimeWindow();
    // Shifts the starts and ends of every row of the table (search applied)
    // in one write; the first shift keeps each row's source times. A shift
    // that would leave a row ending before it starts is refused whole
    // (DomainError 4012, shown as an alert); false then.
    bool batchModifyTimeRange(qint64 startVal, qint64 endVal);
    // Puts the kept source times back, in one write.
    void restoreSourceTimes();
    // "HH:MM:SS", "HH:MM:SS,mmm" or "HH:MM:SS.f" in whole milliseconds; the
    // digits after the separator are a fraction of a second ("01.5" is 1,500
    // ms). None unless there are three fields and hours and minutes read.
    static std::optional<qint64> msFromTimecodeText(const QString& text);

    // --- Lifetime ---------------------------------------------------------------------------------
    // A model of the project's latest task. A project without one first gets a
    // task from createTask, stored as its latest task in one write.
    static std::unique_ptr<TaskEditorViewModel> forProject(EditorServices services, const RProject& project,
                                                           const std::function<RTask(const RProject&)>& createTask);
    // Cuts the model's links when its window closes: no player, no row or
    // player reports, no selection. The object lives on while it is held.
    void releaseResources();
    bool isReleased() const { return m_released; }

    // --- Project view settings and task switching ------------------------------------------------------
    // Bodies of writes: the caller opens the transaction.
    void writeEditorLayoutToProject(RProject& project) const;
    static void writeVideoSizeToProject(RProject& project, double width, double height);
    static void writeLatestTask(RProject& project, const RTask& task);
    // Flips the project's zen mode and gives the latest project preset the same value.
    void toggleZenMode();
    // Shows the rows of one recording file of a live project, then all rows again.
    void showStreamFileRows(const QString& taskId, qint64 fileId);
    void clearStreamFileFilter();
    // Asks for a name (an empty one takes the default) and switches to the new snapshot.
    std::optional<RTask> promptAndCreateSnapshot(const std::optional<QString>& defaultName);

signals:
    // Before the selection changes: the new set while stSelection still holds the old one.
    void stSelectionWillChange(const QSet<qint64>& next);
    void stSelectionChanged();
    void stSelectionRowsChanged();
    // Rows of stSelectionRows changed in the database (a dictionary pass, a
    // table edit, a kit): stSelectionRows holds their new values; rows that
    // left the task's rows left it too.
    void stSelectionRowsUpdated();
    // The rows changed in the database (initial load excluded) or the query changed.
    void rowsChanged();
    void chaptersChanged();
    void snapshotsChanged();
    void toastRequested(const QString& text);
    // The toast's flag was lowered (its time was up).
    void toastHidden();
    // A scroll request: stSelectionScrollTo and its toggle mark changed.
    void scrollRequested(qint64 rowId);
    // An animated scroll to put the row at the top, over the given seconds.
    void animatedScrollRequested(qint64 rowId, double duration);
    void stKeywordDelayChanged(const QString& keyword);
    // Any other published property changed.
    void changed();
    // What the player tells the editor, taken in by the model's handlers.
    void playerTimeArrived(bool isManualSeek, double seconds);
    void videoSizeArrived(double width, double height);
    void rowsToSelectArrived(const QList<qint64>& rowIds);
    // A long row kit started (its name) or ended (none).
    void kitRunningChanged(const std::optional<QString>& kitName);
    // tuneRowsMark flipped: the quick row editors commit.
    void tuneRowsMarkChanged();

private:
    class Throttle;

    // Shows the task's rows with a fresh history, as a switch does.
    void showTask(const RTask& task, const std::optional<QString>& selectRowIds, std::optional<qint64> sid);
    // The same, keeping the history (a step went over a task switch).
    void presentTask(const RTask& task, const std::optional<QString>& selectRowIds, std::optional<qint64> sid);
    // The project names the task as the one shown.
    void writeShownTask(const RTask& task);
    void startObservingRows();
    void handleRowsChange();
    void selectionDidChange(const QSet<qint64>& next);
    void updateSelectedRows(const QSet<qint64>& ids);
    void takeTouchedSelectedRows(const QList<qint64>& keys);
    void autoExportPreviewSubtitles();
    void reloadChapters();
    void writeChapters(const QList<RChapter>& chapters);
    void linkChaptersToRows(WriteTxn& txn, const QList<RChapter>& chapters);
    void applyToSelected(const std::function<void(RSubtitle&)>& change);
    bool withinSeconds(const QDateTime& time, double seconds) const;
    QDateTime now() const;
    void markChanged() { emit changed(); }
    EditorRows::RowQuery baseRowQuery() const;
    void startSubscriptions();

    EditorServices m_services;
    QHash<const void*, qint64> m_refusedTyping;
    // Told that the change was not saved (a refused typing or record).
    bool m_toldRefusedTyping = false;
    // Told of any refused write: that sentence, or the player's file's alert.
    bool m_toldRefusedWrite = false;
    RProject m_project;
    RTask m_task;
    EditorRows* m_rows = nullptr;
    QList<QList<Query::Condition>> m_narrowing; // each group: any one condition holds
    QSet<qint64> m_stSelection;
    QList<qint64> m_stSelectionLastShot;
    QList<RSubtitle> m_stSelectionRows;
    // Where each selected row stands in m_stSelectionRows, by its key.
    QHash<qint64, qsizetype> m_stSelectionIndex;
    void indexSelectedRows();
    bool m_takingWholeSelection = false;
    QList<RChapter> m_chapters;
    EditorPlayer* m_player = nullptr;
    std::unique_ptr<Throttle> m_selectionThrottle;
    std::unique_ptr<Throttle> m_waveformThrottle;
    std::unique_ptr<Throttle> m_previewExportThrottle;
    std::unique_ptr<Throttle> m_previewEditThrottle;
    // The latest commit changed rows where they stand, adding, removing or moving none.
    bool m_lastChangeInPlace = false;
    std::unique_ptr<Throttle> m_bigTextThrottle;
    quint64 m_keywordGeneration = 0;
    quint64 m_playerLockGeneration = 0;
    qint64 m_instanceNumber = 0;
    EditorLayout m_projectEditorLayout = EditorLayout::hstackLeft;
    bool m_isFloatPreviewWindowInTaskVM = false;
    bool m_isQuickPreviewWindowFullScreen = false;
    bool m_isQuickPreviewWindowFloatingControlBox = false;

    // Exports.
    void tellPreviewWriteFailure(const DomainError& error);
    bool m_previewWriteFailing = false;

    // Search.
    void narrowRowsAnyOf(const QList<QList<Query::Condition>>& groups);
    void finishSearch();
    // Says so when the replace changed no row.
    void finishReplace(qsizetype changedRows);
    void searchWhileTyping();
    std::optional<RowSearchKit::BoundedPattern> m_highlightPattern;
    QString m_highlightKeyword;
    // Merges.
    void backupWhenNoSnapshot(const QString& logLine);
    void mergeRowGroups(const QList<RSubtitle>& rows, const QList<QList<qsizetype>>& groups,
                        const RowMergeKit::Separators& separators, bool markMerged);
    RowMergeKit::Separators mergeSeparators(bool joinWithNewline, const QString& firstTranslation) const;
    void splitRowsIntoSentences(const QList<qint64>& rowIds);
    void splitSentenceRow(const QList<QPair<qint64, QString>>& work, qsizetype index);
    // Speakers and row lists.
    mutable std::optional<QList<RSubtitle>> m_virtualSubtitles;
    void stepHistory(bool back);
    // The selected rows one entry back or forth in their stored record of
    // text edits; false when no row moved.
    bool walkStoredHistory(bool back);
    std::unique_ptr<EditorHistory> m_history;
    // The undo step of the script run under way.
    std::optional<qint64> m_batchJsStep;
    bool m_released = false;
};

template <class F>
decltype(auto) TaskEditorViewModel::recordRowStep(const QList<qint64>& rowIds, F&& change, EditorHistory::Also also) {
    return m_history->record(rowIds, std::forward<F>(change), also);
}
