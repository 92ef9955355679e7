// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/views/BatchExportWin.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Builds the batch export window from Qt widgets and keeps it in step with two sources, the stored
// settings and the view model. A pick in a control writes its setting, and the change of that
// setting, not the click, leads to the refresh functions that redraw the control. Projects,
// templates, progress and summary reach the widgets through the model's signals, while a dragged
// row goes the other way and becomes moves on the model. The constructor makes the widgets first,
// then connects them, then fills them, and m_refreshing keeps a rebuild of the list from being
// taken for a drag.
QLabel* note(const QString& text, QWidget* parent, bool small = false) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    if (small) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        label->setFont(font);
    }
    return label;
}

// Rows are matched to projects by the id under this role, not by their text, since two projects
// can have the same file name.
constexpr int kProjectIdRole = Qt::UserRole + 1;

} // namespace

// The port is declared before the model in the class, so it is already in place when *m_port is
// handed to the model here; swapping the two members would dereference an empty pointer.
BatchExportWin::BatchExportWin(QList<RProject> projects, std::unique_ptr<BatchExportPort> port, WorkRunner runner,
                               Hooks hooks)
    : EditorSideWindow(title(), frameAutosaveName(), QSize(500, 380), QStringLiteral("-- batchExportWin deinit")),
      m_port(std::move(port)),
      m_viewModel(std::make_unique<BatchExportViewModel>(std::move(projects), *m_port, std::move(runner))),
      m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("batchExportWin"));
    toolBar()->setObjectName(QStringLiteral("batchExportToolbar"));

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(16);
    // Holds every input of the window, so that showRunning() can block them with one setEnabled().
    // The run row and the buttons below are outside it and keep their own state.
    m_form = new QWidget(content);
    auto* top = new QVBoxLayout(m_form);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(20);
    top->addWidget(note(Texts::textCombineOneWillAutoChangeSub(), m_form));
    top->addWidget(note(Texts::textTemplateUseProjectsArraysSt(), m_form, true));

    auto* form = new QFormLayout;
    m_formLayout = form;
    // The output kind as a segmented control.
    auto* kindRow = new QWidget(m_form);
    auto* kindLayout = new QHBoxLayout(kindRow);
    kindLayout->setContentsMargins(0, 0, 0, 0);
    kindLayout->setSpacing(0);
    m_kinds = new QButtonGroup(kindRow);
    m_kinds->setExclusive(true);
    const QList<QPair<BatchExportTo, QString>> kinds{{BatchExportTo::segment, Texts::textSegment()},
                                                     {BatchExportTo::srt, QStringLiteral("SRT")},
                                                     {BatchExportTo::template_, MText::sysTemplate()}};
    for (const auto& [kind, label] : kinds) {
        auto* button = new QPushButton(label, kindRow);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setObjectName(QStringLiteral("batchExportKind%1").arg(int(kind)));
        // The enum value doubles as the button's id, which lets refreshKind() and kindButton()
        // find a button from the stored setting, and idClicked give the setting back, without a
        // table between them.
        m_kinds->addButton(button, int(kind));
        kindLayout->addWidget(button);
    }
    kindLayout->addStretch();
    form->addRow(Texts::textExportFormat(), kindRow);

    m_templateRow = new QWidget(m_form);
    auto* templateLayout = new QHBoxLayout(m_templateRow);
    templateLayout->setContentsMargins(0, 0, 0, 0);
    m_templates = new QComboBox(m_templateRow);
    m_templates->setObjectName(QStringLiteral("batchExportTemplate"));
    m_templates->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    templateLayout->addWidget(m_templates);
    auto* config = new QPushButton(MText::sysConfig(), m_templateRow);
    config->setObjectName(QStringLiteral("batchExportTemplateConfig"));
    config->setToolTip(Texts::textTemplateMustHaveAnMenuNameT());
    config->setAutoDefault(false);
    templateLayout->addWidget(config);
    templateLayout->addStretch();
    form->addRow(MText::sysTemplate(), m_templateRow);

    m_strategy = new QComboBox(m_form);
    m_strategy->setObjectName(QStringLiteral("batchExportStrategy"));
    // The item data carries the strategy and the row number means nothing, so entries can be
    // reordered. The first one is also what refreshStrategy() shows for a value that has no entry.
    m_strategy->addItem(Texts::textOneProjectOneFile(), int(BatchExportStrategy::eachFile));
    m_strategy->addItem(Texts::textCombineProjectsSubtitlesToO(), int(BatchExportStrategy::combineSubtitle));
    m_strategy->addItem(Texts::textTemplateUseProjectsArrays(), int(BatchExportStrategy::projects));
    m_strategy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(MText::sysStrategy(), m_strategy);

    auto* projectColumn = new QWidget(m_form);
    auto* projectLayout = new QVBoxLayout(projectColumn);
    projectLayout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(projectColumn);
    m_list->setObjectName(QStringLiteral("batchExportProjects"));
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    // Several rows can be dragged together; takeListOrder() reads the whole list afterwards, so it
    // does not matter how many moved.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setMinimumHeight(90);
    m_list->setMaximumHeight(200);
    projectLayout->addWidget(m_list);
    projectLayout->addWidget(note(Texts::textDragToChangeOrderForExportC(), projectColumn));
    auto* projectLabel = new QLabel(Texts::textProjects(), m_form);
    projectLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(projectLabel, projectColumn);
    top->addLayout(form);
    column->addWidget(m_form);

    // The run: its progress and a way to stop it.
    m_runRow = new QWidget(content);
    auto* runLayout = new QHBoxLayout(m_runRow);
    runLayout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(m_runRow);
    m_progress->setObjectName(QStringLiteral("batchExportProgress"));
    // The bar counts whole steps while the model reports a fraction, so the fraction is multiplied
    // by 1000: 0.25 gives 250, and 0.4567 is cut to 456.
    m_progress->setRange(0, 1000);
    runLayout->addWidget(m_progress, 1);
    // Has the same caption as the button in the lower row but another job: this one cancels the
    // run, the lower one closes the window.
    auto* stop = new QPushButton(MText::sysCancel(), m_runRow);
    stop->setObjectName(QStringLiteral("batchExportStop"));
    stop->setAutoDefault(false);
    runLayout->addWidget(stop);
    m_runRow->hide();
    column->addWidget(m_runRow);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    auto* cancel = new QPushButton(MText::sysCancel(), content);
    cancel->setObjectName(QStringLiteral("batchExportCancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    m_export = new QPushButton(Texts::textExport(), content);
    m_export->setObjectName(QStringLiteral("batchExportExport"));
    m_export->setDefault(true);
    buttons->addWidget(m_export);
    buttons->addStretch();
    column->addLayout(buttons);
    m_summary = new QLabel(content);
    m_summary->setObjectName(QStringLiteral("batchExportSummary"));
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignHCenter);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->hide();
    column->addWidget(m_summary);
    column->addStretch();
    setContent(content);

    BatchExportViewModel* vm = m_viewModel.get();
    // idClicked here and activated below are sent for the user's own choice, not for setChecked()
    // or setCurrentIndex(). The refresh functions can therefore set the controls without writing
    // the setting again.
    connect(m_kinds, &QButtonGroup::idClicked, this,
            [](int id) { SettingsStore::write(SettingsKey::batch_export_to, BatchExportTo(id)); });
    connect(m_templates, &QComboBox::activated, this, [this](int index) {
        SettingsStore::write(SettingsKey::batch_export_tempalte_key, m_templates->itemData(index).toString());
    });
    connect(config, &QPushButton::clicked, this, &BatchExportWin::openTemplateEditor);
    connect(m_strategy, &QComboBox::activated, this, [this](int index) {
        SettingsStore::write(SettingsKey::batch_export_strategy,
                             BatchExportStrategy(m_strategy->itemData(index).toInt()));
    });
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, [this] { takeListOrder(); });
    // A row may be inserted before its old copy is removed, and both would then be counted. The
    // zero timer puts off the reading until control is back in the event loop. Rows that
    // refreshProjects() adds are passed over through m_refreshing.
    connect(m_list->model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_refreshing)
            QTimer::singleShot(0, this, [this] { takeListOrder(); });
    });
    // Closing takes a detour through the model: the button flips its mark, and the mark's signal
    // closes the window, so other code can close it in the same way.
    connect(cancel, &QPushButton::clicked, vm, &BatchExportViewModel::toggleWinCloseMark);
    connect(m_export, &QPushButton::clicked, vm, &BatchExportViewModel::exportProjects);
    // Qt has separate key codes for the main Return key and the keypad's Enter, so each gets its
    // own shortcut.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, vm, &BatchExportViewModel::exportProjects);
    connect(stop, &QPushButton::clicked, vm, &BatchExportViewModel::cancel);
    connect(vm, &BatchExportViewModel::winCloseMarkChanged, this, &QWidget::close);
    connect(vm, &BatchExportViewModel::templateMenusChanged, this, &BatchExportWin::refreshTemplates);
    connect(vm, &BatchExportViewModel::projectsChanged, this, &BatchExportWin::refreshProjects);
    connect(vm, &BatchExportViewModel::runningChanged, this, &BatchExportWin::showRunning);
    connect(vm, &BatchExportViewModel::summaryChanged, this, [this](const QString& summary) {
        m_summary->setText(summary);
        m_summary->setVisible(!summary.isEmpty());
    });
    connect(vm, &BatchExportViewModel::progressChanged, this,
            [this](double value) { m_progress->setValue(int(value * 1000)); });

    // The bindings follow the settings themselves, so a change made outside this window shows here
    // too.
    SettingsViewBinding(SettingsKey::batch_export_to).onChange(this, [this] { refreshKind(); });
    SettingsViewBinding(SettingsKey::batch_export_tempalte_key).onChange(this, [this] { refreshTemplates(); });
    SettingsViewBinding(SettingsKey::batch_export_strategy).onChange(this, [this] {
        refreshStrategy();
        strategyChanged();
    });
    // First fill of the controls. It calls refreshStrategy() but not strategyChanged(), so these
    // calls do not raise the alert about the strategy when the window opens.
    refreshKind();
    refreshTemplates();
    refreshStrategy();
    refreshProjects();
}

