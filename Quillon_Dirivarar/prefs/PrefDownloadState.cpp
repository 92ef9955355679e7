// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PrefDownloadState.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Download.h"
#include "texts/Texts.h"

#include <QThreadPool>
#include <QTimer>

using namespace OnlineMedia;

// Holds the state behind the downloader test: the environment check, the fetch of media
// information and one test download, with a log they share. Each of the three has a request
// counter; a callback keeps the number it started with and is ignored once the counter has moved
// on. Log chunks and the check's answer are queued to this object's thread before they touch
// members. Views follow changed(), and videoInfoChanged() when the information is replaced or
// dropped.
PrefDownloadState::PrefDownloadState(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {}

void PrefDownloadState::checkEnvironment() {
    if (m_checking)
        return;
    m_info.reset();
    m_format.reset();
    m_checking = true;
    m_log.clear();
    const int request = ++m_checkRequest;
    emit videoInfoChanged();
    emit changed();
    QPointer<PrefDownloadState> guard(this);
    const int timeout = checkTimeoutMs;
    // checkTools() blocks until yt-dlp answers or times out, so it runs on a pool thread. The
    // worker gets its own copy of the timeout and reads no member; the results are stored in the
    // queued call.
    QThreadPool::globalInstance()->start([guard, request, timeout] {
        const UniYT::ToolsReport report = UniYT::checkTools(timeout);
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, request, report] {
                if (!guard)
                    return;
                // Cleared for an outdated answer as well, otherwise checkEnvironment() would
                // refuse every later check.
                guard->m_checking = false;
                // A reset while the check ran leaves its answer out.
                if (request == guard->m_checkRequest) {
                    guard->m_checkSuccess = report.ok;
                    guard->m_log << report.text;
                }
                emit guard->changed();
            },
            Qt::QueuedConnection);
    });
}

void PrefDownloadState::resetCheckState() {
    // m_checking is left alone, so a check still running blocks a new one until its answer
    // arrives.
    ++m_checkRequest;
    m_log.clear();
    m_loggerShowed = false;
    m_checkSuccess = false;
    setInfo(std::nullopt);
    emit changed();
}

void PrefDownloadState::setDownloadFormat(const std::optional<YTVideoFormat>& format) {
    m_format = format;
    emit changed();
}

void PrefDownloadState::setConvertToMP4(bool on) {
    m_mp4 = on;
    emit changed();
}

void PrefDownloadState::setDownSubLang(const QString& codes) {
    m_subLang = codes;
    emit changed();
}

QString PrefDownloadState::formatSummary() const {
    // Without a chosen format the text is the yt-dlp selector for the best streams. With one it
    // reads, for example, "1920x1080 | mp4 | 12.3 MB → .mp4".
    QString text = m_format ? m_format->displayText() : QStringLiteral("bestvideo*+bestaudio/best");
    if (m_mp4)
        text += QStringLiteral(" → .mp4");
    return text;
}

void PrefDownloadState::appendLog(const QString& text) {
    // An entry is one chunk of output, which can hold several lines.
    m_log << text.trimmed();
    emit changed();
}

void PrefDownloadState::setInfo(std::optional<YTVideoInfo> info) {
    m_info = std::move(info);
    // A format belongs to the information it was chosen from.
    m_format.reset();
    emit videoInfoChanged();
}

void PrefDownloadState::getInfo(bool withTraffic) {
    const QString url = SettingsStore::read(SettingsKey::plugin_downloader_test_url);
    if (url.isEmpty()) {
        if (m_hooks.showAlert)
            m_hooks.showAlert(Texts::textPleaseProvideTheVideoUrlYouWantToDownload());
        return;
    }
    m_progress.reset();
    m_downloaded.reset();
    // Set before setInfo(), whose signal lets listeners read the state while it is being sent.
    m_testState = YTTestState::gettingInfo;
    setInfo(std::nullopt);
    m_log.clear();
    const int request = ++m_infoRequest;
    emit changed();

    QPointer<PrefDownloadState> guard(this);
    auto log = [guard, request](const QString& chunk) {
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, request, chunk] {
                // Chunks count only while the fetch is open; one that arrives after the answer is
                // dropped.
                if (guard && request == guard->m_infoRequest && guard->m_testState == YTTestState::gettingInfo)
                    guard->appendLog(chunk);
            },
            Qt::QueuedConnection);
    };
    auto answered = [this, request, withTraffic](const YTResult<YTVideoInfo>& result) {
        // If one call got number 4 and the next got 5, the answer to 4 finds 5 here and is
        // dropped.
        if (request != m_infoRequest)
            return; // a newer request took over
        if (result.ok()) {
            m_testState = YTTestState::infoGetted;
            setInfo(*result.value);
            emit changed();
            return;
        }
        // With the traffic printed, the failure comes after the last of it;
        // a fetch that showed the traffic ends without a text of its own.
        const QString failure = result.error;
        // The state stays gettingInfo during the wait, so chunks still queued enter the log ahead
        // of the failure. The number is checked again because a new fetch can start in those 300
        // ms.
        QTimer::singleShot(withTraffic ? 300 : 0, this, [this, request, failure] {
            if (request != m_infoRequest)
                return;
            m_testState = YTTestState::idle;
            if (!failure.isEmpty())
                m_log << failure;
            emit changed();
        });
    };
    // A yt-dlp that is not there is named before anything runs.
    if (!UniYT::addressRefusal(url))
        if (const auto problem = UniYT::ytdlpProblem()) {
            const QString text = QStringLiteral("yt-dlp file not found: ") + *problem;
            // Queued so that this failure arrives after getInfo() has returned. A refused address
            // skips this test and gets its answer from getVideoInfo().
            QMetaObject::invokeMethod(
                this, [answered, text] { answered(YTResult<YTVideoInfo>::failure(text)); }, Qt::QueuedConnection);
            return;
        }
    UniYT::getVideoInfo(url, true, withTraffic, log, this, answered);
}

