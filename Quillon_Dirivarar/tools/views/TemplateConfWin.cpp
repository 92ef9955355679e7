// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/TemplateConfWin.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "shared/LogMan.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"
#include "tools/views/CodeTextView.h"
#include "tools/views/TemplateTipsView.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

TemplateTestResultView::TemplateTestResultView(TaskEditorViewModel& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Texts::textCurrentTabWillShowTheTe(), this));
    row->addStretch();
    auto* save = new QPushButton(QStringLiteral("\u2B07 ") + Texts::textSaveTestResult(), this);
    save->setObjectName(QStringLiteral("saveTestResult"));
    auto* back = new QPushButton(QStringLiteral("\u21A9 ") + MText::sysBack(), this);
    back->setObjectName(QStringLiteral("back"));
    back->setDefault(true);
    row->addWidget(save);
    row->addWidget(back);
    column->addLayout(row);
    m_code = new CodeTextView(this);
    column->addWidget(m_code, 1);
    connect(save, &QPushButton::clicked, this, &TemplateTestResultView::save);
    connect(back, &QPushButton::clicked, this, &TemplateTestResultView::back);
    connect(m_code, &CodeTextView::textEdited, this,
            [this](const QString& text) { m_editor.templateTestResult = text; });
    showResult();
}

void TemplateTestResultView::showResult() {
    m_code->setText(m_editor.templateTestResult);
}

void TemplateTestResultView::save() {
    const QString name = QFileInfo(m_editor.project().fileName).completeBaseName();
    MacOSKit::saveTextPanel(m_code->text(), name, m_editor.templateTestResultSuffix, true,
                            [](const QString& destination) { return OutputTarget::approve(destination, {}); });
}

void TemplateTestResultView::back() {
    m_editor.templateTabViewSelection = m_editor.templateTabViewTestResultFromTab;
    emit m_editor.changed();
}

QString TemplateConfWin::frameName() {
    return Texts::textExportTemplateConfig() + QStringLiteral(" Window 10");
}

TemplateConfWin::TemplateConfWin(TaskEditorViewModel& editor, TemplateEditorHooks hooks, QWidget* parent)
    : TaggedTabsWindow(frameName(), QSize(1200, 800), parent), m_editor(&editor) {
    setWindowTitle(Texts::textExportTemplateConfig());
    setObjectName(QStringLiteral("templateConfWin"));
    if (!hooks.confirm)
        hooks.confirm = [](const QString& message, const QString& confirmTitle) {
            return MacOSKit::confirmWarning(message, confirmTitle);
        };
    // The language help at the left, behind a divider whose place is kept;
    // the sidebar button of every page shows or hides it.
    auto* row = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_help = new TemplateTipsView(splitter);
    m_help->setMinimumWidth(250);
    splitter->addWidget(m_help);
    QTabWidget* pages = makeTabs(splitter);
    splitter->addWidget(pages);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({int(SettingsStore::read(SettingsKey::template_divier_left_width)), 850});
    connect(splitter, &QSplitter::splitterMoved, this, [splitter] {
        SettingsStore::write(SettingsKey::template_divier_left_width,
                             std::max(250.0, double(splitter->sizes().value(0))));
    });
    row->addWidget(splitter, 1);
    SettingsViewBinding(SettingsKey::template_sidebar).onChange(this, [this] {
        m_help->setVisible(SettingsStore::read(SettingsKey::template_sidebar));
    });
    m_help->setVisible(SettingsStore::read(SettingsKey::template_sidebar));

    QList<RTemplate> templates = ObjectStore::objects<RTemplate>(Query().orderBy(QStringLiteral("mOrder")));
    std::stable_sort(templates.begin(), templates.end(),
                     [](const RTemplate& a, const RTemplate& b) { return a.mOrder < b.mOrder; });
    editor.sysTemplates = templates;
    for (const RTemplate& tmpl : templates)
        addTaggedTab(new TemplateView(editor, tmpl, hooks, pages), tmpl.displayName(), tmpl.mOrder);
    m_result = new TemplateTestResultView(editor, pages);
    addTaggedTab(m_result, Texts::textTestResult(), testResultTag);
    // A template's tab names it by its menu name, which the page edits.
    ObjectStore::observe<RTemplate>(this, [this, pages](const RecordChange&) {
        for (int i = 0; i < pages->count(); ++i)
            if (auto* page = qobject_cast<TemplateView*>(pages->widget(i)))
                if (const auto stored = ObjectStore::object<RTemplate>(page->templateId()))
                    pages->setTabText(i, stored->displayName());
    });

    connect(this, &TaggedTabsWindow::tagSelected, this, [this](qint64 tag) {
        if (!m_editor)
            return;
        if (tag != testResultTag)
            SettingsStore::write(SettingsKey::latest_edit_template, tag);
        m_editor->templateTabViewSelection = tag;
        if (tag == testResultTag)
            m_result->showResult();
    });
    connect(&editor, &TaskEditorViewModel::changed, this, [this] { followEditor(); });
    // The window goes with its editor.
    connect(&editor, &QObject::destroyed, this, [this] { deleteLater(); });
}

TemplateConfWin::~TemplateConfWin() {
    LogMan::app().trace(QStringLiteral("-- templateWin deinit"));
}

TemplateView* TemplateConfWin::page(const QString& templateId) const {
    for (int i = 0; i < tabs().count(); ++i)
        if (auto* view = qobject_cast<TemplateView*>(tabs().widget(i)); view && view->templateId() == templateId)
            return view;
    return nullptr;
}

// A test render selects tag 99 on the editor; the back button the tab it came from.
void TemplateConfWin::followEditor() {
    if (!m_editor)
        return;
    if (m_editor->templateTabViewSelection == testResultTag)
        m_result->showResult();
    if (m_editor->templateTabViewSelection != selectedTag())
        selectTag(m_editor->templateTabViewSelection);
}

void TemplateConfWin::showEvent(QShowEvent* event) {
    TaggedTabsWindow::showEvent(event);
    QTimer::singleShot(0, this, [this] { selectTag(SettingsStore::read(SettingsKey::latest_edit_template)); });
}

