// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectDrops.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QUuid>

namespace {

// Turns drags and drops into plain decisions without carrying them out. For file drops,
// classifyFileDrop sorts addresses into folders and accepted files. For drags between views,
// makeProjectsDrag and makeGroupDrag write a private payload stamped with process id and run
// token, plus plain text, and classifyGroupDrop reads both forms back and answers with a
// GroupDrop. The ids in a drop are tested through the callbacks of the DropBinding, so no project
// data is held here. The run token is the one state shared between writing and reading.
const QStringList kMediaExtensions = {
    // video
    "mkv", "mp4", "avi", "m4v", "mov", "3gp", "ts", "mts", "m2ts", "wmv", "flv", "f4v", "asf", "webm", "rm", "rmvb",
    "qt", "dv", "mpg", "mpeg", "mxf", "vob", "gif", "ogv", "ogm",
    // audio
    "mp3", "aac", "mka", "dts", "flac", "ogg", "oga", "mogg", "m4a", "ac3", "opus", "wav", "wv", "aiff", "aif", "ape",
    "tta", "tak", "caf"};

QString listText(const QList<QUrl>& urls) {
    QStringList parts;
    for (const QUrl& url : urls)
        parts << url.toString();
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Takes the object by value, so the stamp goes into a copy and the caller's object stays free of
// pid and token.
QByteArray privatePayload(QJsonObject object) {
    object.insert(QStringLiteral("pid"), QCoreApplication::applicationPid());
    object.insert(QStringLiteral("token"), dragRunToken());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The object of a private payload made by this run; none otherwise.
std::optional<QJsonObject> ownPayload(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    // A missing or non-integer pid reads as -1, which matches no running process, so it is refused
    // like a foreign one.
    if (object.value(QStringLiteral("pid")).toInteger(-1) != QCoreApplication::applicationPid() ||
        object.value(QStringLiteral("token")).toString() != dragRunToken())
        return std::nullopt;
    return object;
}

// The "projectIds" list when every element is a text and there is one; none otherwise.
std::optional<QStringList> projectIdsOf(const QJsonObject& object) {
    if (object.value(QStringLiteral("type")).toString() != QLatin1String("projects") ||
        !object.value(QStringLiteral("type")).isString())
        return std::nullopt;
    const QJsonValue ids = object.value(QStringLiteral("projectIds"));
    if (!ids.isArray() || ids.toArray().isEmpty())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& id : ids.toArray()) {
        // One element that is not a text voids the whole list; the ids before it are not used.
        if (!id.isString())
            return std::nullopt;
        out << id.toString();
    }
    return out;
}

// A group dropped on itself gives the default GroupDrop, which is refuse, even before the id is
// checked. An id that isGroup does not know, or an unset isGroup, gives ignore.
GroupDrop groupMove(const QString& dragged, const QString& target, const DropBinding& binding) {
    if (dragged == target)
        return {};
    if (!binding.isGroup || !binding.isGroup(dragged))
        return {GroupDrop::Kind::ignore, {}, {}};
    return {GroupDrop::Kind::moveGroup, dragged, {}};
}

// Keeps the dragged order and drops unknown and repeated ids: with x unknown, [a, x, a, b] becomes
// [a, b]. Nothing left means ignore, not refuse.
GroupDrop projectsMove(const QStringList& ids, const DropBinding& binding) {
    QStringList known;
    for (const QString& id : ids)
        if (binding.isProject && binding.isProject(id) && !known.contains(id))
            known << id;
    if (known.isEmpty())
        return {GroupDrop::Kind::ignore, {}, {}};
    return {GroupDrop::Kind::moveProjects, {}, known};
}

} // namespace

const QStringList& listDropExtensions() {
    static const QStringList all = kMediaExtensions + QStringList{QStringLiteral("srt"), QStringLiteral("fcpxml")};
    return all;
}

FileDrop classifyFileDrop(const QList<QUrl>& urls) {
    FileDrop drop;
    for (const QUrl& url : urls) {
        if (!url.isValid() || !url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        // A folder named "x.mov" is a folder: the folder test comes first.
        if (info.exists() && info.isDir()) {
            drop.directories << url;
            continue;
        }
        // The suffix is what follows the last dot, so "take.1.MP4" is tested as "mp4". A path that
        // does not exist fails the folder test and is judged here by its name alone.
        if (listDropExtensions().contains(info.suffix().toLower()))
            drop.files << url;
    }
    return drop;
}

QString fileDropLogLine(const FileDrop& drop) {
    return QStringLiteral("drag file in files: ") + listText(drop.files) + QStringLiteral(", directories: ") +
           listText(drop.directories);
}

// Made at the first call and kept, so a payload stamped when the drag starts still compares equal
// at the drop.
const QString& dragRunToken() {
    static const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return token;
}

QString projectsDragName(const QStringList& fileNames, const QString& projectsWord) {
    if (fileNames.size() == 1)
        return cleanFileNameComponent(fileNames.first());
    return cleanFileNameComponent(QString::number(fileNames.size()) + QLatin1Char(' ') + projectsWord);
}

// The caller owns the returned object. The text is written from the unstamped object, so other
// programs do not see the pid and token.
QMimeData* makeProjectsDrag(const QStringList& projectIds, const QString& suggestedName) {
    auto* data = new QMimeData;
    QJsonObject object{{QStringLiteral("type"), QStringLiteral("projects")},
                       {QStringLiteral("projectIds"), QJsonArray::fromStringList(projectIds)}};
    data->setText(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    data->setData(QString::fromLatin1(kProjectsMimeType), privatePayload(object));
    data->setData(QString::fromLatin1(kSuggestedNameMimeType), cleanFileNameComponent(suggestedName).toUtf8());
    return data;
}

QMimeData* makeGroupDrag(const QString& groupId) {
    auto* data = new QMimeData;
    data->setText(groupId);
    data->setData(QString::fromLatin1(kGroupMimeType), privatePayload({{QStringLiteral("groupId"), groupId}}));
    return data;
}

// The formats are tried from strict to loose: projects payload, group payload, then text. Both
// drag makers also set text, so testing text first would skip the stamp check.
GroupDrop classifyGroupDrop(const QMimeData& data, const QString& targetGroupId, const DropBinding& binding) {
    const QString projectsType = QString::fromLatin1(kProjectsMimeType);
    const QString groupType = QString::fromLatin1(kGroupMimeType);
    // A private payload is ours or nothing: a foreign one is not read as text either.
    if (data.hasFormat(projectsType)) {
        const auto object = ownPayload(data.data(projectsType));
        const auto ids = object ? projectIdsOf(*object) : std::nullopt;
        return ids ? projectsMove(*ids, binding) : GroupDrop{};
    }
    if (data.hasFormat(groupType)) {
        const auto object = ownPayload(data.data(groupType));
        const QJsonValue id = object ? object->value(QStringLiteral("groupId")) : QJsonValue();
        return id.isString() ? groupMove(id.toString(), targetGroupId, binding) : GroupDrop{};
    }
    if (!data.hasText())
        return {};
    const QString text = data.text();
    if (text.isEmpty())
        return {};
    // Sizes are in UTF-16 units. A 36-character id goes to groupMove, while 51 characters without
    // a brace go on to the JSON reader, fail there and are refused.
    if (text.size() <= 50 && !text.contains(QLatin1Char('{')))
        return groupMove(text, targetGroupId, binding);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    const auto ids = projectIdsOf(doc.object());
    return ids ? projectsMove(*ids, binding) : GroupDrop{};
}

QString cleanFileNameComponent(const QString& name, const QString& fallback) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        // Each refused character is replaced one for one, so "a/b:c" becomes "a_b_c" and "/"
        // becomes "_" rather than the fallback.
        const bool refused = c.category() == QChar::Other_Control || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                             QStringLiteral("<>:\"|?*").contains(c);
        out.append(refused ? QLatin1Char('_') : c);
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    // Taking dots off can bare a blank: ". x" leaves " x", which this second trim turns into "x".
    // The cut below then counts UTF-8 bytes: 70 characters of three bytes each (210) shrink to 66
    // (198).
    out = out.trimmed();
    // At most 200 bytes, cut on a character boundary.
    while (out.toUtf8().size() > 200)
        out.chop(out.size() >= 2 && out.at(out.size() - 1).isLowSurrogate() ? 2 : 1);
    // Names such as "", "   " or "..." end up here. The fallback is returned as given, without
    // passing through the cleaning.
    if (out.isEmpty())
        return fallback;
    return out;
}