// Members go in reverse order before the base class: the model first, then the port it was given,
// and the child widgets last, in the base's destructor. Qt drops the model's connections as it
// goes.
BatchExportWin::~BatchExportWin() = default;

QString BatchExportWin::title() {
    return Texts::textBatchExport();
}

// Built from the title, so a different title text also gives a different name.
QString BatchExportWin::frameAutosaveName() {
    return title() + QStringLiteral(" Window 13");
}

QPushButton* BatchExportWin::kindButton(BatchExportTo kind) const {
    return qobject_cast<QPushButton*>(m_kinds->button(int(kind)));
}

// Works on the first project in export order, so dragging another one to the top changes which
// project the editor gets. An empty list does nothing, and a first project whose latest task has
// no key ends in the alert before the hook is looked at.
void BatchExportWin::openTemplateEditor() {
    const QList<RProject>& projects = m_viewModel->projects();
    if (projects.isEmpty())
        return;
    if (!projects.first().latestTask.key()) {
        m_port->showAlert(Texts::textTemplateEditorNeedProjectFi());
        return;
    }
    if (m_hooks.openTemplateEditor)
        m_hooks.openTemplateEditor(projects.first());
}

// Only warns: both settings stay as they were chosen. It reads them from the store rather than
// from the pickers, so it also holds for changes that did not come from a click.
void BatchExportWin::strategyChanged() {
    if (SettingsStore::read(SettingsKey::batch_export_strategy) == BatchExportStrategy::projects &&
        SettingsStore::read(SettingsKey::batch_export_to) != BatchExportTo::template_)
        m_port->showAlert(Texts::textProjectsArraysStrategyIsUse());
}

