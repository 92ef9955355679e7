// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

class QIcon;

// One program that plays through the sound server, as its playback streams
// describe it. The program's "bundle" is its desktop entry, found by its
// application id or its binary; a program with one is an application.
struct AudioProcess {
    enum class Kind { process, app };

    qint32 id = 0; // the process id
    Kind kind = Kind::process;
    QString name;
    // One of its streams was playing (not corked) when the entry was made.
    bool audioActive = false;
    std::optional<QString> bundleID;  // the application id its streams give
    std::optional<QString> bundleURL; // the path of its desktop entry
    // The server's index of its first playback stream.
    quint32 objectID = 0;
    // The icon its entry or its streams name, for the icon theme.
    QString iconName;

    // The same program: the process id and the application id.
    bool operator==(const AudioProcess& other) const { return id == other.id && bundleID == other.bundleID; }
};

const char* audioProcessKindName(AudioProcess::Kind kind);
std::optional<AudioProcess::Kind> audioProcessKindFrom(const QString& text);

// What the sound server says of one playback stream.
struct PlaybackStreamFacts {
    quint32 index = 0;
    std::optional<qint32> pid;
    QString applicationName;
    QString binary;
    QString applicationId;
    QString iconName;
    bool corked = false;
};

// A desktop entry of an installed application.
struct InstalledApplication {
    QString path;
    QString name; // in the interface language when the entry has it
    QString iconName;
};

namespace AudioProcesses {

// The name of an application's entry: the entry's name, else its file's base
// name, else the last "."-separated part of the application id, else
// "Unknown " and the pid; " Graphics and Media" is removed from the result.
QString applicationName(const std::optional<QString>& entryName, const std::optional<QString>& entryPath,
                        const std::optional<QString>& bundleID, qint32 pid);
// The name of a program without an entry: the name its streams give, else
// its binary, else the last "."-separated part of the application id when it
// is not empty, else "Unknown (" the pid ")". Nothing is removed.
QString processName(const QString& shortName, const std::optional<QString>& bundleID, qint32 pid);

// The desktop entry of a program, by its application id (the entry's file
// name) or its binary (the file name, or the program its Exec line runs), in
// the XDG data folders; none when no entry is found.
std::optional<InstalledApplication> findDesktopEntry(const QString& applicationId, const QString& binary);

// One entry per process, in the order of its first stream; streams without a
// process id, and those of `ownPid`, are left out.
QList<AudioProcess> fromStreams(const QList<PlaybackStreamFacts>& streams, qint32 ownPid);

// Playing entries first, then by name as a file manager sorts them (case
// aside, numbers by value); equal entries keep their order.
void sort(QList<AudioProcess>& processes);

// The icon beside an entry: its entry's or stream's icon from the theme,
// else the theme's generic one for an application or a program.
QIcon icon(const AudioProcess& process);

} // namespace AudioProcesses

// The programs the sound server plays for; the sound server's client
// implements it.
class AudioProcessSource {
public:
    virtual ~AudioProcessSource() = default;
    // Throws DomainError when the server cannot be asked.
    virtual QList<AudioProcess> listAudioProcesses() = 0;
};
