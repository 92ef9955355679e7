// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelCloudView.h"

#include "data/RModel.h"
#include "models/ModelConfViewModel.h"
#include "models/views/ModelListingTabView.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/LanguageNames.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows the online catalogue as a table with a filter bar, both driven by one
// ModelConfCloudViewModel. The filter bar stores a choice in that view model and starts a query;
// its changed() signal then brings both widgets up to date. The table rebuilds its rows only when
// the list of keys differs, and otherwise just refreshes the action cells, which is what happens
// while a download progresses. Those cells also depend on ModelConfViewModel, which knows the
// local models. Both view models are held by reference and must outlive the widgets.
void tableLook(QPushButton* button) {
    MenuBarButtonModifier style;
    style.isInTable = true;
    style.apply(button);
}

// What one entry's last column offers: its download buttons, the running
// download, or the controls of the local model of its key.
class CloudActionCell : public QWidget {
public:
    CloudActionCell(const UKRModel& entry, ModelConfViewModel& viewModel, ModelConfCloudViewModel& cloud)
        : m_entry(entry), m_viewModel(viewModel), m_cloud(cloud) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(2, 0, 2, 0);
        row->setSpacing(4);
        m_progress = new QProgressBar(this);
        m_progress->setRange(0, 1000);
        m_progress->setTextVisible(false);
        m_progress->setMaximumWidth(150);
        m_progress->setMaximumHeight(std::max(4, m_progress->sizeHint().height() / 2));
        m_percent = new QLabel(this);
        m_percent->setForegroundRole(QPalette::PlaceholderText);
        m_stop = new QPushButton(MIcons::symbolIcon(QStringLiteral("stop.fill")), QString(), this);
        tableLook(m_stop);
        // No key is passed: the view model holds at most one current download, and this button
        // shows only in that entry's row.
        connect(m_stop, &QPushButton::clicked, this, [this] { m_cloud.cancelDownload(); });
        const QIcon cloudIcon = MIcons::symbolIcon(QStringLiteral("icloud.and.arrow.down"));
        m_a = new QPushButton(cloudIcon, QStringLiteral("A"), this);
        m_a->setToolTip(MText::sysDownloadFromMaster());
        m_b = new QPushButton(cloudIcon, QStringLiteral("B"), this);
        m_b->setToolTip(MText::sysDownloadFromSlaver());
        // The letters name the two servers on screen; a screen reader says what each does.
        m_a->setAccessibleName(MText::sysDownloadFromMaster());
        m_b->setAccessibleName(MText::sysDownloadFromSlaver());
        tableLook(m_a);
        tableLook(m_b);
        connect(m_a, &QPushButton::clicked, this, [this] { download(m_entry.url); });
        connect(m_b, &QPushButton::clicked, this, [this] { download(m_entry.url1); });
        row->addWidget(m_progress);
        row->addWidget(m_percent);
        row->addStretch();
        row->addWidget(m_stop);
        row->addWidget(m_a);
        row->addSpacing(6);
        row->addWidget(m_b);
        refresh();
    }

    // Picks one of three looks: the running download if it is this entry's, the local model's
    // controls, or the download buttons. While another entry is downloading, this cell shows none
    // of them.
    void refresh() {
        const bool anyRunning = m_cloud.currentModel.has_value();
        const bool mine = anyRunning && m_cloud.currentModel->modelKey == m_entry.modelKey;
        // False during any download, so the controls of local models are hidden until it ends.
        const bool local = !anyRunning && m_viewModel.model(m_entry.modelKey).has_value();
        if (mine) {
            // The bar's range is 0 to 1000, so a progress of 0.25 gives 250; clamping keeps stray
            // values within it.
            m_progress->setValue(int(std::clamp(m_cloud.currentProgress, 0.0f, 1.0f) * 1000));
            m_percent->setText(Double::percentText(double(m_cloud.currentProgress), 1, 1));
        }
        for (QWidget* w :
             {static_cast<QWidget*>(m_progress), static_cast<QWidget*>(m_percent), static_cast<QWidget*>(m_stop)})
            w->setVisible(mine);
        m_a->setVisible(!anyRunning && !local);
        // An entry without a second address offers only button A.
        m_b->setVisible(!anyRunning && !local && !m_entry.url1.isEmpty());
        // Built the first time a local model of this key is seen, then kept and only shown or
        // hidden, so rows without a local model never pay for these controls.
        if (local && !m_downed) {
            m_downed = new ModelDownedControlView(m_entry.modelKey, m_viewModel, this);
            layout()->addWidget(m_downed);
        }
        if (m_downed)
            m_downed->setVisible(local);
    }

private:
    void download(const QString& address) {
        // Ctrl (Command on the original keyboard) opens the address in the browser instead.
        const bool openInBrowser = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
        m_cloud.downloadModel(m_entry, address, openInBrowser);
    }

    // A copy, so the cell stays valid when the view model replaces its list of models.
    UKRModel m_entry;
    ModelConfViewModel& m_viewModel;
    ModelConfCloudViewModel& m_cloud;
    QProgressBar* m_progress;
    QLabel* m_percent;
    QPushButton* m_stop;
    QPushButton* m_a;
    QPushButton* m_b;
    QWidget* m_downed = nullptr;
};

} // namespace

