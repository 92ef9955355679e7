#include "subtitles/ExportDocument.h"

#include "subtitles/DocxWriter.h"
#include "subtitles/ExportKit.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "shared/MErr.h"
#include "velkkit/DomainError.h"
#include "velkkit/URLExt.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>

#include <mutex>

namespace {

std::mutex g_revealMutex;
std::function<void(const QString&)> g_reveal;

void reveal(const QString& path) {
    std::function<void(const QString&)> handler;
    {
        std::lock_guard lock(g_revealMutex);
        handler = g_reveal;
    }
    if (handler)
        handler(path);
    else
        URL::revealInFinder(path);
}

// A4 (595 x 842 points), 60-point margins, the system font at 17 points, line
// spacing 1.0; the text flows onto as many pages as it needs.
QByteArray pdfBytes(const QString& text) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Title"));
        writer.setCreator(QStringLiteral("Author"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(60, 60, 60, 60),
                                         QPageLayout::Point));
        QTextDocument document;
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSizeF(17);
        document.setDefaultFont(font);
        document.setPlainText(text);
        document.print(&writer);
    }
    if (bytes.isEmpty())
        throw DomainError(QStringLiteral("QPdfWriter"), 1, QStringLiteral("Could not make the PDF document."));
    return bytes;
}

void writeDocument(const QString& text, const QString& path, const QString& fileType) {
    ExportKit::writeBytesAtomically(path, ExportDocument::documentBytes(text, fileType));
}

void logFailure(const QString& path, const DomainError& error) {
    LogMan::app().error(QStringLiteral("Failed to save file to %1: %2 (Code: %3)")
                            .arg(path, error.localizedDescription())
                            .arg(error.code()));
    LogMan::app().error(QStringLiteral("Error domain: %1, User info: {}").arg(error.domain()));
}

} // namespace

namespace ExportDocument {

QByteArray documentBytes(const QString& text, const QString& fileType) {
    if (fileType == QLatin1String("pdf"))
        return pdfBytes(text);
    if (fileType == QLatin1String("docx"))
        return DocxWriter::document(text);
    return text.toUtf8();
}

void saveDocument(const QString& text, const QString& targetPath, const QString& fileType) {
    const QString parent = QFileInfo(targetPath).absolutePath();
    try {
        if (!QFileInfo::exists(parent)) {
            if (!QDir().mkpath(parent))
                throw DomainError(QStringLiteral("QDir"), 1,
                                  QStringLiteral("Could not create the folder %1").arg(parent));
            LogMan::app().info(QStringLiteral("created directory: ") + parent);
        }
        LogMan::app().info(QStringLiteral("attempting to save file to: ") + targetPath);
        LogMan::app().info(QStringLiteral("file type: %1, parent directory: %2").arg(fileType, parent));
        writeDocument(text, targetPath, fileType);
        LogMan::app().info(QStringLiteral("file saved successfully: ") + targetPath);
    } catch (const DomainError& error) {
        logFailure(targetPath, error);
        throw;
    }
}

QString safeFileName(const QString& proposed) {
    QString name = proposed;
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() == 0)
            c = u'_';
    }
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("export");
    return name;
}

QString pathInFolder(const QString& folder, const QString& name, const QString& fileType) {
    const QString fileName =
        fileType.isEmpty() ? safeFileName(name) : safeFileName(name) + u'.' + safeFileName(fileType);
    return QDir(folder).filePath(fileName);
}

void showSaveDocumentPanel(const QString& text, const QString& fileName, const QString& fileType, bool openAfterSave) {
    auto* dialog = new QFileDialog();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->selectFile(safeFileName(fileName) + u'.' + fileType);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, text, fileType, openAfterSave](int result) {
        const QStringList files = dialog->selectedFiles();
        saveExportedDocument(result == QDialog::Accepted, files.isEmpty() ? QString() : files.front(), fileType, text,
                             openAfterSave);
    });
    dialog->open();
}

void saveExportedDocument(bool accepted, const QString& chosenPath, const QString& fileType, const QString& text,
                          bool openAfterSave) {
    if (!accepted || chosenPath.isEmpty())
        return;
    try {
        writeDocument(text, chosenPath, fileType);
    } catch (const DomainError& error) {
        MErr::report(error.localizedDescription(), std::nullopt, true);
        return;
    }
    if (!openAfterSave)
        return;
    if (fileType == QLatin1String("fcpxml") && !SettingsStore::read(SettingsKey::active_editor_toolbar_fcpxml))
        SettingsStore::write(SettingsKey::active_editor_toolbar_fcpxml, true);
    reveal(chosenPath);
}

void setRevealHandler(std::function<void(const QString& path)> handler) {
    std::lock_guard lock(g_revealMutex);
    g_reveal = std::move(handler);
}

} // namespace ExportDocument
