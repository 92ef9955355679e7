// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/FilePermissionFixWin.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include "access/FilePermissionFixViewModel.h"
#include "access/FilePermissionView.h"
#include "shared/LogMan.h"
#include "shared/MIcons.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/SharedViewModifiers.h"

#include "velkkit/VelkApp.h"
#include "velkkit/WindowKit.h"

#include <QFileDialog>
#include <QToolBar>

FilePermissionFixWin::FilePermissionFixWin(QList<FixFileItem> items, const FilePermissionServices& services,
                                           const MFileBook& book, QWidget* parent)
    : QMainWindow(parent), m_viewModel(new FilePermissionFixViewModel(std::move(items), services, book, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::textFileIssueFix());
    resize(700, 350);

    auto* toolbar = addToolBar(MText::sysHelp());
    toolbar->setMovable(false);
    QAction* help = toolbar->addAction(MIcons::symbolIcon(QStringLiteral("questionmark.circle")), MText::sysHelp());
    help->setToolTip(MText::sysHelp());
    help->setObjectName(QStringLiteral("helpAction"));
    connect(help, &QAction::triggered, this, [] { VelkApp::openIssuesPage(); });

    setCentralWidget(new FilePermissionView(m_viewModel, this));
    LightDarkViewModifier{}.apply(this);

    m_viewModel->setChooser([this](const FixFileItem& item, bool filesOnly, const QString& startFolder,
                                   std::function<void(std::optional<QUrl>)> done) {
        chooseWithDialog(this, item, filesOnly, startFolder, std::move(done));
    });
    // Only a change of the mark closes the window, never its first value.
    connect(m_viewModel, &FilePermissionFixViewModel::winCloseMarkChanged, this, &QWidget::close);

    // The frame is remembered per window title, so per interface language.
    m_autosaveName = windowTitle() + QStringLiteral(" Window 7");
    if (!WindowFrameAutosave::restore(this, m_autosaveName))
        NSWindow::centerOnScreen(this);
}

FilePermissionFixWin::~FilePermissionFixWin() {
    WindowFrameAutosave::save(this, m_autosaveName);
    LogMan::app().trace(QStringLiteral("-- File Issue Fix Window deinit"));
}

FilePermissionFixWin* FilePermissionFixWin::showOver(const QList<FixFileItem>& items,
                                                     const FilePermissionServices& services, const MFileBook& book) {
    if (items.isEmpty())
        return nullptr;
    auto* window = new FilePermissionFixWin(items, services, book);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void FilePermissionFixWin::chooseWithDialog(QWidget* parent, const FixFileItem&, bool filesOnly,
                                            const QString& startFolder, std::function<void(std::optional<QUrl>)> done) {
    auto* dialog = new QFileDialog(parent, QString(), startFolder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(filesOnly ? QFileDialog::ExistingFile : QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, !filesOnly);
    dialog->setWindowModality(Qt::NonModal);
    auto shared = std::make_shared<std::function<void(std::optional<QUrl>)>>(std::move(done));
    QObject::connect(dialog, &QFileDialog::accepted, dialog, [dialog, shared] {
        const QList<QUrl> urls = dialog->selectedUrls();
        (*shared)(urls.isEmpty() ? std::nullopt : std::optional<QUrl>(urls.first()));
    });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [shared] { (*shared)(std::nullopt); });
    dialog->show();
}
