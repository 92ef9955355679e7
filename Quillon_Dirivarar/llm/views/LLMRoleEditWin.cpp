// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMRoleEditWin.h"

#include "llm/core/LLMGlobalVM.h"
#include "llm/views/LLMGlobalLogView.h"
#include "llm/views/LLMRoleTable.h"
#include "llm/views/LLMTestView.h"
#include "llm/views/LLMViews.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_LLM.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/TypedSaveNotice.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using ProcessRule = RLLMRoleProcessRule;
using ResultRule = RLLMRoleResultRule;

// A small, dimmed, wrapping label. Plain text is forced because QLabel would otherwise guess from
// the content whether to read it as markup.
QLabel* noteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    label->setStyleSheet(QStringLiteral("color: palette(dark);"));
    return label;
}

QLabel* infoTip(const QString& text, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("(i)"), parent);
    // The tooltip is rich text only to get a fixed width and kept line feeds. The text is escaped
    // first, so a "<" in it shows as written.
    label->setToolTip(QStringLiteral("<p style='white-space:pre-wrap; width:300px'>") + text.toHtmlEscaped() +
                      QStringLiteral("</p>"));
    label->setStyleSheet(QStringLiteral("color: palette(dark);"));
    return label;
}

// One choice of the source picker. An empty help text means the item gets no tooltip.
struct SourceEntry {
    ProcessRule rule;
    QString label;
    QString help;
};

// The source picker's entries; none marks a separator.
QList<std::optional<SourceEntry>> sourceEntries() {
    // The order here is the order in the picker. Separators take up an index there too: the user
    // input entry is the eighth rule but sits at index 10. So an item is found by the rule code
    // stored with it, never by position.
    return {SourceEntry{ProcessRule::projectAll, Texts::textAllRows(), {}},
            SourceEntry{ProcessRule::projectAllEach, Texts::textAllRowsOneByOne(), {}},
            SourceEntry{ProcessRule::projectAllSrt, Texts::textAllRowsAsSrt(), {}},
            std::nullopt,
            SourceEntry{ProcessRule::selectedAll, Texts::textSelectedRows(), Texts::textExSummarySelectedRowsConten()},
            SourceEntry{ProcessRule::selectedEach, Texts::textSelectedRowsOneByOne(), {}},
            SourceEntry{ProcessRule::selectedSrt, Texts::textSelectedRowsAsSrt(), {}},
            std::nullopt,
            SourceEntry{ProcessRule::textModeContent, Texts::textTextModeContent(),
                        Texts::textSendAllContentInTextModeAsInformationWithTex()},
            std::nullopt,
            SourceEntry{ProcessRule::prompt, Texts::textUserInput(), {}}};
}

// Short names for the result buttons. A result without a short name here leaves the switch and
// gets the general title from LLMRoleLabels.
QString segmentLabel(ResultRule result) {
    switch (result) {
    case ResultRule::popup:
        return MText::sysPopup();
    case ResultRule::projectMemo:
        return Texts::textProjectMemo();
    case ResultRule::srt:
        return Texts::localizedText(QStringLiteral("SRT"));
    case ResultRule::srt1:
        return Texts::localizedText(QStringLiteral("SRT1"));
    case ResultRule::srtc:
        return Texts::localizedText(QStringLiteral("SRTC"));
    case ResultRule::textModeRightAssiant:
        return MText::sysSidebar();
    case ResultRule::rowTranslate:
        return Texts::textTranslate();
    case ResultRule::rowOrigin:
        return MText::sysOrigin();
    case ResultRule::rowMemo:
        return MText::sysMemo();
    case ResultRule::textModeRight:
        break;
    }
    return LLMRoleLabels::resultTitle(result);
}

