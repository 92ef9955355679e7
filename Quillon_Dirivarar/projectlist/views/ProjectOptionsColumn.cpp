// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/views/ProjectOptionsColumn.h"

#include "data/ProjectDBHelper.h"
#include "data/RTask.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "projectlist/ProjectCells.h"
#include "projectlist/TaskExportCommands.h"
#include "projectlist/views/ProjectMemoEditorView.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/ShownText.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A run under way, from its preparation (the engine's model loading, the
// audio read) or its upload to a service to the steps after it (dictionary,
// translation, LLM role).
bool isRunningTask(TaskState s) {
    // Interrupting counts as running here, so refreshProject keeps Stop on screen and only greys
    // it out until the run has ended. Inited and paused are absent: those are the states that
    // offer Start, so for a project with a task the two buttons never show together.
    return s == TaskState::preProcessing || s == TaskState::processingAnalytics || s == TaskState::processing ||
           s == TaskState::uploading || s == TaskState::waitingRemoteResult || s == TaskState::interrupting ||
           s == TaskState::autoDicting || s == TaskState::autoTranslating || s == TaskState::autoLLMing;
}

} // namespace

// Builds the three lasting pages of the stack, wires the buttons, then lets follow() pick the
// page. The buttons hold no record: each handler works from m_projectId at the moment of the
// click, so one set of widgets serves whichever project is shown.
ProjectOptionsColumn::ProjectOptionsColumn(ShellState& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_stack(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("ProjectOptionsColumn"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    // Nothing selected: a pointer whose click closes the column.
    auto* none = new QLabel(m_stack);
    none->setPixmap(MIcons::symbolPixmap(QStringLiteral("cursor.rays"), 60, QColor(128, 128, 128, 90)));
    none->setAlignment(Qt::AlignCenter);
    // No member keeps this label, so eventFilter recognises it by this object name; changing the
    // name here alone would stop the click from closing the column.
    none->setObjectName(QStringLiteral("ProjectOptionsPlaceholder"));
    none->installEventFilter(this);
    // Must be added first: follow() shows this page by its index, 0, while the other pages are
    // shown by their pointers.
    m_stack->addWidget(none);

    m_several = new QLabel(m_stack);
    m_several->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_several);

    m_one = new QWidget(m_stack);
    auto* one = new QVBoxLayout(m_one);
    one->setContentsMargins(20, 14, 20, 14);
    one->setSpacing(8);
    m_name = new QLabel(m_one);
    m_name->setObjectName(QStringLiteral("ProjectNameHeader"));
    m_name->setCursor(Qt::IBeamCursor);
    m_name->setToolTip(m_name->text());
    QFont big = m_name->font();
    big.setPointSizeF(big.pointSizeF() + 2);
    big.setBold(true);
    m_name->setFont(big);
    // A QLabel has no clicked signal, so the filter turns a mouse release on the name into
    // beginNameEdit.
    m_name->installEventFilter(this);
    one->addWidget(m_name);
    auto* editRow = new QHBoxLayout;
    m_nameEdit = new QPlainTextEdit(m_one);
    m_nameEdit->setFixedHeight(40);
    // The filter takes Enter and Escape before the text box does; otherwise Enter would add a line
    // to the name.
    m_nameEdit->installEventFilter(this);
    m_save = new QPushButton(MText::sysSave(), m_one);
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &ProjectOptionsColumn::saveName);
    editRow->addWidget(m_nameEdit, 1);
    editRow->addWidget(m_save);
    one->addLayout(editRow);
    m_nameEdit->hide();
    m_save->hide();

    auto* actions = new QHBoxLayout;
    m_start = new QPushButton(MIcons::symbolIcon(QStringLiteral("figure.run")), Texts::textTranscribe(), m_one);
    m_start->setObjectName(QStringLiteral("projectStart"));
    m_start->setToolTip(Texts::textStartToRunAiConvertProc());
    m_stop = new QPushButton(MIcons::symbolIcon(QStringLiteral("stop.fill")), MText::sysStop(), m_one);
    m_stop->setObjectName(QStringLiteral("projectStop"));
    m_open = new QPushButton(MIcons::symbolIcon(QStringLiteral("list.and.film")), Texts::textEditor(), m_one);
    m_open->setObjectName(QStringLiteral("projectOpenEditor"));
    m_open->setToolTip(Texts::textPreviewConvertResultOrE());
    m_leaveQueue = new QPushButton(MIcons::symbolIcon(QStringLiteral("airplane.arrival")), QString(), m_one);
    m_leaveQueue->setObjectName(QStringLiteral("projectLeaveQueue"));
    m_leaveQueue->setToolTip(Texts::textExitFromRunQueue());
    m_readAgain =
        new QPushButton(MIcons::symbolIcon(QStringLiteral("arrow.clockwise")), Texts::textReadTheFileAgain(), m_one);
    m_readAgain->setObjectName(QStringLiteral("projectReadAgain"));
    // The project's media in the quick preview window.
    m_play = new QToolButton(m_one);
    m_play->setObjectName(QStringLiteral("projectQuickPlay"));
    m_play->setToolTip(MText::sysPlay());
    m_play->setIcon(MIcons::symbolIcon(QStringLiteral("play.fill")));
    m_play->setAutoRaise(true);
    m_play->setMinimumSize(24, 20);
    // The task's export menu; while an export of the project runs, its progress instead.
    m_export = new QToolButton(m_one);
    m_export->setObjectName(QStringLiteral("taskExportButton"));
    m_export->setToolTip(MText::sysExport());
    m_export->setIcon(MIcons::symbolIcon(QStringLiteral("square.and.arrow.up")));
    m_export->setPopupMode(QToolButton::InstantPopup);
    m_export->setAutoRaise(true);
    m_export->setMinimumSize(24, 20);
    m_export->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;}"));
    // The menu starts empty and is filled each time it is about to show, so its entries fit the
    // project and task of that moment.
    m_export->setMenu(new QMenu(m_export));
    connect(m_export->menu(), &QMenu::aboutToShow, this, &ProjectOptionsColumn::fillExportMenu);
    m_exportProgress = new QLabel(m_one);
    m_exportProgress->setObjectName(QStringLiteral("taskExportProgress"));
    m_exportCommands = std::make_unique<TaskExportCommands>(
        shell, TaskExportPanels{[this](const QString& name, const QString& extension, const QString& folder) {
                                    // The name and extension make both the suggested file and the
                                    // filter: "talk" and "srt" give "talk.srt" and "*.srt".
                                    return MacOSKit::chooseSaveFile(window(), QString(), name + u'.' + extension,
                                                                    QStringLiteral("*.") + extension, folder);
                                },
                                [this](const QString& start) -> std::optional<QString> {
                                    // Beside the media, as the save dialogs open.
                                    const QString folder = QFileDialog::getExistingDirectory(
                                        window(), QString(), MacOSKit::saveDialogPath(QString(), start));
                                    // An empty string is what the dialog returns on cancel; it
                                    // becomes nullopt, so a cancelled choice can't be taken for a
                                    // folder.
                                    return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
                                }});
    // This stretch and the one after the last button share the spare width, which keeps the
    // buttons centred however many of them are hidden.
    actions->addStretch();
    for (QPushButton* b : {m_start, m_stop, m_open, m_leaveQueue, m_readAgain})
        actions->addWidget(b);
    actions->addWidget(m_export);
    actions->addWidget(m_exportProgress);
    actions->addWidget(m_play);
    actions->addStretch();
    one->addLayout(actions);
    // This stretch stays the last item of the page: showProject inserts the memo at count() - 1,
    // just before it. Its factor of 0 leaves the spare height to the memo and the options.
    one->addStretch(0);
    m_stack->addWidget(m_one);

    // The record is read again at the click, here and in the handlers below; when the project has
    // gone from the store, the click does nothing.
    connect(m_start, &QPushButton::clicked, this, [this] {
        // The run queue decides whether it runs now or waits its turn.
        if (const auto p = ObjectStore::object<RProject>(m_projectId))
            m_shell.global().startProject(*p, true);
    });
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (const auto p = ObjectStore::object<RProject>(m_projectId))
            m_shell.interruptSubTask(*p);
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const auto p = ObjectStore::object<RProject>(m_projectId))
            m_shell.openProjectEditor(*p);
    });
    connect(m_play, &QToolButton::clicked, this, [this] {
        if (const auto p = ObjectStore::object<RProject>(m_projectId))
            m_shell.quickPlayProjectVideo(*p);
    });
    connect(m_readAgain, &QPushButton::clicked, this, [this] { m_shell.doMainActionToProject(m_projectId); });
    // As the batch panel and the row menu take projects out of the queue: a
    // refused write is told, and the toast says it left.
    connect(m_leaveQueue, &QPushButton::clicked, this, [this] {
        if (const auto project = ObjectStore::object<RProject>(m_projectId))
            m_shell.leaveRunQueue({*project});
    });

    // Both signals may fire for one change, or for changes that leave the selection alone.
    // Repeating follow() is harmless, since showProject returns on an unchanged id and showSeveral
    // keeps its panel while the selection key is the same.
    connect(&m_shell, &ShellState::changed, this, &ProjectOptionsColumn::follow);
    connect(&m_shell.global(), &GlobalViewModel::changed, this, &ProjectOptionsColumn::follow);
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectId))
            refreshProject();
    });
    ObjectStore::observe<RTask>(this, [this](const RecordChange& change) {
        // Insertions count too: refreshProject takes the task's id from the project, and that id
        // may be known before the task's record is in the store. Without them the buttons would
        // miss the record's arrival.
        if (!m_taskId.isEmpty() && (change.modifications.contains(m_taskId) || change.insertions.contains(m_taskId)))
            refreshProject();
    });
    follow();
}

