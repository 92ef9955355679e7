// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/BurnViewModel.h"

#include "data/RProject.h"
#include "editor/TaskEditorViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"
#include "subtitles/ExportKit.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <cmath>

// Carries one export from the chosen rows to a progress fraction, and edits the export size kept
// in the stored project. Rows come from an editor, directly or through a throttle, and both paths
// end in setSelectedRows, which sorts them and measures their span. A worker thread meets the
// model through atomics, one mutex for the session and failure text, and a call queued to the
// model's own thread. The size functions are static and touch only the stored record, so they need
// no model.
BurnViewModel::BurnViewModel(QObject* parent) : QObject(parent) {}

void BurnViewModel::fillFromEditor(const TaskEditorViewModel& editor, bool fromContextMenu) {
    setAudioLen(editor.project().audioLen);
    QList<RSubtitle> rows;
    const QSet<qint64>& selection = editor.stSelection();
    for (const RSubtitle& row : editor.subtitles())
        if (selection.contains(row.id))
            rows.append(row);
    setSelectedRows(std::move(rows));
    isFromContextMenu = fromContextMenu;
}

// A destroyed editor leaves m_followed null, and the rows then stay as they are. The current flag
// is passed back in so that it survives the refill, while the audio length is read anew.
void BurnViewModel::takeFollowedSelection() {
    if (m_followed)
        fillFromEditor(*m_followed, isFromContextMenu);
}

void BurnViewModel::followEditor(TaskEditorViewModel& editor) {
    // The timer doubles as the mark that an editor is already followed. A second call, even with
    // another editor, changes nothing, so there is one pair of connections.
    if (m_selectionThrottle)
        return;
    m_followed = &editor;
    m_selectionThrottle = new QTimer(this);
    m_selectionThrottle->setSingleShot(true);
    m_selectionThrottle->setInterval(100);
    QPointer<TaskEditorViewModel> followed(&editor);
    const auto take = [this, followed] {
        if (followed)
            setSelectedRows(followed->stSelectionRows());
    };
    // Restarting after a take keeps the 100 ms gap before the next one. With nothing pending the
    // timer stays stopped, and the next change is taken at once. Changes at 0, 30 and 60 ms give
    // takes at 0 and about 100 ms, the second with the selection as it is then.
    connect(m_selectionThrottle, &QTimer::timeout, this, [this, take] {
        if (!m_selectionPending)
            return;
        m_selectionPending = false;
        take();
        m_selectionThrottle->start();
    });
    connect(&editor, &TaskEditorViewModel::stSelectionRowsChanged, this, [this, take] {
        if (m_selectionThrottle->isActive()) {
            m_selectionPending = true;
            return;
        }
        take();
        m_selectionThrottle->start();
    });
}

void BurnViewModel::setState(HardExportState state) {
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void BurnViewModel::setPercent(double percent) {
    m_percent = percent;
    emit percentChanged();
}

void BurnViewModel::setCustomFormat(const QString& text) {
    m_customFormat = text;
    emit customFormatChanged();
}

void BurnViewModel::setSelectedRows(QList<RSubtitle> rows) {
    // The sort must come first, because the span is read from the first and last rows. Rows 1000
    // to 2000 and 5000 to 7000 give 6000, the gap included.
    RSubtitleOrder::sortStandard(rows);
    m_selectedRows = std::move(rows);
    m_audioLenSelectedRows.store(m_selectedRows.isEmpty() ? 0 : m_selectedRows.last().t1 - m_selectedRows.first().t0);
    emit selectedRowsChanged();
}

// Returns a shared copy, so the session stays alive for the caller even if setSession replaces it
// right after the lock is released.
std::shared_ptr<FFmpegSession> BurnViewModel::session() const {
    std::lock_guard lock(m_sessionMutex);
    return m_session;
}

void BurnViewModel::setSession(std::shared_ptr<FFmpegSession> session) {
    std::lock_guard lock(m_sessionMutex);
    m_session = std::move(session);
}

std::optional<QString> BurnViewModel::failureText() const {
    std::lock_guard lock(m_sessionMutex);
    return m_failureText;
}

void BurnViewModel::setFailureText(std::optional<QString> text) {
    std::lock_guard lock(m_sessionMutex);
    m_failureText = std::move(text);
}

std::optional<double> BurnViewModel::progressFraction(qint64 ms) const {
    // This also stops a test export, although its divisor does not use the audio length.
    if (audioLen() == 0)
        return std::nullopt;
    // The test length is in seconds and the others in milliseconds, hence the factor. With a 60 s
    // test, 15000 ms gives 15000 / 60000 = 0.25. A test takes precedence over the range, and the
    // result is not clamped here.
    const qint64 divisor =
        isTestExport() ? testLen() * 1000 : (m_rangeProgress.load() ? audioLenSelectedRows() : audioLen());
    if (divisor == 0)
        return std::nullopt;
    return double(ms) / double(divisor);
}

void BurnViewModel::reportProgress(qint64 ms) {
    const std::optional<double> fraction = progressFraction(ms);
    if (!fraction)
        return;
    // The value is captured by copy because the call runs later. With this as the context, a call
    // still waiting is dropped when the model is destroyed.
    QMetaObject::invokeMethod(
        this, [this, value = *fraction] { setPercent(value); }, Qt::QueuedConnection);
}

void BurnViewModel::cancel() {
    const std::shared_ptr<FFmpegSession> running = session();
    if (!running)
        return;
    // Set before the session is told to stop, so that a worker woken by the end of ffmpeg already
    // reads cancelling. m_state is left alone here.
    setStateThread(HardExportState::cancelling);
    running->cancel();
}

namespace {

// One write of the stored project; a failed write is logged and changes nothing.
template <class F> void writeProject(const QString& projectId, F&& change) {
    try {
        ObjectStore::write([&](WriteTxn& txn) { txn.modify<RProject>(projectId, change); });
    } catch (const std::exception& e) {
        LogMan::app().error(QStringLiteral("database write failed: ") + QString::fromUtf8(e.what()));
    }
}

QString wholeNumber(double value) {
    return QString::asprintf("%.0f", value);
}

} // namespace

void BurnViewModel::resetExportSize(const QString& projectId) {
    writeProject(projectId, [](RProject& p) {
        p.exportVideoWidth = wholeNumber(p.videoWidth);
        p.exportVideoHeight = wholeNumber(p.videoHeight);
    });
}

void BurnViewModel::setExportWidth(const QString& projectId, const QString& width) {
    writeProject(projectId, [&width](RProject& p) { p.exportVideoWidth = width; });
}

void BurnViewModel::toggleExportResize(const QString& projectId) {
    // Flips the value found inside the write itself, not one read earlier.
    writeProject(projectId, [](RProject& p) { p.exportVideoIsResize = !p.exportVideoIsResize; });
}

void BurnViewModel::setExportResize(const QString& projectId, bool resize) {
    writeProject(projectId, [resize](RProject& p) { p.exportVideoIsResize = resize; });
}

void BurnViewModel::fitExportHeight(const QString& projectId) {
    const std::optional<RProject> stored = ObjectStore::object<RProject>(projectId);
    if (!stored || stored->videoWidth <= 0 || stored->videoHeight <= 0)
        return;
    bool ok = false;
    const double width = stored->exportVideoWidth.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(width) || width <= 0)
        return;
    // For a 1920 by 1080 source the ratio is about 1.778, so a width of 1280 gives a height of
    // 720.
    const double ratio = stored->videoWidth / stored->videoHeight;
    writeProject(projectId, [&](RProject& p) { p.exportVideoHeight = wholeNumber(width / ratio); });
}