// An empty string means the button has no tooltip.
QString segmentHelp(ResultRule result) {
    switch (result) {
    case ResultRule::popup:
        return Texts::textPopupWindowShowResult();
    case ResultRule::projectMemo:
        return Texts::textSaveTheResultToTheProjectMemo();
    case ResultRule::textModeRightAssiant:
        return Texts::textSaveTheAiResultIntoTheTranslationTextBoxInTe();
    case ResultRule::rowOrigin:
        return Texts::textEditingTheSourceTranscriptionTextWillAutomat();
    default:
        return QString();
    }
}

} // namespace

// ---- the editor view

LLMRoleEditView::LLMRoleEditView(const LLMRoleEditServices& services, LLMEditWinViewModel& window, QWidget* parent)
    : QWidget(parent), m_services(services), m_window(window) {
    // The test pane is on the left; the form, the save notice and the bottom bar are on the right.
    // The window model holds the role being edited: the controls write to it through its setters,
    // and its roleChanged signal brings the result back through refreshFromRole(). The controls
    // are therefore never the source of the role's state.
    setObjectName(QStringLiteral("LLMRoleEditView"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    // Neither pane can be dragged shut; with the minimum width below, the form keeps at least 450
    // points.
    split->setChildrenCollapsible(false);
    m_testView = new LLMTestView(window, services.openInEditor, split);
    split->addWidget(m_testView);
    auto* editor = new QWidget(split);
    editor->setMinimumWidth(450);
    auto* column = new QVBoxLayout(editor);
    column->setContentsMargins(8, 0, 8, 0);
    column->setSpacing(10);
    auto* scroll = new QScrollArea(editor);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The form is made without a parent and the scroll area takes ownership of it. makeForm() and
    // makeBottomBar() create the controls that the refresh methods use without a null check, so
    // both must run before the refresh calls at the end.
    scroll->setWidget(makeForm());
    column->addWidget(scroll, 1);
    // A field the store refused keeps its text; said here until a write lands.
    column->addWidget(new TypedSaveNotice({&window.typedSave()}, editor));
    column->addWidget(makeBottomBar());
    split->addWidget(editor);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split);

    connect(&window, &LLMEditWinViewModel::roleChanged, this, &LLMRoleEditView::refreshFromRole);
    // The setting chooses between the long and the short SRT explanation. Its buttons only write
    // the setting; this binding is what redraws the text.
    SettingsViewBinding(SettingsKey::llm_short_srt_desc).onChange(this, [this] { rebuildExplanation(); });
    connect(&services.global, &LLMGlobalVM::batchChanged, this, &LLMRoleEditView::refreshBatch);
    connect(&services.global, &LLMGlobalVM::logsChanged, this, &LLMRoleEditView::refreshLog);
    // refreshLog() takes no arguments, so the entry and the count sent with the signal are
    // dropped. It only needs to know whether the log has entries.
    connect(&services.global, &LLMGlobalVM::logAppended, this, &LLMRoleEditView::refreshLog);
    // The signals tell of later changes only, so the present state is read once here.
    refreshFromRole();
    refreshBatch();
    refreshLog();
}

// Builds the controls without the role's values, which refreshFromRole() fills in. The result
// buttons and the explanation get only empty layouts here, because their content depends on the
// role and is rebuilt when it changes.
QWidget* LLMRoleEditView::makeForm() {
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("roleForm"));
    auto* rows = new QFormLayout(form);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const QString key = m_window.role().roleKey;
    // Makes a reader for one text field of the role, chosen by a member pointer such as
    // &RLLMRole::memo. The reader looks the role up in the store at each call and gives an empty
    // string if it is not there. The key is captured by value, since the readers outlive this
    // function.
    const auto stored = [key](QString RLLMRole::*field) {
        return [key, field] {
            const auto role = ObjectStore::object<RLLMRole>(key);
            return role ? (*role).*field : QString();
        };
    };

    auto* nameRow = new QHBoxLayout;
    m_name = new QLineEdit(form);
    m_name->setObjectName(QStringLiteral("roleName"));
    m_name->setAccessibleName(Texts::textRoleName());
    m_name->setMaximumWidth(300);
    // textEdited is sent for typing only, not for setText(). This matters because
    // refreshFromRole() may show a shortened name: with textChanged, that short form would be
    // written back as the role's name.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) { m_window.setName(text); });
    nameRow->addWidget(m_name);
    nameRow->addWidget(new QLabel(MText::sysEnable(), form));
    m_enabled = new QCheckBox(form);
    m_enabled->setObjectName(QStringLiteral("roleEnabled"));
    m_enabled->setAccessibleName(MText::sysEnable());
    // Unlike textEdited, toggled is also sent when code sets the box, so m_filling tells a refresh
    // from a click.
    connect(m_enabled, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_window.setQuickAccess(on);
    });
    nameRow->addWidget(m_enabled);
    nameRow->addWidget(infoTip(Texts::textOnceEnabledTheActionWillAppearInTheInspector(), form));
    nameRow->addStretch();
    rows->addRow(MText::sysName(), nameRow);

    m_source = new QComboBox(form);
    m_source->setObjectName(QStringLiteral("roleSource"));
    m_source->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto& entry : sourceEntries()) {
        if (!entry) {
            m_source->insertSeparator(m_source->count());
            continue;
        }
        // The rule's stored code goes along as item data. refreshFromRole() finds the item by it,
        // and the handler below turns it back into a rule.
        m_source->addItem(LLMRoleLabels::ruleSymbol(entry->rule) + u' ' + entry->label, int(storedCode(entry->rule)));
        if (!entry->help.isEmpty())
            m_source->setItemData(m_source->count() - 1, entry->help, Qt::ToolTipRole);
    }
    connect(m_source, &QComboBox::activated, this, [this] {
        if (m_filling)
            return;
        // A code that matches no rule changes nothing.
        if (const auto rule = enumFromCode<ProcessRule>(m_source->currentData().toInt()))
            m_window.setRule(*rule);
    });
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source);
    sourceRow->addStretch();
    rows->addRow(MText::sysSource(), sourceRow);

    // Without spacing the buttons join into one segmented control. rebuildResults() fills this
    // layout and the exclusive group, which keeps at most one button checked.
    m_results = new QHBoxLayout;
    m_results->setSpacing(0);
    m_resultGroup = new QButtonGroup(this);
    m_resultGroup->setExclusive(true);
    auto* resultRow = new QHBoxLayout;
    resultRow->addLayout(m_results);
    resultRow->addStretch();
    rows->addRow(MText::sysResult(), resultRow);

    auto* explanation = new QWidget(form);
    m_explanation = new QVBoxLayout(explanation);
    m_explanation->setContentsMargins(0, 0, 0, 0);
    rows->addRow(explanation);

    // The editor gets two functions: one that reads the stored memo and one that hands the text to
    // the window model. The instructions and the template below are set up in the same way.
    m_memo = new LLMRecordTextEdit(
        stored(&RLLMRole::memo), [this](const QString& text) { m_window.setMemo(text); }, form);
    m_memo->setObjectName(QStringLiteral("roleMemo"));
    m_memo->setMinimumHeight(40);
    m_memo->setMaximumHeight(90);
    rows->addRow(MText::sysMemo(), m_memo);

    auto* instructionsRow = new QHBoxLayout;
    m_instructions = new LLMRecordTextEdit(
        stored(&RLLMRole::instructions), [this](const QString& text) { m_window.setInstructions(text); }, form);
    m_instructions->setObjectName(QStringLiteral("roleInstructions"));
    m_instructions->setAccessibleName(Texts::textInstructions());
    m_instructions->setMinimumHeight(100);
    instructionsRow->addWidget(m_instructions);
    instructionsRow->addWidget(infoTip(Texts::textTheImportedTemplatesSuchAsThoseForMultilingu(), form));
    rows->addRow(Texts::textInstructions(), instructionsRow);

    // The template has a widget of its own around it, so that refreshFromRole() can hide label,
    // editor and lock in one call.
    m_templateRow = new QWidget(form);
    auto* templateRow = new QHBoxLayout(m_templateRow);
    templateRow->setContentsMargins(0, 0, 0, 0);
    templateRow->addWidget(new QLabel(MText::sysTemplate(), m_templateRow));
    m_template = new LLMRecordTextEdit(
        stored(&RLLMRole::messageTemplate), [this](const QString& text) { m_window.setMessageTemplate(text); },
        m_templateRow);
    m_template->setObjectName(QStringLiteral("roleTemplate"));
    m_template->setMinimumHeight(120);
    templateRow->addWidget(m_template, 1);
    auto* side = new QVBoxLayout;
    side->setSpacing(12);
    m_lock = new QToolButton(m_templateRow);
    m_lock->setObjectName(QStringLiteral("templateLock"));
    m_lock->setAutoRaise(true);
    // A press only changes the role. The icon and whether the template can be edited are set in
    // refreshFromRole().
    connect(m_lock, &QToolButton::clicked, this, [this] { m_window.toggleTemplateLock(); });
    side->addWidget(m_lock);
    side->addWidget(infoTip(Texts::textMostOfTheTimeYouDontNeedToModifyTheTemplateC() + QStringLiteral("\n\n⚠️ ") +
                                Texts::textIfYouHaveFineTunedTheTemplatePleaseClickThis(),
                            m_templateRow));
    side->addStretch();
    templateRow->addLayout(side);
    rows->addRow(m_templateRow);
    return form;
}

