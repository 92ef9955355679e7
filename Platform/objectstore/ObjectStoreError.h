// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// The one error the object store throws. The kind says what went wrong; the
// message names the file, record class or field involved so that a log line
// alone tells where to look.
class ObjectStoreError : public std::runtime_error {
public:
    enum class Kind {
        notConfigured, // no file configured, or the file was never opened successfully
        openFailed,    // the file cannot be opened or is not a database
        damaged,       // the file is a database damaged inside: left untouched
        newerFile,     // written by a newer schema version: left untouched
        sqlFailed,     // a statement failed (disk full, locked beyond the busy timeout, ...)
        constraint,    // a key already taken, a record missing for an update, a link to nothing
        badField,      // a query names a field the record class does not have
        badValue,      // a stored value cannot be read as its field's kind (unknown enum code)
    };

    // What the file system or the database engine gave as the cause, for the
    // words a person reads (the message is for the log).
    enum class Cause {
        other,
        diskFull, // no room left on the disk (or the file reached its size limit)
        readOnly, // the file or its folder cannot be written
        ioError,  // the disk failed to read or write
        notTheOpenedFile, // the file or its folder was replaced, moved or removed while open (ObjectStore::letGo)
    };

    ObjectStoreError(Kind kind, const QString& message, Cause cause = Cause::other)
        : std::runtime_error(message.toStdString()), m_kind(kind), m_cause(cause) {}

    Kind kind() const { return m_kind; }
    Cause cause() const { return m_cause; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind m_kind;
    Cause m_cause;
};