// ---- The table ------------------------------------------------------------------------------

ModelCloudView::ModelCloudView(ModelConfViewModel& viewModel, ModelConfCloudViewModel& cloudViewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_cloud(cloudViewModel), m_table(new QTableWidget(this)),
      m_status(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_table, 1);
    const QStringList titles{Texts::textModel(), MText::sysSize(), MText::sysLanguage(), MText::sysDownload()};
    m_table->setColumnCount(int(titles.size()));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setMinimumSectionSize(50);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->setColumnWidth(3, 250);
    QFont small = m_status->font();
    small.setPointSize(10);
    m_status->setFont(small);
    m_status->setContentsMargins(12, 6, 6, 6);
    m_status->setMinimumHeight(20);
    m_status->setStyleSheet(QStringLiteral("border-top: 1px solid rgba(128, 128, 128, 0.35);"));
    layout->addWidget(m_status);
    // Rebuilding replaces every cell widget, so it is kept for a list whose keys or their order
    // changed. With keys a, b before and after, only the action cells are refreshed; with b, a the
    // table is built anew.
    connect(&m_cloud, &ModelConfCloudViewModel::changed, this, [this] {
        QStringList keys;
        for (const UKRModel& e : m_cloud.models)
            keys << e.modelKey;
        if (keys != m_keys)
            rebuild();
        else
            refreshActions();
        m_status->setText(statusText(m_cloud.totalModels));
    });
    // A local model can appear or go without any change in the catalogue, and that decides which
    // controls a cell shows.
    connect(&m_viewModel, &ModelConfViewModel::changed, this, &ModelCloudView::refreshActions);
    // Draws what the view model already holds, since a changed() emitted before the connection
    // above is not repeated.
    rebuild();
    m_status->setText(statusText(m_cloud.totalModels));
}

QString ModelCloudView::statusText(const QString& totalModels) {
    // A count once the catalogue is read, else what it is doing ("Loading").
    bool isCount = false;
    // The text doubles as count and state: "12" parses and becomes a counted phrase, while
    // "Loading" fails to parse and is shown followed by the word for models.
    const qint64 count = totalModels.toLongLong(&isCount);
    return isCount ? Texts::counted("textNModels", count) : totalModels + QLatin1Char(' ') + MText::sysModels();
}

void ModelCloudView::rebuild() {
    // Refilled below in row order, because the changed() handler compares this list with the
    // catalogue to decide whether to rebuild.
    m_keys.clear();
    m_table->clearContents();
    m_table->setRowCount(int(m_cloud.models.size()));
    for (int row = 0; row < m_cloud.models.size(); ++row) {
        const UKRModel& e = m_cloud.models[row];
        m_keys << e.modelKey;
        // Created without a parent; setCellWidget() hands it to the table, as it does the action
        // cell below.
        auto* first = new QWidget;
        auto* lines = new QVBoxLayout(first);
        lines->setContentsMargins(4, 4, 4, 4);
        lines->setSpacing(10);
        lines->addWidget(new QLabel(e.modelKey));
        QStringList secondary;
        // The language line and the description are both optional, and a missing one leaves no
        // empty label behind.
        if (const auto language = cloudModelLanguageText(e))
            secondary << *language;
        if (!e.desc.isEmpty())
            secondary << e.desc;
        for (const QString& text : secondary) {
            auto* line = new QLabel(text);
            line->setForegroundRole(QPalette::PlaceholderText);
            line->setWordWrap(true);
            lines->addWidget(line);
        }
        auto* keyItem = new QTableWidgetItem;
        // The widget draws the visible text, so the item under it carries only the key, which lets
        // a row be traced back to its model.
        keyItem->setData(Qt::UserRole, e.modelKey);
        m_table->setItem(row, 0, keyItem);
        m_table->setCellWidget(row, 0, first);
        m_table->setItem(row, 1, new QTableWidgetItem(Int64::localizedSizeText(e.fileSize)));
        m_table->setItem(row, 2,
                         new QTableWidgetItem(e.langName.isEmpty() ? QString() : MText::languageName(e.langName)));
        m_table->setCellWidget(row, 3, new CloudActionCell(e, m_viewModel, m_cloud));
    }
    // Runs after all rows are filled, since the wrapped labels and the action cells decide the
    // heights.
    m_table->resizeRowsToContents();
}

void ModelCloudView::refreshActions() {
    // CloudActionCell has no Q_OBJECT macro, so the cell is found with dynamic_cast, which also
    // skips a row without a widget.
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (auto* cell = dynamic_cast<CloudActionCell*>(m_table->cellWidget(row, 3)))
            cell->refresh();
}

void ModelCloudView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored, and start no new query.
    if (event->spontaneous())
        return;
    // The catalogue is asked with what the filter bar shows, so the list and
    // the filters agree when the page comes back.
    m_cloud.startModelTask(m_cloud.cloudFilterSize, m_cloud.cloudSelectedLang);
}

