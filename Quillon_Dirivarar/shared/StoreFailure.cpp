// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/StoreFailure.h"

#include "platform/objectstore/ObjectStore.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/OpenedFiles.h"
#include "platform/objectstore/StoreReserve.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QTemporaryFile>

#include <atomic>

namespace StoreFailure {
namespace {

// The alert that tells a failure, while it waits to be read: a failure that
// repeats meanwhile (each write of a run, each key of a typing) adds none.
std::atomic<bool> g_open{false};
// Whether the store's letting go of its files has been told.
std::atomic<bool> g_letGoTold{false};

// What the person reads of the store's letting go: what happened to which
// path, that nothing was written there, and where what the program had is.
QString letGoInWords(const ObjectStore::LetGo& letGo) {
    using What = ObjectStore::LetGo::What;
    const QString path = QDir::toNativeSeparators(letGo.path);
    QString happened;
    if (letGo.what == What::movedOrRemoved && !letGo.movedTo.isEmpty())
        happened = (letGo.folder ? Texts::textQuillonsDataFolder1WasMovedTo2WhileQuillonRa()
                                 : Texts::textQuillonsDatabase1WasMovedTo2WhileQuillonRan())
                       .arg(path, QDir::toNativeSeparators(letGo.movedTo));
    else if (letGo.folder)
        happened = letGo.what == What::replaced ? Texts::textQuillonsDataFolder1WasReplacedByAnotherFolde().arg(path)
                                                : Texts::textQuillonsDataFolder1WasMovedOrRemovedWhileQui().arg(path);
    else
        happened = letGo.what == What::replaced ? Texts::textQuillonsDatabase1WasReplacedByAnotherFileWhi().arg(path)
                                                : Texts::textQuillonsDatabase1WasMovedOrRemovedWhileQuill().arg(path);
    if (letGo.kept.isEmpty())
        return Texts::text1SoNothingWasWrittenIntoWhatIsThereNowQuitQu().arg(happened);
    return Texts::text1SoNothingWasWrittenIntoWhatIsThereNowWhatQu()
        .arg(happened, QDir::toNativeSeparators(letGo.kept));
}

void present(const QString& text) {
    // Once the program quits nobody is left to answer it; the log has it.
    if (VelkAlert::isQuitting() || g_open.exchange(true))
        return;
    // The kit's alert, as every other alert of the program; over the window
    // that asks, to it alone.
    auto* alert = new VelkAlert(MacOSKit::askingWindow());
    alert->setAlertStyle(AlertStyle::warning);
    alert->setMessageText(text);
    alert->addButton(velkTextOK());
    alert->beginSheet(MacOSKit::askingWindow(), [](int) { g_open = false; });
}

} // namespace

QString reason(const std::exception& error) {
    const auto* store = dynamic_cast<const ObjectStoreError*>(&error);
    if (!store)
        return QString::fromUtf8(error.what());
    switch (store->cause()) {
    case ObjectStoreError::Cause::diskFull:
        return Texts::textTheDiskHoldingQuillonsDataIsFull();
    case ObjectStoreError::Cause::readOnly:
        return Texts::textQuillonsDataFolderCannotBeWritten();
    case ObjectStoreError::Cause::ioError:
        return Texts::textTheDiskHoldingQuillonsDataFailedToReadOrWrite();
    case ObjectStoreError::Cause::notTheOpenedFile:
        if (const auto letGo = ObjectStore::letGo())
            return letGoInWords(*letGo);
        break;
    case ObjectStoreError::Cause::other:
        break;
    }
    return Texts::textQuillonsDataCouldNotBeWritten();
}

QString sentence(const ObjectStoreError& error) {
    return Texts::textTheChangeWasNotSaved1().arg(reason(error));
}

void tell(const ObjectStoreError& error) {
    LogMan::app().error(QStringLiteral("a write to the store failed: ") + error.message());
    // Forwarded and logged as any reported error; the alert is this one's own.
    const QString text = sentence(error);
    if (error.cause() == ObjectStoreError::Cause::notTheOpenedFile)
        g_letGoTold = true;
    MErr::report(text, std::nullopt, false);
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        return;
    QMetaObject::invokeMethod(
        app, [text] { present(text); }, Qt::QueuedConnection);
}

void watchOpenedFiles(QObject* owner) {
    const QStringList opened = ObjectStore::openedPaths();
    if (opened.isEmpty())
        return;
    // The folders whose entries name the opened paths: a rename, a removal or
    // a file put in place of one changes one of them.
    QStringList folders;
    for (const QString& path : opened) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    auto* watcher = new QFileSystemWatcher(folders, owner);
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher, [watcher] {
        if (ObjectStore::checkOpenedFiles())
            return;
        watcher->removePaths(watcher->directories());
        const auto letGo = ObjectStore::letGo();
        if (!letGo || g_letGoTold.exchange(true))
            return;
        const QString text = Texts::textQuillonStoppedSavingChanges1().arg(letGoInWords(*letGo));
        LogMan::app().error(QStringLiteral("the store let go of its files: ") + text);
        MErr::report(text, std::nullopt, false);
        present(text);
    });
}

void keepRoomForEndings() {
    // A few of the store's pages and its log's, many times over.
    constexpr qint64 kRoom = 512 * 1024;
    ObjectStore::keepReserve(kRoom);
}

bool folderTakesWrites(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
}

} // namespace StoreFailure
