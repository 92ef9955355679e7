// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/QtDialogsLocale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace {

// The file-system model's columns.
enum Column { nameColumn, sizeColumn, typeColumn, dateColumn };

// Sits between a file dialog and its file-system model and rewrites only the display text of the
// size and date cells; every other role and column passes through unchanged.
class LocalisedFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Any other kind of source model, or none, fails the cast and gets the plain pass-through,
        // since the code below asks the file-system model for sizes and dates.
        if (!files || role != Qt::DisplayRole || !index.isValid() ||
            (index.column() != sizeColumn && index.column() != dateColumn))
            return QIdentityProxyModel::data(index, role);
        // The file-system model understands only its own indexes, so the proxy's index is
        // translated first.
        const QModelIndex source = mapToSource(index);
        // A folder's size cell stays empty. The default locale is fetched at each read, so nothing
        // formatted is kept here.
        if (index.column() == sizeColumn)
            return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
};

class FileDialogWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A dialog that already has a proxy model is left alone, which covers both one shown again
        // and one given its own proxy.
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !dialog->proxyModel())
                adapt(dialog);
        // False lets the event go on to its receiver.
        return false;
    }

private:
    static void adapt(QFileDialog* dialog) {
        // The dialog is the model's parent, so the model is deleted with it.
        dialog->setProxyModel(QtDialogsLocale::makeModel(dialog));
        if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView")))
            for (int column : {sizeColumn, typeColumn, dateColumn})
                details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
};

} // namespace

namespace QtDialogsLocale {

void follow() {
    static FileDialogWatcher* watcher = nullptr;
    // Returning before the watcher is made leaves a call that came too early without effect, and a
    // later one can still install it.
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new FileDialogWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

QAbstractProxyModel* makeModel(QObject* parent) {
    return new LocalisedFileModel(parent);
}

} // namespace QtDialogsLocale
