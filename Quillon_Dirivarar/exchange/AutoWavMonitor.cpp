// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/AutoWavMonitor.h"

#include "exchange/DiarizationHandoff.h"
#include "exchange/ExchangePort.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_MediaTools.h"
#include "shared/LogMan.h"
#include "shared/MFileBook.h"
#include "texts/Texts.h"
#include "velkkit/FolderMonitor.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

// Watches one folder and passes the text files that appear in it to the diarization hand-off. A
// start takes a snapshot of the folder and then lets a FolderMonitor report changes; each change
// lists the folder again, compares it with m_previousContents and queues the new files for
// handling. The snapshot has to be in place before the watch begins, or files that were already
// there would count as new. The file book, the hand-off and the port are held by reference and
// must outlive this object.
AutoWavMonitor::AutoWavMonitor(const MFileBook& fileBook, DiarizationHandoff& handoff, ExchangePort& port,
                               QObject* parent)
    : QObject(parent), m_fileBook(fileBook), m_handoff(handoff), m_port(port) {}

// Defined here because the header only forward-declares FolderMonitor, and the unique_ptr needs
// the complete type to delete it.
AutoWavMonitor::~AutoWavMonitor() = default;

// The dot test looks at the last part of the path only, the "_MACOSX" test at the whole path.
QSet<QString> AutoWavMonitor::filterFolderEntries(const QSet<QString>& paths) {
    QSet<QString> kept;
    for (const QString& path : paths) {
        if (!QFileInfo(path).fileName().startsWith(u'.') && !path.contains(QLatin1String("_MACOSX")))
            kept.insert(path);
    }
    return kept;
}

// The suffix is what follows the last dot, so "p1 a.b.TXT" counts as a text file.
bool AutoWavMonitor::isSupportedFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.toLower() == QLatin1String("txt"))
        return true;
    if (suffix != QLatin1String("wav"))
        LogMan::app().warn(QStringLiteral("file type not support ") + QUrl::fromLocalFile(path).toString());
    return false;
}

// A QSet has no fixed order, so the paths are sorted first to make the order of handling
// repeatable. With a.txt in the previous snapshot and a.txt, b.txt and c.wav in the current one,
// only b.txt is returned.
QStringList AutoWavMonitor::newResultFiles(const QSet<QString>& current, const QSet<QString>& previous) {
    QStringList ordered(current.begin(), current.end());
    std::sort(ordered.begin(), ordered.end());
    QStringList found;
    for (const QString& path : ordered) {
        if (!previous.isEmpty() && previous.contains(path))
            continue;
        if (isSupportedFile(path))
            found.append(path);
    }
    return found;
}

// No value means the folder could not be listed, an empty set that it holds nothing that counts.
// Callers must keep the two apart, since an empty set replaces the snapshot. Execute permission is
// asked for because a directory's entries cannot be reached without it.
std::optional<QSet<QString>> AutoWavMonitor::listFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return std::nullopt;
    QSet<QString> entries;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        entries.insert(entry.absoluteFilePath());
    return filterFolderEntries(entries);
}

// The setting is read afresh at each call; an unset one or a URL that is not a local file gives no
// folder.
std::optional<QString> AutoWavMonitor::storedFolder() const {
    const auto url = SettingsStore::read(SettingsKey::auto_wav_folder);
    if (!url || !url->isLocalFile())
        return std::nullopt;
    return url->toLocalFile();
}

void AutoWavMonitor::startAutoWavFolderMonitor(bool isOn) {
    LogMan::app().info(QStringLiteral("auto wav folder monitor -> ") +
                       (isOn ? QStringLiteral("true") : QStringLiteral("false")));
    // The old monitor goes first, on a restart too, so each early return below leaves the monitor
    // off and isRunning() false.
    m_monitor.reset();
    if (!isOn)
        return;
    const auto url = SettingsStore::read(SettingsKey::auto_wav_folder);
    if (!url)
        return;
    const auto resolved = m_fileBook.restoreURL(*url, false);
    if (!resolved)
        return;
    // The result is only logged; a refused access does not stop the start.
    const bool access = SecurityScopedAccess::start(*resolved);
    // The first snapshot: a folder that cannot be listed starts from nothing.
    const auto folder = storedFolder();
    // After a failed first listing, every supported file in the next successful one is taken as
    // new.
    m_previousContents = folder ? listFolder(*folder).value_or(QSet<QString>()) : QSet<QString>();
    LogMan::app().info(QStringLiteral("monitor folder init contain files %1").arg(m_previousContents.size()));
    LogMan::app().info(QStringLiteral("access scope: ") + (access ? QStringLiteral("true") : QStringLiteral("false")) +
                       QStringLiteral(" -> ") + resolved->toString());
    m_monitor = std::make_unique<FolderMonitor>(resolved->toLocalFile());
    connect(m_monitor.get(), &FolderMonitor::folderDidChange, this, [this] { autoWavFolderDidChange(); });
    connect(m_monitor.get(), &FolderMonitor::pollingStarted, this,
            [](const QString& reason) { LogMan::app().warn(QStringLiteral("auto wav folder is polled: ") + reason); });
    connect(m_monitor.get(), &FolderMonitor::rootUnavailable, this,
            [] { LogMan::app().warn(QStringLiteral("auto wav folder cannot be watched: gone or unreadable")); });
    // Started last, so that a signal sent during the start already finds its connection.
    m_monitor->startMonitoring();
}

// The setting is written only once the bookmark is saved, and before the restart, because the
// start reads the folder back from the setting.
bool AutoWavMonitor::selectFolder(const QUrl& folder) {
    const bool saved = m_fileBook.saveURL(folder, QStringLiteral("selectAutoWavMonitorFolder"));
    if (saved)
        SettingsStore::write(SettingsKey::auto_wav_folder, std::optional<QUrl>(folder));
    else
        m_port.showErrorAlert(Texts::textCantGetFileAccessPermission());
    if (SettingsStore::read(SettingsKey::auto_wav_monitor_active))
        startAutoWavFolderMonitor(true);
    return saved;
}

void AutoWavMonitor::autoWavFolderDidChange() {
    const auto folder = storedFolder();
    if (!folder)
        return;
    const auto current = listFolder(*folder);
    if (!current) {
        // Forgetting the snapshot here would take every old result again
        // at the next listing.
        LogMan::app().warn(QStringLiteral("monitor folder cannot be listed, snapshot kept"));
        return;
    }
    const QStringList found = newResultFiles(*current, m_previousContents);
    // Replaced before the files are handled, so another change in the meantime does not report
    // them twice. Removed files drop out as well: one that is deleted, seen as gone and then put
    // back counts as new again.
    m_previousContents = *current;
    if (found.isEmpty())
        return;
    LogMan::app().info(QStringLiteral("new files in monitor folder: [") + found.join(QStringLiteral(", ")) + u']');
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this), found] {
            if (self)
                self->handleNewResultFiles(found);
        },
        Qt::QueuedConnection);
}

void AutoWavMonitor::handleNewResultFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        // "ab_1 talk.txt" gives the id "ab_1". For "a.b talk.txt" the id is refused and "a.b" is
        // shown instead; the hand-off checks it again and answers that there is no such project.
        const auto id = DiarizationHandoff::projectIdFromFileName(path);
        // A name that is no project id is told as such and goes no further.
        const QString shown = id.value_or(QFileInfo(path).completeBaseName().section(u' ', 0, 0));
        m_port.postNotification(Texts::textDetectedNewPyannoteResultFi() + u' ' + shown, {});
        m_handoff.applyPyannoteResultFile(shown, path);
    }
}