void BatchExportWin::refreshKind() {
    const BatchExportTo kind = SettingsStore::read(SettingsKey::batch_export_to);
    // The group is exclusive, so checking one button unchecks the previous one. A stored value
    // without a button leaves the checks as they are.
    if (QAbstractButton* button = m_kinds->button(int(kind)))
        button->setChecked(true);
    // The chosen segment stands out, whatever the style draws for a checked button.
    for (QAbstractButton* button : m_kinds->buttons()) {
        QFont font = button->font();
        font.setBold(button->isChecked());
        button->setFont(font);
        button->setForegroundRole(button->isChecked() ? QPalette::Highlight : QPalette::ButtonText);
    }
    // The whole row, its label too.
    m_formLayout->setRowVisible(m_templateRow, kind == BatchExportTo::template_);
}

void BatchExportWin::refreshTemplates() {
    // A stored key whose template lost its menu name (or is gone) shows the
    // empty item; the key itself stays.
    const QString key = SettingsStore::read(SettingsKey::batch_export_tempalte_key);
    // Clearing and refilling moves the current index, which does not send activated, so the stored
    // key survives the rebuild.
    m_templates->clear();
    m_templates->addItem(QString(), QString());
    for (const RTemplate& tmpl : m_viewModel->templateMenus())
        m_templates->addItem(tmpl.menuTitle(), tmpl.id);
    // findData() gives -1 when no item holds the key, and that is turned into row 0, the empty
    // item added above.
    const int index = m_templates->findData(key);
    m_templates->setCurrentIndex(index < 0 ? 0 : index);
}

