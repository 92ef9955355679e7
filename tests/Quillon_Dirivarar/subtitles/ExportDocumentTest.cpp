// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/ExportDocument.h"
#include "subtitles/PdfWriter.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "velkkit/DesktopGate.h"
#include "velkkit/DomainError.h"

#include "QStringPrinting.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <zip.h>

namespace {

// Saves texts through ExportDocument into a temporary folder and inspects the files with
// independent readers: libzip for docx, poppler's pdftotext for words and positions in a PDF, and
// pdftoppm for its colours. The fixture replaces the desktop handler, so a request to show a file
// is recorded and not carried out. The last tests check which saves reveal their file or set the
// FCPXML setting, and how proposed names become file names.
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
    // A missing member leaves the result empty, just as an archive that cannot be opened does, so
    // callers can tell both by isEmpty.
    if (zip_stat(archive, name, 0, &stat) == 0) {
        zip_file_t* file = zip_fopen(archive, name, 0);
        // The array needs its full uncompressed size before the read, since zip_fread writes
        // straight into it.
        out.resize(qsizetype(stat.size));
        zip_fread(file, out.data(), stat.size);
        zip_fclose(file);
    }
    zip_close(archive);
    return out;
}

struct WordBox {
    int page = 0;
    QString text;
    QRectF box; // in points from the page's top left
};

// The words of a PDF file with their boxes, as poppler's pdftotext reads them.
std::vector<WordBox> pdfWords(const QString& path, QSizeF& pageSize) {
    QProcess process;
    // The final dash sends the output to stdout, so no second file is made.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const bool finished = process.waitForFinished(60000);
    // A non-fatal check is needed because gtest's ASSERT macros work only in functions that return
    // void. After a failure the word list is typically empty, which the caller asserts against.
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << "pdftotext (poppler-utils) failed: " << process.readAllStandardError().toStdString();
    static const QRegularExpression pageLine(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordLine(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re"));
    std::vector<WordBox> words;
    // Starts below zero because each page line comes before its words and raises the number,
    // making the first page 0.
    int page = -1;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        if (const auto m = pageLine.match(line); m.hasMatch()) {
            ++page;
            // Overwritten at each page, so the caller ends up with the size of the last one.
            pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        } else if (const auto w = wordLine.match(line); w.hasMatch()) {
            const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
            words.push_back(WordBox{page, w.captured(5), QRectF(topLeft, bottomRight)});
        }
    }
    return words;
}

class ExportDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        // Only showItems requests are recorded, but each request is answered with true, as if the
        // desktop had handled it.
        DesktopGate::setHandlerForTesting([this](DesktopGate::Request request, const QStringList& arguments) {
            if (request == DesktopGate::Request::showItems)
                m_revealed << arguments;
            return true;
        });
        // Begins from a known false, so a later true can only come from the save under test.
        SettingsStore::write(SettingsKey::active_editor_toolbar_fcpxml, false);
    }
    // The handler holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { DesktopGate::setHandlerForTesting({}); }

    // Gives the form in which the recorded arguments are compared: a file URL with special
    // characters encoded.
    QString revealed(const QString& name) const {
        return QUrl::fromLocalFile(m_dir.filePath(name)).toString(QUrl::FullyEncoded);
    }

    QTemporaryDir m_dir;
    QStringList m_revealed;
};

