// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/views/QuickExportView.h"

#include "burn/views/BurnControls.h"
#include "editor/TaskEditorViewModel.h"
#include "settings/SettingsKeys_Export.h"
#include "shared/MIcons.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using namespace SettingsKey;

// The tabs in order and the methods they stand for.
constexpr BurnMethod tabMethods[3] = {BurnMethod::cutOrigin, BurnMethod::v3Embed, BurnMethod::v3Hard};
// Positions in tabMethods, which are also the positions in m_pages and in the constructor's
// labels; a new order has to change all of them together.
constexpr int embedTab = 1;
constexpr int hardTab = 2;

// The tab of the stored method; the embed tab for a method without one (the
// setting is left as it is).
int tabOf(const std::optional<BurnMethod>& method) {
    // An empty optional equals none of the entries and so falls through to the embed tab, while
    // v3Hard gives 2.
    for (int i = 0; i < 3; ++i)
        if (method == tabMethods[i])
            return i;
    return embedTab;
}

// Keeps an editor's job model for as long as the editor lives.
class JobModelHolder : public QObject {
public:
    JobModelHolder(std::shared_ptr<BurnViewModel> model, QObject* parent)
        : QObject(parent), m_model(std::move(model)) {}
    const std::shared_ptr<BurnViewModel>& model() const { return m_model; }

private:
    std::shared_ptr<BurnViewModel> m_model;
};

// Writes only a real difference, because tabShown() comes here again on every show and every
// change of the stored method.
void writeMethod(EBurnType type) {
    if (SettingsStore::read(eburn_type) != type)
        SettingsStore::write(eburn_type, type);
}

} // namespace

// Finds the editor's one job model by the holder's object name, or creates, fills and ties it to
// the editor on the first call. A panel built later for the same editor therefore gets the same
// model, not a freshly filled one.
std::shared_ptr<BurnViewModel> QuickExportView::jobModelFor(TaskEditorViewModel& editor) {
    static const QString name = QStringLiteral("quickExportJobModel");
    if (auto* holder = editor.findChild<JobModelHolder*>(name, Qt::FindDirectChildrenOnly))
        return holder->model();
    auto model = std::shared_ptr<BurnViewModel>(new BurnViewModel, [](BurnViewModel* vm) { vm->deleteLater(); });
    model->fillFromEditor(editor, false);
    model->followEditor(editor);
    // As a child of the editor, the holder drops its reference when the editor is destroyed; the
    // model lives on while a form or another holder still shares it.
    auto* holder = new JobModelHolder(model, &editor);
    holder->setObjectName(name);
    return model;
}

