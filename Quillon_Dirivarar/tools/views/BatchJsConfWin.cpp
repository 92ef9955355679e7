// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/BatchJsConfWin.h"

#include "editor/EditorPort.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/LogMan.h"
#include "shared/TypedSave.h"
#include "shared/ui/Notices.h"
#include "shared/ui/TypedSaveNotice.h"
#include "texts/Texts.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/ScriptTipsView.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

QList<ScriptExample> scriptExampleMenu() {
    return {
        {Texts::textLengthWrap(), QStringLiteral("example-LengthWrap")},
        {Texts::textAddLineNo(), QStringLiteral("example-AddLineNo")},
        {Texts::textCapitalizeSubtitle(), QStringLiteral("example-capitalize")},
        {Texts::textTrimFirst(), QStringLiteral("example-TrimFirst")},
        {},
        {Texts::textMergeRowAfterPunctuation(), QStringLiteral("example-MergePunctuation")},
        {},
        {Texts::textDeleteSoundEffectRows(), QStringLiteral("example-DeleteRows")},
        {Texts::textReplaceSpecialString(), QStringLiteral("example-ReplaceString")},
        {},
        {Texts::textCopyToClipboard(), QStringLiteral("example-copyToClipboard")},
        {Texts::textSaveToFile(), QStringLiteral("example-saveToFile")},
        {},
        {Texts::textSplitByNaturalLanguage(), QStringLiteral("example-splitByNaturalLang")},
        {Texts::textMarkKeywordRow(), QStringLiteral("example-markQuestion")},
        {Texts::textHttpConnectOtherLlmService(), QStringLiteral("example-http")},
    };
}

