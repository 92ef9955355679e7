// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordTypes.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

// A program's icon at `iw` by `iw` pixels, from its installed desktop entry;
// a transparent square when no entry of that id has one, so rows keep their
// alignment. Main thread.
QPixmap appIconPixmap(const QString& bundleID, int iw);
QIcon appIconOf(const QString& bundleID, int iw);

// A running program as its icon and, when asked, its short name.
class AppSysView : public QWidget {
    Q_OBJECT
public:
    AppSysView(const CaptureApp& app, int iw, bool isShowTitle, QWidget* parent = nullptr);
    QString titleText() const;
};

// A program known only by its id and a stored name: its icon and the short
// name, or a blank of the same height when the name is empty.
class AppIconView : public QWidget {
    Q_OBJECT
public:
    AppIconView(int iw, const QString& bundleID, const QString& appName, QWidget* parent = nullptr);
    QString titleText() const;
};