QWidget* LLMRoleEditView::makeBottomBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("roleEditBottomBar"));
    bar->setFrameShape(QFrame::NoFrame);
    // The rule names this one object; a bare border rule would also be inherited by the widgets
    // inside the bar. An alpha of 77 out of 255 is about 30 percent.
    bar->setStyleSheet(QStringLiteral("#roleEditBottomBar { border-top: 1px solid rgba(128, 128, 128, 77); }"));
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(12, 12, 12, 12);
    // Empty until refreshLog() puts the log view in.
    m_logHolder = new QVBoxLayout;
    m_logHolder->setContentsMargins(0, 0, 0, 4);
    column->addLayout(m_logHolder);
    auto* row = new QHBoxLayout;
    row->addWidget(new LLMConnectSwitchView(m_services.chat, m_services.conf, bar));
    m_batch = new QLabel(bar);
    m_batch->setObjectName(QStringLiteral("roleBatchProgress"));
    m_batch->setContentsMargins(10, 0, 0, 0);
    m_batch->setStyleSheet(QStringLiteral("color: palette(dark);"));
    row->addWidget(m_batch);
    m_batchStop = new QPushButton(Texts::textStop(), bar);
    m_batchStop->setObjectName(QStringLiteral("roleBatchStop"));
    connect(m_batchStop, &QPushButton::clicked, this, [this] { m_services.global.stopBatch(); });
    row->addWidget(m_batchStop);
    row->addStretch();
    m_test = new QPushButton(QStringLiteral("🏃 ") + MText::sysTest(), bar);
    m_test->setObjectName(QStringLiteral("roleTest"));
    m_test->setToolTip(Texts::textUseCurrentConfigurationToTest());
    // Qt lets Return press a default button only in dialogs. This is a plain window, so
    // LLMRoleEditWin::keyPressEvent() does that part.
    m_test->setDefault(true);
    m_test->setMinimumHeight(32);
    // The role is read at the press, so the test runs with the edits made up to then.
    connect(m_test, &QPushButton::clicked, this, [this] { m_window.runTest(m_window.role()); });
    row->addWidget(m_test);
    column->addLayout(row);
    return bar;
}

