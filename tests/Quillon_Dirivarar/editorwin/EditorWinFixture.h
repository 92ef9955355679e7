// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../editor/EditorFixture.h"

#include "editorwin/ProjectEditorSession.h"
#include "editorwin/ProjectEditorViewModel.h"
#include "shared/MFileBook.h"

#include <QSet>

// What the project editor's model shows and opens.
class RecordingProjectPort : public ProjectEditorPort {
public:
    QStringList errors;
    QStringList events;
    QStringList windows; // "open" and "close", in order
    QList<QObject*> open;

    void showCriticalError(const QString& message) override { errors << message; }
    void trackEvent(const QString& event, bool) override { events << event; }
    QObject* openFloatingPreview(TaskEditorViewModel&, MPlayerViewModel*) override {
        windows << QStringLiteral("open");
        open << new QObject;
        return open.last();
    }
    void closeFloatingPreview(QObject* window) override {
        windows << QStringLiteral("close");
        open.removeAll(window);
        delete window;
    }
    ~RecordingProjectPort() override { qDeleteAll(open); }
};

// Media access on made-up paths: which files exist, which lie in the data
// root, which may be opened, and what the bookmark store gives for moved ones.
struct FakeMediaAccess {
    QSet<QString> existing;
    QSet<QString> inContainer;
    QSet<QString> refused;
    QHash<QString, QUrl> moved;
    QStringList started;
    QStringList stopped;

    MediaAccess access() {
        MediaAccess a;
        a.fileExists = [this](const QString& path) { return existing.contains(path); };
        a.isInAppContainer = [this](const QString& path) { return inContainer.contains(path); };
        a.start = [this](const QUrl& url) {
            // As the platform's: only what is there and not refused opens.
            if (refused.contains(url.toLocalFile()) || !existing.contains(url.toLocalFile()))
                return false;
            started << url.toLocalFile();
            return true;
        };
        a.stop = [this](const QUrl& url) { stopped << url.toLocalFile(); };
        a.restore = [this](const QUrl& url) -> std::optional<QUrl> {
            if (moved.contains(url.toLocalFile()))
                return moved.value(url.toLocalFile());
            return std::nullopt;
        };
        return a;
    }
};

// The editor's database with the project editor's services beside it.
class EditorWinTest : public EditorTest {
protected:
    ProjectEditorServices services() {
        ProjectEditorServices s{book, projectPort, clock};
        s.access = media.access();
        return s;
    }
    ProjectEditorSessionServices sessionServices() { return {services(), port, neighbours, {}}; }

    MFileBook book;
    RecordingProjectPort projectPort;
    FakeMediaAccess media;
};
