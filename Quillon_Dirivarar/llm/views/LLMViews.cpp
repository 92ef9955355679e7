// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMViews.h"

#include "editor/ServiceAnswers.h"
#include "editor/TaskEditorViewModel.h"
#include "llm/core/LLMChatViewModel.h"
#include "llm/core/LLMConfViewModel.h"
#include "llm/core/LLMDBHelper.h"
#include "llm/core/LLMGlobalVM.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/OutputTarget.h"
#include "shared/StoreFailure.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/TypedTexts.h"
#include "shell/ShareManager.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/NumberText.h"
#include "velkkit/ViewKit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// ---- the connection switcher

LLMConnectSwitchView::LLMConnectSwitchView(LLMChatViewModel& chat, LLMConfViewModel& conf, QWidget* parent)
    : QToolButton(parent), m_chat(chat) {
    setObjectName(QStringLiteral("LLMConnectSwitchView"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setMenu(new QMenu(this));
    // Runs once by hand below and then on both signals, so the label, the accessible name and the
    // menu's check marks are taken from the same state of the chat.
    const auto refresh = [this] {
        setText(QStringLiteral("🧠 ") + labelText(m_chat));
        // Read as what it chooses and the choice, not as the symbol.
        const QString chosen = labelText(m_chat);
        setAccessibleName(chosen.isEmpty() ? MText::sysConnect() : MText::sysConnect() + QStringLiteral(": ") + chosen);
        rebuildMenu();
    };
    refresh();
    connect(&chat, &LLMChatViewModel::changed, this, refresh);
    connect(&conf, &LLMConfViewModel::connectsChanged, this, refresh);
}

// The on-device protocol is tested first, so its fixed text wins over a model key the channel may
// still hold. With neither, the label is empty and the button shows just its symbol.
QString LLMConnectSwitchView::labelText(const LLMChatViewModel& chat) {
    if (chat.connect() && chat.connect()->proto == RLLMAPIProtocol::apple)
        return Texts::textAppleIntelligence();
    return chat.channelModelKey().value_or(QString());
}

// The check marks are worked out while the menu is filled, not kept up to date afterwards. An
// entry therefore only calls a setter of the chat; the new choice shows once a signal of the chat
// or of the configuration brings the next rebuild.
void LLMConnectSwitchView::rebuildMenu() {
    QMenu* top = menu();
    NSMenu::clearWhole(top);
    QMenu* connects = top->addMenu(MText::sysConnect());
    for (const RLLMConnect& connect : LLMDBHelper::fetchValidatedConnections()) {
        QAction* entry = connects->addAction(connect.name);
        entry->setCheckable(true);
        entry->setChecked(connect.connectKey == m_chat.connectKey());
        // The handler runs long after this loop, when the fetched list is gone, so it holds its
        // own copy of the key.
        const QString key = connect.connectKey;
        QObject::connect(entry, &QAction::triggered, this, [this, key] { m_chat.selectConnection(key); });
    }
    // The model menu is also made while no connection is chosen; just an on-device connection
    // leaves it out.
    if (!m_chat.connect() || m_chat.connect()->proto != RLLMAPIProtocol::apple) {
        QMenu* models = top->addMenu(MText::sysModel());
        // The entry without text stands for no model: it is checked while the channel has no key,
        // and choosing it stores none.
        QAction* none = models->addAction(QString());
        none->setCheckable(true);
        none->setChecked(!m_chat.channelModelKey());
        QObject::connect(none, &QAction::triggered, this, [this] { m_chat.setChannelModelKey(std::nullopt); });
        for (const QString& model : m_chat.connectModels()) {
            QAction* entry = models->addAction(model);
            entry->setCheckable(true);
            entry->setChecked(m_chat.channelModelKey() == model);
            QObject::connect(entry, &QAction::triggered, this, [this, model] { m_chat.setChannelModelKey(model); });
        }
    }
    QMenu* temperatures = top->addMenu(Texts::textTemperature());
    for (float value : LLMChatViewModel::temperature()) {
        QAction* entry = temperatures->addAction(Double::fieldLocale().toString(double(value), 'f', 1));
        entry->setCheckable(true);
        // qFuzzyCompare works relative to the smaller number, so near zero it finds almost nothing
        // equal: 0 against 0.00000001 fails. With 1 added to both sides the two compare as equal.
        entry->setChecked(qFuzzyCompare(value + 1.0f, m_chat.channelTemper() + 1.0f));
        QObject::connect(entry, &QAction::triggered, this, [this, value] { m_chat.setChannelTemper(value); });
    }
}

// ---- the result window

TextWindow::TextWindow(const QString& text, const std::optional<QString>& projectId, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_projectId(projectId) {
    setObjectName(QStringLiteral("TextWindow"));
    // Closing destroys the window. showTextWindow makes it without a parent, so this is what frees
    // it, and a pointer to it must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(MText::sysResult());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    auto* share = new QToolButton(bar);
    share->setObjectName(QStringLiteral("shareButton"));
    share->setText(QStringLiteral("⇪"));
    share->setToolTip(MText::sysShare());
    share->setPopupMode(QToolButton::InstantPopup);
    auto* shareMenu = new QMenu(share);
    // The text is read at the click, so what was edited since is shared too. The constructor's
    // parameter hides the method of the same name, hence the this-> here and below.
    shareMenu->addAction(MText::sysCopy(), this, [this] { ShareManager::share(this->text()); });
    shareMenu->addAction(MText::sysEMail(), this, [this] {
        if (!ShareManager::shareByMail(QString(), this->text()))
            MacOSKit::showError(MText::sysMailTo());
    });
    share->setMenu(shareMenu);
    bar->addWidget(share);
    if (m_projectId) {
        QAction* append = bar->addAction(Texts::textAppendToProjectMemo(), this, &TextWindow::appendToMemo);
        append->setObjectName(QStringLiteral("appendAction"));
    }
    QAction* save = bar->addAction(Texts::textSaveToFile(), this, &TextWindow::saveToFile);
    save->setObjectName(QStringLiteral("saveAction"));
    column->addWidget(bar);
    m_editor = new QPlainTextEdit(this);
    m_editor->setAccessibleName(MText::sysResult());
    // Filled through m_held and not straight into the editor, because text() reads through m_held
    // as well and depends on what it keeps of an overlong text.
    m_held.setText(*m_editor, text);
    m_editor->setMinimumSize(400, 300);
    const auto applyFont = [this] {
        QFont font = m_editor->font();
        font.setPointSize(int(SettingsStore::read(SettingsKey::st_font_size)));
        m_editor->setFont(font);
    };
    applyFont();
    SettingsViewBinding(SettingsKey::st_font_size).onChange(this, applyFont);
    column->addWidget(m_editor, 1);
    // The default size comes before the restore, so a stored frame replaces it. The bar's height
    // is added to leave the editor its 300. Without a stored frame the window is centred: for a
    // 400 by 340 window and a screen centre of 960, 540, rect().center() is 199, 169 and the top
    // left corner goes to 761, 371.
    resize(400, 300 + bar->sizeHint().height());
    if (!WindowFrameAutosave::restore(this, frameName())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

// Result windows share this one name, so the frame saved last, by whichever of them, is where the
// next one opens.
QString TextWindow::frameName() {
    return MText::sysResult();
}

QString TextWindow::text() const {
    return m_held.text(*m_editor);
}

void TextWindow::setText(const QString& text) {
    m_held.setText(*m_editor, text);
}

// The order matters: the length is checked before the undo step is opened, so a refused append
// returns with neither the history nor the store touched. Once the step is open, both the failed
// and the finished write close it.
void TextWindow::appendToMemo() {
    if (!m_projectId)
        return;
    const QString addition = text();
    // The memo keeps the cap every text written into it keeps: a long
    // answer stays in the window, which can still save it to a file.
    const auto stored = ObjectStore::object<RProject>(*m_projectId);
    // The 1 is the line feed put between the memo and the addition: 10 stored characters and 5 new
    // ones make 16. A project not found in the store counts the addition alone. A length equal to
    // the cap still passes.
    const qsizetype length = (stored ? stored->memo.size() + 1 : 0) + addition.size();
    if (length > ServiceAnswers::kMaxMemoChars) {
        MacOSKit::showError(Texts::textTheMemoWouldBe1CharactersLongMoreThanThe2AMe().arg(
            QLocale().toString(length), QLocale().toString(ServiceAnswers::kMaxMemoChars)));
        return;
    }
    // The editor may have been destroyed, which empties the QPointer, or may show another project
    // by now. In both cases the append is written without an undo step.
    const QPointer<TaskEditorViewModel> editor =
        m_taskEditor && m_taskEditor->project().projectId == *m_projectId ? m_taskEditor : nullptr;
    const qint64 step = editor ? editor->openRowStep({}, EditorHistory::Also{.memo = true}) : 0;
    try {
        ObjectStore::write([&](WriteTxn& txn) {
            txn.modify<RProject>(*m_projectId, [&](RProject& project) {
                // After what the person has typed into an open memo box, saved or not.
                project.memo =
                    TypedTexts::current(TypedTexts::projectMemo(project.projectId), project.memo) + u'\n' + addition;
            });
        });
    } catch (const std::exception& e) {
        // The step is closed on failure too, or it would stay open in the editor's history. The
        // window is left open, so the text is not lost.
        if (editor)
            editor->closeRowStep(step);
        MacOSKit::showError(StoreFailure::reason(e));
        return;
    }
    if (editor)
        editor->closeRowStep(step);
    // Comes last because it ends the window's life; closeEvent stores the frame on the way.
    close();
}

void TextWindow::setEditor(TaskEditorViewModel* editor) {
    m_taskEditor = editor;
}

// Unlike the append, saving leaves the window open, whether it succeeds or not.
bool TextWindow::saveTo(const QString& path) {
    if (const auto failure = FileWrite::writeText(path, text())) {
        MacOSKit::showError(failure->text());
        return false;
    }
    return true;
}

void TextWindow::saveToFile() {
    // Without an approved path nothing is written. The result of saveTo can be dropped here, as it
    // has already shown its own error.
    if (const auto path = OutputTarget::approved(
            MacOSKit::chooseSaveFile(this, Texts::textSaveToFile(), QStringLiteral("llm_result.txt"))))
        saveTo(*path);
}

void TextWindow::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameName());
    QWidget::closeEvent(event);
}

void TextWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The constructor places the window before it is shown. Without this test that placing could
    // be stored as if the person had moved the window.
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}

void TextWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The same guard as for moves, here against the constructor's resize to the default size.
    if (isVisible())
        WindowFrameAutosave::save(this, frameName());
}

// The editor is handed over before the window is shown, so an append can't come before it. The
// returned window deletes itself on close; a caller that keeps it needs a QPointer.
TextWindow* showTextWindow(const QString& text, const std::optional<QString>& projectId, TaskEditorViewModel* editor) {
    auto* window = new TextWindow(text, projectId);
    window->setEditor(editor);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// ---- the quick LLM panel

QuickLLMView::QuickLLMView(LLMGlobalVM& global, LLMConfViewModel& conf, LLMChatViewModel& chat,
                           TaskEditorViewModel& editor, std::function<void()> openConfWin, QWidget* parent)
    : QWidget(parent), m_global(global), m_editor(editor) {
    setObjectName(QStringLiteral("QuickLLMView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 0, 12, 0);
    header->addWidget(new LLMConnectSwitchView(chat, conf, this));
    header->addStretch();
    m_confButton = new QToolButton(this);
    m_confButton->setObjectName(QStringLiteral("llmConfButton"));
    m_confButton->setText(QStringLiteral("🔨"));
    m_confButton->setToolTip(QStringLiteral("LLM"));
    // Told apart from the inspector's LLM tab: it opens the LLM settings.
    m_confButton->setAccessibleName(QStringLiteral("LLM: ") + MText::sysSettings());
    // The function is copied into the handler and may be empty, in which case a click does
    // nothing.
    connect(m_confButton, &QToolButton::clicked, this, [openConfWin] {
        if (openConfWin)
            openConfWin();
    });
    header->addWidget(m_confButton);
    column->addLayout(header);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listHolder = new QWidget(scroll);
    auto* listColumn = new QVBoxLayout(m_listHolder);
    listColumn->setContentsMargins(10, 0, 10, 10);
    listColumn->setSpacing(16);
    // A run's progress and its Stop take a line of their own above the roles,
    // inside the scrolled list, so neither squeezes the model's name and the
    // player above keeps its room while they show; a long name wraps there.
    auto* running = new QHBoxLayout;
    running->setContentsMargins(6, 0, 6, 0);
    m_progress = new QLabel(m_listHolder);
    m_progress->setObjectName(QStringLiteral("batchProgress"));
    m_progress->setWordWrap(true);
    running->addWidget(m_progress, 1);
    m_stop = new QPushButton(Texts::textStop(), m_listHolder);
    m_stop->setObjectName(QStringLiteral("batchStop"));
    // The click just asks for the stop. The button goes away when batchChanged calls
    // refreshProgress and no batch is running any more.
    connect(m_stop, &QPushButton::clicked, this, [this] { m_global.stopBatch(); });
    running->addWidget(m_stop, 0, Qt::AlignTop);
    listColumn->addLayout(running);
    // The roles have a layout of their own, so reloadRoles can take out every item without
    // touching the progress line above.
    m_list = new QVBoxLayout;
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(16);
    listColumn->addLayout(m_list, 1);
    scroll->setWidget(m_listHolder);
    column->addWidget(scroll, 1);
    reloadRoles();
    refreshProgress();
    connect(&global, &LLMGlobalVM::batchChanged, this, &QuickLLMView::refreshProgress);
    connect(&conf, &LLMConfViewModel::rolesChanged, this, &QuickLLMView::reloadRoles);
    // What changed in a role is not looked at: a change of name, state, rule or quick access can
    // add, drop or reorder rows, so the whole list is made again.
    ObjectStore::observe<RLLMRole>(this, [this](const RecordChange&) { reloadRoles(); });
    // The list follows the task between the table and the text view.
    connect(&editor, &TaskEditorViewModel::changed, this, [this] {
        // Other changes of the task leave the list alone, since a reload replaces every row and
        // with it the prompt box and its cursor.
        if (m_shownStyle != m_editor.task().taskViewStyle)
            reloadRoles();
    });
}

QList<RLLMRole> QuickLLMView::listedRoles() const {
    // The text view lists the roles with the text-mode rule and no others; in the remaining views
    // that same rule is the one left out. So a role is never offered in both.
    const bool textMode = m_editor.task().taskViewStyle == RTaskViewStyle::texteditor;
    Query query = Query()
                      .where(QStringLiteral("state"), RLLMRoleState::inited)
                      .where(QStringLiteral("quickAccess"), true)
                      .where(QStringLiteral("rule"), textMode ? Query::Op::eq : Query::Op::ne,
                             RLLMRoleProcessRule::textModeContent);
    query.orderBy(QStringLiteral("name"));
    return ObjectStore::objects<RLLMRole>(query);
}

// Rows get a visible edit button only if this function is set when they are built, hence the
// reload.
void QuickLLMView::setRoleEditor(std::function<void(const RLLMRole&)> open) {
    m_roleEditor = std::move(open);
    reloadRoles();
}

// Finds the button by the object name reloadRoles gives it, so both must build the name alike.
// Null when no such row exists.
QPushButton* QuickLLMView::runButton(const QString& roleKey) const {
    return m_listHolder->findChild<QPushButton*>(QStringLiteral("run:") + roleKey);
}

void QuickLLMView::reloadRoles() {
    // Noted here and not in the signal handler, so that a reload from any source keeps the
    // comparison there right.
    m_shownStyle = m_editor.task().taskViewStyle;
    // takeAt hands over the item, which must be deleted here, but not its widget. The widget goes
    // by deleteLater, because a reload can be set off from a handler of a button in that very row.
    // The closing stretch has no widget, hence the test.
    while (QLayoutItem* item = m_list->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    for (const RLLMRole& role : listedRoles()) {
        auto* row = new QWidget(m_listHolder);
        auto* rowColumn = new QVBoxLayout(row);
        rowColumn->setContentsMargins(6, 6, 6, 6);
        rowColumn->setSpacing(8);
        auto* title = new QHBoxLayout;
        // A long name takes more lines rather than running under the buttons.
        auto* name = new QLabel(ShownText::forLine(role.name), row);
        name->setWordWrap(true);
        name->setMinimumWidth(0);
        // With an ignored width the label takes what the buttons leave instead of asking for its
        // text's full width; height-for-width then lets the row grow with the wrapped lines.
        QSizePolicy namePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        namePolicy.setHeightForWidth(true);
        name->setSizePolicy(namePolicy);
        title->addWidget(name, 1);
        auto* run = new QPushButton(MText::sysRun(), row);
        run->setObjectName(QStringLiteral("run:") + role.roleKey);
        // Only the key is kept. The role is read again at the click, so the run uses it as stored
        // then, and a role deleted meanwhile does nothing.
        const QString key = role.roleKey;
        connect(run, &QPushButton::clicked, this, [this, key] {
            if (const auto stored = ObjectStore::object<RLLMRole>(key))
                m_editor.runLLMRole(*stored);
        });
        title->addWidget(run);
        auto* edit = new QToolButton(row);
        edit->setText(QStringLiteral("✎"));
        edit->setObjectName(QStringLiteral("edit:") + role.roleKey);
        if (m_roleEditor) {
            edit->setToolTip(Texts::textEditCurrentRoleDetails());
            connect(edit, &QToolButton::clicked, this, [this, key] {
                // Tested again at the click, because a replaced row lives on until its deferred
                // deletion and the function may have been emptied by then.
                if (const auto stored = ObjectStore::object<RLLMRole>(key); stored && m_roleEditor)
                    m_roleEditor(*stored);
            });
        } else {
            edit->hide();
        }
        title->addWidget(edit);
        rowColumn->addLayout(title);
        // A prompt role gets an input box in place of its memo. The other roles show their memo,
        // if they have one.
        if (role.rule == RLLMRoleProcessRule::prompt) {
            auto* prompt = new QPlainTextEdit(m_editor.task().llmUserInput, row);
            prompt->setObjectName(QStringLiteral("promptEditor"));
            prompt->setMaximumHeight(80);
            // The task is fixed when the row is built, so typing goes to the task whose input
            // filled the box. The text is set before the signal is connected, so filling writes
            // nothing; after that each change of the text is a write of its own.
            const QString taskId = m_editor.task().taskId;
            connect(prompt, &QPlainTextEdit::textChanged, this, [prompt, taskId] {
                const QString text = prompt->toPlainText();
                ObjectStore::write(
                    [&](WriteTxn& txn) { txn.modify<RTask>(taskId, [&](RTask& task) { task.llmUserInput = text; }); });
            });
            rowColumn->addWidget(prompt);
        } else if (!role.memo.isEmpty()) {
            auto* memo = new QLabel(ShownText::forParagraph(role.memo), row);
            memo->setWordWrap(true);
            memo->setEnabled(false);
            rowColumn->addWidget(memo);
        }
        m_list->addWidget(row);
    }
    // Takes the spare height so the rows stay at the top. It is removed with the rows and added
    // anew on each reload.
    m_list->addStretch();
}

void QuickLLMView::refreshProgress() {
    m_stop->setVisible(m_global.isBatchRunning());
    if (!m_global.isBatchRunning()) {
        m_progress->clear();
        m_progress->hide();
        return;
    }
    // Absent parts are skipped, so no double spaces appear: a role "Fix" with the state "3/10"
    // gives "⏳ Fix 3/10", and without a state "⏳ Fix".
    QStringList parts{QStringLiteral("⏳")};
    if (m_global.runningRoleName())
        parts << *m_global.runningRoleName();
    if (!m_global.batchState().isEmpty())
        parts << m_global.batchState();
    m_progress->setText(parts.join(u' '));
    m_progress->show();
}
