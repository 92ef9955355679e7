// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JsDBHelper.h"

#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <nlohmann/json.hpp>

#include <QFile>

namespace {

// Reads the bundled processor list and its script files, and copies into the object store the
// entries it lacks. The install and the bundled lookups both start from jsDbBuiltInList(), then
// read fields through helpers that give an empty text, 0 or false for a missing key or a wrong
// type, so one bad field does not stop the rest. The lookups read the bundle on each call and
// leave the store alone, so they return the bundled script even where the stored one was edited.
QString jsDbText(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

// Only a JSON integer counts: 2.0 or "2" gives 0.
qint64 jsDbNumber(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number_integer() ? found->get<qint64>() : 0;
}

bool jsDbFlag(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_boolean() && found->get<bool>();
}

// The whole text of a file of the folder; empty when missing or unreadable.
QString jsDbFileText(const QString& folder, const QString& name) {
    // The two parts are joined as they are, so folder must end with a slash.
    QFile file(folder + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Only plain names: an id never reaches outside the folder.
bool jsDbPlainName(const QString& id) {
    return !id.isEmpty() && !id.contains(u'/') && !id.contains(u'\\') && id != QStringLiteral(".") &&
           id != QStringLiteral("..");
}

// The entries of the bundled list of the folder; none when it is missing or unreadable.
std::optional<nlohmann::json> jsDbBuiltInList(const QString& folder) {
    QFile file(folder + QStringLiteral("sysjs.json"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    const nlohmann::json list = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    if (list.is_discarded())
        return std::nullopt;
    // end() stands for "not found" when the root is no object. Valid JSON without a "js" array
    // gives an empty array rather than none, so callers loop over nothing.
    const auto entries = list.is_object() ? list.find("js") : list.end();
    return entries != list.end() && entries->is_array() ? *entries : nlohmann::json::array();
}

} // namespace

namespace JsDBHelper {

std::optional<RJs> jsProcessor(const QString& key) {
    return ObjectStore::object<RJs>(key);
}

void initBuiltInProcessors() {
    initBuiltInProcessors(builtInFolder);
}

void initBuiltInProcessors(const QString& folder) {
    if (ObjectStore::object<RJs>(QStringLiteral("sys-1"))) {
        LogMan::app().debug(QStringLiteral("javascript row processor inited"));
        return;
    }
    const std::optional<nlohmann::json> entries = jsDbBuiltInList(folder);
    if (!entries)
        return;
    for (const nlohmann::json& entry : *entries) {
        if (!entry.is_object())
            continue;
        RJs js;
        js.id = jsDbText(entry, "id");
        if (js.id.isEmpty())
            continue;
        js.mOrder = jsDbNumber(entry, "mOrder");
        // An id such as "a/b" still gets its record, but with an empty script, as no file is
        // opened for it.
        js.content = jsDbPlainName(js.id) ? jsDbFileText(folder, js.id + QStringLiteral(".js")) : QString();
        js.menuName = jsDbText(entry, "menuName");
        js.showOnContextMenu = jsDbFlag(entry, "showOnContextMenu");
        if (js.id == QStringLiteral("syslib"))
            js.jsType = RJsType::lib;
        // Insert or ignore: a stored record (the user's own edits) stays.
        ObjectStore::write([&](WriteTxn& txn) {
            // When two entries share an id, the second finds the first one stored and is skipped.
            if (!ObjectStore::object<RJs>(js.id))
                txn.add(js);
        });
    }
    LogMan::app().info(QStringLiteral("first time Js processor inited success"));
}

// A listed id whose script file is missing gives an empty text, not none.
std::optional<QString> builtInScript(const QString& id) {
    const std::optional<RJs> builtIn = builtInProcessor(id);
    return builtIn ? std::optional<QString>(builtIn->content) : std::nullopt;
}

// Only id, menuName and content are filled in; the order, the context menu flag and the type stay
// at the defaults of RJs. The first entry with the id wins.
std::optional<RJs> builtInProcessor(const QString& id) {
    if (!jsDbPlainName(id))
        return std::nullopt;
    const std::optional<nlohmann::json> entries = jsDbBuiltInList(builtInFolder);
    if (!entries)
        return std::nullopt;
    for (const nlohmann::json& entry : *entries)
        if (entry.is_object() && jsDbText(entry, "id") == id) {
            RJs js;
            js.id = id;
            js.menuName = jsDbText(entry, "menuName");
            js.content = jsDbFileText(builtInFolder, id + QStringLiteral(".js"));
            return js;
        }
    return std::nullopt;
}

} // namespace JsDBHelper
