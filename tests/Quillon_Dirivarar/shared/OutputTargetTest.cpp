// SPDX-License-Identifier: GPL-3.0-or-later
// The one target check: the media under any of its names is refused and
// nothing is asked; files already at the targets are named in one question,
// and only its Yes lets the writer go on; free targets pass unasked.
#include "shared/OutputTarget.h"
#include "velkkit/DomainError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class OutputTargetTest : public testing::Test {
protected:
    void SetUp() override {
        media = dir.filePath(QStringLiteral("talk.mp4"));
        write(media, "the person's video");
        write(other(), "an earlier export");
    }
    QString other() const { return dir.filePath(QStringLiteral("talk.srt")); }
    QString free() const { return dir.filePath(QStringLiteral("talk.vtt")); }
    // Records what the writer's view was made to show, answering with replace.
    OutputTarget::Asking asking() {
        return {[this](const QString& refusal) { refusals << refusal; },
                [this](const QString& question) {
                    questions << question;
                    return replace;
                }};
    }

    QTemporaryDir dir;
    QString media;
    QStringList refusals;
    QStringList questions;
    bool replace = false;
};

TEST_F(OutputTargetTest, TheMediaUnderAnyOfItsNamesIsRefusedUnasked) {
    const QString link = dir.filePath(QStringLiteral("link.mp4"));
    const QString hard = dir.filePath(QStringLiteral("hard.mp4"));
    ASSERT_TRUE(QFile::link(media, link));
    ASSERT_EQ(::link(QFile::encodeName(media).constData(), QFile::encodeName(hard).constData()), 0);
    QDir().mkpath(dir.filePath(QStringLiteral("sub")));
    const QString dotted = dir.filePath(QStringLiteral("sub/../talk.mp4"));
    for (const QString& target : {media, link, hard, dotted}) {
        SCOPED_TRACE(target.toStdString());
        refusals.clear();
        questions.clear();
        replace = true;
        EXPECT_FALSE(OutputTarget::approve(QStringList{free(), target}, {media}, asking()));
        EXPECT_EQ(refusals,
                  QStringList{QStringLiteral("The export cannot be saved over the media it is made from (\"") + target +
                              QStringLiteral("\"). Choose another name.")});
        EXPECT_TRUE(questions.isEmpty()) << "a refusal asks nothing";
        // The writer's last guard throws the same words.
        try {
            OutputTarget::refuseOverMedia(target, {media}, QStringLiteral("test"), 7);
            ADD_FAILURE() << "not refused";
        } catch (const DomainError& error) {
            EXPECT_EQ(error.localizedDescription(), refusals.value(0));
            EXPECT_EQ(error.code(), 7);
        }
    }
    QFile file(media);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the person's video");
}

TEST_F(OutputTargetTest, AFileAlreadyThereIsReplacedOnlyAfterYes) {
    const struct {
        QStringList targets;
        bool answer;
        bool approved;
        QStringList asked;
    } cases[] = {
        {{free()}, false, true, {}},
        {{other()},
         false,
         false,
         {QStringLiteral("“") + other() + QStringLiteral("” already exists. Do you want to replace it?")}},
        {{other()},
         true,
         true,
         {QStringLiteral("“") + other() + QStringLiteral("” already exists. Do you want to replace it?")}},
        {{free(), other(), dir.filePath(QStringLiteral("talk.md"))},
         true,
         true,
         {QStringLiteral("These files already exist:\n") + other() + u'\n' + dir.filePath(QStringLiteral("talk.md")) +
          QStringLiteral("\nDo you want to replace them?")}},
    };
    write(dir.filePath(QStringLiteral("talk.md")), "notes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targets.join(u' ').toStdString());
        questions.clear();
        replace = c.answer;
        EXPECT_EQ(OutputTarget::approve(c.targets, {media}, asking()), c.approved);
        EXPECT_EQ(questions, c.asked);
        EXPECT_TRUE(refusals.isEmpty());
    }
    // Without a way to ask, nothing is replaced.
    EXPECT_FALSE(OutputTarget::approve(other(), {media}, OutputTarget::Asking{}));
    EXPECT_TRUE(OutputTarget::approve(free(), {media}, OutputTarget::Asking{}));
}

// A folder where the file is to go is no file to replace: it is named as a
// folder and nothing is asked, whatever the answer would be; a link to a
// folder is replaced itself, so it is asked about like a file.
TEST_F(OutputTargetTest, AFolderInTheWayIsRefusedUnasked) {
    const QString folder = dir.filePath(QStringLiteral("talk.mkv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString link = dir.filePath(QStringLiteral("talk.webm"));
    ASSERT_TRUE(QFile::link(folder, link));
    replace = true;
    EXPECT_FALSE(OutputTarget::approve(QStringList{free(), other(), folder}, {media}, asking()));
    EXPECT_EQ(refusals, QStringList{QStringLiteral("Could not write \"") + folder +
                                    QStringLiteral("\": A folder has this name")});
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());

    refusals.clear();
    EXPECT_TRUE(OutputTarget::approve(link, {media}, asking()));
    EXPECT_TRUE(refusals.isEmpty());
    EXPECT_EQ(questions.size(), 1);
}

} // namespace
