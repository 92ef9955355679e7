// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"

#include <QHash>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// The localised name, instructions and memo of a built-in role file.
struct LLMExampleMultiLang {
    QString name;
    QString instructions;
    QString memo;
};

// The built-in role files by file name (without ".json"), in the interface
// language: a role read from a file of one of these names takes these texts
// in place of the file's own.
namespace MLLMFiles {
const QHash<QString, LLMExampleMultiLang>& table();
std::optional<LLMExampleMultiLang> entry(const QString& fileName);
// Words the role's name, instructions and memo anew in the interface
// language where each is still a built-in file's text as some earlier
// launch wrote it, in whatever language; a field the person changed stays
// theirs. True when a field changed.
bool reword(RLLMRole& role);
// The files the first launch installs, in the order it installs them.
const QStringList& installOrder();
} // namespace MLLMFiles

// One role as a role file holds it: a JSON object of nine keys, the rules as
// their stored codes.
struct JLLMRole {
    QString name;
    QString instructions;
    QString messageTemplate;
    bool templateLock = true;
    bool fullLock = false;
    QString memo;
    bool quick = true;
    qint64 rule = 0;
    qint64 resultMode = 0;

    JLLMRole() = default;
    explicit JLLMRole(const RLLMRole& role);
    nlohmann::ordered_json toJSON() const;
};

// Role files: UTF-8 JSON text, one array of role objects. Importing a file
// only reads and stores records: a role's template is text, rendered later
// by the template engine, which loads nothing.
namespace LLMRoleFile {

// The role a JSON value describes, read leniently (missing keys, numbers
// for texts, "yes" for flags, codes as strings), not stored. A source name
// that names a built-in file gives the name, instructions and memo of the
// built-in table; unknown codes give selectedAll and popup.
RLLMRole roleFromJSON(const nlohmann::json& value, const std::optional<QString>& sourceName);
// The same, stored in a write of its own with a new roleKey.
RLLMRole makeRoleFromJSON(const nlohmann::json& value, const std::optional<QString>& sourceName);

// Reads a role file (UTF-8, or text with a byte-order mark) and stores one
// role per array element, or one for any other value, in file order. None
// when the file cannot be read or is not JSON: nothing is stored then.
std::optional<QList<RLLMRole>> importFile(const QString& path);

// The built-in roles by their identity: each file of the install order is a
// role whose key is the file's name ("llm_Easy_Read"), added once, when no
// role of that key is stored (a deleted one stays as its mark). Copies an
// earlier version made under keys of their own, unchanged (the built-in's
// wording in any language and its template), are merged into it: the
// oldest becomes the built-in, the others go. When `seededBefore` (an
// earlier launch imported the files) a built-in with neither row nor copy
// was deleted by the person and is marked so, not brought back. `pathOf`
// gives a file's path in the resources, empty when it is missing (that
// built-in is left out). False when a file there could not be read.
bool seedBuiltInRoles(const std::function<QString(const QString& name)>& pathOf, bool seededBefore);

// Writes the roles as one compact array ("/" written as "\/"), replacing the
// file; throws DomainError when the file cannot be written.
void writeFile(const QList<JLLMRole>& roles, const QString& path);
QByteArray encode(const QList<JLLMRole>& roles);

} // namespace LLMRoleFile
