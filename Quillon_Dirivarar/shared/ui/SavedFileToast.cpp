// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/SavedFileToast.h"

#include "shared/LogMan.h"
#include "shared/ui/AlertToastModifier.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace SavedFileToast {
namespace {

const char* const kToastName = "savedFileToast";

// The toast of one window and what it shows now; a new announcement replaces
// the texts. A child of the window, so it goes with it.
class WindowToast : public QObject {
public:
    explicit WindowToast(QWidget* window)
        : QObject(window), presenting(ValueBinding<bool>::stored(false)),
          modifier(toastOverlay(window, presenting, kDurationSeconds, true, 0, [this] { return make(); })) {
        setObjectName(QString::fromLatin1(kToastName));
    }

    AlertToast make() const {
        AlertToast toast(AlertToast::DisplayMode::alert(), AlertToast::AlertType::regular(), title, subTitle);
        const QString shownFolder = folder;
        toast.action =
            AlertToast::Action{MText::sysOpenFolderInFinderApp(), [shownFolder] { URL::openFolderAsked(shownFolder); }};
        return toast;
    }

    QString title;
    QString subTitle;
    QString folder;
    ValueBinding<bool> presenting;
    AlertToastModifier* modifier;
};

WindowToast* windowToast(QWidget* window) {
    return window ? window->findChild<WindowToast*>(QString::fromLatin1(kToastName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void presentToast(const QString& title, const QString& subTitle, const QString& folder) {
    QWidget* window = hostWindow();
    if (!window) {
        LogMan::app().info(title + u' ' + subTitle);
        return;
    }
    WindowToast* toast = windowToast(window);
    if (!toast)
        toast = new WindowToast(window);
    toast->title = title;
    toast->subTitle = subTitle;
    toast->folder = folder;
    // A toast already up shows the newer file; one that is gone comes again.
    if (toast->presenting.value())
        toast->modifier->refresh();
    else
        toast->presenting.setValue(true);
}

} // namespace

QString titleFor(const QString& path) {
    return QStringLiteral("✅ ") + MText::sysSaved() + QStringLiteral(": ") + QFileInfo(path).fileName();
}

QString subTitleFor(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void show(const QString& path) {
    presentToast(titleFor(path), subTitleFor(path), QFileInfo(path).absolutePath());
}

void announce(const QString& path) {
    show(path);
}

void announceInFolder(const QString& folder, const QStringList& files) {
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    presentToast(QStringLiteral("✅ ") + MText::sysSaved() + QStringLiteral(": %1").arg(files.size()),
                 QDir::toNativeSeparators(absolute), absolute);
}

QWidget* hostWindow() {
    // A save dialog that has just closed may still be the active window.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (!widget->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        // The last one shown is in front as far as we can tell.
        found = widget;
    }
    return found;
}

AlertToastModifier* toastOf(QWidget* window) {
    WindowToast* toast = windowToast(window);
    return toast ? toast->modifier : nullptr;
}

} // namespace SavedFileToast
