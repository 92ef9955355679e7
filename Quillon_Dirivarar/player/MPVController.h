// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings/UserDefaults.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QProcessEnvironment;
struct mpv_handle;
struct mpv_event;
struct mpv_render_context;

// How a player's mpv is started. The application plays into its own video
// view (vo "libmpv", the system's audio output); tests and tools that need no
// picture start it with vo and ao "null".
struct MpvLaunchOptions {
    QString vo = QStringLiteral("libmpv");
    QString ao;                  // empty: mpv's own choice
    QString watchLaterDirectory; // inside the data root
};

// The one object that talks to libmpv for one player core. It owns the mpv
// handle and the render context, turns the player preferences into mpv
// options (and keeps the watched ones in step), offers typed property access
// and commands, and reads mpv's events, which it hands on as signals that the
// core handles.
//
// Threads: everything runs on the main thread, which also renders the video.
// libmpv's wake-up callback, which fires on any of mpv's threads, only queues
// readEvents() here, so events are drained and handled on the main thread.
// Property writes and commands go out asynchronously (mpv_set_property_async,
// mpv_command_async), in the order they are made, and their statuses come
// back as reply events. A synchronous call waits until mpv's core comes round
// to its requests: a core that never did (mpv 0.35's, once, reading subtitle
// packets in a loop it did not leave) froze the whole window in a write.
// Until mpv has answered the last write of a property, the getter of the same
// type answers the value written, so a read after a write sees it as it did
// when writes waited (as written: mpv may store it in another form). Property
// reads still wait for the core; what the main thread reads over and over
// (the playing time) comes from observed properties instead. The preference
// observers run on the thread that changed the preference and only call the
// property setters, which may run on any thread.
class MPVController : public QObject {
    Q_OBJECT
public:
    enum class UserOptionType { boolValue, intValue, floatValue, stringValue, color, other };
    using Transformer = std::function<std::optional<QString>(const QString& prefKey)>;
    using CommandCallback = std::function<void(int status)>;

    explicit MPVController(MpvLaunchOptions options);
    ~MPVController() override;

    // The sound outputs mpv tries when the launch names none: its own order
    // (empty) while a PipeWire server is there to answer, else the others
    // only. libmpv's PipeWire output can deadlock while it starts and fails
    // to reach a server, which stopped the whole player (and the main thread
    // waiting on it) where none runs. environment is the process's.
    static QString soundOutputs(const QProcessEnvironment& environment);
    // Whether the player names the older tempo filter for speeds other than
    // 1: for mpv before 0.37 ("mpv 0.35.1"), whose own one corrupts memory at
    // the end of the sound, and for a version it cannot read.
    static bool usesOlderTempoFilter(const QString& version);

    // Creates and initialises mpv with the options and preferences, observes
    // the player's properties and installs the wake-up callback. Once.
    void mpvInit();
    // Leaves the start to the first use of the handle on the main thread (a
    // property, a command, the render context): start runs then, once. A core
    // made for an editor whose project has nothing to play (a subtitle
    // file's) loads no libmpv until it gets its black video.
    void startOnFirstUse(std::function<void()> start);
    // Whether a start is still left to the first use.
    bool isStartPending() const { return bool(m_start); }
    // The core is ending its mpv (its quit was asked, or mpv went by itself):
    // from now on nothing starts, no property or option is written (each
    // setter prints its own line instead) and no refused option is reported.
    // Reads, and the commands of the ending itself, still go.
    void markEnding();

    // The render context for OpenGL, made in the caller's current GL context.
    // False when mpv refused it.
    using GetProcAddress = void* (*)(void* context, const char* name);
    bool mpvInitRendering(GetProcAddress getProcAddress, void* procContext);
    // Frees the render context (its update callback first); the caller's GL
    // context must be current. Nothing happens without one.
    void freeRendering();
    mpv_render_context* renderContext() const { return m_renderContext; }

    void updateBackgroundColor();

    // Starts mpv first when its start was left to the first use.
    mpv_handle* handle() const { return started(); }
    // Ends the handle (render context first) on a thread of its own, without
    // waiting for mpv (MpvReaper; the pool waits for all of them at once).
    // Later calls find no handle.
    void destroyHandle();
    // Why mpv last ended a file with an error ("unrecognized file format").
    const QString& lastLoadError() const { return m_lastLoadError; }
    // The subtitle code page given to mpv at start-up; none when unset.
    const std::optional<QString>& subEncoding() const { return m_subEncoding; }
    const QString& mpvClientName() const { return m_clientName; }
    const std::optional<QString>& mpvVersion() const { return m_mpvVersion; }

