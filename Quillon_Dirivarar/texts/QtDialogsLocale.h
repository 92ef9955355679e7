// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractProxyModel;
class QObject;

// Qt's file dialog writes its sizes and dates as the system's locale does (its
// file-system model reads QLocale::system(), which the interface language does
// not change), and measures its detail columns on English samples. Each file
// dialog of the application, as it first shows, gets a model that writes them
// as the default locale does, and columns as wide as their texts.
namespace QtDialogsLocale {

// Watches the application for file dialogs; once is enough, later calls do
// nothing. Needs the application object.
void follow();

// The model put over a file dialog's file-system model: sizes and dates of the
// default locale in force when they are read, every other cell as it was.
QAbstractProxyModel* makeModel(QObject* parent);

} // namespace QtDialogsLocale