// The cast holds because rebuildResults() puts nothing but QToolButtons into the group.
QList<QToolButton*> LLMRoleEditView::resultSegments() const {
    QList<QToolButton*> out;
    for (QAbstractButton* button : m_resultGroup->buttons())
        out << static_cast<QToolButton*>(button);
    return out;
}

QPlainTextEdit* LLMRoleEditView::templateEditor() const {
    return m_template;
}

// Brings each control in line with the role. It runs at every roleChanged, also for changes that
// began in one of these controls, so it must neither write back nor disturb the field being typed
// in. That is why the name is set only if it differs.
void LLMRoleEditView::refreshFromRole() {
    const RLLMRole& role = m_window.role();
    m_filling = true;
    // A role file's name may be of any length: the field edits a line's worth.
    if (const QString shown = ShownText::forLine(role.name); m_name->text() != shown)
        m_name->setText(shown);
    m_enabled->setChecked(role.quickAccess);
    // A rule the picker does not list gives index -1, which leaves nothing selected.
    m_source->setCurrentIndex(m_source->findData(int(storedCode(role.rule))));
    // The source can be changed only while the template is locked, and the template edited only
    // while it is not. The two are thus never open at the same time, and fullLock closes the
    // source in either case.
    m_source->setEnabled(role.templateLock && !role.fullLock);
    // Cleared before the text editors are refreshed, as only the check box and the picker look at
    // it.
    m_filling = false;
    m_memo->refresh();
    m_instructions->refresh();
    m_template->refresh();
    m_template->setEnabled(!role.templateLock);
    m_lock->setText(role.templateLock ? QStringLiteral("🔒") : QStringLiteral("🔓"));
    // Said as what a press does.
    m_lock->setAccessibleName(role.templateLock ? Texts::textUnlockTemplate() : Texts::textLockTemplate());
    m_lock->setStyleSheet(role.templateLock ? QStringLiteral("color: palette(dark);")
                                            : QStringLiteral("color: green;"));
    // With user input as the source, no template is shown.
    m_templateRow->setVisible(role.rule != ProcessRule::prompt);
    // Both rebuilds return early if nothing they depend on has changed, so calling them at each
    // refresh costs little.
    rebuildResults();
    rebuildExplanation();
}

