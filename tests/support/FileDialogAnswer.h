// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

// Chooses a path in an open file dialog as a person typing it would: the
// selection and the name field both. Selecting alone is not enough on a busy
// machine: the dialog's listing, arriving later, puts its proposed name back
// into the field, and the accept then takes that name; and selecting leaves
// the field as it is while the field has the keys (a panel already active
// when it is answered gives back the folder it was opened in).
inline void typeIntoFileDialog(QFileDialog* dialog, const QString& path) {
    dialog->selectFile(path);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
}

// One look at the screen, as a poll of a save makes it: every file dialog
// shown is answered with the path, every alert shown is confirmed with its
// text added to the list.
inline void answerShownSaveDialogs(const QString& path, QStringList& alerts) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
            typeIntoFileDialog(dialog, path);
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* alert = qobject_cast<QMessageBox*>(widget)) {
            alerts << alert->text();
            alert->button(QMessageBox::Ok)->click();
        }
    }
}