    // Typed access. Without a handle each prints its own line and does nothing
    // (the getters answer 0, false or none); libmpv failures give the same. The
    // setters do the same once the mpv is ending. A setter returns at once;
    // a write mpv refuses is reported (reportIfError) when its reply comes.
    void setFlag(const char* name, bool value);
    void setInt(const char* name, qint64 value);
    void setDouble(const char* name, double value);
    void setString(const char* name, const QString& value);
    qint64 getInt(const char* name) const;
    double getDouble(const char* name) const;
    bool getFlag(const char* name) const;
    std::optional<QString> getString(const char* name) const;
    // A structured property as plain values (MPVNode); none on any failure.
    std::optional<QVariant> getNode(const char* name) const;
    // The same for a name built at run time (track-list entries).
    qint64 getInt(const QString& name) const { return getInt(name.toUtf8().constData()); }
    double getDouble(const QString& name) const { return getDouble(name.toUtf8().constData()); }
    bool getFlag(const QString& name) const { return getFlag(name.toUtf8().constData()); }
    std::optional<QString> getString(const QString& name) const { return getString(name.toUtf8().constData()); }

    // Sends a command without waiting. With checkError a negative status is
    // reported (reportIfError); otherwise the callback, when given, gets the
    // status. Without a handle nothing happens.
    void command(const char* name, const QStringList& args = {}, bool checkError = true, CommandCallback callback = {});
    // Whether a command sent is still running (its reply has not come).
    bool hasPendingCommands() const { return !m_pending.isEmpty(); }
    // Whether a property write sent has not been answered yet.
    bool hasPendingWrites() const;

    // Preference-bound options (only mpvInit uses it, always with sync).
    void setUserOption(const QString& prefKey, UserOptionType type, const char* optionName, bool sync,
                       Transformer transformer = {});
    void removeOptionObservers();
    // Stops every property observation (reply id 0).
    void unobserveProperties();

    // Prints "mpv API error ..." on the main thread when the status is
    // negative, naming the property when one is given.
    static void reportIfError(int status, const QString& property = {});

    // Set from the file-loaded event until mpv goes idle.
    bool fileLoaded = false;
    bool receivedEndFileWhileLoading = false;

    // The properties observed at start, with their libmpv formats.
    static const std::vector<std::pair<const char*, int>>& observeProperties();
    // The option-observer table as it stands (tests look at which keys are bound).
    QStringList boundPreferenceKeys() const;

signals:
    // A start-up option was refused; the application's views show the alert.
    void optionFailed(const QString& informativeText);
    // mpv's events, read on the main thread; the player core handles them.
    void shutdownEvent();
    void startFileEvent(const QString& path);
    void endFileEvent(bool stopped);
    void fileLoadedEvent();
    void videoReconfigEvent();
    void seekEvent();
    void playbackRestartEvent();
    // An observed property changed; flags and doubles carry their value.
    void propertyChangeEvent(const QString& name, const QVariant& value);
    // A log message of level warn and above from mpv.
    void logMessage(const QString& line);

public slots:
    void readEvents();

private:
    struct OptionObserverInfo {
        QString prefKey;
        QString optionName;
        UserOptionType valueType;
        Transformer transformer;
    };
    struct PendingCommand {
        QString name;
        bool checkError = true;
        CommandCallback callback;
    };
    // A property write mpv has not answered yet.
    struct PendingWrite {
        QByteArray name;
        int format = 0; // mpv_format
        QVariant value;
    };

    void handleEvent(const mpv_event& event);
    void applyPreference(const OptionObserverInfo& info);
    static void wakeup(void* context);

    // The handle, started first when its start was left to the first use.
    mpv_handle* started() const;
    // Sends one property write; data is in mpv's form for format, value the
    // same as the getters answer it while the write is on its way.
    void writeProperty(const char* operation, const char* name, int format, void* data, QVariant value);
    // The value of the last write of name in format that mpv has not answered.
    std::optional<QVariant> pendingWrite(const char* name, int format) const;

    MpvLaunchOptions m_options;
    mpv_handle* m_mpv = nullptr;
    mutable std::function<void()> m_start;
    bool m_ending = false;
    mpv_render_context* m_renderContext = nullptr;
    QString m_clientName;
    std::optional<QString> m_mpvVersion;
    std::optional<QString> m_subEncoding;
    QString m_lastLoadError;
    QHash<QString, QList<OptionObserverInfo>> m_optionObservers;
    std::vector<UserDefaults::ObserverId> m_observerIds;
    QHash<quint64, PendingCommand> m_pending;
    // Writes by reply number, which grows in the order they were sent. Behind
    // the mutex: a preference observer writes from the thread that changed
    // the preference.
    mutable QMutex m_writesLock;
    std::map<quint64, PendingWrite> m_pendingWrites;
    std::atomic<quint64> m_nextReply{1};
};
