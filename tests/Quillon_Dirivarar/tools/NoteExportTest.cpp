// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillon_Dirivarar/media/MediaFixtures.h"
#include "Quillon_Dirivarar/pipeline/PostRunRows.h"
#include "RecordingExportPort.h"
#include "pipeline/ProjectKit.h"

#include "tools/NoteExport.h"

#include "data/RTemplate.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Templates.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

class NoteExportTest : public PostRunTest {
protected:
    NoteExportTest() {
        ObjectStore::write([](WriteTxn& t) { t.removeAll<RTemplate>(); });
        SettingsStore::write(SettingsKey::latest_export_obsidian_folder, QString());
        media = makeWav("talk.wav", 0.5);
        project = projectWithRows({{"hello", 0, 1000}, {"world", 1000, 2000}}, [this](RProject& r) {
            r.fileName = "talk.wav";
            r.fileUrl = QUrl::fromLocalFile(media).toString();
        });
        fileBook.saveURL(QUrl::fromLocalFile(media), "test");
        notes = m_dir.filePath("vault");
        QDir().mkpath(notes);
    }

    // Runs the export to its end.
    void exportInto(const QString& folder, const QList<RSubtitle>& rows) {
        bool ended = false;
        NoteExport::exportNote({project, rows, folder}, port, fileBook, work.runner(), nullptr, [&] { ended = true; });
        ASSERT_TRUE(waitFor([&] { return ended; }));
    }
    void exportAll() { exportInto(notes, ProjectKit::sortedSubtitles(project)); }
    QStringList files(const QString& sub = {}) const {
        QDir dir(sub.isEmpty() ? notes : notes + "/" + sub);
        return dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QByteArray contents(const QString& name) const {
        QFile file(QDir(notes).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeFile(const QString& name, const QByteArray& text) const {
        QFile file(QDir(notes).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString media;
    RProject project;
    QString notes;
    std::shared_ptr<RecordingExportPort> port = std::make_shared<RecordingExportPort>();
};

TEST_F(NoteExportTest, AFirstExportWritesTheExampleTheAttachmentAndTheNoteThenStampsTheNext) {
    exportAll();
    EXPECT_EQ(files(), (QStringList{"_quillon.md", "talk.md"}));
    EXPECT_EQ(files("attachments"), QStringList{"talk.wav"});
    EXPECT_EQ(contents("_quillon.md"), ProjectKit::bundleText("example-obsidian")->toUtf8());
    const QByteArray note = contents("talk.md");
    EXPECT_TRUE(note.contains("![[talk.wav]]")) << note.toStdString();
    EXPECT_TRUE(note.contains("hello") && note.contains("world"));
    // Told as a saved file; no folder opens by itself.
    EXPECT_EQ(port->revealed, QStringList{QDir(notes).filePath("talk.md")});
    EXPECT_TRUE(port->opened.isEmpty());
    EXPECT_EQ(SettingsStore::read(SettingsKey::latest_export_obsidian_folder),
              QUrl::fromLocalFile(notes).toString(QUrl::FullyEncoded));
    EXPECT_EQ(port->events, QStringList{"export Obsidian"});

    // The user's own folder template is used next, under stamped names.
    writeFile("_quillon.md", "Note of {{ fileName }}: {{ subtitles.count }} rows");
    exportAll();
    const QStringList written = files();
    ASSERT_EQ(written.size(), 3);
    const QString stamped = written.filter(QRegularExpression("^talk_\\d{14}\\.md$")).value(0);
    ASSERT_FALSE(stamped.isEmpty()) << written.join(' ').toStdString();
    const QString stamp = stamped.mid(5, 14);
    EXPECT_EQ(files("attachments"), (QStringList{"talk.wav", "talk_" + stamp + ".wav"}));
    EXPECT_EQ(contents(stamped), "Note of talk_" + stamp.toUtf8() + ".wav: 2 rows");
}

TEST_F(NoteExportTest, TheTemplateComesFromTheStoreThenTheHiddenFile) {
    writeFile(".quillon.md", "hidden {{ subtitles.count }}");
    exportAll();
    EXPECT_EQ(contents("talk.md"), "hidden 2");
    EXPECT_FALSE(QFile::exists(QDir(notes).filePath("_quillon.md")));

    RTemplate stored;
    stored.id = "o";
    stored.menuName = "Obsidian";
    stored.content = "stored";
    ObjectStore::write([&](WriteTxn& t) { t.put(stored); });
    QFile::remove(QDir(notes).filePath("talk.md"));
    QFile::remove(QDir(notes).filePath("attachments/talk.wav"));
    exportAll();
    EXPECT_EQ(contents("talk.md"), "stored");
}

TEST_F(NoteExportTest, NothingIsWrittenWithoutRowsOrMediaAndAFailingTemplateWritesNoNote) {
    QList<RSubtitle> erased = ProjectKit::sortedSubtitles(project);
    for (RSubtitle& row : erased)
        row.erased = true;
    exportInto(notes, erased);
    EXPECT_EQ(port->toasts, QStringList{Texts::textNoSelectedRowInTable()});

    QFile::rename(media, media + ".gone");
    exportAll();
    // A failure is told as an error naming the file, as every failure is.
    EXPECT_EQ(port->errors, QStringList{MText::sysCantAccessFile() + " " + media});
    EXPECT_TRUE(port->alerts.isEmpty()) << port->alerts.join(u'|').toStdString();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(notes).filePath("attachments")));
    QFile::rename(media + ".gone", media);

    writeFile("_quillon.md", "{{ 1|add }}");
    port->errors.clear();
    exportAll();
    EXPECT_EQ(port->errors.size(), 1);
    EXPECT_EQ(files(), QStringList{"_quillon.md"});
    EXPECT_EQ(files("attachments"), QStringList{"talk.wav"});
}

// A project made from a subtitle file has no media of its own: its note
// attaches the subtitle file (or its video, when it has one).
TEST_F(NoteExportTest, AProjectMadeFromASubtitleFileWritesItsNote) {
    const QString srt = m_dir.filePath("l'été talk.srt");
    {
        QFile file(srt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:00,000 --> 00:00:01,000\nhello\n");
    }
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(project.projectId, [&](RProject& p) {
            p.fileKind = ProjectFileKind::srt;
            p.fileName = "l'été talk.srt";
            p.fileUrl = QUrl::fromLocalFile(srt).toString();
            p.audioUrl.reset();
            p.videoUrl.reset();
        });
    });
    project = *ObjectStore::object<RProject>(project.projectId);
    exportAll();
    EXPECT_TRUE(port->errors.isEmpty()) << port->errors.join(u'|').toStdString();
    EXPECT_EQ(files("attachments"), QStringList{"l'été talk.srt"});
    EXPECT_TRUE(contents("l'été talk.md").contains("hello"));
    EXPECT_EQ(port->revealed, QStringList{QDir(notes).filePath("l'été talk.md")});
}

// A vault nothing can be written in (a read-only disk) is named with why, in
// the interface's words, before anything is written; the attachments folder
// that cannot be made says which and why.
TEST_F(NoteExportTest, AReadOnlyVaultIsNamedWithWhyBeforeAnythingIsWritten) {
    const QString vault = m_dir.filePath("l'été vault");
    ASSERT_TRUE(QDir().mkpath(vault));
    {
        SmallDisk disk("100k", vault, SmallDisk::Access::readOnly);
        SKIP_UNLESS_MOUNTED(disk);
        exportInto(vault, ProjectKit::sortedSubtitles(project));
        EXPECT_EQ(port->errors, QStringList{Texts::textTheFolder1IsReadOnlyNothingCanBeWrittenInIt().arg(vault)})
            << port->errors.join(u'|').toStdString();
        EXPECT_TRUE(disk.entries().isEmpty()) << disk.entries().join(u'|').toStdString();
    }
    // A file where the attachments folder would go.
    port->errors.clear();
    QFile blocker(QDir(notes).filePath("attachments"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    exportAll();
    const QString attachments = QDir(notes).filePath("attachments");
    EXPECT_EQ(port->errors, QStringList{Texts::textTheFolder1CouldNotBeMade().arg(attachments) + u' ' +
                                        Texts::text1IsAFileNotAFolder().arg(attachments)})
        << port->errors.join(u'|').toStdString();
}

TEST_F(NoteExportTest, ANameThatIsAPathStaysInsideTheFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"talk.wav", "talk"},
        {"/some/where/Interview 3.final.mp4", "Interview 3.final"},
        {"../../escape.wav", "escape"},
        {"..", "note"},
        {".hidden.wav", "hidden"},
        {"a\\b\\c.wav", "c"},
        {"line\nbreak.wav", "linebreak"},
    };
    for (const auto& [fileName, base] : cases) {
        RProject p = project;
        p.fileName = QString::fromUtf8(fileName);
        EXPECT_EQ(NoteExport::baseName(p), QString::fromUtf8(base)) << fileName;
    }
    project.fileName = "../../escape.wav";
    exportAll();
    EXPECT_TRUE(QFile::exists(QDir(notes).filePath("escape.md")));
    EXPECT_TRUE(QFile::exists(QDir(notes).filePath("attachments/escape.wav")));
}

} // namespace
