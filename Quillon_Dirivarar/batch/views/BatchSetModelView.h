// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchSetModelVM.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The batch panel of the project list's options column, shown for two or
// more selected projects: a header with their count, the settings of the
// first project (the engine and model selector, or a live project's control
// panel), the buttons that start the selection, copy the first project's
// settings onto the others, translate imported subtitles and take them out of
// the run queue (the row wraps into a column when the panel is too narrow
// for it), and for online
// media not all downloaded the format and subtitle-language keywords with
// Set up now and Download. Which parts show is decided once, from the
// projects the panel is made with; the list rebuilds the panel when the
// selection changes. Main thread.
class BatchSetModelView : public QWidget {
    Q_OBJECT
public:
    // What the panel reaches of the rest of the application; the launch fills it.
    struct Hooks {
        // The engine and model selector bound to a project's record, and a
        // live project's control panel; a panel lent none (a test's) shows
        // no section.
        std::function<QWidget*(const QString& projectId, QWidget* parent)> settingsSection;
        std::function<QWidget*(const QString& projectId, QWidget* parent)> liveSection;
        // The run queue's batch start over the list's selection, and the
        // batch translation of the given projects.
        std::function<void()> batchStart;
        std::function<void(const QList<RProject>& projects)> batchTranslate;
        // Whether any of the projects (by key) waits in the run queue or
        // runs, and taking them out of it (a running one stopped); the panel
        // offers the leave action while the first says so. The first is
        // asked at every change of the launch's state (a run's percentage
        // included), so it is given the keys, not the stored projects.
        std::function<bool(const QStringList& projectIds)> isInRunQueue;
        std::function<void(const QList<RProject>& projects)> leaveRunQueue;
        std::function<void(const QString& text)> showToast;
        // The question before Batch Setup replaces the other projects'
        // settings; true only for Replace. Without it nothing is asked.
        std::function<bool(const QString& question)> confirmReplace;
        // Reads the project list again after the panel wrote projects.
        std::function<void()> reloadProjects;
        BatchDownloadPort download;
        // The title of the online-media section (the downloader's own text).
        QString urlSectionTitle;
    };

    BatchSetModelView(const QList<RProject>& projects, Hooks hooks, QWidget* parent = nullptr);

    BatchSetModelVM& viewModel() { return m_vm; }
    const BatchSelectionKind& kind() const { return m_kind; }

    // The buttons' actions; each says in a toast what it did: how many
    // projects took the settings, a format or subtitle languages, which had
    // no format holding the keyword, how many are to be downloaded and which
    // were skipped, downloaded already or refused.
    void applySettings();
    void setupURLProjects();
    void downloadSelected();

    // Shows the leave-the-queue button while a selected project is in the
    // run queue; the launch calls it when the list or the queue changes.
    // Also offers Batch Translate once a selected project has rows.
    void refreshRunQueue();

    static QString setupSummary(const BatchSetModelVM::URLSetup& done);
    static QString downloadSummary(const BatchSetModelVM::Downloads& done);

private:
    void reloadProjects();
    QWidget* buildHeader(int count);
    QWidget* buildSettingsSection();
    QWidget* buildButtonRow();
    // Adds Batch Translate to the row of buttons (the panel's own row).
    void offerTranslate(QWidget* buttonRow);
    QWidget* buildURLSection();

    Hooks m_hooks;
    BatchSetModelVM m_vm;
    const BatchSelectionKind m_kind;
    QPushButton* m_leaveQueue = nullptr;
    QPushButton* m_translate = nullptr;
};