void PrefDownloadState::testUrlChanged() {
    // Only a finished fetch falls back to idle; a running fetch or download keeps its state.
    if (m_testState == YTTestState::infoGetted)
        m_testState = YTTestState::idle;
    // A format chosen for another address would ask the new one for a format it may not have.
    m_format.reset();
    emit changed();
}

void PrefDownloadState::triggered(bool convertToMp4, const QString& subLang) {
    m_mp4 = convertToMp4;
    m_subLang = subLang;
    // A running test download goes on; a second one waits for its end.
    getInfo(false);
}

void PrefDownloadState::startTestDownload() {
    // m_task is tested besides the state because a fetch started during a download overwrites
    // m_testState while the task is still running.
    if (m_task || m_testState == YTTestState::downloading || m_testState == YTTestState::gettingInfo) {
        if (m_hooks.showAlert)
            m_hooks.showAlert(Texts::textDownloadTaskAlreadyStarted());
        return;
    }
    auto* task = new YTDownloadTask(this);
    task->url = SettingsStore::read(SettingsKey::plugin_downloader_test_url);
    task->downFormat = m_format;
    task->forceExtMp4 = m_mp4;
    task->downSubLang = m_subLang;
    task->outputDir = m_hooks.outputDir;
    const int request = ++m_downloadRequest;
    QPointer<PrefDownloadState> guard(this);
    task->onProgress = [guard, request](const YTDownloadProgress& progress, int part, int parts) {
        if (!guard || request != guard->m_downloadRequest)
            return;
        guard->m_progress = progress;
        guard->m_part = part;
        guard->m_parts = parts;
        emit guard->changed();
    };
    // The task and state are set before download() is called. If it ended at once, setting them
    // afterwards would undo the callback's cleanup and block later downloads.
    m_task = task;
    m_testState = YTTestState::downloading;
    m_log.clear();
    m_downloaded.reset();
    m_progress.reset();
    m_part = 1;
    m_parts = 1;
    emit changed();

    auto log = [guard, request](const QString& chunk) {
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, request, chunk] {
                if (guard && request == guard->m_downloadRequest && guard->m_task)
                    guard->appendLog(chunk);
            },
            Qt::QueuedConnection);
    };
    UniYT::download(task, true, false, log, [guard, request, task](const YTResult<QString>& result) {
        // Comes before the request test so that a cancelled task is freed too. The deletion is
        // deferred because the task may still be running this callback.
        task->deleteLater();
        if (!guard || request != guard->m_downloadRequest)
            return;
        PrefDownloadState& self = *guard;
        // A get-info started meanwhile keeps its own state.
        const bool ownsState = self.m_testState == YTTestState::downloading;
        if (result.ok()) {
            self.m_downloaded = *result.value;
            if (ownsState)
                self.m_testState = YTTestState::infoGetted;
        } else if (!task->state().is(YTDownloadState::Case::cancelled)) {
            // Failure and success end in the same state; m_downloaded stays empty after a failure,
            // and the log holds the reason.
            self.m_log << result.error;
            if (ownsState)
                self.m_testState = YTTestState::infoGetted;
        }
        self.m_task = nullptr;
        self.m_progress.reset();
        emit self.changed();
    });
}

void PrefDownloadState::cancelDownload() {
    if (!m_task)
        return;
    // The counter must rise before cancel(): if the end callback runs inside that call, it then
    // returns early and leaves the members to the lines below.
    YTDownloadTask* task = m_task;
    ++m_downloadRequest; // its late output and end change nothing here
    task->cancel();
    m_testState = YTTestState::infoGetted;
    m_task = nullptr;
    m_progress.reset();
    emit changed();
}

void PrefDownloadState::copyLog() {
    // The entries are joined first, so the whole log passes through the redaction as one text.
    if (m_hooks.copyToClipboard)
        m_hooks.copyToClipboard(UniYT::redactSecrets(m_log.join(QLatin1Char('\n'))));
    if (m_hooks.showToast)
        m_hooks.showToast(QStringLiteral("✅ ") + Texts::textDone());
}

void PrefDownloadState::clearLog() {
    // Clears more than the log: the check result, the media information and the chosen format go
    // too.
    resetCheckState();
}
