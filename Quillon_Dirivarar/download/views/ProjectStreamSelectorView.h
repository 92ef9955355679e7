// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RMediaFormat.h"

#include <QList>
#include <QString>
#include <QWidget>

class PrefDownloadViewModel;
class QLabel;
class QMenu;
class QToolButton;

// The format menu of one URL project: which of its stored formats is
// downloaded (none: yt-dlp's best video and audio) and whether the result
// is converted to MP4, both written to the project at once; and the
// downloader test of the project's address in the download bar's debug panel.
class ProjectStreamSelectorView : public QWidget {
    Q_OBJECT
public:
    static QString defaultFormatExpression();

    ProjectStreamSelectorView(const QString& projectId, PrefDownloadViewModel& downVM, QWidget* parent = nullptr);

    // The menu's label: the chosen format's name (or the default expression)
    // and " → .mp4" while the MP4 switch is on.
    QString labelText() const;
    QToolButton* menuButton() const { return m_button; }
    QLabel* firstTimeHint() const { return m_hint; }
    // Fills the menu from the project's stored formats (as showing it does).
    void loadFormats();
    const QList<RMediaFormat>& formats() const { return m_formats; }

    // The choices, as the menu's rows make them.
    void chooseFormat(const QString& downId);
    void setConvertToMP4(bool on);
    void startDownloaderTest();

private:
    void refresh();

    QString m_projectId;
    PrefDownloadViewModel& m_downVM;
    QList<RMediaFormat> m_formats;
    QToolButton* m_button;
    QLabel* m_hint;
};
