// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/views/PrefDownload.h"

#include <QWidget>

class QCheckBox;

// The plug-in pane: the optional features with their switches. Its box of
// the online-media downloader holds the download settings while the switch is
// on; the main window's toolbar follows the switch by itself.
class PrefPluginView : public QWidget {
    Q_OBJECT
public:
    explicit PrefPluginView(PrefDownload::Hooks downloadHooks, QWidget* parent = nullptr);

    QCheckBox* downloaderSwitch() const { return m_downloader; }
    // The download settings while the downloader is on; null otherwise.
    PrefDownload* downloadSettings() const { return m_download; }

private:
    void refresh();

    PrefDownload::Hooks m_hooks;
    QCheckBox* m_downloader = nullptr;
    QWidget* m_box = nullptr;
    PrefDownload* m_download = nullptr;
};
