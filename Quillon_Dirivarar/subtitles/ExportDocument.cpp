// SPDX-License-Identifier: GPL-3.0-or-later
#include "subtitles/ExportDocument.h"

#include "shared/FolderAccess.h"
#include "subtitles/DocxWriter.h"
#include "subtitles/ExportKit.h"
#include "subtitles/PdfWriter.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/LogMan.h"
#include "velkkit/DomainError.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Turns a text into the bytes of its file type and puts them on disk. Both save functions go
// through this helper, which builds the whole document in memory before the atomic writer sees it,
// so an error while building leaves an earlier file as it was. saveDocument also makes the parent
// folder and logs its steps, while saveExportedDocument does neither and leaves errors to its
// caller.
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
        return PdfWriter::document(text);
    if (fileType == QLatin1String("docx"))
        return DocxWriter::document(text);
    return text.toUtf8();
}

void saveDocument(const QString& text, const QString& targetPath, const QString& fileType) {
    const QString parent = QFileInfo(targetPath).absolutePath();
    try {
        if (!QFileInfo::exists(parent)) {
            // Thrown inside the try, so a folder that cannot be made is logged by the same handler
            // as a failed write.
            if (!VelkApp::makePath(parent))
                throw DomainError(QStringLiteral("QDir"), 1, FolderAccess::notMadeText(parent));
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

// Characters are replaced before the name is tested: "../a" becomes ".._a" and is kept. A name of
// spaces alone also becomes "export", but a kept name is not trimmed.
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
    // QDir::filePath returns an absolute name unchanged and ignores the folder, so the slashes
    // must be replaced before this call.
    return QDir(folder).filePath(fileName);
}

void saveExportedDocument(const QString& chosenPath, const QString& fileType, const QString& text, bool openAfterSave) {
    writeDocument(text, chosenPath, fileType);
    if (!openAfterSave)
        return;
    // Reached only after a successful write; the setting is read first so that it is written only
    // when still off.
    if (fileType == QLatin1String("fcpxml") && !SettingsStore::read(SettingsKey::active_editor_toolbar_fcpxml))
        SettingsStore::write(SettingsKey::active_editor_toolbar_fcpxml, true);
    URL::revealInFinder(chosenPath);
}

} // namespace ExportDocument
