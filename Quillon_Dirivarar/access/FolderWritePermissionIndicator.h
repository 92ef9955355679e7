// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkRunner.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

class MFileBook;
class QLabel;

// A 16-point status icon beside a result folder: whether the application can
// still write into it, and whether it already holds an entry with the
// project's base name. Checks run on the runner it is given; a click on the
// icon explains the outcome. Repairs nothing.
class FolderWritePermissionIndicator : public QWidget {
    Q_OBJECT
public:
    struct Result {
        bool writable = false;
        bool sameName = false;
    };

    // The book is the launch's and outlives the indicator.
    FolderWritePermissionIndicator(WorkRunner runner, const MFileBook& book, QUrl folderURL, QString checkFileName,
                                   std::optional<QUrl> parentFolderURL = std::nullopt, QWidget* parent = nullptr);

    void setFolderURL(const QUrl& url);
    void setParentFolderURL(const std::optional<QUrl>& url);
    void setCheckFileName(const QString& name);

    bool hasWritePermission() const { return m_hasWritePermission; }
    bool isChecking() const { return m_isChecking; }
    bool hasExistSameFileName() const { return m_hasExistSameFileName; }
    // The text the click shows.
    QString explanation() const;
    QWidget* popup() const { return m_popup; }

    // Starts a check with the given name, or the stored one.
    void checkWritePermission(const std::optional<QString>& fileName = std::nullopt);
    // The check itself; any thread.
    static Result performWritePermissionCheck(const MFileBook& book, const QUrl& folderURL,
                                              const std::optional<QUrl>& parentFolderURL, const QString& fileName);

signals:
    // After a check's outcome has been shown.
    void checked();

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();

    WorkRunner m_runner;
    const MFileBook& m_book;
    QUrl m_folderURL;
    QString m_checkFileName;
    std::optional<QUrl> m_parentFolderURL;
    bool m_hasWritePermission = false;
    bool m_isChecking = true;
    bool m_hasExistSameFileName = false;
    quint64 m_generation = 0; // only the newest check may show its outcome
    QLabel* m_icon;
    QPointer<QWidget> m_popup;
};
