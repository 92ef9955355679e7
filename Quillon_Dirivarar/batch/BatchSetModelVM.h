// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RMediaFormat.h"
#include "data/RProject.h"
#include "data/RTask.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class WriteTxn;

// What the selection is made of; it decides which sections and buttons the
// batch panel shows. Computed once, from the list the panel was made with.
struct BatchSelectionKind {
    // Every project is a subtitle file (srt, fcpxml) whose imported-subtitle
    // task imported from media.
    bool isAllImportMedia = true;
    bool isAllUrls = true;
    // Every project is an online-media project and one of them is not downloaded.
    bool isAllUrlsHasUnDownladed = false;
    bool isAllStreamProject = true;
    // One project at least has rows to translate: those of its last imported
    // subtitles, else of its latest task (what Batch Translate translates).
    bool anyHasRows = false;

    // An empty list gives the three "all" flags true and the others false.
    static BatchSelectionKind of(const QList<RProject>& projects);
    // The task Batch Translate translates of the project: its last imported
    // subtitles, else its latest task; none without either.
    static std::optional<RTask> translatedTask(const RProject& project);
};

// The online-media downloader as the batch download uses it; the launch fills
// it from the URL projects' queue. The downloader applies its own address
// rules: the stored address is handed over unchanged.
struct BatchDownloadPort {
    // A download turn runs now.
    std::function<bool()> isDownloadRunning;
    // Starts the project's download; false when the downloader refused it.
    std::function<bool(const RProject& project)> startDownload;
    // Marks the project queued, inside the caller's write transaction.
    std::function<void(WriteTxn& t, const QString& projectId)> markQueued;
    // The projects started or queued, in order, once all are.
    std::function<void(const QStringList& projectIds)> downloading;
};

// The selection of the batch panel: the projects in selection order, and the
// first of them, the template whose settings the others take. The projects are
// kept by key and read from the database when used, so their values are
// always the stored ones: the panel edits the template in place. Main thread.
class BatchSetModelVM : public QObject {
    Q_OBJECT
public:
    explicit BatchSetModelVM(const QList<RProject>& projects, QObject* parent = nullptr);

    const QStringList& projectIds() const { return m_projectIds; }
    // The projects as stored now, in selection order; removed ones left out.
    QList<RProject> projects() const;
    // The template as stored now; none for an empty selection (or once removed).
    std::optional<RProject> projectFirst() const;
    const QString& projectFirstId() const { return m_firstId; }
    // How the summaries name a project: its file's name, else its key.
    static QString nameOf(const RProject& project);

    // Copies the template's settings onto every other project in one write
    // transaction; the template itself is never written. The number of
    // projects written.
    int applyToOthers();

    // What the online-media set-up did: the projects that took a format and
    // those without a format holding the keyword (by name), the projects that
    // took subtitle languages.
    struct URLSetup {
        QString keyword;
        int formatsSet = 0;
        QStringList withoutFormat;
        QString languages;
        int languagesSet = 0;
    };
    // The online-media set-up: the format keyword (url_prefix_select; skipped
    // when empty), then the subtitle languages (sublang_prefix_select; skipped
    // when empty). The caller shows the toast.
    URLSetup setupURLProjects();
    // The first of the project's formats whose non-empty label holds the
    // keyword (literal, case-sensitive), as stored; none without a match or
    // with an empty keyword.
    static std::optional<RMediaFormat> matchingFormat(const RProject& project, const QString& keyword);
    // Every project with offered subtitle languages keeps, in offered order,
    // those exactly equal (case and blanks count) to an entry of the wanted
    // list, joined with ","; a project with none kept keeps its choice.
    // The number of projects written.
    int applySubtitleLanguages(WriteTxn& t, const QString& wanted) const;
    // The offered entries kept for the wanted list, as above.
    static QStringList keptSubtitleLanguages(const QString& offered, const QString& wanted);

    // Starts or queues the download of each selected project in list order.
    // Projects already downloaded are skipped; of the others, each is queued
    // while a download runs, else started (one the downloader refuses leaves
    // the next one to start).
    struct Downloads {
        // Started or queued.
        int toDownload = 0;
        QStringList alreadyDownloaded;
        QStringList refused;
    };
    Downloads downloadSelected(const BatchDownloadPort& port) const;

private:
    QStringList m_projectIds;
    QString m_firstId;
};

namespace BatchSetModel {

// Copies the template's listed settings onto the target, and the template
// model's key and the template's language onto the target's latest task.
// Runs inside the caller's write transaction.
void copyBatchSettings(WriteTxn& t, const RProject& from, const QString& toProjectId);

// Stores the format as the project's chosen download format: its id, its
// label and whether it is audio only. Inside the caller's write transaction.
void applyDownloadFormat(WriteTxn& t, const RMediaFormat& format, const QString& projectId);

} // namespace BatchSetModel
