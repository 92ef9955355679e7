// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMTestView.h"

#include "editor/TaskEditorViewModel.h"
#include "llm/core/LLMEditWinViewModel.h"
#include "llm/views/LLMSpeakerTable.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_LLM.h"
#include "shared/StoreFailure.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/TypedTexts.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the test pane of the LLM window: a project picker, a help note, and a body that depends
// on the window's mode and the role's result rule. The body holds either text boxes bound to
// stored task fields or the subtitle table, with a bar of snapshots below. Text boxes write each
// edit to the store and refresh when a record changes, so the store is the common state between
// them. LLMTestView listens to the window model and replaces the whole body when its build key
// changes, which ends the views bound to the previous editor model.
QLabel* footnote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont small = label->font();
    // The size is relative to the label's own font: 10 points become 8.5.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    label->setStyleSheet(QStringLiteral("color: palette(dark);"));
    return label;
}

// One write of a task field; a failed write is shown.
void writeTask(const QString& taskId, const std::function<void(RTask&)>& change) {
    // Edits arrive here from a text box's signal handler, and an exception must not travel out
    // through Qt's signal delivery, so the failure ends in a message.
    try {
        ObjectStore::write([&](WriteTxn& txn) { txn.modify<RTask>(taskId, change); });
    } catch (const std::exception& failed) {
        MacOSKit::showError(StoreFailure::reason(failed));
    }
}

// A text box over one text field of the task, in the rounded container.
LLMRecordTextEdit* taskTextEdit(const QString& taskId, QString RTask::*field, const QString& objectName,
                                QWidget* parent) {
    // The box is given the task's id and a member pointer, not a record. Each read fetches the
    // stored task afresh, and a task that no longer exists reads as empty text.
    auto* edit = new LLMRecordTextEdit(
        [taskId, field] {
            const auto task = ObjectStore::object<RTask>(taskId);
            return task ? (*task).*field : QString();
        },
        [taskId, field](const QString& text) { writeTask(taskId, [&](RTask& task) { task.*field = text; }); }, parent);
    edit->setObjectName(objectName);
    // The observer does not look at which task changed, so a change to another task also calls
    // refresh, which returns early when the text is the same.
    ObjectStore::observe<RTask>(edit, [edit](const RecordChange&) { edit->refresh(); });
    return edit;
}

} // namespace

// ---- a text box over a record field

LLMRecordTextEdit::LLMRecordTextEdit(Read read, Write write, QWidget* parent)
    : QPlainTextEdit(parent), m_read(std::move(read)), m_write(std::move(write)) {
    // The first fill comes before the connection, so opening a box does not write its own content
    // back.
    refresh();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // m_filling tells typed changes from those made by refresh; without it a text loaded from
        // the store would be written to the store again.
        if (!m_filling && m_write)
            m_write(m_held.text(*this));
    });
}

// Brings the stored text into the box without writing it back and with the caret kept where it can
// be.
void LLMRecordTextEdit::refresh() {
    const QString stored = m_read ? m_read() : QString();
    // The box's own write comes back as a record change. The texts are then equal, and leaving
    // here keeps the caret and the undo history undisturbed while the user types.
    if (stored == m_held.text(*this))
        return;
    const int at = textCursor().position();
    m_filling = true;
    m_held.setText(*this, stored);
    QTextCursor cursor = textCursor();
    // A shorter text may end before the old caret: at 40 with a new length of 25 the caret goes to
    // 25. QTextCursor refuses a position past the end.
    cursor.setPosition(std::min(at, int(EditedText::heldLength(*this))));
    setTextCursor(cursor);
    m_filling = false;
}

// ---- the project memo

LLMProjectMemoView::LLMProjectMemoView(const QString& projectId, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LLMProjectMemoView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(Texts::textProjectMemo(), this));
    // The same write-through box as for task fields, here over the project's memo; a project that
    // is not found reads as empty text.
    m_editor = new LLMRecordTextEdit(
        [projectId] {
            const auto project = ObjectStore::object<RProject>(projectId);
            return project ? project->memo : QString();
        },
        [projectId](const QString& text) {
            try {
                ObjectStore::write([&](WriteTxn& txn) {
                    txn.modify<RProject>(projectId, [&](RProject& project) { project.memo = text; });
                });
            } catch (const std::exception& failed) {
                MacOSKit::showError(StoreFailure::reason(failed));
            }
        },
        this);
    m_editor->setObjectName(QStringLiteral("projectMemo"));
    TypedTexts::addBox(
        m_editor, [projectId] { return TypedTexts::projectMemo(projectId); },
        [editor = m_editor] { return editor->toPlainText(); });
    m_editor->setMaximumHeight(150);
    // A memo changed elsewhere, for instance by a role that writes its result there, reaches the
    // box this way.
    ObjectStore::observe<RProject>(m_editor, [editor = m_editor](const RecordChange&) { editor->refresh(); });
    column->addWidget(m_editor);
}

