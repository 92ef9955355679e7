// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"

#include <QUrl>

#include <functional>

class QWidget;
class RecordSessionRegistry;

// The recording files of live projects in the running application: the file
// list's desktop side (deletion question, save panel, file manager, the
// desktop's applications, the preview window, the replay through mpv), lent
// to every session of the registry, and the views that show the files (the
// Files tab of the live editor and the file rows of the live panel). Main
// thread; detached before the registry and the preview go.
void attachRecordingFiles(RecordSessionRegistry& registry, const WorkRunner& runner,
                          std::function<void(const QUrl& file)> preview, QWidget* mainWindow);
void detachRecordingFiles();
