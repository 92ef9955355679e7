// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/PrefDownloadViewModel.h"

#include "download/UniYT.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"

#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

// Keeps the state of the download settings in one shared object and tells views of changes through
// signals. The fields are set before the matching signal goes out, so a slot that reads the
// getters sees the new values. The test request and the FFmpeg check run later through the event
// loop, and a pack download that ends without an error leads into that same check.
PrefDownloadViewModel& PrefDownloadViewModel::shared() {
    // Held by pointer and never deleted, so no destructor runs during static teardown at exit.
    static auto* instance = new PrefDownloadViewModel;
    return *instance;
}

PrefDownloadViewModel::PrefDownloadViewModel() : m_hasFFmpeg(OnlineMedia::UniYT::isFFmpegAvailable()) {}

QString PrefDownloadViewModel::embedFFmpegPath() const {
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

void PrefDownloadViewModel::startDownloaderTest(const QString& url, bool convertToMp4, const QString& downSubLang) {
    if (!SettingsStore::read(SettingsKey::plugin_downloader_v2_quick_options))
        SettingsStore::write(SettingsKey::plugin_downloader_v2_quick_options, true);
    SettingsStore::write(SettingsKey::plugin_downloader_test_url, url);
    // Both choices are set before the flip, so whoever reacts to the signal reads the values of
    // this request.
    QTimer::singleShot(300, this, [this, convertToMp4, downSubLang] {
        m_latestMp4 = convertToMp4;
        m_latestSubLang = downSubLang;
        m_fire = !m_fire;
        emit fireDebugGetInfoChanged();
    });
}

void PrefDownloadViewModel::refreshFFmpegState() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_hasFFmpeg = OnlineMedia::UniYT::isFFmpegAvailable();
            emit ffmpegStateChanged();
        },
        Qt::QueuedConnection);
}

void PrefDownloadViewModel::startFullPackDownload(DownFFmpagePlace place) {
    m_packDownloading = true;
    m_packProgress = 0;
    m_packPlace = place;
    emit fullPackChanged();
    // The callbacks may arrive after this object is gone; the guarded pointer then reads as null
    // and they return.
    QPointer<PrefDownloadViewModel> self(this);
    OnlineMedia::UniYT::downloadFullPack(
        this,
        [self](double fraction) {
            if (!self)
                return;
            self->m_packProgress = float(fraction);
            emit self->fullPackChanged();
        },
        [self](const QString& error) {
            if (!self)
                return;
            // An empty text means success. The refresh is queued, so its signal follows the one
            // sent below.
            if (error.isEmpty())
                self->refreshFFmpegState();
            else if (self->showAlert)
                self->showAlert(error);
            self->m_packDownloading = false;
            emit self->fullPackChanged();
        });
}