// ---- The filter bar -------------------------------------------------------------------------

ModelCloudFilterOptionsView::ModelCloudFilterOptionsView(ModelConfCloudViewModel& cloudViewModel,
                                                         std::function<void(const QString&)> openPreferences,
                                                         QWidget* parent)
    : QWidget(parent), m_cloud(cloudViewModel), m_openPreferences(std::move(openPreferences)),
      m_size(new QComboBox(this)), m_lang(new QComboBox(this)), m_reload(new QPushButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setSpacing(10);
    row->setContentsMargins(6, 0, 0, 0);
    const QString blank(8, QLatin1Char(' '));
    // The blank entry holds -1, and the sizes below hold 0 for tiny up to 4 for large. It must
    // stay at index 0, where refresh() falls back.
    m_size->addItem(blank, qint64(-1));
    const QString sizes[] = {MText::sysTiny(), MText::sysBase(), MText::sysSmall(), MText::sysMedium(),
                             MText::sysLarge()};
    for (qint64 i = 0; i < 5; ++i)
        m_size->addItem(sizes[i], i);
    m_size->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_lang->addItem(blank, QString());
    m_lang->addItem(Texts::textMultiLanguage(), QStringLiteral("multi"));
    // Only languages marked for whisper are listed, without "auto", which is not a language a
    // model can be filtered by.
    for (const RLang& lang : ObjectStore::objects<RLang>(Query().where(QStringLiteral("whisper"), true)))
        if (lang.code != QLatin1String("auto"))
            m_lang->addItem(localizedLanguageName(lang.desc), lang.code);
    // The "+" entry exists only when there is a callback to open the preferences with.
    if (m_openPreferences) {
        m_lang->insertSeparator(m_lang->count());
        m_lang->addItem(QStringLiteral("+ ") + MText::sysLanguages(), QStringLiteral("+"));
    }
    m_lang->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    MenuBarPicker2DModifier().apply(m_size);
    MenuBarPicker2DModifier().apply(m_lang);
    MenuBarButton2DModifier reloadLook;
    reloadLook.isDefaultAction = true;
    reloadLook.apply(m_reload);

    row->addWidget(new QLabel(MText::sysSize(), this));
    row->addWidget(m_size);
    row->addWidget(new QLabel(MText::sysLanguage(), this));
    row->addWidget(m_lang);
    row->addWidget(m_reload);
    row->addStretch();

    // Both pickers react to activated, which only the user triggers. The setCurrentIndex() calls
    // in refresh() therefore start no query, which would otherwise loop through changed().
    connect(m_size, &QComboBox::activated, this,
            [this](int index) { chooseSize(m_size->itemData(index).toLongLong()); });
    connect(m_lang, &QComboBox::activated, this,
            [this](int index) { chooseLanguage(m_lang->itemData(index).toString()); });
    connect(m_reload, &QPushButton::clicked, this,
            [this] { m_cloud.startModelTask(m_cloud.cloudFilterSize, m_cloud.cloudSelectedLang); });
    connect(&m_cloud, &ModelConfCloudViewModel::changed, this, &ModelCloudFilterOptionsView::refresh);
    refresh();
}

// The choice is stored before the query starts, so a later reload or showing of the table uses the
// same filter.
void ModelCloudFilterOptionsView::chooseSize(qint64 size) {
    m_cloud.cloudFilterSize = size;
    m_cloud.startModelTask(m_cloud.cloudFilterSize, m_cloud.cloudSelectedLang);
}

void ModelCloudFilterOptionsView::chooseLanguage(const QString& lang) {
    if (lang == QLatin1String("+")) {
        // Not a language: the previous choice stays and no query starts.
        m_cloud.cloudSelectedLang = m_cloud.cloudLastSelectedLang;
        // Called directly because no query follows here and the picker still displays "+". With
        // "de" chosen before, this moves it back to "de".
        refresh();
        if (m_openPreferences)
            m_openPreferences(QStringLiteral("prefLangs"));
        return;
    }
    m_cloud.cloudSelectedLang = lang;
    // Remembered so that a later "+" has a real language to return to.
    m_cloud.cloudLastSelectedLang = lang;
    m_cloud.startModelTask(m_cloud.cloudFilterSize, m_cloud.cloudSelectedLang);
}

void ModelCloudFilterOptionsView::refresh() {
    // findData() gives -1 for a value not in the list, which would leave the picker empty; max()
    // turns that into the blank first entry. The language picker does the same.
    m_size->setCurrentIndex(std::max(0, m_size->findData(m_cloud.cloudFilterSize)));
    m_lang->setCurrentIndex(std::max(0, m_lang->findData(m_cloud.cloudSelectedLang)));
    const bool loading = m_cloud.state == CloudModelState::loading;
    m_reload->setText(loading ? QStringLiteral("…") : Texts::textFilterReload());
    // Only the reload button is blocked while loading; choosing a size or language can still start
    // a query.
    m_reload->setEnabled(!loading);
}
