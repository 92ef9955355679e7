// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RTemplate.h"

#include <QString>

#include <optional>

// Stored processor scripts by key, and the built-in ones installed at launch.
// Both work on the calling thread's database connection.
namespace JsDBHelper {

// The folder of the built-in list "sysjs.json" and the scripts "<id>.js".
inline const QString builtInFolder = QStringLiteral(":/scripts/");

// The stored processor whose id is exactly key (case counts); none without one.
std::optional<RJs> jsProcessor(const QString& key);

// Installs the built-in processors of the bundled list once: skipped (a debug
// line) when "sys-1" is stored. Each entry is added in a transaction of its
// own unless its id is stored already, so a list without "sys-1", or a
// database that holds one of the ids, never installs a record twice and never
// fails. A missing or unreadable list installs nothing; a missing script
// installs its entry with an empty script. "syslib" is the library.
void initBuiltInProcessors();
// The same from another folder (tests).
void initBuiltInProcessors(const QString& folder);

// The bundled script of a built-in processor (an id of the bundled list, the
// library included) as the install stores it; none for any other id.
std::optional<QString> builtInScript(const QString& id);
// The built-in processor of that id as the install makes it (its bundled
// menu name and script); none for an id the bundled list does not hold.
std::optional<RJs> builtInProcessor(const QString& id);

} // namespace JsDBHelper
