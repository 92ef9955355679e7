// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickcut/CutClipViewModel.h"

#include "media/MediaKit.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "shared/OutputTarget.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/NumberText.h"
#include "velkkit/StringExt.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>

#include <algorithm>

namespace {

std::optional<QString> localPathOf(const QString& address) {
    if (address.isEmpty())
        return std::nullopt;
    const QUrl url(address);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().isEmpty())
        return address;
    return std::nullopt;
}

// The address of the media a clip is cut from: a subtitle file's project cuts
// the video it was opened with.
QString mediaAddress(const RProject& project) {
    const bool subtitleFile = project.fileKind == ProjectFileKind::srt || project.fileKind == ProjectFileKind::fcpxml;
    return subtitleFile && project.videoUrl ? *project.videoUrl : project.fileUrl;
}

} // namespace

CutClipViewModel::CutClipViewModel(QList<ClipRun> runs, QString projectId, WorkRunner runner, CutClipPort& port,
                                   QObject* parent)
    : QObject(parent), m_runs(std::move(runs)), m_projectId(std::move(projectId)), m_runner(std::move(runner)),
      m_port(port), m_resolveMedia([](const RProject& p) { return localPathOf(mediaAddress(p)); }) {
    refreshRange();
}

CutClipViewModel::~CutClipViewModel() {
    // No ffmpeg outlives the window: the running one is ended and waited for.
    m_job.cancel();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_session)
            m_session->cancel();
    }
    m_job.waitForFinished();
}

CutClipViewModel::MediaResolver CutClipViewModel::bookResolver(const MFileBook& book) {
    return [&book](const RProject& project) -> std::optional<QString> {
        const auto url = project.getPermissionURL(book);
        if (!url)
            return std::nullopt;
        return url->isLocalFile() ? std::optional<QString>(url->toLocalFile()) : localPathOf(url->toString());
    };
}

void CutClipViewModel::setRuns(QList<ClipRun> runs) {
    m_runs = std::move(runs);
    refreshRange();
}

void CutClipViewModel::setRangeText(qsizetype index, const QString& text) {
    if (index >= 0 && index < m_runs.size())
        m_runs[index].fromto = text;
}

void CutClipViewModel::refreshRange() {
    // The suggested name keeps the selection's texts: a range edited by hand does not change it.
    if (!m_runs.isEmpty()) {
        m_from = m_runs.first().from;
        m_to = m_runs.last().to;
    }
    recomputeTotals();
    emit runsChanged();
}

void CutClipViewModel::recomputeTotals() {
    // The ranges' own lengths added up, rounded once to the second shown.
    qint64 ms = 0;
    qint64 rows = 0;
    for (const ClipRun& run : std::as_const(m_runs)) {
        ms += run.lengthMs();
        rows += run.rows;
    }
    m_lengthMs = ms;
    m_audioLen = (ms + 500) / 1000;
    m_selectedRows = rows;
}

QString CutClipViewModel::percentText() const {
    return Double::percentText(m_percent, 1, 1);
}

QString CutClipViewModel::suggestedFileName(const RProject& project, const QString& from, const QString& to) {
    const QString address = mediaAddress(project);
    const QString media = localPathOf(address).value_or(address);
    return String::deletingPathExtension(project.fileName) + u'_' + QString(from).replace(u':', u'.') + u'-' +
           QString(to).replace(u':', u'.') + u'.' + String::fileExtension(QFileInfo(media).fileName());
}

void CutClipViewModel::exportClip() {
    // A selection emptied while the window is open leaves nothing to cut.
    if (!canExport() || m_runs.isEmpty())
        return;
    const auto project = ObjectStore::object<RProject>(m_projectId);
    if (!project)
        return;
    for (ClipRun& run : m_runs) {
        if (!run.checkRange()) {
            m_port.showErrorAlert(Texts::textRangeFormatIsWrongPleas());
            return;
        }
    }
    const auto chosen = m_port.chooseOutputFile(*project, suggestedFileName(*project, m_from, m_to));
    if (!chosen || chosen->isEmpty())
        return;
    const QString output = QFileInfo(*chosen).absoluteFilePath();
    QStringList media = project->mediaFiles();
    if (const auto resolved = m_resolveMedia ? m_resolveMedia(*project) : std::nullopt)
        media << *resolved;
    const OutputTarget::Asking asking{[this](const QString& refusal) { m_port.showErrorAlert(refusal); },
                                      [this](const QString& question) { return m_port.confirmReplace(question); }};
    if (!OutputTarget::approve(output, media, asking))
        return;
    startJob(*project, output);
}

void CutClipViewModel::cancelExport() {
    if (m_state != State::exporting)
        return;
    m_stateThread.store(State::cancelling);
    // The token stops the job before its next run; the session ends the running ffmpeg.
    m_job.cancel();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_session)
        m_session->cancel();
}

void CutClipViewModel::startJob(const RProject& project, const QString& output) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobRanges.clear();
        m_encodedAs.clear();
        // ffmpeg gets the times in its own form, whatever separator was typed.
        for (const ClipRun& run : std::as_const(m_runs))
            m_jobRanges.append(
                {ClipRun::timeText(*ClipRun::parseTime(run.from)), ClipRun::timeText(*ClipRun::parseTime(run.to))});
        m_session.reset();
    }
    m_totalMs.store(m_lengthMs);
    m_stateThread.store(State::inited);
    m_resultFile = output;
    m_percent = 0;
    emit percentChanged();
    m_wholeEncoding.reset();
    setNotice(QString());
    setState(State::exporting);
    m_job = m_runner.run(
        this, [this, project, output](const CancelToken& cancel) { runJob(project, output, cancel); },
        std::function<void(const WorkResult<void>&)>(
            [this, output](const WorkResult<void>& result) { finishJob(result, output); }));
}