BatchJsView::BatchJsView(TaskEditorViewModel& editor, const RJs& script, const TemplateEditorHooks& hooks,
                         QWidget* parent)
    : QWidget(parent), m_editor(editor), m_id(script.id) {
    setObjectName(QStringLiteral("batchJsView:") + script.id);
    BatchJsViewModel::Hooks modelHooks;
    modelHooks.confirm = hooks.confirm;
    modelHooks.track = [&editor](const QString& event) { editor.services().port.trackEvent(event, false); };
    m_model = new BatchJsViewModel(script, editor.services().clock, modelHooks, this);
    auto* fieldSave = new TypedSave(this);
    // A built-in processor edited by the person is theirs; its bundled script comes back from here.
    const auto restoreTitle = [this] {
        return Texts::textRestoreTheBuiltIn1()
            .arg(m_model->builtIn()->displayName())
            .replace(u'&', QStringLiteral("&&"));
    };

    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    if (m_model->isLibJs()) {
        auto* note = new QLabel(Texts::textCommonLibFunctionsThatCanBe(), this);
        note->setForegroundRole(QPalette::PlaceholderText);
        note->setWordWrap(true);
        top->addWidget(note, 1);
        if (m_model->builtIn()) {
            auto* restore = new QPushButton(restoreTitle(), this);
            restore->setObjectName(QStringLiteral("restoreBuiltIn"));
            top->addWidget(restore);
            connect(restore, &QPushButton::clicked, m_model, &BatchJsViewModel::restoreBuiltIn);
        }
    } else {
        top->addWidget(new QLabel(Texts::textContextMenuName(), this));
        auto* menuName = new QLineEdit(script.menuTitle(), this);
        menuName->setObjectName(QStringLiteral("menuName"));
        menuName->setFixedWidth(140);
        top->addWidget(menuName);
        top->addSpacing(12);
        top->addWidget(new QLabel(Texts::textSubtitles() + QStringLiteral(":"), this));
        auto* scope = new QButtonGroup(this);
        auto* all = new QRadioButton(MText::sysAll(), this);
        auto* selected = new QRadioButton(MText::sysSelected(), this);
        all->setObjectName(QStringLiteral("applyAll"));
        selected->setObjectName(QStringLiteral("applySelected"));
        scope->addButton(all);
        scope->addButton(selected);
        (script.applyWith == RJsApplyWith::all ? all : selected)->setChecked(true);
        top->addWidget(all);
        top->addWidget(selected);
        top->addStretch();
        auto* examples = new QToolButton(this);
        examples->setObjectName(QStringLiteral("examples"));
        examples->setText(Texts::textExamples());
        examples->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(examples);
        for (const ScriptExample& example : scriptExampleMenu()) {
            if (example.resource.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString(example.title).replace(u'&', QStringLiteral("&&")));
            action->setObjectName(QStringLiteral("example:") + example.resource);
            connect(action, &QAction::triggered, this, [this, example] { m_model->loadExample(example.resource); });
        }
        if (m_model->builtIn()) {
            menu->addSeparator();
            QAction* restore = menu->addAction(restoreTitle());
            restore->setObjectName(QStringLiteral("restoreBuiltIn"));
            connect(restore, &QAction::triggered, m_model, &BatchJsViewModel::restoreBuiltIn);
        }
        examples->setMenu(menu);
        top->addWidget(examples);
        // The record's own fields are written as they change.
        connect(menuName, &QLineEdit::textEdited, this, [this, fieldSave](const QString& text) {
            fieldSave->save(QStringLiteral("script ") + m_id + QStringLiteral(" name"), [id = m_id, text] {
                ObjectStore::write(
                    [&](WriteTxn& txn) { txn.setFields<RJs>(id, {WriteTxn::assign(&RJs::menuName, text)}); });
            });
        });
        const auto writeScope = [this, fieldSave](RJsApplyWith value) {
            fieldSave->save(QStringLiteral("script ") + m_id + QStringLiteral(" scope"), [id = m_id, value] {
                ObjectStore::write(
                    [&](WriteTxn& txn) { txn.setFields<RJs>(id, {WriteTxn::assign(&RJs::applyWith, value)}); });
            });
        };
        connect(all, &QRadioButton::clicked, this, [writeScope] { writeScope(RJsApplyWith::all); });
        connect(selected, &QRadioButton::clicked, this, [writeScope] { writeScope(RJsApplyWith::selected); });
    }
    column->addLayout(top);

    m_code = new CodeTextView(this);
    m_code->setText(m_model->textContent());
    column->addWidget(m_code, 1);
    connect(m_code, &CodeTextView::textEdited, m_model, &BatchJsViewModel::setTextContent);
    connect(m_model, &BatchJsViewModel::textContentChanged, m_code, &CodeTextView::setText);

    auto* bottom = new QHBoxLayout;
    auto* saved = new QLabel(Texts::textSaveDone(), this);
    saved->setForegroundRole(QPalette::PlaceholderText);
    QSizePolicy keep = saved->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    saved->setSizePolicy(keep);
    saved->setVisible(false);
    Notices::mark(saved);
    bottom->addWidget(saved);
    bottom->addStretch();
    if (!m_model->isLibJs()) {
        auto* test = new QPushButton(Texts::textTestResult(), this);
        test->setObjectName(QStringLiteral("test"));
        auto* run = new QPushButton(Texts::textProcessRealData(), this);
        run->setObjectName(QStringLiteral("run"));
        run->setToolTip(Texts::textProcessCurrentRowSubtitlesI());
        // A run goes on in the background; while it does, it can be stopped.
        auto* stop = new QPushButton(MText::sysStop(), this);
        stop->setObjectName(QStringLiteral("stop"));
        bottom->addWidget(test);
        bottom->addWidget(run);
        bottom->addWidget(stop);
        connect(test, &QPushButton::clicked, this, &BatchJsView::test);
        connect(run, &QPushButton::clicked, this, &BatchJsView::run);
        connect(stop, &QPushButton::clicked, &m_editor, &TaskEditorViewModel::stopBatchJs);
        const auto showRunning = [this, test, run, stop] {
            test->setEnabled(!m_editor.batchJsRunning);
            run->setEnabled(!m_editor.batchJsRunning);
            stop->setVisible(m_editor.batchJsRunning);
        };
        showRunning();
        connect(&m_editor, &TaskEditorViewModel::changed, this, showRunning);
    }
    auto* save = new QPushButton(MText::sysSave(), this);
    save->setObjectName(QStringLiteral("save"));
    save->setDefault(true);
    bottom->addWidget(save);
    bottom->addStretch();
    column->addLayout(bottom);
    // A script or a field the store refused is said here, and kept where it was typed.
    column->addWidget(new TypedSaveNotice({&m_model->typedSave(), fieldSave}, this));
    connect(save, &QPushButton::clicked, m_model, &BatchJsViewModel::save);
    connect(m_model, &BatchJsViewModel::showSavedChanged, saved, &QLabel::setVisible);
}

std::optional<RJs> BatchJsView::stored() const {
    return ObjectStore::object<RJs>(m_id);
}

void BatchJsView::test() {
    auto script = stored();
    if (!script)
        return;
    // The text as edited, saved or not.
    script->content = m_model->textContent();
    m_editor.runBatchJs(*script, true, false);
}

void BatchJsView::run() {
    auto script = stored();
    if (!script)
        return;
    script->content = m_model->textContent();
    m_editor.runBatchJs(*script, false, false);
}

BatchJsTestResultView::BatchJsTestResultView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Texts::textJavascriptProcessorResult(), this));
    row->addStretch();
    auto* back = new QPushButton(QStringLiteral("\u21A9 ") + MText::sysBack(), this);
    back->setObjectName(QStringLiteral("back"));
    back->setDefault(true);
    row->addWidget(back);
    column->addLayout(row);
    m_code = new CodeTextView(this);
    column->addWidget(m_code, 1);
    connect(back, &QPushButton::clicked, this, &BatchJsTestResultView::back);
    // Edits of the log change it in memory only.
    connect(m_code, &CodeTextView::textEdited, this,
            [this](const QString& text) { m_editor.batchJsTestResult = text; });
    showResult();
}

void BatchJsTestResultView::showResult() {
    m_code->setText(m_editor.batchJsTestResult);
}

void BatchJsTestResultView::back() {
    m_editor.batchJsTabViewSelection = m_editor.batchJsTabViewTestResultFromTab;
    emit m_editor.changed();
}