// Replaces the result buttons when the rule, the result or the full lock has changed. Other edits,
// such as typing in the memo, leave the buttons alone, so they keep their focus and do not
// flicker.
void LLMRoleEditView::rebuildResults() {
    const RLLMRole& role = m_window.role();
    const QString key = QStringLiteral("%1:%2:%3")
                            .arg(int(storedCode(role.rule)))
                            .arg(int(storedCode(role.resultRule)))
                            .arg(role.fullLock);
    if (key == m_resultsBuiltFor)
        return;
    m_resultsBuiltFor = key;
    // buttons() returns a copy of the list, so taking buttons out of the group inside the loop is
    // allowed.
    for (QAbstractButton* button : m_resultGroup->buttons()) {
        // Out of the group now, so that resultSegments() does not list old buttons. The deletion
        // is put off because this may run inside the click of one of them: the click sets the
        // result, which can lead back here through roleChanged.
        m_resultGroup->removeButton(button);
        button->deleteLater();
    }
    // Which results are offered depends on the rule. If the role's result is not among them, no
    // button is checked.
    for (ResultRule result : LLMEditWinViewModel::offeredResults(role.rule)) {
        auto* segment = new QToolButton(this);
        segment->setObjectName(QStringLiteral("result:%1").arg(int(storedCode(result))));
        segment->setText(segmentLabel(result));
        segment->setToolTip(segmentHelp(result));
        segment->setCheckable(true);
        segment->setStyleSheet(QStringLiteral("QToolButton { padding: 2px 8px; }"
                                              "QToolButton:checked { background: #1e6fd9; color: white; }"));
        segment->setChecked(result == role.resultRule);
        segment->setEnabled(!role.fullLock);
        // The result is captured by value, so each button keeps its own.
        connect(segment, &QToolButton::clicked, this, [this, result] { m_window.setResultRule(result); });
        m_resultGroup->addButton(segment);
        m_results->addWidget(segment);
    }
}

