// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/DocxWriter.h"

#include "subtitles/SubtitleMarkup.h"
#include "texts/Texts.h"

#include "velkkit/DomainError.h"
#include "velkkit/FileWrite.h"
#include "velkkit/MText.h"

#include <zip.h>

#include <memory>
#include <vector>

namespace {

// Builds a Word document in memory from subtitle text. The text becomes WordprocessingML
// paragraphs and runs, which are packed with two fixed package parts into a zip archive through
// libzip, and the finished bytes are then read back from the memory buffer. The order matters:
// parts are added first, closing the archive writes them, and only then can the buffer be read.
// Failures to build, close or read back the archive are thrown as DomainError.
const char* const kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" )"
    R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(</Types>)";

// A reader finds the main part through this target, so it must agree with the entry name used in
// document() and with the part name in the content types.
const char* const kPackageRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" )"
    R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
    R"(Target="word/document.xml"/>)"
    R"(</Relationships>)";

DomainError zipError(const QString& what) {
    return DomainError(QStringLiteral("DocxWriter"), 1, Texts::textCouldNotBuildTheWordDocument1().arg(what));
}

// What libzip reported, in the interface language: no memory, a system
// error as the system's kinds are worded, any other as the system reporting
// libzip's code. libzip's English text goes to the log.
QString zipReason(zip_error_t* error) {
    FileWrite::logSystemReason(QString::fromUtf8(zip_error_strerror(error)));
    const int code = zip_error_code_zip(error);
    if (code == ZIP_ER_MEMORY)
        return MText::sysReasonNoMemory();
    // A system error with code zero says nothing useful, so it falls through to the wording with
    // libzip's own code.
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
        return FileWrite::errnoInWords(zip_error_code_system(error));
    return MText::sysReasonSystem1().arg(QStringLiteral("libzip %1").arg(code));
}

// XML 1.0 allows tab, line feed and carriage return among the control
// characters; anything else below U+0020, lone surrogates and U+FFFE/U+FFFF
// would make the document unreadable, so they are left out.
void appendEscaped(QString& out, QStringView run) {
    for (qsizetype i = 0; i < run.size(); ++i) {
        const QChar c = run[i];
        // A valid pair must be taken before the surrogate test below, which would drop both
        // halves. U+1F600 arrives as D83D DE00 and is copied whole; D83D alone is left out.
        if (c.isHighSurrogate() && i + 1 < run.size() && run[i + 1].isLowSurrogate()) {
            out += c;
            out += run[++i];
            continue;
        }
        // Tab and line feed fall under this test too, but documentXml() has already split the text
        // on them. A carriage return without a line feed is dropped here.
        if (c.isSurrogate() || c.unicode() < 0x20 || c.unicode() >= 0xFFFE)
            continue;
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        default:
            out += c;
        }
    }
}

// A run's properties: the styles a row's tags give it.
QString runProperties(const SubtitleMarkup::StyledRun& run) {
    QString properties;
    if (run.bold)
        properties += QLatin1String("<w:b/>");
    if (run.italic)
        properties += QLatin1String("<w:i/>");
    if (run.strike)
        properties += QLatin1String("<w:strike/>");
    if (run.underline)
        properties += QLatin1String(R"(<w:u w:val="single"/>)");
    // A run without styles gets an empty string rather than an empty properties element.
    return properties.isEmpty() ? properties : QLatin1String("<w:rPr>") + properties + QLatin1String("</w:rPr>");
}

// Line feeds become paragraph breaks and tabs become tab elements: "a", line feed, "b", tab, "c"
// gives one paragraph with a and a second with b, a tab and c.
QByteArray documentXml(const QString& text) {
    // Subtitle tags become the runs' styles instead of showing as text.
    const QList<SubtitleMarkup::StyledRun> styled =
        SubtitleMarkup::styledRuns(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // The paragraph is opened before the loop and closed after it, so even empty text yields one
    // paragraph.
    QString body = QLatin1String("<w:p>");
    for (const SubtitleMarkup::StyledRun& run : styled) {
        const QString properties = runProperties(run);
        const QStringList lines = run.text.split(u'\n');
        for (qsizetype l = 0; l < lines.size(); ++l) {
            // Only a line feed starts a paragraph. The first line of a run continues the open one,
            // so a style change in mid-line does not break the line.
            if (l > 0)
                body += QLatin1String("</w:p><w:p>");
            const QStringList pieces = lines[l].split(u'\t');
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                // The tab stands between two pieces and repeats the run's properties, so an
                // underline, for example, carries on across it.
                if (i > 0)
                    body += QLatin1String("<w:r>") + properties + QLatin1String("<w:tab/></w:r>");
                // A leading, trailing or doubled tab leaves empty pieces, which need no text run.
                if (pieces[i].isEmpty())
                    continue;
                // Without the preserve attribute, spaces at the edges of a piece could be lost,
                // such as the one between a plain and a bold word.
                body += QLatin1String("<w:r>") + properties + QLatin1String(R"(<w:t xml:space="preserve">)");
                appendEscaped(body, pieces[i]);
                body += QLatin1String("</w:t></w:r>");
            }
        }
    }
    body += QLatin1String("</w:p>");
    const QString xml =
        QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       "\n"
                       R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
                       "<w:body>") +
        body + QStringLiteral("<w:sectPr/></w:body></w:document>");
    return xml.toUtf8();
}

} // namespace

QByteArray DocxWriter::document(const QString& text) {
    // libzip does not copy these bytes and reads them only in zip_close(), so the vector must live
    // and stay unchanged until then.
    const std::vector<std::pair<const char*, QByteArray>> parts{
        {"[Content_Types].xml", QByteArray(kContentTypes)},
        {"_rels/.rels", QByteArray(kPackageRelationships)},
        {"word/document.xml", documentXml(text)},
    };

    zip_error_t error;
    zip_error_init(&error);
    // With no data and size zero this is an empty memory buffer that libzip enlarges as it writes
    // the archive.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw zipError(zipReason(&error));
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        // The archive takes over the source only if opening succeeds, so after a failure it must
        // be released here.
        zip_source_free(buffer);
        throw zipError(zipReason(&error));
    }
    zip_source_keep(buffer); // read back after the archive is closed
    // Drops the extra reference on return and on each throw below.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(buffer, &zip_source_free);

    for (const auto& [name, bytes] : parts) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful zip_file_add() takes over the source; after a failure it still belongs
            // to this function.
            if (source)
                zip_source_free(source);
            // The error belongs to the archive, so its text must be fetched before zip_discard()
            // frees it.
            const QString message = zipReason(zip_get_error(archive));
            zip_discard(archive);
            throw zipError(message);
        }
    }
    // A failed close leaves the archive allocated, so it has to be discarded as well.
    if (zip_close(archive) < 0) {
        const QString message = zipReason(zip_get_error(archive));
        zip_discard(archive);
        throw zipError(message);
    }

    QByteArray out;
    if (zip_source_open(buffer) < 0)
        throw zipError(Texts::textCannotReadTheArchiveBack());
    // The position at the end gives the archive's size; the second seek returns to the start for
    // reading.
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    // A negative size from a failed tell must not reach resize().
    out.resize(qsizetype(size > 0 ? size : 0));
    const zip_int64_t read = zip_source_read(buffer, out.data(), zip_uint64_t(out.size()));
    zip_source_close(buffer);
    // A short read is refused, so a truncated archive is not returned as a document.
    if (read != size)
        throw zipError(Texts::textCannotReadTheArchiveBack());
    return out;
}
