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

    ObjectStoreError(Kind kind, const QString& message) : std::runtime_error(message.toStdString()), m_kind(kind) {}

    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind m_kind;
};
