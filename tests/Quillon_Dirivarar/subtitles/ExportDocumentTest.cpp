#include "subtitles/ExportDocument.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/DomainError.h"

#include "QStringPrinting.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// One member of a ZIP file, read with libzip.
QByteArray zipMember(const QString& path, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray out;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        zip_file_t* file = zip_fopen(archive, name, 0);
        out.resize(qsizetype(stat.size));
        zip_fread(file, out.data(), stat.size);
        zip_fclose(file);
    }
    zip_close(archive);
    return out;
}

class ExportDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            if (request == DesktopGate::Request::showItems)
                m_revealed << arguments;
            return true;
        });
        SettingsStore::write(SettingsKey::active_editor_toolbar_fcpxml, false);
    }
    void TearDown() override { DesktopGate::setHandlerForTesting({}); }

    QString revealed(const QString& name) const { return QUrl::fromLocalFile(m_dir.filePath(name)).toString(); }

    QTemporaryDir m_dir;
    QStringList m_revealed;
};

TEST_F(ExportDocumentTest, FormFollowsTheExactFileType) {
    const QString text = QStringLiteral("Line one & <two>\n\tTabbed 你好\n\x01gone");
    ExportDocument::saveDocument(text, m_dir.filePath("new/deeper/a.PDF"), QStringLiteral("PDF"));
    EXPECT_EQ(readBytes(m_dir.filePath("new/deeper/a.PDF")), text.toUtf8());

    ExportDocument::saveDocument(text, m_dir.filePath("a.txt"), QStringLiteral("docx"));
    const QByteArray xml = zipMember(m_dir.filePath("a.txt"), "word/document.xml");
    EXPECT_TRUE(xml.contains("<w:t xml:space=\"preserve\">Line one &amp; &lt;two&gt;</w:t>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<w:tab/></w:r><w:r><w:t xml:space=\"preserve\">Tabbed \xE4\xBD\xA0\xE5\xA5\xBD"));
    EXPECT_TRUE(xml.contains(">gone<"));
    EXPECT_FALSE(xml.contains('\x01'));
    EXPECT_FALSE(zipMember(m_dir.filePath("a.txt"), "[Content_Types].xml").isEmpty());

    QString longText;
    for (int i = 0; i < 200; ++i)
        longText += QStringLiteral("Line %1 of a text longer than one page\n").arg(i);
    ExportDocument::saveDocument(longText, m_dir.filePath("a.pdf"), QStringLiteral("pdf"));
    const QByteArray pdf = readBytes(m_dir.filePath("a.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
}

TEST_F(ExportDocumentTest, SaveFailureIsThrownAfterLogging) {
    QFile blocker(m_dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(ExportDocument::saveDocument("x", blocker.fileName() + "/sub/a.txt", "txt"), DomainError);
}

TEST_F(ExportDocumentTest, ChosenPlaceIsWrittenRevealedAndMarksFcpxml) {
    ExportDocument::saveExportedDocument(m_dir.filePath("typed.txt"), "docx", "x", true);
    EXPECT_TRUE(readBytes(m_dir.filePath("typed.txt")).startsWith("PK"));
    EXPECT_EQ(m_revealed, QStringList{revealed("typed.txt")});

    ExportDocument::saveExportedDocument(m_dir.filePath("quiet.fcpxml"), "fcpxml", "<fcpxml/>", false);
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("quiet.fcpxml")));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::active_editor_toolbar_fcpxml)) << "only a save that opens marks it";
    EXPECT_EQ(m_revealed.size(), 1);

    ExportDocument::saveExportedDocument(m_dir.filePath("cut.fcpxml"), "fcpxml", "<fcpxml/>", true);
    EXPECT_TRUE(SettingsStore::read(SettingsKey::active_editor_toolbar_fcpxml));
    EXPECT_EQ(m_revealed, (QStringList{revealed("typed.txt"), revealed("cut.fcpxml")}));

    // A failed write is thrown to the caller, which shows it; nothing is revealed.
    EXPECT_THROW(ExportDocument::saveExportedDocument(m_dir.filePath("missing/dir/a.txt"), "txt", "x", true),
                 DomainError);
    EXPECT_EQ(m_revealed.size(), 2);
}

TEST(ExportDocumentNames, ProposedNamesStayOneComponent) {
    struct Case {
        const char* proposed;
        const char* safe;
    };
    const Case cases[] = {{"Episode 1", "Episode 1"},
                          {"../../etc/passwd", ".._.._etc_passwd"},
                          {"..", "export"},
                          {"", "export"},
                          {"a\\b", "a_b"},
                          {".", "export"}};
    for (const Case& c : cases)
        EXPECT_EQ(ExportDocument::safeFileName(QString::fromUtf8(c.proposed)), QString::fromUtf8(c.safe)) << c.proposed;
    EXPECT_EQ(ExportDocument::pathInFolder("/out", "../../x", "srt"), "/out/.._.._x.srt");
    EXPECT_EQ(ExportDocument::pathInFolder("/out", "..", "../y"), "/out/export..._y");
}

} // namespace