TEST_F(ExportDocumentTest, FormFollowsTheExactFileType) {
    const QString text = QStringLiteral("Line one & <two>\n\tTabbed 你好\n\x01gone");
    // The type is compared with its case: PDF is not pdf, so the file gets the plain UTF-8 text.
    // The two missing folders are created on the way.
    ExportDocument::saveDocument(text, m_dir.filePath("new/deeper/a.PDF"), QStringLiteral("PDF"));
    EXPECT_EQ(readBytes(m_dir.filePath("new/deeper/a.PDF")), text.toUtf8());

    // The type argument decides the form, not the name: a.txt becomes a docx archive.
    ExportDocument::saveDocument(text, m_dir.filePath("a.txt"), QStringLiteral("docx"));
    const QByteArray xml = zipMember(m_dir.filePath("a.txt"), "word/document.xml");
    EXPECT_TRUE(xml.contains("<w:t xml:space=\"preserve\">Line one &amp; &lt;two&gt;</w:t>")) << xml.toStdString();
    // A tab becomes an element of its own, and the text after it starts a new run. The escaped
    // bytes are 你好 in UTF-8.
    EXPECT_TRUE(xml.contains("<w:tab/></w:r><w:r><w:t xml:space=\"preserve\">Tabbed \xE4\xBD\xA0\xE5\xA5\xBD"));
    EXPECT_TRUE(xml.contains(">gone<"));
    // XML 1.0 does not allow this control character, so it has to be dropped while the text after
    // it stays.
    EXPECT_FALSE(xml.contains('\x01'));
    EXPECT_FALSE(zipMember(m_dir.filePath("a.txt"), "[Content_Types].xml").isEmpty());

    QString longText;
    for (int i = 0; i < 200; ++i)
        longText += QStringLiteral("Line %1 of a text longer than one page\n").arg(i);
    ExportDocument::saveDocument(longText, m_dir.filePath("a.pdf"), QStringLiteral("pdf"));
    const QByteArray pdf = readBytes(m_dir.filePath("a.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The character after Page is part of each pattern, so the page tree's /Type /Pages is not
    // counted as a page.
    EXPECT_GT(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
}

TEST_F(ExportDocumentTest, PdfTextStandsInsideTheMarginsOnEveryPageWithNothingElseDrawn) {
    // 60-point margins, 15 points more above and below for header and footer.
    EXPECT_EQ(PdfWriter::textArea(), QRectF(QPointF(60, 75), QPointF(535, 767)));

    // Short lines, then one paragraph that wraps across a page break.
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich\n");
    // No line break is added here, so the 80 sentences form one paragraph that has to wrap and
    // continue on the next page.
    for (int i = 0; i < 80; ++i)
        text += QStringLiteral("Franz jagt im komplett verwahrlosten Taxi quer durch Bayern. ");
    const QString path = m_dir.filePath("long.pdf");
    ExportDocument::saveDocument(text, path, QStringLiteral("pdf"));

    QSizeF pageSize;
    const std::vector<WordBox> words = pdfWords(path, pageSize);
    ASSERT_FALSE(words.empty());
    // An A4 page in whole points. It agrees with the text area above: 595 - 60 = 535 and 842 - 75
    // = 767.
    EXPECT_EQ(pageSize, QSizeF(595, 842));
    // Half a point of room on each side absorbs rounding in the reported boxes.
    const QRectF area = PdfWriter::textArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    // The words come in page order, so the last one tells the number of pages.
    const int pages = words.back().page + 1;
    EXPECT_GE(pages, 2);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        std::vector<WordBox> onPage;
        std::copy_if(words.begin(), words.end(), std::back_inserter(onPage),
                     [&](const WordBox& w) { return w.page == page; });
        ASSERT_FALSE(onPage.empty());
        // The first line starts at the text area's corner, on every page.
        EXPECT_NEAR(onPage.front().box.left(), 60, 1);
        EXPECT_NEAR(onPage.front().box.top(), 75, 3);
        for (const WordBox& word : onPage) {
            EXPECT_TRUE(area.contains(word.box))
                << word.text.toStdString() << " at " << word.box.left() << "," << word.box.top() << " to "
                << word.box.right() << "," << word.box.bottom();
            // No page number or other text of the writer's own.
            EXPECT_TRUE(text.contains(word.text)) << word.text.toStdString();
        }
        // Full pages run down to the end of the text area.
        if (page + 1 < pages) {
            // 25 points leave room for a last line that does not end exactly at the bottom edge.
            // The last page is left out because it may be only partly filled.
            EXPECT_GT(onPage.back().box.bottom(), 767 - 25);
        }
    }
}

// A transcript long enough that one layout of it would pass the 26.6 fixed
// point's end (some 2,900 pages): every row is on the pages, in order, to
// the last.
TEST_F(ExportDocumentTest, APdfOfALongTranscriptHoldsEveryRowToTheLast) {
    constexpr int kRows = 100000;
    QString text;
    for (int i = 1; i <= kRows; ++i)
        text += QStringLiteral("Row %1 of the transcript\n").arg(i);
    const QString path = m_dir.filePath("long transcript.pdf");
    ExportDocument::saveDocument(text, path, QStringLiteral("pdf"));
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Reading 100000 rows back takes far longer than the other documents, so the limit is ten
    // minutes instead of one.
    ASSERT_TRUE(process.waitForFinished(600000));
    // Pages are parted by form feeds.
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).replace(u'\f', u'\n').split(u'\n', Qt::SkipEmptyParts);
    QStringList rows;
    // Keeps the transcript's rows alone, so other output lines cannot change the count.
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("Row ")))
            rows << line;
    ASSERT_EQ(rows.size(), kRows) << rows.last().toStdString();
    EXPECT_EQ(rows.first(), QStringLiteral("Row 1 of the transcript"));
    EXPECT_EQ(rows.last(), QStringLiteral("Row %1 of the transcript").arg(kRows));
}

