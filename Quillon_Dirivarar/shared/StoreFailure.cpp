// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/StoreFailure.h"

#include "platform/objectstore/ObjectStoreError.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkAlert.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QTemporaryFile>

#include <atomic>

namespace StoreFailure {
namespace {

// The alert that tells a failure, while it waits to be read: a failure that
// repeats meanwhile (each write of a run, each key of a typing) adds none.
std::atomic<bool> g_open{false};

void present(const QString& text) {
    if (g_open.exchange(true))
        return;
    QWidget* window = MacOSKit::askingWindow();
    auto* box = new QMessageBox(QMessageBox::Warning, QString(), text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QObject::destroyed, [] { g_open = false; });
    MacOSKit::applyAlertAppearance(box);
    if (window) {
        box->setWindowModality(Qt::WindowModal);
        box->open();
        return;
    }
    // A quit never waits on a box nobody is left to answer.
    if (VelkAlert::isQuitting()) {
        delete box;
        return;
    }
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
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
    MErr::report(text, std::nullopt, false);
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        return;
    QMetaObject::invokeMethod(app, [text] { present(text); }, Qt::QueuedConnection);
}

bool folderTakesWrites(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
    return probe.open() && probe.write("x", 1) == 1 && probe.flush();
}

} // namespace StoreFailure
