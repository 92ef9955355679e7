// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelButtonColumnView.h"

#include "models/ModelConfViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuBarModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"
#include "velkkit/VelkApp.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

// Draws the actions for one model and switches them by the state in its stored record. Clicks go
// to the view model, except Cancel, which resets the record itself. Either way the buttons do not
// change their own visibility: a record change reaches the observer, which runs refresh(), and
// that reads the record again by m_modelKey. The state passes through there on every redraw, so a
// new state needs its visibility rule in that method.
ModelButtonColumnView::ModelButtonColumnView(const QString& modelKey, ModelConfViewModel& viewModel, QWidget* parent)
    : QWidget(parent), m_modelKey(modelKey), m_viewModel(viewModel), m_percent(new QLabel(this)),
      m_progress(new QProgressBar(this)), m_downloadA(new QPushButton(this)), m_downloadB(new QPushButton(this)),
      m_continue(new QPushButton(Texts::textContinue(), this)), m_cancel(new QPushButton(MText::sysCancel(), this)),
      m_stop(new QPushButton(this)), m_downloaded(new QWidget(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignVCenter);

    m_percent->setForegroundRole(QPalette::PlaceholderText);
    // A thousand steps, so the bar moves in tenths of a percent; refresh() scales the progress
    // fraction to match.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(150);
    // Half the style's usual height, but at least 4 pixels: a hint of 24 gives 12, a hint of 6
    // gives 4.
    m_progress->setMaximumHeight(std::max(4, m_progress->sizeHint().height() / 2));

    const QIcon cloud = MIcons::symbolIcon(QStringLiteral("icloud.and.arrow.down"));
    m_downloadA->setIcon(cloud);
    m_downloadA->setText(QStringLiteral(" A"));
    m_downloadA->setToolTip(MText::sysDownloadFromMaster());
    m_downloadB->setIcon(cloud);
    m_downloadB->setText(QStringLiteral(" B"));
    m_downloadB->setToolTip(MText::sysDownloadFromSlaver());
    // The letters name the two servers on screen; a screen reader says what each does.
    m_downloadA->setAccessibleName(MText::sysDownloadFromMaster());
    m_downloadB->setAccessibleName(MText::sysDownloadFromSlaver());
    m_stop->setIcon(MIcons::symbolIcon(QStringLiteral("stop.fill")));
    // During the first launch Return starts the first download.
    if (VelkApp::startupCount() == 1)
        m_downloadA->setShortcut(QKeySequence(Qt::Key_Return));

    MenuBarButtonModifier style;
    style.isInTable = true;
    for (QPushButton* b : {m_downloadA, m_downloadB, m_continue, m_cancel, m_stop})
        style.apply(b);

    for (QWidget* w :
         {static_cast<QWidget*>(m_percent), static_cast<QWidget*>(m_progress), static_cast<QWidget*>(m_downloadA),
          static_cast<QWidget*>(m_downloadB), static_cast<QWidget*>(m_continue), static_cast<QWidget*>(m_cancel),
          static_cast<QWidget*>(m_stop), m_downloaded})
        layout->addWidget(w);

    connect(m_downloadA, &QPushButton::clicked, this, [this] { download(0); });
    connect(m_downloadB, &QPushButton::clicked, this, [this] { download(1); });
    // Resuming passes server 0, as button A does, and does not look at the Ctrl key.
    connect(m_continue, &QPushButton::clicked, this, [this] { m_viewModel.downloadModelFile(m_modelKey, 0, false); });
    connect(m_stop, &QPushButton::clicked, this, [this] { m_viewModel.stopOrDeleteModel(m_modelKey); });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // State and progress are reset in one transaction, so the record is not stored as
        // notDownload with progress left over.
        ObjectStore::write([this](WriteTxn& txn) {
            txn.modify<RModel>(m_modelKey, [](RModel& m) {
                m.state = QNModelState::notDownload;
                m.progress = 0;
            });
        });
    });
    // The callback does not check which record changed; refresh() looks up only this row's key, so
    // an extra call is harmless.
    ObjectStore::observe<RModel>(this, [this](const RecordChange&) { refresh(); });
    refresh();
}

void ModelButtonColumnView::download(qint64 server) {
    // Ctrl (Command on the original keyboard) opens the file's address in the browser instead.
    const bool openInBrowser = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    m_viewModel.downloadModelFile(m_modelKey, server, openInBrowser);
}

// Swaps the placeholder, or earlier controls, for new ones and deletes the old widget. Pass a
// widget other than the one held now, and do not keep a pointer from downloadedControls() across
// this call.
void ModelButtonColumnView::setDownloadedControls(QWidget* controls) {
    layout()->replaceWidget(m_downloaded, controls);
    delete m_downloaded;
    m_downloaded = controls;
    controls->setParent(this);
    // The new controls must follow the current state at once, without waiting for a record change.
    refresh();
}

void ModelButtonColumnView::refresh() {
    const auto model = ObjectStore::object<RModel>(m_modelKey);
    // A missing record counts as deleted, a state that matches none of the tests below, so the
    // whole column is hidden.
    const QNModelState state = model ? model->state : QNModelState::deleted;
    const bool downloading = state == QNModelState::downloading;
    if (downloading) {
        m_percent->setText(Double::percentText(double(model->progress), 1, 1));
        // Clamped because QProgressBar ignores values outside its range: 0.5 gives 500, and 1.2
        // gives 1000.
        m_progress->setValue(int(std::clamp(model->progress, 0.0f, 1.0f) * 1000));
    }
    m_percent->setVisible(downloading);
    m_progress->setVisible(downloading);
    m_downloadA->setVisible(state == QNModelState::notDownload);
    m_downloadB->setVisible(state == QNModelState::notDownload);
    m_continue->setVisible(state == QNModelState::pause);
    m_cancel->setVisible(state == QNModelState::pause);
    m_stop->setVisible(downloading);
    m_downloaded->setVisible(state == QNModelState::downloaded);
}
