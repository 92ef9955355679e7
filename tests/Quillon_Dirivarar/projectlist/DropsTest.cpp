// SPDX-License-Identifier: GPL-3.0-or-later
#include "projectlist/ProjectDrops.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks how drag payloads are sorted and how the names offered for dragged projects are cleaned,
// with no shell or store behind them. File URLs go through classifyFileDrop against a temporary
// folder. Project and group payloads go through classifyGroupDrop, which uses the two lookups of a
// DropBinding to learn which ids exist and answers with a kind. Own drags come from
// makeProjectsDrag and makeGroupDrag, plain text ones from projectsJson and textDrop.
TEST(FileDropTest, KeepsFoldersAndFilesOfTheListsExtensions) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("film.mov"); // a folder, whatever its name says
    // The temporary QFile closes at the end of the statement and leaves an empty file, so a.MP4 is
    // kept for its extension and not its content.
    QFile(dir.filePath("a.MP4")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly);
    const auto local = [&](const QString& name) { return QUrl::fromLocalFile(dir.filePath(name)); };
    // Of the listed files c.srt, d.fcpxml and missing.wav are not on disk and are still kept.
    // b.vtt falls out by its extension, and the web and empty URLs land in neither list.
    const FileDrop drop =
        classifyFileDrop({local("a.MP4"), local("notes.txt"), local("b.vtt"), local("c.srt"), local("d.fcpxml"),
                          local("missing.wav"), local("film.mov"), QUrl("https://example.org/v.mp4"), QUrl()});
    EXPECT_EQ(drop.files, (QList<QUrl>{local("a.MP4"), local("c.srt"), local("d.fcpxml"), local("missing.wav")}));
    EXPECT_EQ(drop.directories, (QList<QUrl>{local("film.mov")}));
    EXPECT_EQ(fileDropLogLine(FileDrop{}), "drag file in files: [], directories: []");
}

// The lists are captured by value, so the lookups outlive the arguments. Projects come first,
// groups second; swapping them would still compile.
DropBinding knownIds(QStringList projects, QStringList groups) {
    return {[projects](const QString& id) { return projects.contains(id); },
            [groups](const QString& id) { return groups.contains(id); }};
}

std::unique_ptr<QMimeData> textDrop(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// The indented output matters: with an empty array it is 54 characters, past the 50 that can still
// be a group id, where compact output would be 35.
QString projectsJson(const QJsonValue& ids, const QString& type = "projects") {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"type", type}, {"projectIds", ids}}).toJson());
}

TEST(GroupDropTest, OwnDragsMoveWhatExistsAndForeignPayloadsAreRefused) {
    const DropBinding binding = knownIds({"p1", "p2"}, {"g1", "g2"});
    using K = GroupDrop::Kind;

    std::unique_ptr<QMimeData> own(makeProjectsDrag({"p2", "ghost", "p1"}, "x"));
    const GroupDrop moved = classifyGroupDrop(*own, "g1", binding);
    EXPECT_EQ(moved.kind, K::moveProjects);
    EXPECT_EQ(moved.projectIds, (QStringList{"p2", "p1"})); // unknown ids left out, order kept

    std::unique_ptr<QMimeData> group(makeGroupDrag("g2"));
    EXPECT_EQ(classifyGroupDrop(*group, "g1", binding).kind, K::moveGroup);
    EXPECT_EQ(classifyGroupDrop(*group, "g2", binding).kind, K::refuse); // onto itself

    // A private payload from another process or run is refused, its text not read.
    for (const QJsonObject& forged : {QJsonObject{{"type", "projects"},
                                                  {"projectIds", QJsonArray{"p1"}},
                                                  {"pid", QCoreApplication::applicationPid() + 1},
                                                  {"token", dragRunToken()}},
                                      QJsonObject{{"type", "projects"},
                                                  {"projectIds", QJsonArray{"p1"}},
                                                  {"pid", QCoreApplication::applicationPid()},
                                                  {"token", "guessed"}}}) {
        // The first payload has the right token but another pid, the second the right pid but
        // another token, so either mismatch alone must refuse.
        QMimeData data;
        data.setData(kProjectsMimeType, QJsonDocument(forged).toJson());
        // Dropped as plain text alone this would move p1, so the refusal shows that there is no
        // fallback to the text.
        data.setText(projectsJson(QJsonArray{"p1"}));
        EXPECT_EQ(classifyGroupDrop(data, "g1", binding).kind, K::refuse);
    }
}

TEST(GroupDropTest, PlainTextIsReadStrictly) {
    const DropBinding binding = knownIds({"p1"}, {"g1", "g2"});
    using K = GroupDrop::Kind;
    // Length is not the whole rule: the object holding only a type has 19 characters and is
    // refused, while the 12 character array is ignored like an unknown group id.
    const struct {
        QString text;
        K kind;
    } cases[] = {
        {"g2", K::moveGroup},
        {"g1", K::refuse},             // the target itself
        {QString(50, 'x'), K::ignore}, // a short text naming no group changes nothing
        {QString(51, 'x'), K::refuse}, // long, so JSON, and not JSON
        {projectsJson(QJsonArray{"p1", "zz"}), K::moveProjects},
        {projectsJson(QJsonArray{"zz"}), K::ignore},
        {projectsJson(QJsonArray{"p1"}, "groups"), K::refuse},
        {projectsJson(QJsonArray{}), K::refuse},
        {projectsJson(QJsonArray{"p1", 3}), K::refuse},
        {projectsJson(QJsonValue("p1")), K::refuse},
        {"[\"projects\"]", K::ignore},                 // short, so read as a group id
        {"[\"" + QString(60, 'p') + "\"]", K::refuse}, // JSON, but not an object
        {"{\"type\":\"projects\"}", K::refuse},
        {"", K::refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyGroupDrop(*textDrop(c.text), "g1", binding).kind, c.kind) << c.text.toStdString();
    // The text other programs see is the projects object itself.
    std::unique_ptr<QMimeData> own(makeProjectsDrag({"p1"}, "talk.mp4"));
    const QJsonObject shown = QJsonDocument::fromJson(own->text().toUtf8()).object();
    EXPECT_EQ(shown.value("type").toString(), "projects");
    EXPECT_EQ(shown.value("projectIds").toArray(), QJsonArray{"p1"});
    // The token marks a payload as coming from this run, so it must stay out of the text that
    // other programs can read.
    EXPECT_FALSE(shown.contains("token"));
}

TEST(FileNameComponentTest, NamesBecomeOneCleanComponent) {
    // Separators turn into underscores before leading dots go: "../../etc/passwd" becomes
    // ".._.._etc_passwd", then "_.._etc_passwd". A name with nothing left becomes "project".
    const struct {
        QString name;
        QString clean;
    } cases[] = {
        {"talk.mp4", "talk.mp4"}, {"../../etc/passwd", "_.._etc_passwd"}, {"..", "project"},
        {"  .hidden ", "hidden"}, {"a\\b:c*?\"<>|d", "a_b_c______d"},     {QString("line\nbreak"), "line_break"},
        {"", "project"},          {"3 projects", "3 projects"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanFileNameComponent(c.name), c.clean) << c.name.toStdString();
    // The limit counts UTF-8 bytes, not characters: these 300 letters take 600 bytes, so at most
    // 100 of them may stay.
    EXPECT_LE(cleanFileNameComponent(QString(300, QChar(0x00e9))).toUtf8().size(), 200);
    EXPECT_EQ(projectsDragName({"a/b.mp4"}, "projects"), "a_b.mp4");
    EXPECT_EQ(projectsDragName({"a", "b", "c"}, "projects"), "3 projects");
}

} // namespace