QuickExportView::QuickExportView(TaskEditorViewModel& editor, BurnJobs::Environment env, BurnViewHooks hooks,
                                 ClipCutterFactory clipCutter, QWidget* parent)
    : QWidget(parent), m_editor(&editor) {
    setObjectName(QStringLiteral("QuickExportView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 0, 18, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("quickExportTabs"));
    column->addWidget(m_tabs, 1);

    const QList<std::pair<QString, QString>> labels = {{QStringLiteral("scissors"), MText::sysCut()},
                                                       {QStringLiteral("video"), MText::sysEmbed()},
                                                       {QStringLiteral("burn"), Texts::textHardcode()}};
    for (int i = 0; i < 3; ++i) {
        m_pages[i] = new QWidget(m_tabs);
        auto* layout = new QVBoxLayout(m_pages[i]);
        layout->setContentsMargins(0, 0, 0, 0);
        m_tabs->addTab(m_pages[i], MIcons::symbolIcon(labels[i].first), labels[i].second);
    }
    // Runs before m_form exists, so nothing reached from here may touch the form.
    buildCutPage(m_pages[0], std::move(clipCutter));
    // One form, shown in whichever of the embed and burn tabs is current.
    m_form = new BurnView(jobModelFor(editor), editor, true, std::move(env), std::move(hooks), m_pages[embedTab]);
    m_pages[embedTab]->layout()->addWidget(m_form);

    m_syncing = true;
    // Set before currentChanged is connected, so opening the panel writes no method: with none
    // stored, the embed tab shows and the setting stays empty. The direct tabShown() call below
    // does the work the signal would have done.
    m_tabs->setCurrentIndex(tabOf(BurnControls::storedChoice(burn_action_type)));
    m_syncing = false;
    connect(m_tabs, &QTabWidget::currentChanged, this, &QuickExportView::tabChosen);
    SettingsViewBinding(burn_action_type).onChange(this, [this] { followSetting(); });
    tabShown(m_tabs->currentIndex());
}

void QuickExportView::buildCutPage(QWidget* page, ClipCutterFactory factory) {
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* intro = new QLabel(Texts::textCutSelectedRowsRangeToA(), page);
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignHCenter);
    intro->setContentsMargins(0, 8, 0, 0);
    UiColors::setThemedTextColor(intro, &UiColors::tertiaryLabel);
    layout->addWidget(intro);
    m_hint = new QLabel(QStringLiteral("⚠️ ") + Texts::textNoSelectedRowInTable(), page);
    m_hint->setObjectName(QStringLiteral("cutHint"));
    m_hint->setAlignment(Qt::AlignHCenter);
    m_hint->setContentsMargins(0, 30, 0, 30);
    layout->addWidget(m_hint);
    // Both an empty factory and one that returns no view lead to the hint-only branch below.
    if (factory && m_editor)
        m_cutter = factory(*m_editor, page);
    if (m_cutter.view) {
        layout->addWidget(m_cutter.view, 1);
        if (m_cutter.onRunsChanged)
            m_cutter.onRunsChanged(this, [this] { refreshCutPane(); });
    } else {
        // A panel lent no clip cutter (a test's) keeps only the hint.
        if (m_editor)
            connect(m_editor, &TaskEditorViewModel::stSelectionChanged, this, [this] { refreshCutPane(); });
    }
    layout->addStretch(1);
    refreshCutPane();
}

// With a cutter, exactly one of cutter and hint is shown, and a missing hasRuns counts as no runs.
// Without one, the hint shows when the editor is gone or its selection is empty.
void QuickExportView::refreshCutPane() {
    if (m_cutter.view) {
        const bool runs = m_cutter.hasRuns && m_cutter.hasRuns();
        m_cutter.view->setVisible(runs);
        m_hint->setVisible(!runs);
        return;
    }
    m_hint->setVisible(!m_editor || m_editor->stSelection().isEmpty());
}

// isHidden() reports only an explicit hide, so the answer also holds while another tab is current;
// isVisible() would be false then. The result is empty when no cutter exists and rows are
// selected.
QString QuickExportView::cutPaneShown() const {
    if (m_cutter.view && !m_cutter.view->isHidden())
        return QStringLiteral("cutter");
    if (!m_hint->isHidden())
        return QStringLiteral("hint");
    return QString();
}

// Follows a method stored elsewhere, with m_syncing keeping tabChosen() from writing it back.
// tabShown() is also called directly because an unchanged index sends no signal.
void QuickExportView::followSetting() {
    const int index = tabOf(BurnControls::storedChoice(burn_action_type));
    if (index != m_tabs->currentIndex()) {
        m_syncing = true;
        m_tabs->setCurrentIndex(index);
        m_syncing = false;
    }
    tabShown(m_tabs->currentIndex());
}

void QuickExportView::tabChosen(int index) {
    // QTabWidget reports -1 when no tab is left, which would index outside tabMethods.
    if (index < 0 || index > 2)
        return;
    if (!m_syncing) {
        // The method is written before tabShown() runs, since that compares the stored method with
        // the tab. The cut tab leaves eburn_type as it was.
        SettingsStore::write(burn_action_type, tabMethods[index]);
        if (index == hardTab)
            writeMethod(EBurnType::hard);
        else if (index == embedTab)
            writeMethod(EBurnType::pack);
    }
    tabShown(index);
}

void QuickExportView::tabShown(int index) {
    if (index == embedTab || index == hardTab) {
        if (m_form->parentWidget() != m_pages[index]) {
            // setParent() hides a widget, hence the show() after the form has joined the new
            // page's layout.
            m_form->setParent(m_pages[index]);
            m_pages[index]->layout()->addWidget(m_form);
            m_form->show();
        }
    }
    // eburn_type follows the tab only if the stored method names that tab. When the embed tab
    // merely stands in for a missing method, nothing is written.
    const std::optional<BurnMethod> method = BurnControls::storedChoice(burn_action_type);
    if (index == embedTab && method == BurnMethod::v3Embed)
        writeMethod(EBurnType::pack);
    else if (index == hardTab && method == BurnMethod::v3Hard)
        writeMethod(EBurnType::hard);
}

// No binding here watches eburn_type, so a value changed while the panel was hidden is brought
// back in line with the tab on the next show.
void QuickExportView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    tabShown(m_tabs->currentIndex());
}