ProjectOptionsColumn::~ProjectOptionsColumn() = default;

void ProjectOptionsColumn::fillExportMenu() {
    QMenu& menu = *m_export->menu();
    // Clearing deletes the actions the menu made for the previous opening, and their connections
    // go with them, so entries don't pile up.
    menu.clear();
    menu.setToolTipsVisible(true);
    const auto p = ObjectStore::object<RProject>(m_projectId);
    // An empty task id means the project has no latest task; the menu then stays empty, as it does
    // when either record is missing.
    const auto task = m_taskId.isEmpty() ? std::nullopt : ObjectStore::object<RTask>(m_taskId);
    if (!p || !task)
        return;
    const TaskExportMenuPlan plan = TaskExportMenu::plan(*p, *task);
    for (const TaskExportMenuEntry& entry : plan.entries) {
        if (entry.action == TaskExportAction::divider) {
            menu.addSeparator();
            continue;
        }
        // An export whose panel the column was not lent (a test's) is left out.
        if (!m_exportCommands->isAvailable(entry.action))
            continue;
        QAction* action =
            menu.addAction(entry.symbol.isEmpty() ? QIcon() : MIcons::symbolIcon(entry.symbol), entry.label);
        action->setObjectName(TaskExportCommands::actionName(entry.action));
        action->setToolTip(entry.toolTip);
        // The records as they are when the entry is chosen.
        connect(action, &QAction::triggered, this, [this, projectId = p->projectId, taskId = task->taskId, entry] {
            // The lambda holds ids and its own copy of the entry, because the plan is gone once
            // this method returns. Either record may change or vanish while the menu is open, so
            // both are looked up again and a missing one cancels the export.
            const auto project = ObjectStore::object<RProject>(projectId);
            const auto current = ObjectStore::object<RTask>(taskId);
            if (project && current)
                m_exportCommands->run(*project, *current, entry);
        });
    }
}

