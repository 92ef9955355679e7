// SPDX-License-Identifier: GPL-3.0-or-later
#include "PostRunRows.h"

#include "pipeline/ResultDelivery.h"
#include "texts/Texts.h"
#include "velkkit/DateKit.h"

#include <QDir>
#include <QFile>

namespace {

// Checks what is delivered after a run: the start mail, the exported files and the result mail.
// Each test stores project "p" with one row in task "t", builds a view model on it and calls
// ResultDelivery directly, so no transcription runs. Mails go to a fake that records each one as
// recipients, subject, body and attachment joined by bars. Exports write real files into a
// temporary folder, and their outcome is read back from the stored project, the view model and the
// port's alerts.
class AutoDeliveryTest : public PostRunTest {
protected:
    // The export folder exists before each test body, so an empty folder later means that nothing
    // was exported.
    AutoDeliveryTest() { QDir().mkpath(folder()); }

    QString folder() const { return m_dir.filePath("out"); }
    // The defaults are set before adjust runs, so a test can override each of them. The current
    // task is set by hand because no run has chosen one.
    std::shared_ptr<ProjectViewModel> vmWith(const std::function<void(RProject&)>& adjust) {
        const RProject p = projectWithRows({{"hello", 0, 1000}}, [&](RProject& r) {
            r.fileName = "talk.mp4";
            // The folder is stored as a file URL in text form, not as a plain path.
            r.autoExportFolder = QUrl::fromLocalFile(folder()).toString();
            adjust(r);
        });
        auto vm = ProjectViewModel::make(services, p);
        vm->currentTask = task("t");
        return vm;
    }
};

TEST_F(AutoDeliveryTest, TheStartMailNeedsBothSwitches) {
    // The switch for the start mail stays on in both passes and only the general mail switch
    // changes. One mail in total therefore means that the pass with mail off sent none.
    for (const bool mailOn : {false, true}) {
        clearRecords();
        const auto vm = vmWith([&](RProject& r) {
            r.autoEmail = mailOn;
            r.autoEmailOnRunning = true;
            r.autoEmailToBox = "a@example.com";
        });
        ResultDelivery::sendStartedEmail(*vm);
    }
    ASSERT_EQ(neighbours.mails.size(), 1);
    // The subject uses the file name without its extension, "talk" for "talk.mp4". The last part
    // is empty because a start mail has no attachment.
    EXPECT_EQ(neighbours.mails[0], "a@example.com|" + Texts::textTranscribeStarted() + " - talk|" +
                                       Texts::textFileAddedAtTime() + " " +
                                       Date::monthDayTimeText(project("p").createTime) + "|");
    EXPECT_EQ(project("p").autoEmailState, RSendMailState::finished);
}

TEST_F(AutoDeliveryTest, ExportWritesEachPieceInOrder) {
    neighbours.templateFiles = {{"notes", "talk.md"}};
    const auto vm = vmWith([](RProject& r) {
        r.autoExport = true;
        // The empty entry and the unknown name are passed over without stopping the export. "srt"
        // is written from the rows and "notes" comes from the fake template as talk.md.
        r.autoExportTemplate = "srt,,notes,unknown";
    });
    ResultDelivery::autoExportResults(*vm);
    const QString srt = QDir(folder()).filePath("talk.srt");
    const QString md = QDir(folder()).filePath("talk.md");
    ASSERT_TRUE(QFile::exists(srt));
    QFile written(srt);
    written.open(QIODevice::ReadOnly);
    EXPECT_TRUE(written.readAll().contains("hello"));
    // The result URL is that of the last file written, while the project keeps all URLs in list
    // order, joined by commas.
    EXPECT_EQ(vm->autoExportResultURL, QUrl::fromLocalFile(md));
    EXPECT_EQ(project("p").autoExportedUrls,
              QUrl::fromLocalFile(srt).toString() + "," + QUrl::fromLocalFile(md).toString());
}

// An export the settings keep from running says so, naming the project and
// what to set; "Location of File" without a folder is one of them.
TEST_F(AutoDeliveryTest, ExportStopsWithoutAListOrAFolderAndSaysWhatToSet) {
    // A folder of "valid" is a marker that keeps the default export folder; other values replace
    // it.
    struct Case {
        QString list;
        QString folder;
        bool sameLocation;
        QString alert;
    };
    const QString gone = m_dir.filePath("gone");
    for (const Case& c : {
             Case{"", "valid", false, Texts::textTheAutomaticExportOf1DidNotRunChooseWhatToEx().arg("talk.mp4")},
             Case{"srt", "%%not a url", false, Texts::textTheAutomaticExportOf1DidNotRunChooseAnExport().arg("talk.mp4")},
             Case{"srt", "", true, Texts::textTheAutomaticExportOf1DidNotRunChooseAnExport().arg("talk.mp4")},
         }) {
        SCOPED_TRACE(c.alert.toStdString());
        // Each pass stores project "p" again, so the records of the pass before have to go first.
        clearRecords();
        port.alerts.clear();
        const QString media = m_dir.filePath("media");
        QDir().mkpath(media);
        const auto vm = vmWith([&](RProject& r) {
            r.autoExport = true;
            r.autoExportTemplate = c.list;
            r.autoExportSameLoc = c.sameLocation;
            // The media file is only named and never created, so an empty media folder proves that
            // no export landed there.
            r.fileUrl = QUrl::fromLocalFile(media + "/talk.mp4").toString();
            if (c.folder != "valid")
                r.autoExportFolder = c.folder;
        });
        ResultDelivery::autoExportResults(*vm);
        EXPECT_FALSE(vm->autoExportResultURL);
        EXPECT_TRUE(QDir(folder()).isEmpty());
        EXPECT_TRUE(QDir(media).isEmpty());
        EXPECT_EQ(port.alerts, QStringList{"|" + c.alert});
    }
}

TEST_F(AutoDeliveryTest, SameLocationExportGoesBesideTheMedia) {
    const QString media = m_dir.filePath("media");
    QDir().mkpath(media);
    const auto vm = vmWith([&](RProject& r) {
        r.autoExport = true;
        // The default export folder is still set and exists, yet this switch takes precedence: the
        // file goes beside the media and not into that folder.
        r.autoExportSameLoc = true;
        r.autoExportTemplate = "srt";
        r.fileUrl = QUrl::fromLocalFile(media + "/talk.mp4").toString();
    });
    ResultDelivery::autoExportResults(*vm);
    EXPECT_TRUE(QFile::exists(media + "/talk.srt"));
    EXPECT_FALSE(QFile::exists(folder() + "/talk.srt"));
}

TEST_F(AutoDeliveryTest, TheResultMailCarriesTheBodyAndTheExport) {
    const auto vm = vmWith([](RProject& r) {
        r.autoEmail = true;
        r.autoEmailToBox = "a@example.com;b@example.com";
        r.autoEmailBodyTemplate = "srt";
        r.autoExport = true;
        r.autoExportTemplate = "srt";
    });
    // The fake records the mail but reports a failure, which has to end up as the project's mail
    // state.
    neighbours.mailOutcome = RSendMailState::error;
    // The export comes first because the mail attaches the file it wrote.
    ResultDelivery::autoExportResults(*vm);
    ResultDelivery::sendResultEmail(*vm);
    ASSERT_EQ(neighbours.mails.size(), 1);
    const QStringList parts = neighbours.mails[0].split('|');
    EXPECT_EQ(parts[1], Texts::textProjectFinished() + " - talk");
    // The row from 0 to 1000 ms appears in SRT timing, which shows that the body holds the
    // subtitles themselves.
    EXPECT_TRUE(parts[2].contains("00:00:00,000 --> 00:00:01,000"));
    EXPECT_EQ(parts[3], QDir(folder()).filePath("talk.srt"));
    EXPECT_EQ(project("p").autoEmailState, RSendMailState::error);

    // A template body, and no recipients: no mail.
    neighbours.mails.clear();
    // The changes go to the stored project, and the view model made earlier has to act on them. A
    // name other than "srt" is rendered as a template.
    update("p", [](RProject& r) {
        r.autoEmailBodyTemplate = "weekly";
        r.autoExport = false;
    });
    ResultDelivery::sendResultEmail(*vm);
    EXPECT_EQ(neighbours.mails.value(0).split('|').value(2), "rendered weekly");
    update("p", [](RProject& r) { r.autoEmailToBox.clear(); });
    ResultDelivery::sendResultEmail(*vm);
    // The count is still one, the template mail from before, so the call without recipients added
    // nothing.
    EXPECT_EQ(neighbours.mails.size(), 1);
}

} // namespace
