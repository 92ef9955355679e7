// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ObjectStore.h"

#include <QString>

// The database service: owns the configuration of the one database file and
// the placeholder rows of the live views. The launch makes one per run, before
// anything reads a record; every operation anywhere then opens the configured
// file on its own thread.
class MDBHelper {
public:
    static constexpr qint64 schemaVersion = 468;
    static constexpr int virtualSubtitleCount = 44;
    static const QString virtualProjectId; // "__virtual_project_v15__"
    static const QString virtualTaskId;    // "__virtual_task_v15__"

    // Installs the configuration of the database file at path (its folder is
    // made). The file opens at its first access.
    explicit MDBHelper(const QString& path = databaseFilePath());
    MDBHelper(const MDBHelper&) = delete;
    MDBHelper& operator=(const MDBHelper&) = delete;

    const QString& path() const { return m_path; }

    // The database file in the application's data folder.
    static QString databaseFilePath();
    // The schema: the record classes of the file, in their fixed order.
    static QList<ClassSchema> recordClasses();
    // Reads the stored kinds of every record of every class but the named
    // ones, so that each holding a code this build does not know is noted as
    // left out (and named on screen) however its own readers select it.
    static void noteUnreadableRows(const QStringList& except);
    static StoreConfig configuration(const QString& path);

    // Adds the placeholder rows that are missing, continuing their order.
    static void initVirtualSubtitles();

private:
    QString m_path;
};
