// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppKits.h"

#include "app/AppEditorWin.h"
#include "batch/KitsViewModel.h"
#include "batch/views/KitsWin.h"
#include "batch/views/QuickKitsView.h"
#include "editor/TaskEditorViewModel.h"
#include "editorwin/bars/InspectorTabs.h"
#include "shell/MTrack.h"

#include <QApplication>
#include <QPointer>
#include <QVariantMap>

AppKits::AppKits() : m_model(std::make_unique<KitsViewModel>()) {}

// Kits windows still open borrow the model: they go first.
AppKits::~AppKits() {
    // Deleting one takes its popups with it: guarded pointers, taken first.
    QList<QPointer<KitsWin>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* kitsWindow = qobject_cast<KitsWin*>(window))
            windows << kitsWindow;
    for (const QPointer<KitsWin>& window : windows)
        delete window.data();
}

void AppKits::runLaunchSteps() {
    m_model->seedSystemKits();
}

void AppKits::attach(AppEditorWin& editors, MTrack& track) {
    m_model->track = [&track](const QString& event, const QMap<QString, QString>& properties) {
        QVariantMap shown;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            shown.insert(it.key(), it.value());
        track.track(event, shown);
    };
    KitsViewModel* kits = m_model.get();
    editors.addInspectorPanel(
        [kits](TaskEditorViewModel& editor, MPlayerViewModel*, InspectorViewObject tab, QWidget* at) -> QWidget* {
            // Any tab the inspector builds: from then on the editor's
            // sentence job shows in every panel's header.
            QObject::connect(&editor, &TaskEditorViewModel::kitRunningChanged, kits, &KitsViewModel::setKitRunning,
                             Qt::UniqueConnection);
            if (tab != InspectorViewObject::kits)
                return nullptr;
            const bool isStream = editor.projectFileKind == ProjectFileKind::stream;
            return new QuickKitsView(*kits, editor, isStream, at);
        });
}
