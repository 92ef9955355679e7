// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/MainWin.h"

#include "shell/MediaImport.h"
#include "shell/ShellState.h"
#include "shell/views/ContentView.h"
#include "texts/Texts.h"
#include "velkkit/VelkApp.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

MainWin::MainWin(ShellState& shell, QWidget* parent)
    : QMainWindow(parent), m_shell(shell), m_content(new ContentView(shell, this)) {
    setObjectName(QStringLiteral("MainWin"));
    setWindowTitle(VelkApp::appDisplayName());
    setCentralWidget(m_content);
    setMinimumSize(800, 350);
    resize(1000, 620);
    setAcceptDrops(true);

    QMenu* file = menuBar()->addMenu(Texts::textFile());
    QAction* add = file->addAction(Texts::textAddMedia(), this, &MainWin::chooseAndAddMediaFiles);
    add->setShortcut(QKeySequence::Open);
    file->addSeparator();
    QAction* quit = file->addAction(Texts::textQuit(), qApp, &QApplication::quit, Qt::QueuedConnection);
    quit->setShortcut(QKeySequence::Quit);

    auto* paste = new QShortcut(QKeySequence::Paste, this);
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, &MainWin::pasteLocations);
}

void MainWin::setProjectArea(QWidget* area) {
    m_content->setProjectArea(area);
}

void MainWin::chooseAndAddMediaFiles() {
    const QStringList types = supportedImportContentTypes();
    const QList<QUrl> chosen =
        QFileDialog::getOpenFileUrls(this, Texts::textAddMedia(), QUrl(), QString(), nullptr, QFileDialog::Options());
    if (chosen.isEmpty())
        return;
    m_shell.addFileProjects(collectImportableFiles(chosen, types));
}

void MainWin::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWin::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->acceptProposedAction();
    m_shell.addLocations(urls);
}

void MainWin::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        m_shell.doMainActionToSelectedProjects();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWin::pasteLocations() {
    // A text field keeps its own paste.
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        for (const QString& line : data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString item = line.trimmed();
            const QUrl url(item);
            if (QDir::isAbsolutePath(item))
                urls.append(QUrl::fromLocalFile(item));
            else if (!url.scheme().isEmpty())
                urls.append(url);
        }
    if (!urls.isEmpty())
        m_shell.addLocations(urls);
}
