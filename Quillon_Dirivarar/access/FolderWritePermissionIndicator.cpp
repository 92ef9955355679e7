// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/FolderWritePermissionIndicator.h"
#include "texts/Texts.h"

#include "access/FilePermissionManager.h"
#include "access/FixFileItem.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/MIcons.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The base name of a directory entry: its name without the last extension.
QString baseName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

bool holdsEntryNamed(const QString& folderPath, const QString& name) {
    const QDir dir(folderPath);
    if (!dir.isReadable()) {
        LogMan::app().error(QStringLiteral("\u274C Failed to check file existence: the folder cannot be listed"));
        return false;
    }
    const QString wanted = name.normalized(QString::NormalizationForm_C);
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted)) {
        if (baseName(entry).normalized(QString::NormalizationForm_C) == wanted) {
            LogMan::app().trace(QStringLiteral("\u26A0\uFE0F File with same name exists: ") + name);
            return true;
        }
    }
    return false;
}

} // namespace

FolderWritePermissionIndicator::FolderWritePermissionIndicator(WorkRunner runner, const MFileBook& book, QUrl folderURL,
                                                               QString checkFileName,
                                                               std::optional<QUrl> parentFolderURL, QWidget* parent)
    : QWidget(parent), m_runner(std::move(runner)), m_book(book), m_folderURL(std::move(folderURL)),
      m_checkFileName(std::move(checkFileName)), m_parentFolderURL(std::move(parentFolderURL)),
      m_icon(new QLabel(this)) {
    setFixedSize(16, 16);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_icon);
    refresh();
}

void FolderWritePermissionIndicator::setFolderURL(const QUrl& url) {
    if (url == m_folderURL)
        return;
    m_folderURL = url;
    checkWritePermission();
}

void FolderWritePermissionIndicator::setParentFolderURL(const std::optional<QUrl>& url) {
    if (url == m_parentFolderURL)
        return;
    m_parentFolderURL = url;
    checkWritePermission();
}

void FolderWritePermissionIndicator::setCheckFileName(const QString& name) {
    if (name == m_checkFileName)
        return;
    m_checkFileName = name;
    checkWritePermission(name);
}

void FolderWritePermissionIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    checkWritePermission();
}

void FolderWritePermissionIndicator::checkWritePermission(const std::optional<QString>& fileName) {
    m_isChecking = true;
    m_hasExistSameFileName = false;
    m_hasWritePermission = false;
    refresh();
    const quint64 generation = ++m_generation;
    const QString name = fileName.value_or(m_checkFileName);
    // Nothing reaches an indicator that is gone.
    m_runner.run(
        this,
        // The worker keeps a copy of the book: the indicator may be gone before it ends.
        [name, book = m_book, folder = m_folderURL, parentFolder = m_parentFolderURL] {
            return performWritePermissionCheck(book, folder, parentFolder, name);
        },
        [this, generation](const WorkResult<Result>& outcome) {
            if (generation != m_generation || !outcome.value)
                return; // a newer check is under way or done, or the check never ran
            m_hasWritePermission = outcome.value->writable;
            m_hasExistSameFileName = outcome.value->sameName;
            m_isChecking = false;
            refresh();
            emit checked();
        });
}

FolderWritePermissionIndicator::Result FolderWritePermissionIndicator::performWritePermissionCheck(
    const MFileBook& book, const QUrl& folderURL, const std::optional<QUrl>& parentFolderURL, const QString& fileName) {
    const QUrl accessFolder = parentFolderURL.value_or(folderURL);
    const QString accessText = MFileBook::addressText(accessFolder);
    const auto restored = book.restoreURL(accessText);
    if (!restored) {
        LogMan::app().error(QStringLiteral("\u274C Failed to restore URL from bookmark: ") + accessText);
        return {};
    }
    const QString folderPath = folderURL.toLocalFile();
    if (!QFileInfo(folderPath).isDir()) {
        LogMan::app().error(QStringLiteral("\u274C Folder does not exist or is not a directory: ") + folderPath);
        return {};
    }
    if (!SecurityScopedAccess::start(*restored)) {
        LogMan::app().error(QStringLiteral("\u274C Failed to access security-scoped resource: ") +
                            restored->toLocalFile());
        return {};
    }
    Result result;
    if (!FilePermissionManager::canWriteInto(folderPath, QStringLiteral(".quillon_write_test_"))) {
        LogMan::app().error(
            QStringLiteral("\u274C Folder write permission check failed: a test file could not be written"));
    } else {
        LogMan::app().trace(QStringLiteral("\u2705 Folder write permission check success: ") + folderPath);
        result.writable = true;
        result.sameName = !fileName.isEmpty() && holdsEntryNamed(folderPath, fileName);
    }
    SecurityScopedAccess::stop(*restored);
    return result;
}

QString FolderWritePermissionIndicator::explanation() const {
    if (m_hasExistSameFileName && !m_checkFileName.isEmpty())
        return QStringLiteral("\u26A0\uFE0F ") + Texts::textAFileWithTheSameNameAsTheProjectAlreadyExist() +
               QLatin1Char(' ') + m_checkFileName + QStringLiteral(" -> ") + m_folderURL.toLocalFile() +
               QStringLiteral(", ") + Texts::textYouCanClickTheProjectNameAboveToEditIt();
    return (m_hasWritePermission ? Texts::textFolderWritePermissionCheckSuccess()
                                 : Texts::textFolderDoesNotHaveWritePermission()) +
           QStringLiteral(" -> ") + m_folderURL.toString();
}

void FolderWritePermissionIndicator::refresh() {
    if (m_isChecking) {
        m_icon->clear();
        m_icon->setObjectName(QString());
        return;
    }
    QString symbol = QStringLiteral("xmark.circle.fill");
    QColor colour(Qt::red);
    if (m_hasExistSameFileName)
        colour = QColor(255, 149, 0);
    else if (m_hasWritePermission) {
        symbol = QStringLiteral("checkmark");
        colour = QColor(52, 199, 89);
    }
    m_icon->setPixmap(MIcons::symbolPixmap(symbol, 14, colour));
    m_icon->setObjectName(symbol);
    m_icon->setProperty("tint", colour.name());
}

void FolderWritePermissionIndicator::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || m_isChecking)
        return;
    if (m_popup) {
        m_popup->close();
        return;
    }
    m_popup = MIcons::showTextPopup(this, explanation(), 300);
}
