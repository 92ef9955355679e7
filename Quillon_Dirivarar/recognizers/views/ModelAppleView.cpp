// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognizers/views/ModelAppleView.h"

#include "recognizers/ModelAppleViewModel.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

// Shows the recognizer's models in a table with a status line and a refresh button, all drawn from
// the catalogue. Control goes one way round: the refresh button, a show or a download button calls
// the catalogue, its changed signal runs rebuild(), and rebuild() fills the table and footer from
// the catalogue's lists and state. The view keeps no model data of its own. The catalogue is held
// by reference and must outlive the view.
ModelAppleView::ModelAppleView(ModelAppleViewModel& catalogue, ShowMessage showMessage, QWidget* parent)
    : QWidget(parent), m_catalogue(catalogue), m_showMessage(std::move(showMessage)), m_table(new QTableWidget),
      m_footer(new QLabel), m_refresh(new QPushButton(MText::sysRefresh())) {
    // Filled in once here, so that the download handler can call it without a test; an empty
    // std::function would throw.
    if (!m_showMessage)
        m_showMessage = [](const QString& message) { MacOSKit::showError(message); };
    auto* hint = new QLabel(Texts::textOnlyDownloadedModelsWillAppearInTheTranscrip());
    hint->setWordWrap(true);
    MenuBarButton2DModifier().apply(m_refresh);
    auto* header = new QHBoxLayout;
    header->addWidget(hint, 1);
    header->addWidget(m_refresh);
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({Texts::textModel(), Texts::textLanguage(), MText::sysDownload()});
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setColumnWidth(0, 300);
    m_table->horizontalHeader()->setStretchLastSection(true);
    QFont small = m_footer->font();
    small.setPointSize(10);
    m_footer->setFont(small);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addLayout(header);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_footer);
    connect(m_refresh, &QPushButton::clicked, this, [this] { m_catalogue.reloadModels(); });
    connect(&m_catalogue, &ModelAppleViewModel::changed, this, &ModelAppleView::rebuild);
    // Shows what the catalogue already holds, since its changed signal may have fired before this
    // view was connected.
    rebuild();
}

void ModelAppleView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Asked at each show, but a catalogue that has left the inited state is not loaded again; the
    // refresh button has no such condition.
    if (m_catalogue.remoteState == ModelAppleViewModel::RemoteState::inited)
        m_catalogue.reloadModels();
}

void ModelAppleView::rebuild() {
    const QStringList ids = m_catalogue.availableModels;
    // Surplus rows go away with their items and buttons; the rows that stay are overwritten below,
    // where setItem() deletes the item it replaces.
    m_table->setRowCount(int(ids.size()));
    for (int row = 0; row < ids.size(); ++row) {
        const QString& id = ids.at(row);
        const bool installed = m_catalogue.localModels.contains(id);
        auto* model = new QTableWidgetItem(installed ? id + QStringLiteral("  ✓") : id);
        if (installed)
            model->setToolTip(Texts::textDownloaded());
        m_table->setItem(row, 0, model);
        m_table->setItem(row, 1, new QTableWidgetItem(m_catalogue.displayName(id)));
        if (installed) {
            // The row may still hold a download button from the previous rebuild, for instance
            // once its model is installed; null takes it out.
            m_table->setCellWidget(row, 2, nullptr);
            continue;
        }
        auto* download = new QPushButton(MText::sysDownload());
        MenuBarButtonModifier{.isInTable = true}.apply(download);
        // The id is copied into the handler because the local list ends with this call, and a
        // later rebuild may put another model in the same row.
        connect(download, &QPushButton::clicked, this, [this, id] {
            // The error becomes a message here because Qt does not support exceptions that leave a
            // slot.
            try {
                m_catalogue.downloadModel(id);
            } catch (const DomainError& error) {
                m_showMessage(error.localizedDescription());
            }
        });
        m_table->setCellWidget(row, 2, download);
    }
    switch (m_catalogue.remoteState) {
    case ModelAppleViewModel::RemoteState::fetching:
        m_footer->setText(Texts::textFetchingModels());
        break;
    case ModelAppleViewModel::RemoteState::finished:
        // Counts the available models, installed or not, which equals the number of table rows.
        m_footer->setText(Texts::counted("textNModels", ids.size()));
        break;
    default:
        m_footer->clear();
    }
}