// Colour emoji are drawn in colour, also those of several characters (a
// skin tone, a flag), in every document a run makes, not blank or in a
// black outline of another font.
TEST_F(ExportDocumentTest, ColourEmojiAreDrawnInAPdf) {
    // Each name also becomes a file name and must be unique. The last case repeats the first text
    // after the others, to show that earlier documents in the same process do not spoil a later
    // one.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"a face", "Hi \xF0\x9F\x98\x80"},
        {"a face among words", "Hi \xF0\x9F\x98\x80 there \xF0\x9F\x8E\x89 again"},
        {"a skin tone", "Hi \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
        {"a flag", "Hi \xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"},
        {"a face again", "Hi \xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        ExportDocument::saveDocument(QString::fromUtf8(c.text), path, QStringLiteral("pdf"));
        const QString picture = m_dir.filePath(QString::fromLatin1(c.name));
        QProcess pdftoppm;
        // At 72 dpi one pixel is one point. With -singlefile the picture gets no page number in
        // its name, just .png, which the load below relies on.
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                        path, picture});
        ASSERT_TRUE(pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0)
            << pdftoppm.readAllStandardError().toStdString();
        const QImage image(picture + ".png");
        ASSERT_FALSE(image.isNull());
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The distance between the strongest and the weakest channel is 0 for black, white
                // and grey, so plain text and its smoothed edges do not count. A pixel of (255,
                // 200, 0) has a spread of 255 and does.
                const int spread = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                                   std::min({pixel.red(), pixel.green(), pixel.blue()});
                coloured += spread > 60 ? 1 : 0;
            }
        // Well over a few stray pixels are asked for, so a blank or black outline emoji fails
        // here.
        EXPECT_GT(coloured, 40) << "the emoji is not drawn in colour";
    }
}

TEST_F(ExportDocumentTest, SaveFailureIsThrownAfterLogging) {
    // An ordinary file stands where a folder is needed, so the path below it cannot be created.
    QFile blocker(m_dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(ExportDocument::saveDocument("x", blocker.fileName() + "/sub/a.txt", "txt"), DomainError);
}

TEST_F(ExportDocumentTest, ChosenPlaceIsWrittenRevealedAndMarksFcpxml) {
    // The name says txt but the type is docx, so the typed name is kept and the content is a ZIP
    // archive, which begins with PK.
    ExportDocument::saveExportedDocument(m_dir.filePath("typed.txt"), "docx", "x", true);
    EXPECT_TRUE(readBytes(m_dir.filePath("typed.txt")).startsWith("PK"));
    EXPECT_EQ(m_revealed, QStringList{revealed("typed.txt")});

    // With the last argument false the file is written, but it is not revealed and the setting
    // stays false.
    ExportDocument::saveExportedDocument(m_dir.filePath("quiet.fcpxml"), "fcpxml", "<fcpxml/>", false);
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("quiet.fcpxml")));
    EXPECT_FALSE(SettingsStore::read(SettingsKey::active_editor_toolbar_fcpxml)) << "only a save that opens marks it";
    EXPECT_EQ(m_revealed.size(), 1);

    // The setting needs both the fcpxml type and a true last argument; the docx save above had
    // only the second.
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
    // Both kinds of slash become underscores, so a name cannot lead into another folder. An empty
    // name and the special names . and .. are replaced by export, while dots inside a longer name
    // stay.
    const Case cases[] = {{"Episode 1", "Episode 1"},
                          {"../../etc/passwd", ".._.._etc_passwd"},
                          {"..", "export"},
                          {"", "export"},
                          {"a\\b", "a_b"},
                          {".", "export"}};
    for (const Case& c : cases)
        EXPECT_EQ(ExportDocument::safeFileName(QString::fromUtf8(c.proposed)), QString::fromUtf8(c.safe)) << c.proposed;
    EXPECT_EQ(ExportDocument::pathInFolder("/out", "../../x", "srt"), "/out/.._.._x.srt");
    // The extension is cleaned as well: ../y becomes .._y, and export, the joining dot and .._y
    // make export..._y.
    EXPECT_EQ(ExportDocument::pathInFolder("/out", "..", "../y"), "/out/export..._y");
}

} // namespace