// Shows the note that belongs to the role's result. The key holds all three things the note
// depends on: the full lock, the result and the short SRT setting. Anything new that affects the
// text must go into the key too, or the old note stays.
void LLMRoleEditView::rebuildExplanation() {
    const RLLMRole& role = m_window.role();
    const bool shortSrt = SettingsStore::read(SettingsKey::llm_short_srt_desc);
    const QString key =
        QStringLiteral("%1:%2:%3").arg(role.fullLock).arg(int(storedCode(role.resultRule))).arg(shortSrt);
    if (key == m_explanationBuiltFor)
        return;
    m_explanationBuiltFor = key;
    // takeAt() hands over the layout item, which has to be deleted here; the widget in it is
    // separate. The widget goes later, since the OK or "?" button inside it may be the one whose
    // click led here.
    while (QLayoutItem* item = m_explanation->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    QWidget* host = m_explanation->parentWidget();
    auto* row = new QWidget(host);
    row->setObjectName(QStringLiteral("resultExplanation"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const auto title = [&](const QString& text) {
        auto* label = new QLabel(text, row);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        line->addWidget(label, 0, Qt::AlignTop);
    };
    // The lock is tested first, so a fully locked role with an SRT result shows the lock note and
    // not the SRT one.
    if (role.fullLock) {
        title(Texts::textLocked());
        auto* lock = new QLabel(QStringLiteral("🔒"), row);
        lock->setStyleSheet(QStringLiteral("color: #8e44ad;"));
        line->addWidget(lock, 0, Qt::AlignTop);
        line->addWidget(noteLabel(Texts::textTheKeyParametersOfThisTemplateAreLockedIfYou(), row), 1);
    } else if (role.resultRule == ResultRule::srt || role.resultRule == ResultRule::srt1) {
        title(QStringLiteral("SRT"));
        // The long text is shown until OK is pressed; from then on there is a "?" that brings it
        // back. The choice is a setting and not part of the role, so it holds for other roles as
        // well.
        if (!shortSrt) {
            auto* texts = new QVBoxLayout;
            texts->addWidget(noteLabel(Texts::textIfYouSpecifyInTheInstructionsThatTheAiShould() + u'\n' +
                                           Texts::textTheDifferenceBetweenSrtAndSrt1LiesInWhetherT() + u'\n' +
                                           Texts::textIfEachSegmentInTheSrtFileStartsWithAFormatLi(),
                                       row));
            auto* ok = new QPushButton(Texts::textOK(), row);
            ok->setObjectName(QStringLiteral("srtExplanationOK"));
            connect(ok, &QPushButton::clicked, this,
                    [] { SettingsStore::write(SettingsKey::llm_short_srt_desc, true); });
            texts->addWidget(ok, 0, Qt::AlignHCenter);
            line->addLayout(texts, 1);
        } else {
            auto* more = new QToolButton(row);
            more->setObjectName(QStringLiteral("srtExplanationMore"));
            more->setText(QStringLiteral("?"));
            more->setToolTip(MText::sysHelp());
            more->setAutoRaise(true);
            connect(more, &QToolButton::clicked, this,
                    [] { SettingsStore::write(SettingsKey::llm_short_srt_desc, false); });
            line->addWidget(more);
            line->addStretch();
        }
    } else if (role.resultRule == ResultRule::srtc) {
        title(QStringLiteral("SRTC"));
        line->addWidget(noteLabel(Texts::textACompletelyNewSubtitleWillBeCreatedBasedOnTh(), row), 1);
    } else if (role.resultRule == ResultRule::popup) {
        title(MText::sysPopup());
        line->addWidget(noteLabel(Texts::textTheResultWillBeDisplayedInAPopUpWindow(), row), 1);
    } else {
        // The other results have no note. The empty row is still added, hidden, so the next
        // rebuild finds the layout in its usual form.
        row->hide();
    }
    m_explanation->addWidget(row);
}

// The label and the stop button appear and go together, following whether a batch is running.
void LLMRoleEditView::refreshBatch() {
    const LLMGlobalVM& global = m_services.global;
    m_batch->setVisible(global.isBatchRunning());
    m_batchStop->setVisible(global.isBatchRunning());
    m_batch->setText(QStringLiteral("⏳ ") + Texts::textLlmRunning() + u' ' + global.batchState());
}

// The log view exists only while the log has entries. This method creates and removes it; in
// between, the view follows the log by itself.
void LLMRoleEditView::refreshLog() {
    const bool any = !m_services.global.logs().isEmpty();
    if (any && !m_log) {
        // The new view reads the entries already logged in its constructor. Qt does not call a
        // slot connected while a signal is being sent for that same sending, so the entry that led
        // here is not added a second time.
        m_log = new LLMGlobalLogView(m_services.global, false, this);
        m_logHolder->addWidget(m_log);
    } else if (!any && m_log) {
        // Cleared: the whole view goes, header included, until the next entry.
        m_logHolder->removeWidget(m_log);
        // Deleted later because the view's own clear button can be what emptied the log, and its
        // click is then still being handled. The pointer is cleared at once, so the next entry
        // creates a new view.
        m_log->deleteLater();
        m_log = nullptr;
    }
}

// ---- the window

LLMRoleEditWin::LLMRoleEditWin(const LLMRoleEditServices& services, const RLLMRole& role,
                               const std::optional<RProject>& project, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services) {
    setObjectName(QStringLiteral("LLMRoleEditWin"));
    // Closing the window deletes it, and the model with it. A pointer to the window must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Created before the view, which keeps a reference to it.
    m_model = std::make_unique<LLMEditWinViewModel>(services.global, services.makeEditor, role, project);
    // Title and frame name stay those of the opening, whatever the role is renamed to.
    setWindowTitle(ShownText::forLine(role.name));
    m_frameName = frameName(role.name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_view = new LLMRoleEditView(m_services, *m_model, this);
    column->addWidget(m_view);
    // The size comes before the centring, which uses rect(). On a free area of 1920 by 1040 at the
    // origin, the centres are (959, 519) and (599, 399), so the window moves to (360, 120).
    resize(1200, 800);
    if (!WindowFrameAutosave::restore(this, m_frameName)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // The model cannot close the window itself; it changes a mark and the window answers.
    connect(m_model.get(), &LLMEditWinViewModel::winCloseMarkChanged, this, &QWidget::close);
    auto* test = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    // Goes through the button, so the shortcut and a press take the same path. It also works while
    // a text box has the focus, where a bare Return is a line feed.
    connect(test, &QShortcut::activated, m_view->testButton(), &QPushButton::click);
}

// Left to itself, the view would be deleted by the QWidget base class. That runs after the members
// are destroyed, so the view would outlive m_model, to which it holds a reference.
LLMRoleEditWin::~LLMRoleEditWin() {
    // The view goes before the model it shows.
    delete m_view;
    m_view = nullptr;
    LogMan::app().trace(QStringLiteral("-- LLMRoleEdit Window deinit"));
}

// A key press gets here only if the focused widget let it pass. Key_Enter is the key on the
// numeric pad.
void LLMRoleEditWin::keyPressEvent(QKeyEvent* event) {
    // Return that no text box took presses the default button, the test.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_view->testButton()->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LLMRoleEditWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The sizing and placing in the constructor happen before the window is shown. Without this
    // test they could overwrite the saved frame with the default one.
    if (isVisible())
        WindowFrameAutosave::save(this, m_frameName);
}

void LLMRoleEditWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, m_frameName);
}

// Saves once more without the visibility test, so the frame at closing is the one kept.
void LLMRoleEditWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, m_frameName);
    QWidget::closeEvent(event);
}

// The window has no parent and deletes itself on closing, so the caller need not free it. The
// returned pointer is good only until then.
LLMRoleEditWin* showLLMRoleEditWin(const LLMRoleEditServices& services, const RLLMRole& role,
                                   const std::optional<RProject>& project) {
    auto* window = new LLMRoleEditWin(services, role, project);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