void ProjectOptionsColumn::setOptionsFactory(OptionsFactory factory) {
    m_makeOptions = std::move(factory);
    // Taking the id out of m_projectId makes showProject see a different project; with the id
    // still in place it would return at once and the new factory's options would not be built.
    // When no project is shown both ids are empty and nothing happens.
    const QString shown = std::exchange(m_projectId, QString());
    showProject(shown);
}

// Chooses the page from the size of the selection: none, one or several. It is the common end of
// both change signals, the constructor and setBatchFactory.
void ProjectOptionsColumn::follow() {
    // Work over many projects changes the selection a slice at a time; the
    // column follows once, when the work's end reads the list again.
    if (m_shell.global().isBulkWorkRunning())
        return;
    // Asked on every pass because showProject returns early for the project already shown, and the
    // quick preview may have become available since the last change.
    refreshPlay();
    const QSet<QString>& chosen = m_shell.global().selection;
    if (chosen.size() == 1) {
        dropBatchPanel();
        showProject(*chosen.begin());
        return;
    }
    // Removes the memo and options of the project shown before, but does not change the page: the
    // lines below must do that.
    showProject(QString());
    if (chosen.isEmpty()) {
        dropBatchPanel();
        m_stack->setCurrentIndex(0);
        return;
    }
    showSeveral();
}

void ProjectOptionsColumn::dropBatchPanel() {
    if (!m_batch)
        return;
    // Later: the change may come from one of the panel's own buttons.
    m_stack->removeWidget(m_batch);
    m_batch->hide();
    m_batch->deleteLater();
    // The old panel lives on until the event loop deletes it, so the pointer and key are cleared
    // now. A showSeveral that follows in the same turn then builds a new panel and doesn't touch
    // the old one.
    m_batch = nullptr;
    m_batchKey.clear();
}