void BatchExportWin::refreshStrategy() {
    const int index = m_strategy->findData(int(SettingsStore::read(SettingsKey::batch_export_strategy)));
    // An unknown value shows the first entry; the setting is not rewritten.
    m_strategy->setCurrentIndex(index < 0 ? 0 : index);
}

void BatchExportWin::refreshProjects() {
    m_refreshing = true;
    m_list->clear();
    for (const RProject& project : m_viewModel->projects()) {
        // Passing the list to the constructor appends the item at once, so rowsInserted is sent
        // before the id below is set. This is why m_refreshing must be true for the whole loop.
        auto* item = new QListWidgetItem(project.fileName, m_list);
        item->setData(kProjectIdRole, project.projectId);
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
        // A row that accepts drops could have its content replaced by the dragged one; without the
        // flag a drop lands between rows.
        item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    }
    m_refreshing = false;
}

// The list moved its lines itself; the model takes the order it shows.
void BatchExportWin::takeListOrder() {
    if (m_refreshing)
        return;
    // A copy, because the moves below change the model's own list while the indexes in order still
    // refer to the old sequence.
    QList<RProject> projects = m_viewModel->projects();
    QList<int> order;
    for (int row = 0; row < m_list->count(); ++row) {
        const QString id = m_list->item(row)->data(kProjectIdRole).toString();
        for (int i = 0; i < projects.size(); ++i)
            if (projects.at(i).projectId == id && !order.contains(i)) {
                // Each index is used once, so two entries with the same project id are matched to
                // two different rows. With A, B, C in the model and C, A, B on screen, order
                // becomes 2, 0, 1.
                order << i;
                break;
            }
    }
    // A row without a known project, or a project without a row, leaves the model's order
    // untouched. Three projects but two rows give two indexes, and the function stops here.
    if (order.size() != projects.size())
        return;
    // Moving each project to its place in turn gives the list's order.
    for (int place = 0; place < order.size(); ++place) {
        // For the order 2, 0, 1, place 0 moves C from index 2 to the front, and A and B are then
        // already at places 1 and 2, so nothing else moves. Places before the current one are
        // settled, hence the search from place onwards.
        const QString id = projects.at(order.at(place)).projectId;
        const QList<RProject>& now = m_viewModel->projects();
        int from = -1;
        for (int i = 0; i < now.size(); ++i)
            if (now.at(i).projectId == id && i >= place) {
                from = i;
                break;
            }
        if (from > place) {
            // Without the blocker projectsChanged would rebuild the list after each single move.
            // The one refresh after the loop replaces those.
            const QSignalBlocker blocker(m_viewModel.get());
            m_viewModel->moveProjects({from}, place);
        }
    }
    refreshProjects();
}

void BatchExportWin::showRunning(bool running) {
    m_form->setEnabled(!running);
    m_export->setEnabled(!running);
    // Reset at the start and at the end of a run, so the next run does not open on the last one's
    // value.
    m_progress->setValue(0);
    m_runRow->setVisible(running);
}
