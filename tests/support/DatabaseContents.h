// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <sqlite3.h>

// Every row of every table of the database file, as text, to tell whether
// anything changed. Empty when the file cannot be opened.
inline QString databaseContents(const QString& path) {
    sqlite3* db = nullptr;
    QString out;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, so it is closed here too; closing
        // a null one does nothing.
        sqlite3_close(db);
        return out;
    }
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    // The order by name makes the tables come in the same order each time, so two results can be
    // compared as strings.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_finalize(st);
    for (const QString& table : tables) {
        // The quotes let a table whose name is a keyword or holds a space be read.
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\"";
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        out += table + QLatin1Char('\n');
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* text = sqlite3_column_text(st, i);
                // SQLite gives a null pointer for an SQL null, so a row of 1 and null becomes
                // "1|NULL|".
                out += (text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QStringLiteral("NULL")) +
                       QLatin1Char('|');
            }
            out += QLatin1Char('\n');
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}