void ProjectOptionsColumn::setBatchFactory(BatchFactory factory) {
    m_makeBatch = std::move(factory);
    // The panel in place came from the previous factory; once it is dropped, follow() makes a new
    // one if several projects are still selected.
    dropBatchPanel();
    follow();
}

void ProjectOptionsColumn::showSeveral() {
    const QSet<QString>& chosen = m_shell.global().selection;
    // One panel per selection: a new selection makes a new panel.
    const QString key = m_shell.selectionProjectsKeyString();
    // When no panel could be made, m_batch stays null, so the factory is tried again on the next
    // call even though the key is unchanged.
    if (!m_batch || key != m_batchKey) {
        dropBatchPanel();
        m_batchKey = key;
        if (m_makeBatch && !m_shell.selectionProjects().isEmpty())
            if (QWidget* panel = m_makeBatch(m_shell.selectionProjects(), nullptr)) {
                // The factory gets a null parent; setWidget then hands the panel to the scroll
                // area, and the stack owns that. Deleting the scroll area in dropBatchPanel
                // therefore deletes the panel too.
                auto* scroll = new QScrollArea(m_stack);
                scroll->setObjectName(QStringLiteral("ProjectBatchPanel"));
                scroll->setWidgetResizable(true);
                scroll->setFrameShape(QFrame::NoFrame);
                scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                scroll->setWidget(panel);
                keepAsWideAsItsContent(scroll);
                m_stack->addWidget(scroll);
                m_batch = scroll;
            }
    }
    if (m_batch) {
        m_stack->setCurrentWidget(m_batch);
        return;
    }
    // The fallback when there is no factory, it returned null, or the selection yields no
    // projects. The count is that of the selected ids.
    m_several->setText(Texts::counted("textNProjects", chosen.size()));
    m_stack->setCurrentWidget(m_several);
}

// Swaps the memo and options for those of another project; an empty id only removes them. The same
// id returns early, which keeps the text, cursor and scroll position of the open boxes through
// unrelated changes.
void ProjectOptionsColumn::showProject(const QString& projectId) {
    if (projectId == m_projectId)
        return;
    // Set before anything is built, because refreshProject at the end, the observers and the
    // button handlers all read it.
    m_projectId = projectId;
    m_taskId.clear();
    // Deleting a widget also takes it out of its layout, so the page is back to its four fixed
    // items and the insert positions below hold again.
    delete m_memo;
    m_memo = nullptr;
    delete m_options;
    m_options = nullptr;
    // An unfinished rename is dropped with the project it belonged to. Left open, its Save would
    // store the old project's text under the new id, since saveName writes to m_projectId.
    m_nameEdit->hide();
    m_save->hide();
    m_name->show();
    if (projectId.isEmpty())
        return;
    auto* memo = new ProjectMemoEditorView(projectId, m_one);
    memo->setObjectName(QStringLiteral("ProjectMemoEditor"));
    // The page holds name, edit row, actions and stretch, so count() is 4 and the memo goes in at
    // 3, after the actions. The options then go in at 2, giving name, edit row, options, actions,
    // memo, stretch. With factors 2 and 1 the options get twice the memo's share of the spare
    // height.
    static_cast<QVBoxLayout*>(m_one->layout())->insertWidget(m_one->layout()->count() - 1, memo, 1);
    m_memo = memo;
    if (m_makeOptions)
        if (QWidget* options = m_makeOptions(projectId, nullptr)) {
            auto* scroll = new QScrollArea(m_one);
            scroll->setObjectName(QStringLiteral("ProjectOptions"));
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setWidget(options);
            keepAsWideAsItsContent(scroll);
            // Below the name, above the actions.
            static_cast<QVBoxLayout*>(m_one->layout())->insertWidget(2, scroll, 2);
            m_options = scroll;
        }
    m_stack->setCurrentWidget(m_one);
    refreshProject();
}

