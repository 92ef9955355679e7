// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation/views/TranslateControlView.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "settings/SettingsKeys_Translation.h"
#include "shared/LogMan.h"
#include "shared/StoreFailure.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "translation/TranslatePort.h"
#include "translation/TranslateTaskViewModel.h"
#include "translation/views/TranslateColumnOptionsView.h"
#include "translation/views/TranslateProgressView.h"
#include "velkkit/DomainError.h"
#include "velkkit/KitSettingsKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

namespace {

// Lays out the translation bar and starts translations from it. Construction fills in a missing
// target language, builds the row and ties editor changes, engine choices and settings to
// refresh(), which sets visibility, frame and start controls from the current state. Both buttons
// and the Return and Enter keys end in start(), which settles the languages in the store, reloads
// the editor's records and hands project and task to the shared view model. The first-time setting
// links the two halves: while it is on, the translate-all button is styled apart and the keys are
// enabled, and translateAll() turns it off.
QToolButton* startButton(QWidget* parent, const QString& name, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    // Click focus matters here beside tab focus: a clicked button leaves the focus inside the bar,
    // where the Return and Enter shortcuts listen.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

TranslateControlView::TranslateControlView(TaskEditorViewModel& editor, std::shared_ptr<TranslateTaskViewModel> model,
                                           TranslateViewHooks hooks, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_model(std::move(model)), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("translateControlBar"));
    // A QWidget subclass paints no style sheet background without this attribute, and refresh()
    // sets the frame that way.
    setAttribute(Qt::WA_StyledBackground);
    // A click on the bar's empty area takes the focus, which brings the bar's own shortcuts into
    // scope.
    setFocusPolicy(Qt::ClickFocus);
    const QString projectId = editor.project().projectId;

    // A task that never had a translation language takes the project's, or the last one chosen.
    if (const auto task = ObjectStore::object<RTask>(editor.task().taskId); task && !task->langTranslate) {
        const QString projectTarget = editor.project().autoTransTo;
        // The latest choice counts only when the project has no target: with "fr" in the project
        // and "de" as the latest choice, the task gets "fr".
        const QString target =
            projectTarget.isEmpty() ? SettingsStore::read(SettingsKey::latest_auto_trans_to) : projectTarget;
        // Not kept on a store that takes no write: the task keeps asking.
        try {
            ObjectStore::write([&](WriteTxn& txn) {
                txn.setFields<RTask>(task->taskId,
                                     {WriteTxn::assign(&RTask::langTranslate, std::optional<QString>(target))});
            });
            editor.reloadRecords();
        } catch (const ObjectStoreError& error) {
            // The failure is reported and construction goes on, so the bar is still built.
            StoreFailure::tell(error);
        }
    }

    m_row = new QHBoxLayout(this);
    m_columns = new TranslateColumnOptionsView(editor, this);
    m_columns->setMinimumWidth(50);
    m_row->addWidget(m_columns);
    m_row->addStretch(1);
    m_progress = new TranslateProgressView(m_model, projectId, this);
    m_progress->setMinimumWidth(50);
    m_progress->setMaximumHeight(20);
    m_row->addWidget(m_progress);

    m_notice = new QToolButton(this);
    m_notice->setObjectName(QStringLiteral("translateInstructionNotice"));
    m_notice->setText(Texts::textInstructions());
    m_notice->setIcon(QIcon(MIcons::symbolPixmap(QStringLiteral("lightbulb.slash.fill"), 28, QColor("#af52de"))));
    m_notice->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_notice->setPopupMode(QToolButton::InstantPopup);
    m_notice->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    MenuBarButtonModifier{false, true, false, false, false, false}.apply(m_notice);
    auto* noticeMenu = new QMenu(m_notice);
    QAction* explanation = noticeMenu->addAction(Texts::textBasedOnYourSelectedGptTranslationEngineSetti());
    // A disabled entry serves as plain text: it can be read but not chosen.
    explanation->setEnabled(false);
    explanation->setToolTip(Texts::textBasedOnYourSelectedGptTranslationEngineSetti());
    noticeMenu->addSeparator();
    QAction* again = noticeMenu->addAction(Texts::textAllowOnceAgain());
    connect(again, &QAction::triggered, this, [this] {
        // The flag lives in the editor, so changed() is what leads back to refresh() and hides the
        // notice.
        m_editor.gpt_instruction_once_need_disable = false;
        emit m_editor.changed();
    });
    m_notice->setMenu(noticeMenu);
    m_row->addWidget(m_notice);

    TranslateEngineNewView::Options options;
    options.isShowDictOption = true;
    options.isShowDisableTransltionOption = true;
    m_chooser = new TranslateEngineNewView(projectId, options, m_hooks, this);
    m_row->addWidget(m_chooser);

    m_selected = startButton(this, QStringLiteral("translateSelectedRows"), Texts::textTranslateTheSelectedTableRows());
    m_selected->setText(Texts::textTranslate());
    MenuBarButton2DModifier{false, 24, 20}.apply(m_selected);
    connect(m_selected, &QToolButton::clicked, this, [this] { translateSelected(); });
    m_row->addWidget(m_selected);
    m_hint = new QLabel(QStringLiteral("👈"), this);
    m_hint->setObjectName(QStringLiteral("translateHintBubble"));
    m_row->addWidget(m_hint);
    m_all = startButton(this, QStringLiteral("translateAllRows"), Texts::textTranslateAllTheTableRows());
    m_all->setIcon(MIcons::symbolIcon(QStringLiteral("a.circle")));
    m_all->setAccessibleName(Texts::textTranslateAllRows());
    connect(m_all, &QToolButton::clicked, this, [this] { translateAll(); });
    m_row->addWidget(m_all);
    m_onDeviceText = new QLabel(Texts::textOnDeviceTranslationIsNotAvailableOnThisCompu(), this);
    m_onDeviceText->setObjectName(QStringLiteral("translateOnDeviceUnavailable"));
    m_row->addWidget(m_onDeviceText);

    // Return starts the first translation only from inside the bar.
    m_returnKey = new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    m_enterKey = new QShortcut(QKeySequence(Qt::Key_Enter), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    for (QShortcut* key : {m_returnKey, m_enterKey})
        connect(key, &QShortcut::activated, this, [this] {
            // The button is hidden when the on-device engine is chosen but not available, and then
            // the keys must do nothing either.
            if (m_all->isVisible() && SettingsStore::read(SettingsKey::firsttime_editor_translate_do_btn))
                translateAll();
        });

    connect(&m_editor, &TaskEditorViewModel::changed, this, [this] { refresh(); });
    // Another engine can swap the start buttons for the on-device message, or bring them back.
    connect(m_chooser, &TranslateEngineNewView::choiceChanged, this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::firsttime_editor_translate_do_btn).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, [this] { refresh(); });
    // The preview's order changed anywhere: the preview subtitles follow.
    SettingsViewBinding(SettingsKey::preview_srt_translate_first).onChange(this, [this] {
        // isHidden() is true only for a bar that is hidden itself, not for one whose parent is out
        // of sight, so a switched-on bar still updates the subtitles there.
        if (isHidden())
            return;
        ++m_editor.exportSubSRTMark;
        m_editor.exportPreviewSubtitles();
    });
    // Comes last because refresh() uses the row, the child widgets and the shortcuts made above.
    refresh();
}

// Runs on each changed() of the editor, so it must not emit that signal itself: the call would
// come back here without end.
void TranslateControlView::refresh() {
    const RTask& task = m_editor.task();
    setVisible(task.showTransBox);
    const bool table = task.taskViewStyle == RTaskViewStyle::table;
    // The editor tells of every change: the frame is styled again only when its look changes.
    const int frame = table ? (SettingsStore::read(SettingsKey::color_scheme_light) ? 2 : 1) : 0;
    if (frame != m_frame) {
        m_frame = frame;
        m_row->setContentsMargins(QMargins() + (table ? 10 : 0));
        // The selector names the bar, so its children do not take on the background.
        setStyleSheet(frame == 2   ? QStringLiteral("#translateControlBar { background: rgba(170, 170, 170, 26); }")
                      : frame == 1 ? QStringLiteral("#translateControlBar { background: rgba(0, 0, 0, 26); }")
                                   : QString());
    }
    // The column buttons do not listen to the editor themselves and depend on this call.
    m_columns->refresh();
    m_notice->setVisible(m_editor.gpt_instruction_once_need_disable);
    refreshStartControls();
}

void TranslateControlView::refreshStartControls() {
    // The engine is taken from the stored project, since the editor's copy may be older; that copy
    // serves only when the store has no such record.
    const RProject project = ObjectStore::object<RProject>(m_editor.project().projectId).value_or(m_editor.project());
    const bool unavailable =
        TranslateEngineNewView::isOnDeviceEngine(project.autoTransEngine) && !m_hooks.onDeviceAvailable;
    m_onDeviceText->setVisible(unavailable);
    m_selected->setVisible(!unavailable);
    m_all->setVisible(!unavailable);
    // A null hint pointer counts as no hint.
    m_hint->setVisible(!unavailable && m_hooks.translationHint2 && *m_hooks.translationHint2);
    const bool first = SettingsStore::read(SettingsKey::firsttime_editor_translate_do_btn);
    if (first != m_allIsDefault) {
        m_allIsDefault = first;
        MenuBarButton2DModifier{first, 24, 20}.apply(m_all);
    }
    m_returnKey->setEnabled(first);
    m_enterKey->setEnabled(first);
}

void TranslateControlView::translateSelected() {
    start(true);
}

// The hint and the first-time state are cleared before the start, so they stay cleared even when
// startTranslate() refuses. Translating only the selected rows leaves both as they are.
void TranslateControlView::translateAll() {
    if (m_hooks.translationHint2 && *m_hooks.translationHint2)
        *m_hooks.translationHint2 = false;
    if (SettingsStore::read(SettingsKey::firsttime_editor_translate_do_btn))
        SettingsStore::write(SettingsKey::firsttime_editor_translate_do_btn, false);
    start(false);
    // The hint flag is written through a pointer with no signal raised here, so this call is what
    // hides the bubble.
    refresh();
}

// The steps build on each other, so that startTranslate() gets a project and a task that agree on
// the target language. That language is stored before the start and stays stored when the start
// fails with a DomainError.
void TranslateControlView::start(bool selectedOnly) {
    const QString projectId = m_editor.project().projectId;
    TranslateTaskViewModel::takeSourceLanguage(projectId);
    // Read after takeSourceLanguage(), which gets only the id, so that a change it makes to the
    // stored project is seen here.
    const RProject project = ObjectStore::object<RProject>(projectId).value_or(m_editor.project());
    ObjectStore::write([&](WriteTxn& txn) {
        txn.setFields<RTask>(m_editor.task().taskId,
                             {WriteTxn::assign(&RTask::langTranslate, std::optional<QString>(project.autoTransTo))});
    });
    // Without the reload, m_editor.task() could still carry the former langTranslate into the call
    // below.
    m_editor.reloadRecords();
    try {
        m_model->startTranslate(project, m_editor.task(), project.autoTransFrom, project.autoTransTo, selectedOnly);
    } catch (const DomainError& error) {
        // A refusal ends here, logged and shown, so translateAll() still reaches its refresh().
        LogMan::app().error(error.localizedDescription());
        m_model->services().port.showErrorAlert(error.localizedDescription());
    }
}
