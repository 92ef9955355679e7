// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QString>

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