// ---- the snapshot bar

LLMTestViewBottomView::LLMTestViewBottomView(TaskEditorViewModel& editor, LLMEditWinViewModel& window, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_window(window) {
    setObjectName(QStringLiteral("LLMTestViewBottomView"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 12, 0);
    m_row->setSpacing(6);
    connect(&editor, &TaskEditorViewModel::snapshotsChanged, this, &LLMTestViewBottomView::reload);
    connect(&editor, &TaskEditorViewModel::rowsChanged, this, &LLMTestViewBottomView::reload);
    // The editor model keeps its snapshot list between views, so it is fetched only when it has
    // not been loaded yet.
    if (!editor.snapshots)
        editor.refreshSnapshots();
    // The list is live: a snapshot made or deleted elsewhere shows here too.
    ObjectStore::observe<RTask>(this, [this](const RecordChange&) { m_editor.refreshSnapshots(); });
    reload();
}

// Position counts from 0, so the first snapshot is "S0", and a range task in third place is "R2".
// An imported task shows its title instead of a letter and number.
QString LLMTestViewBottomView::snapshotLabel(const RTask& task, qsizetype position) {
    if (task.engine == TranscribeEngine::importFromMedia)
        return task.snapshotTitle();
    return (task.taskType == RTaskType::range ? QStringLiteral("R") : QStringLiteral("S")) + QString::number(position);
}

// Finds the buttons by object name among the direct children. This relies on reload clearing the
// name of the buttons it drops, as they stay children until their deferred deletion.
QList<QToolButton*> LLMTestViewBottomView::buttons() const {
    return findChildren<QToolButton*>(QStringLiteral("snapshot"), Qt::FindDirectChildrenOnly);
}

QMenu* LLMTestViewBottomView::makeContextMenu(qsizetype position, QWidget* parent) {
    auto* menu = new QMenu(parent);
    // The position was fixed when the button was made, and the list may have become shorter or
    // been unset since; the menu is then empty.
    if (!m_editor.snapshots || position >= m_editor.snapshots->size())
        return menu;
    // A copy, because the editor may replace its list while the menu is open and the action must
    // still act on the task that was clicked.
    const RTask task = m_editor.snapshots->at(position);
    QAction* remove = menu->addAction(QStringLiteral("🗑 ") + Texts::textDeleteThisSnapshot());
    // The project's only task stays: the test would be left on a deleted task.
    remove->setEnabled(m_window.canDeleteSnapshot(task));
    connect(remove, &QAction::triggered, this, [this, task] { m_window.deleteSnapshot(task); });
    return menu;
}

// Rebuilds the bar from nothing: the old label and buttons go, then one button per snapshot is
// added in list order. A list that is not loaded leaves the label alone.
void LLMTestViewBottomView::reload() {
    // takeAt hands over the layout item but not its widget, so the two are disposed of separately.
    while (QLayoutItem* item = m_row->takeAt(0)) {
        // Later: the clicked button may be the one going.
        if (QWidget* widget = item->widget()) {
            // Deferred deletion leaves the widget in place until control returns to the event
            // loop; hiding it keeps it from showing beside the new buttons.
            widget->hide();
            widget->setObjectName(QString());
            widget->deleteLater();
        }
        delete item;
    }
    m_row->addWidget(new QLabel(Texts::textSnapshots(), this));
    if (!m_editor.snapshots)
        return;
    const QList<RTask> snapshots = *m_editor.snapshots;
    for (qsizetype i = 0; i < snapshots.size(); ++i) {
        const RTask& task = snapshots[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("snapshot"));
        button->setAutoRaise(true);
        button->setText(snapshotLabel(task, i));
        button->setToolTip(task.snapshotDisplayName());
        QFont small = button->font();
        small.setPointSize(8);
        // The current task is found by id, since the snapshot list and the editor hold separate
        // records. Its button is bold and blue.
        const bool current = task.taskId == m_editor.task().taskId;
        small.setBold(current);
        button->setFont(small);
        button->setStyleSheet(current ? QStringLiteral("color: #1e6fd9;") : QStringLiteral("color: palette(dark);"));
        // The task is captured by value; the list it comes from is local to this method.
        connect(button, &QToolButton::clicked, this, [this, task] { m_editor.switchTask(task); });
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QToolButton::customContextMenuRequested, this, [this, button, i](const QPoint& at) {
            // The menu belongs to the bar, not to the button, so it outlives a reload that drops
            // the button while the menu is open.
            QMenu* menu = makeContextMenu(i, this);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(button->mapToGlobal(at));
        });
        m_row->addWidget(button);
    }
}

// ---- the test pane

LLMTestView::LLMTestView(LLMEditWinViewModel& window, std::function<void(const RProject&)> openInEditor,
                         QWidget* parent)
    : QWidget(parent), m_window(window), m_openInEditor(std::move(openInEditor)) {
    setObjectName(QStringLiteral("LLMTestView"));
    setMinimumWidth(450);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    auto* mark = new QLabel(QStringLiteral("🧪"), this);
    mark->setStyleSheet(QStringLiteral("color: #e0508a;"));
    header->addWidget(mark);
    header->addWidget(new QLabel(MText::sysTest(), this));
    header->addStretch();
    header->addWidget(new QLabel(MText::sysProject(), this));
    m_picker = new QComboBox(this);
    m_picker->setObjectName(QStringLiteral("testProjectPicker"));
    m_picker->setMaximumWidth(250);
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes from a user's choice, not from setCurrentIndex, so restoring the index in
    // reloadPicker does not select a project.
    connect(m_picker, &QComboBox::activated, this, [this] {
        if (!m_filling)
            m_window.selectProject(m_picker->currentData().toString());
    });
    header->addWidget(m_picker);
    m_openButton = new QToolButton(this);
    m_openButton->setObjectName(QStringLiteral("openTestProjectInEditor"));
    m_openButton->setText(QStringLiteral("🎞"));
    m_openButton->setToolTip(Texts::textOpenThisProjectInCommonEditor());
    connect(m_openButton, &QToolButton::clicked, this, [this] {
        const auto& chosen = m_window.selectedProject();
        if (!chosen)
            return;
        // The window's selected project may be older than the stored one, so the record is read
        // again before checking whether it has a latest task. Without one there is nothing to
        // open, and the user is told so.
        const auto project = ObjectStore::object<RProject>(chosen->projectId);
        if (!project || !project->latestTask.key()) {
            MacOSKit::showError(Texts::textProjectMustStartProcess());
            return;
        }
        if (m_openInEditor)
            m_openInEditor(*project);
        // The project is remembered as the latest opened one only after the check above has
        // passed.
        SettingsStore::write(SettingsKey::latest_open_project_id, std::optional<QString>(project->projectId));
    });
    header->addWidget(m_openButton);
    m_helpButton = new QToolButton(this);
    m_helpButton->setObjectName(QStringLiteral("showTestHelp"));
    m_helpButton->setText(QStringLiteral("?"));
    m_helpButton->setToolTip(MText::sysHelp());
    // The help buttons only write the setting. The binding below sees the change and calls
    // refreshHelp, so a change made elsewhere has the same effect.
    connect(m_helpButton, &QToolButton::clicked, this, [] { SettingsStore::write(SettingsKey::llm_test_help, true); });
    header->addWidget(m_helpButton);
    column->addLayout(header);

    m_helpRow = new QWidget(this);
    auto* help = new QHBoxLayout(m_helpRow);
    help->setContentsMargins(0, 0, 0, 0);
    help->addWidget(footnote(Texts::textInLlmModeThereIsNoTokenLimitPerRequestAndCon(), m_helpRow), 1);
    auto* ok = new QPushButton(Texts::textOK(), m_helpRow);
    ok->setObjectName(QStringLiteral("hideTestHelp"));
    connect(ok, &QPushButton::clicked, this, [] { SettingsStore::write(SettingsKey::llm_test_help, false); });
    help->addWidget(ok);
    column->addWidget(m_helpRow);
    SettingsViewBinding(SettingsKey::llm_test_help).onChange(this, [this] { refreshHelp(); });
    refreshHelp();

    // The holder has to exist before rebuildBody first runs, as each new body is added to it.
    m_bodyHolder = new QVBoxLayout;
    column->addLayout(m_bodyHolder, 1);
    reloadPicker();
    rebuildBody();
    connect(&window, &LLMEditWinViewModel::testTaskChanged, this, [this] {
        reloadPicker();
        rebuildBody();
    });
    // Mode and role changes may leave the layout as it is; rebuildBody compares its key and then
    // keeps the present body.
    connect(&window, &LLMEditWinViewModel::modesChanged, this, &LLMTestView::rebuildBody);
    connect(&window, &LLMEditWinViewModel::roleChanged, this, &LLMTestView::rebuildBody);
}

LLMSpeakerTable* LLMTestView::speakerTable() const {
    // The table exists only when there is an editor model and the window is in neither text nor
    // prompt mode; otherwise the result is null. It is looked up in the current body each time, so
    // no pointer to a deleted table is kept.
    return m_body ? m_body->findChild<LLMSpeakerTable*>() : nullptr;
}

// Shows either the note or the button that brings it back, according to the stored setting.
void LLMTestView::refreshHelp() {
    const bool shown = SettingsStore::read(SettingsKey::llm_test_help);
    m_helpRow->setVisible(shown);
    m_helpButton->setVisible(!shown);
}

void LLMTestView::reloadPicker() {
    m_filling = true;
    m_picker->clear();
    for (const RProject& project : m_window.last3projects())
        m_picker->addItem(ShownText::forLine(QFileInfo(project.fileName).completeBaseName()), project.projectId);
    const auto& chosen = m_window.selectedProject();
    // A chosen project that is not among the listed ones gives -1 from findData, as no choice
    // does, and the box then shows no project.
    m_picker->setCurrentIndex(chosen ? m_picker->findData(chosen->projectId) : -1);
    m_filling = false;
}

void LLMTestView::rebuildBody() {
    TaskEditorViewModel* editor = m_window.taskEditorViewModel();
    const RLLMRole& role = m_window.role();
    // The key names what the body is built from: the editor model, the two modes, the result rule
    // and the task. Without an editor it starts with 0 and ends in an empty task id. The speaker
    // setting is left out on purpose of the layout: the table and the info button follow it
    // themselves, so toggling it does not delete the checkbox being clicked.
    const QString key = QStringLiteral("%1:%2:%3:%4:%5")
                            .arg(quintptr(editor))
                            .arg(m_window.isTextMode())
                            .arg(m_window.isPromptMode())
                            .arg(int(storedCode(role.resultRule)))
                            .arg(editor ? editor->task().taskId : QString());
    if (m_body && key == m_builtFor)
        return;
    m_builtFor = key;
    // At once: the old body's views hold the editor model that is being
    // replaced. Nothing inside the body leads here (its controls change
    // neither the editor model, the modes nor the role).
    delete m_body;
    // The checkbox was a child of the deleted body. The pointer stays null unless makeBottomRow
    // creates a new one.
    m_speakerSwitch = nullptr;
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("testBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (!editor) {
        column->addWidget(footnote(Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle(), body));
        column->addStretch();
    } else {
        auto* warning =
            footnote(QStringLiteral("⚠️ ") + Texts::textTheProjectCurrentlyHasNoTranscriptionDataPle(), body);
        warning->setObjectName(QStringLiteral("noRowsWarning"));
        const auto refreshWarning = [warning, editor] { warning->setVisible(editor->subtitles().isEmpty()); };
        // The label is the connection's context, so the handler ends with the body. The call below
        // sets the first state, as no signal has come yet.
        connect(editor, &TaskEditorViewModel::rowsChanged, warning, refreshWarning);
        refreshWarning();
        column->addWidget(warning);
        // Both parts are created with the pane as parent; adding them to this layout moves them
        // under the body, so deleting the body later takes them along.
        column->addWidget(makeModeContent(*editor), 1);
        column->addWidget(makeBottomRow(*editor));
    }
    m_body = body;
    m_bodyHolder->addWidget(body);
}

// Chooses the content by mode, text before prompt before the subtitle table, and lets the result
// rule add a second view. All the values it branches on are part of the key in rebuildBody; one
// that was not would leave an outdated layout standing.
QWidget* LLMTestView::makeModeContent(TaskEditorViewModel& editor) {
    const QString taskId = editor.task().taskId;
    const RLLMRoleResultRule result = m_window.role().resultRule;
    auto* content = new QWidget(this);
    if (m_window.isTextMode()) {
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(taskTextEdit(taskId, &RTask::taskViewTextResult, QStringLiteral("testTextResult"), content));
        // The assistant text gets its own box to the right only under this rule; other results
        // leave the single box the full width.
        if (result == RLLMRoleResultRule::textModeRightAssiant)
            row->addWidget(
                taskTextEdit(taskId, &RTask::taskViewTextAssiatant, QStringLiteral("testTextAssistant"), content));
        return content;
    }
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_window.isPromptMode()) {
        column->addWidget(new QLabel(Texts::textUserInput(), content), 0, Qt::AlignHCenter);
        column->addWidget(taskTextEdit(taskId, &RTask::llmUserInput, QStringLiteral("testPrompt"), content), 1);
        // A response box is added for the srtc result alone; with other rules the prompt mode
        // shows just the user input.
        if (result == RLLMRoleResultRule::srtc) {
            column->addWidget(new QLabel(QStringLiteral("SRTC ") + MText::sysResponse(), content), 0, Qt::AlignHCenter);
            column->addWidget(taskTextEdit(taskId, &RTask::llmResponse, QStringLiteral("testResponse"), content), 1);
        }
        return content;
    }
    column->addWidget(new LLMSpeakerTable(editor, m_window, content), 1);
    // The memo goes below the table without a stretch factor, so the table takes the spare height.
    if (result == RLLMRoleResultRule::projectMemo)
        column->addWidget(new LLMProjectMemoView(editor.project().projectId, content));
    return content;
}

