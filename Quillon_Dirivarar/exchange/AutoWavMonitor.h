// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DiarizationHandoff;
class ExchangePort;
class MFileBook;
class FolderMonitor;

// The automatic WAV folder monitor: while it runs, every text file that
// arrives in the chosen folder (setting auto_wav_folder) is taken as the
// diarization result of the project whose id begins its name and handed to
// the result hand-off. What it has seen is an in-memory snapshot of the
// folder, retaken at every start, so only files that arrive while it runs are
// taken. Main thread.
class AutoWavMonitor : public QObject {
    Q_OBJECT
public:
    AutoWavMonitor(const MFileBook& fileBook, DiarizationHandoff& handoff, ExchangePort& port,
                   QObject* parent = nullptr);
    ~AutoWavMonitor() override;

    // True starts (or restarts) the watch of the stored folder, false stops it.
    void startAutoWavFolderMonitor(bool isOn);
    // The folder the user chose in the diarization panel: its bookmark is
    // saved and it becomes the stored folder (a bookmark that cannot be saved
    // is told, and the previous folder stays); the monitor then restarts on
    // the stored folder when its switch is on. False when the folder was not
    // taken.
    bool selectFolder(const QUrl& folder);
    bool isRunning() const { return m_monitor != nullptr; }

    // A change of the folder: lists it, takes the new result files and hands
    // them on (after this returns, on the main thread). A listing that fails
    // keeps the snapshot as it was.
    void autoWavFolderDidChange();
    void handleNewResultFiles(const QStringList& paths);

    // The entries that count: no name beginning with ".", nothing under "_MACOSX".
    static QSet<QString> filterFolderEntries(const QSet<QString>& paths);
    // The new result files of a listing, in path order: not in the previous
    // snapshot (an empty snapshot holds nothing back) and of a supported type.
    static QStringList newResultFiles(const QSet<QString>& current, const QSet<QString>& previous);
    // A "txt" extension in any case; "wav" is refused silently, anything else
    // with a warning.
    static bool isSupportedFile(const QString& path);
    // The filtered direct entries of a folder, hidden ones skipped; none when
    // the folder cannot be listed.
    static std::optional<QSet<QString>> listFolder(const QString& folder);

    const QSet<QString>& previousContents() const { return m_previousContents; }

private:
    std::optional<QString> storedFolder() const;

    const MFileBook& m_fileBook;
    DiarizationHandoff& m_handoff;
    ExchangePort& m_port;
    // The kit's tree monitor over the folder (the listing itself stays top level).
    std::unique_ptr<FolderMonitor> m_monitor;
    QSet<QString> m_previousContents;
};
