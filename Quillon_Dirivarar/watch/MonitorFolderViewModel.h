// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The watched-folder log: the lines the watched-folder popup shows, oldest
// first, for the whole run (never trimmed). Each line also goes to the
// application log as plain text. addLog may be called from any thread: the
// append is queued to this object's (the main) thread, so lines appear in the
// order the calls were queued. The launch makes one and lends it.
class MonitorFolderViewModel : public QObject {
    Q_OBJECT
public:
    explicit MonitorFolderViewModel(QObject* parent = nullptr);

    const QStringList& logs() const { return m_logs; }
    // Any thread.
    void addLog(const QString& line);

signals:
    void logAdded(const QString& line);

private:
    QStringList m_logs;
};