// Reads the project and its latest task again and sets the name and each button from them. Nothing
// is built here, so it can run on every record change without disturbing typing in the memo. When
// the project is missing, the column stays as it was.
void ProjectOptionsColumn::refreshProject() {
    const auto p = ObjectStore::object<RProject>(m_projectId);
    if (!p)
        return;
    // A name of any length (a web page's title) shows as a line's worth.
    m_name->setText(ShownText::forLine(editableProjectName(*p)));
    std::optional<RTask> task;
    // Read anew each time, so when a new run gives the project another task, the task observer
    // follows that one from here on.
    m_taskId = p->latestTask.key<RTask>().value_or(QString());
    if (!m_taskId.isEmpty())
        task = ObjectStore::object<RTask>(m_taskId);
    const bool media = p->fileKind == ProjectFileKind::file || p->fileKind == ProjectFileKind::url;
    // Once there is a task its state alone decides; the project's own state counts only while
    // there is none. A finished task thus gives neither Start nor Stop, whatever the project's
    // state says.
    const bool startable = task ? (task->state == TaskState::inited || task->state == TaskState::paused)
                                : p->state == ProjectState::waitExec;
    const bool restricted = p->engine == TranscribeEngine::parakeet || p->engine == TranscribeEngine::apple;
    m_start->setVisible(media && startable);
    // Every engine's run looks at the stop (the system recognizer between
    // steps of its search, Parakeet between its pieces) and keeps the rows it
    // stored, so each running project offers it.
    m_stop->setVisible(media && task && isRunningTask(task->state));
    m_stop->setEnabled(!(task && task->state == TaskState::interrupting));
    // A subtitle file's project is its rows: the editor is its way in.
    const bool subtitleFile = p->fileKind == ProjectFileKind::srt || p->fileKind == ProjectFileKind::fcpxml;
    // With a media project at the processing state, an ordinary engine already offers the editor,
    // while a restricted one offers it only at finished. During preProcessing no media project
    // does. A subtitle project needs only its task.
    m_open->setVisible((subtitleFile && task) || (media && task && task->state != TaskState::preProcessing &&
                                                  (!restricted || task->state == TaskState::finished)));
    m_leaveQueue->setVisible(p->state == ProjectState::queued);
    // All three must hold: the project is still inited, has no task, and carries exactly the note
    // for an interrupted reading. An inited project with another message doesn't get the button.
    m_readAgain->setVisible(p->state == ProjectState::inited && !task &&
                            p->stateMsg == ProjectDBHelper::interruptedReadingNote());
    // The export button and the progress label take turns in the same place. Whether exportState
    // is set decides, not its text, so an empty progress text still hides the button.
    m_export->setVisible(task.has_value() && !p->exportState);
    m_exportProgress->setVisible(task.has_value() && p->exportState.has_value());
    m_exportProgress->setText(p->exportState.value_or(QString()));
    refreshPlay();
}

void ProjectOptionsColumn::refreshPlay() {
    // Media whose size is known, once the launch's wiring has lent the quick
    // preview (it arrives after this column).
    const auto p = ObjectStore::object<RProject>(m_projectId);
    m_play->setVisible(p && p->fileSize > 0 && m_shell.hasQuickPlayer());
}

void ProjectOptionsColumn::beginNameEdit() {
    const auto p = ObjectStore::object<RProject>(m_projectId);
    if (!p)
        return;
    // The field edits a line's worth of a name of any length; the name is
    // stored again only when the person changed what the field showed.
    m_nameShown = ShownText::forLine(editableProjectName(*p));
    // m_nameShown keeps what the box starts with, for saveName to compare against; the two must be
    // set together.
    m_nameEdit->setPlainText(m_nameShown);
    m_name->hide();
    m_nameEdit->show();
    m_save->show();
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
}

void ProjectOptionsColumn::saveName() {
    // Compared with the text first shown, not with the stored name, which may be longer. A long
    // name opened and saved untouched is therefore not cut down to the line shown.
    if (m_nameEdit->toPlainText() != m_nameShown)
        storeProjectName(m_projectId, m_nameEdit->toPlainText());
    m_nameEdit->hide();
    m_save->hide();
    m_name->show();
    // The label is set from the stored record and not from the text box, so it shows the name as
    // the store holds it.
    refreshProject();
}

// Returning true ends the event here, so the watched widget doesn't see it; whatever isn't handled
// goes on to the base class.
bool ProjectOptionsColumn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_name) {
            beginNameEdit();
            return true;
        }
        if (watched->objectName() == QLatin1String("ProjectOptionsPlaceholder")) {
            m_shell.setProjectOptionsSidebarShow(false);
            return true;
        }
    }
    if (watched == m_nameEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Escape closes the box without storing anything. The typed text may stay in the hidden
        // box, as beginNameEdit fills it afresh from the record.
        if (key->key() == Qt::Key_Escape) {
            m_nameEdit->hide();
            m_save->hide();
            m_name->show();
            return true;
        }
        // Only a plain Enter saves; with Shift held, for example, the key goes on to the text box.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            saveName();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