void CutClipViewModel::runJob(const RProject& project, const QString& output, const CancelToken& cancel) {
    const auto media = m_resolveMedia(project);
    if (!media)
        throw MediaKit::error(MediaKit::cannotReachMedia, Texts::textCantAccessMediaFile());
    // A run that starts past the media's end would give an empty piece, and a
    // join of the rest would pass for the whole clip.
    if (const double duration = MediaKit::mediaDuration(*media); duration > 0) {
        for (const MediaKit::ClipRange& range : selectedRanges())
            if (ClipRun::parseTime(range.from).value_or(0) >= qint64(duration * 1000))
                throw MediaKit::error(MediaKit::cutFailed, Texts::textRangeFormatIsWrongPleas() + u' ' + range.from +
                                                               QStringLiteral(" - ") + range.to);
    }
    // The finished clip is renamed over the chosen file: never over the media it is cut from.
    MediaKit::refuseOutputOverSource(output, project.mediaFiles() << *media, MediaKit::cutFailed);
    // A picture that must be encoded whole takes a re-encode's time: said before the wait.
    if (QFileInfo(output).suffix().compare(QStringLiteral("caf"), Qt::CaseInsensitive) != 0) {
        QList<MediaKit::SecondsRange> ranges;
        for (const MediaKit::ClipRange& range : selectedRanges())
            ranges.append({ClipRun::parseTime(range.from).value_or(0) / 1000.0,
                           ClipRun::parseTime(range.to).value_or(0) / 1000.0});
        if (const auto ahead = MediaKit::wholeEncodingAhead(*media, ranges, output, cancel))
            // Started here: the encoding follows at once.
            QMetaObject::invokeMethod(
                this,
                [this, clock = MediaKit::WholeEncodingClock(MediaKit::underCurrentLoad(*ahead, cancel))] {
                    if (m_state != State::exporting)
                        return;
                    m_wholeEncoding = clock;
                    setNotice(MediaKit::wholeEncodingNotice(clock.ahead()));
                },
                Qt::QueuedConnection);
    }
    const QString partial = MediaKit::partialOutputPath(output);
    QFile::remove(partial);
    try {
        MediaKit::cutVideoSequence(*this, *media, partial, cancel, &m_runner);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    if (cancel.isCancelled() || m_stateThread.load() != State::finished) {
        QFile::remove(partial);
        return;
    }
    QString failure;
    if (!MediaKit::commitMediaOutput(partial, output, std::nullopt, &failure)) {
        m_stateThread.store(State::error);
        throw MediaKit::error(MediaKit::cutFailed, Texts::textTheClipCouldNotBeMade() + u'\n' + failure);
    }
}

void CutClipViewModel::finishJob(const WorkResult<void>& result, const QString& output) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_session.reset();
    }
    m_wholeEncoding.reset();
    setNotice(QString());
    // The media toolbox reports a cancelled run as a failed cut: the user's
    // cancel is told by the state the cancel action set, or by the token.
    const State thread = m_stateThread.load();
    if (result.cancelled || thread == State::cancelling || thread == State::cancelled) {
        m_stateThread.store(State::cancelled);
        LogMan::app().info(QStringLiteral("clip export cancelled: ") + output);
        setState(State::cancelled);
        return;
    }
    if (result.error) {
        m_stateThread.store(State::error);
        setState(State::error);
        m_port.reportError(*result.error);
        return;
    }
    setState(thread);
    if (m_state == State::finished && m_resultFile) {
        m_port.reveal(*m_resultFile);
        QString codec;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            codec = m_encodedAs;
        }
        if (!codec.isEmpty())
            m_port.showNotice(Texts::textThePictureWasEncodedAs1NoEncoderForTheSour().arg(codec));
    }
}

void CutClipViewModel::setNotice(const QString& notice) {
    if (m_notice == notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

void CutClipViewModel::setState(State state) {
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

QList<MediaKit::ClipRange> CutClipViewModel::selectedRanges() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobRanges;
}

void CutClipViewModel::setResult(const QString&, const QString&) {
    // The job writes under the hidden name; the result the user sees is the chosen file, set at the start.
}

void CutClipViewModel::markClipExporting() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_percent = 0;
            emit percentChanged();
        },
        Qt::QueuedConnection);
}

void CutClipViewModel::noteEncodedAs(const QString& codec) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_encodedAs = codec;
}

void CutClipViewModel::setSession(std::shared_ptr<FFmpegSession> session) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_session = std::move(session);
    // A cancel that came between two runs ends the new one at once.
    if (m_session && m_stateThread.load() == State::cancelling)
        m_session->cancel();
}

void CutClipViewModel::reportProgress(qint64 ms) {
    const qint64 total = m_totalMs.load();
    if (total <= 0)
        return;
    // The pieces start at the key frame before each run, so ffmpeg's time can
    // pass the runs' length; the share shown stops at the whole.
    const double fraction = std::min(1.0, double(ms) / double(total));
    QMetaObject::invokeMethod(
        this,
        [this, fraction] {
            if (m_state != State::exporting)
                return;
            m_percent = fraction;
            emit percentChanged();
            // The notice of a whole encoding follows the speed measured here.
            if (m_wholeEncoding)
                setNotice(m_wholeEncoding->noticeAt(fraction));
        },
        Qt::QueuedConnection);
}