QString BatchJsConfWin::frameName() {
    return Texts::textBatchRowsProcessor() + QStringLiteral(" Window 9");
}

BatchJsConfWin::BatchJsConfWin(TaskEditorViewModel& editor, TemplateEditorHooks hooks, QWidget* parent)
    : TaggedTabsWindow(frameName(), QSize(1200, 750), parent), m_editor(&editor) {
    setWindowTitle(Texts::textBatchRowsProcessor());
    setObjectName(QStringLiteral("batchJsConfWin"));
    if (!hooks.confirm)
        hooks.confirm = [](const QString& message, const QString& confirmTitle) {
            return MacOSKit::confirmWarning(message, confirmTitle);
        };
    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    auto* header = new QHBoxLayout;
    auto* explanation = new QLabel(Texts::textBatchScriptProcessWillChagn(), this);
    explanation->setWordWrap(false);
    header->addWidget(explanation, 1);
    auto* snapshot = new QPushButton(Texts::textSnapshot(), this);
    snapshot->setObjectName(QStringLiteral("snapshot"));
    // The editor's snapshot window: a real run needs a snapshot to go back to.
    connect(snapshot, &QPushButton::clicked, this, [this] {
        if (m_editor)
            m_editor->services().port.openSnapshotWindow(*m_editor);
    });
    header->addWidget(snapshot);
    auto* tips = new QToolButton(this);
    tips->setObjectName(QStringLiteral("scriptEditorSliderTips"));
    tips->setText(MText::sysTips());
    tips->setToolTip(Texts::textShowHideScriptEditorTips());
    header->addWidget(tips);
    column->addLayout(header);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    QTabWidget* pages = makeTabs(splitter);
    splitter->addWidget(pages);
    column->addWidget(splitter, 1);

    QList<RJs> scripts = ObjectStore::objects<RJs>(Query().orderBy(QStringLiteral("mOrder")));
    std::stable_sort(scripts.begin(), scripts.end(), [](const RJs& a, const RJs& b) { return a.mOrder < b.mOrder; });
    editor.sysJs = scripts;
    for (const RJs& script : scripts)
        addTaggedTab(new BatchJsView(editor, script, hooks, pages), script.displayName(), script.mOrder);
    m_result = new BatchJsTestResultView(editor, pages);
    addTaggedTab(m_result, Texts::textTestResult(), testResultTag);
    ObjectStore::observe<RJs>(this, [pages](const RecordChange&) {
        for (int i = 0; i < pages->count(); ++i)
            if (auto* page = qobject_cast<BatchJsView*>(pages->widget(i)))
                if (const auto stored = ObjectStore::object<RJs>(page->scriptId()))
                    pages->setTabText(i, stored->displayName());
    });

    // The script help beside the tabs; hiding it gives the tabs the width.
    m_help = new BatchJsTipsView(splitter);
    splitter->addWidget(m_help);
    pages->setMinimumWidth(500);
    splitter->setSizes({int(SettingsStore::read(SettingsKey::script_editor_divier_left_width)), 350});
    connect(splitter, &QSplitter::splitterMoved, this, [splitter] {
        SettingsStore::write(SettingsKey::script_editor_divier_left_width,
                             std::max(500.0, double(splitter->sizes().value(0))));
    });
    connect(tips, &QToolButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::script_editor_desc_hidden,
                             !SettingsStore::read(SettingsKey::script_editor_desc_hidden));
    });
    // Every open script editor follows the switch.
    SettingsViewBinding(SettingsKey::script_editor_desc_hidden).onChange(this, [this] { showHelpPane(); });
    showHelpPane();

    connect(this, &TaggedTabsWindow::tagSelected, this, [this](qint64 tag) {
        if (!m_editor)
            return;
        m_editor->batchJsTabViewSelection = tag;
        if (tag == testResultTag)
            m_result->showResult();
    });
    connect(&editor, &TaskEditorViewModel::changed, this, [this] { followEditor(); });
    connect(&editor, &QObject::destroyed, this, [this] { deleteLater(); });
    selectTag(editor.batchJsTabViewSelection);
}

BatchJsConfWin::~BatchJsConfWin() {
    LogMan::app().trace(QStringLiteral("-- batchJsConfWin deinit"));
}

void BatchJsConfWin::showHelpPane() {
    if (m_help)
        m_help->setVisible(!SettingsStore::read(SettingsKey::script_editor_desc_hidden));
}

BatchJsView* BatchJsConfWin::page(const QString& scriptId) const {
    for (int i = 0; i < tabs().count(); ++i)
        if (auto* view = qobject_cast<BatchJsView*>(tabs().widget(i)); view && view->scriptId() == scriptId)
            return view;
    return nullptr;
}

// A test run selects the result on the editor; the back button the tested tab.
void BatchJsConfWin::followEditor() {
    if (!m_editor)
        return;
    if (m_editor->batchJsTabViewSelection == testResultTag)
        m_result->showResult();
    if (m_editor->batchJsTabViewSelection != selectedTag())
        selectTag(m_editor->batchJsTabViewSelection);
}
