// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/views/TemplateConfWin.h"

#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "texts/Texts.h"
#include "tools/views/CodeTextView.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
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
    MacOSKit::saveTextPanel(m_code->text(), name, m_editor.templateTestResultSuffix, true);
}

void TemplateTestResultView::back() {
    m_editor.templateTabViewSelection = m_editor.templateTabViewTestResultFromTab;
    emit m_editor.changed();
}

QString TemplateConfWin::frameName() {
    return Texts::textExportTemplateConfig() + QStringLiteral(" Window 10");
}

TemplateConfWin::TemplateConfWin(TaskEditorViewModel& editor, TemplateEditorHooks hooks, QWidget* parent)
    : QWidget(parent), m_editor(&editor) {
    setWindowTitle(Texts::textExportTemplateConfig());
    setObjectName(QStringLiteral("templateConfWin"));
    resize(1200, 800);
    if (!hooks.confirm)
        hooks.confirm = [](const QString& message, const QString& confirmTitle) {
            return MacOSKit::confirmWarning(message, confirmTitle);
        };
    auto* row = new QHBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    row->addWidget(m_tabs, 1);

    QList<RTemplate> templates = ObjectStore::objects<RTemplate>(Query().orderBy(QStringLiteral("mOrder")));
    std::stable_sort(templates.begin(), templates.end(),
                     [](const RTemplate& a, const RTemplate& b) { return a.mOrder < b.mOrder; });
    editor.sysTemplates = templates;
    for (const RTemplate& tmpl : templates) {
        auto* page = new TemplateView(editor, tmpl, hooks, m_tabs);
        m_tabs->addTab(page, tmpl.displayName());
        m_tags.append(tmpl.mOrder);
    }
    m_result = new TemplateTestResultView(editor, m_tabs);
    m_tabs->addTab(m_result, Texts::textTestResult());
    m_tags.append(testResultTag);
    // A template's tab names it by its menu name, which the page edits.
    ObjectStore::observe<RTemplate>(this, [this](const RecordChange&) {
        for (int i = 0; i < m_tabs->count(); ++i)
            if (auto* page = qobject_cast<TemplateView*>(m_tabs->widget(i)))
                if (const auto stored = ObjectStore::object<RTemplate>(page->templateId()))
                    m_tabs->setTabText(i, stored->displayName());
    });

    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index < 0 || index >= m_tags.size() || !m_editor)
            return;
        const qint64 tag = m_tags.at(index);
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

qint64 TemplateConfWin::selectedTag() const {
    const int index = m_tabs->currentIndex();
    return index >= 0 && index < m_tags.size() ? m_tags.at(index) : -1;
}

void TemplateConfWin::selectTag(qint64 tag) {
    const int index = int(m_tags.indexOf(tag));
    if (index >= 0 && index != m_tabs->currentIndex())
        m_tabs->setCurrentIndex(index);
}

TemplateView* TemplateConfWin::page(const QString& templateId) const {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (auto* view = qobject_cast<TemplateView*>(m_tabs->widget(i)); view && view->templateId() == templateId)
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
    QWidget::showEvent(event);
    if (isWindow() && !WindowFrameAutosave::restore(this, frameName()))
        resize(1200, 800);
    QTimer::singleShot(0, this, [this] { selectTag(SettingsStore::read(SettingsKey::latest_edit_template)); });
}

void TemplateConfWin::closeEvent(QCloseEvent* event) {
    if (isWindow())
        WindowFrameAutosave::save(this, frameName());
    QWidget::closeEvent(event);
}