QWidget* LLMTestView::makeBottomRow(TaskEditorViewModel& editor) {
    auto* bottom = new QWidget(this);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new LLMTestViewBottomView(editor, m_window, bottom));
    row->addStretch();
    // Text mode has no subtitle table, so the speaker controls are left out and m_speakerSwitch
    // stays null.
    if (m_window.isTextMode())
        return bottom;
    m_speakerSwitch = new QCheckBox(Texts::textSpeaker(), bottom);
    m_speakerSwitch->setObjectName(QStringLiteral("showSpeakers"));
    // The state is set before the connection is made, so building the row does not write the
    // setting back to the window.
    m_speakerSwitch->setChecked(m_window.isShowSpeaker());
    connect(m_speakerSwitch, &QCheckBox::toggled, this, [this](bool on) { m_window.setShowSpeaker(on); });
    row->addWidget(m_speakerSwitch);
    auto* info = new QToolButton(bottom);
    info->setObjectName(QStringLiteral("sampleSpeakersInfo"));
    info->setText(QStringLiteral("(i)"));
    info->setAutoRaise(true);
    info->setToolTip(MText::sysClickToViewDetails());
    info->setVisible(m_window.isShowSpeaker());
    // The body is not rebuilt when only the speaker setting changes, so the button has to follow
    // the window's signal itself.
    connect(&m_window, &LLMEditWinViewModel::modesChanged, info,
            [this, info] { info->setVisible(m_window.isShowSpeaker()); });
    connect(info, &QToolButton::clicked, this, [this, info] {
        auto* popover = new QWidget(info, Qt::Popup);
        popover->setObjectName(QStringLiteral("sampleSpeakersPopover"));
        // A popup closes on a click outside it, and this attribute then frees it; each click on
        // the button builds a new one.
        popover->setAttribute(Qt::WA_DeleteOnClose);
        popover->setFixedWidth(400);
        auto* column = new QVBoxLayout(popover);
        auto* text = new QLabel(Texts::textIfTheOpenedProjectDoesNotHaveSpeakersAssigne(), popover);
        text->setWordWrap(true);
        column->addWidget(text);
        auto* write = new QPushButton(Texts::textWriteSampleSpeakers(), popover);
        write->setObjectName(QStringLiteral("writeSampleSpeakers"));
        connect(write, &QPushButton::clicked, popover, [this, popover] {
            m_window.writeSampleSpeakers();
            popover->close();
        });
        column->addWidget(write);
        // The height has to be settled before the move, which uses it to place the popover.
        popover->adjustSize();
        // The popover's right edge meets the button's and its bottom touches the button's top.
        // With a button 24 wide and a popover 400 by 120, the offset from the button's corner is
        // -376 and -120, so it opens upwards and to the left.
        popover->move(info->mapToGlobal(QPoint(info->width() - popover->width(), -popover->height())));
        popover->show();
    });
    row->addWidget(info);
    return bottom;
}
