// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/AppIconViews.h"

#include "recording/CaptureTargets.h"
#include "velkkit/MacOSKit.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Builds the rows that show a program's icon beside its short name, and the icon pictures
// themselves. Both views create their labels through iconLabel() and nameLabel() and keep no
// pointers to them: the parent widget owns the labels, and titleText() finds the name again by its
// object name. The object name set in nameLabel() therefore has to match the one searched for.
QLabel* iconLabel(const QString& bundleID, int iw, QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("appIcon"));
    icon->setFixedSize(iw, iw);
    icon->setPixmap(appIconPixmap(bundleID, iw));
    return icon;
}

QLabel* nameLabel(const QString& text, QWidget* parent) {
    auto* name = new QLabel(text, parent);
    name->setObjectName(QStringLiteral("appName"));
    QFont font = name->font();
    font.setPointSizeF(12);
    name->setFont(font);
    return name;
}

} // namespace

QPixmap appIconPixmap(const QString& bundleID, int iw) {
    const QImage image = bundleID.isEmpty() ? QImage() : MacOSKit::appIcon(bundleID);
    if (image.isNull()) {
        QPixmap blank(iw, iw);
        blank.fill(Qt::transparent);
        return blank;
    }
    // The aspect is kept, so the result can be smaller than the square: 64x32 at iw 16 gives 16x8.
    // The label's fixed size keeps the row aligned.
    return QPixmap::fromImage(image.scaled(iw, iw, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QIcon appIconOf(const QString& bundleID, int iw) {
    return QIcon(appIconPixmap(bundleID, iw));
}

AppSysView::AppSysView(const CaptureApp& app, int iw, bool isShowTitle, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(iconLabel(app.bundleIdentifier, iw, this), 0, Qt::AlignVCenter);
    if (isShowTitle)
        row->addWidget(nameLabel(shortAppName(app.name), this), 0, Qt::AlignVCenter);
}

QString AppSysView::titleText() const {
    const auto* name = findChild<QLabel*>(QStringLiteral("appName"));
    // No label exists when the view was made without a title.
    return name ? name->text() : QString();
}

AppIconView::AppIconView(int iw, const QString& bundleID, const QString& appName, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(iconLabel(bundleID, iw, this), 0, Qt::AlignVCenter);
    // A blank instead of empty text keeps the label's height.
    row->addWidget(nameLabel(appName.isEmpty() ? QStringLiteral(" ") : shortAppName(appName), this), 0,
                   Qt::AlignVCenter);
}

QString AppIconView::titleText() const {
    // Needs no null check: the constructor makes the name label in every case.
    return findChild<QLabel*>(QStringLiteral("appName"))->text();
}
