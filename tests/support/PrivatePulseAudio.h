// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once


#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class PrivatePipeWire;
class PrivateSessionBus;

// A sound server of the test's own: a PulseAudio daemon whose runtime and
// home folders are in a temporary folder, ended by its process id. It loads
// the native protocol, a null sink "speaker" (the default output) and a sine
// source "sine" at 440 Hz (the default input), and points this process's
// libpulse clients at itself (PULSE_SERVER) until it ends.
//
// Made with `pipeWire`, the server is PipeWire's PulseAudio server instead,
// as desktops run it: pipewire, wireplumber and pipewire-pulse on a message
// bus of their own, with the null sink "speaker" as the default output and
// no sine source.
//
// A spoken microphone is a WAV played into a null sink whose monitor is
// remapped into a source of its own: to the clients it is one more input
// device, saying what the file says and silence after.
class PrivatePulseAudio {
public:
    enum class Server { pulseAudio, pipeWire };
    explicit PrivatePulseAudio(Server server = Server::pulseAudio);
    ~PrivatePulseAudio();
    PrivatePulseAudio(const PrivatePulseAudio&) = delete;
    PrivatePulseAudio& operator=(const PrivatePulseAudio&) = delete;

    // Why the daemon is not running (tests skip with it); empty when it runs.
    const QString& error() const { return m_error; }
    QString serverAddress() const;
    qint64 pid() const { return m_daemon ? m_daemon->processId() : 0; }

    // pactl against this server; the output, or none when it failed.
    std::optional<QString> pactl(const QStringList& arguments);
    // The module's index, or -1.
    int loadModule(const QString& module, const QStringList& arguments);
    bool unloadModule(int index);
    bool setDefaultSource(const QString& name);

    // A source `name` shown as `description` that plays `wav` once when it is
    // given one, else only silence; the module index of the source, or -1.
    int addSpokenMicrophone(const QString& name, const QString& description, const QString& wav = {});
    // Plays the WAV into the spoken microphone `name` (again).
    void speak(const QString& name, const QString& wav);
    // A program playing a tone: a sine of `frequency` Hz as 16-bit samples
    // at `rate` Hz with `channels` channels into `sink` (the default output
    // when empty), told to the server as the program `name` whose binary is
    // `binary`, plus any further "key=value" stream properties, for
    // `seconds`, keeping `latencyMs` buffered (0: the client's default of
    // two seconds, as music players ask). Returns once its stream plays; the
    // player's process id, or 0 when it did not start.
    qint64 playTone(const QString& name, const QString& binary, int frequency, int rate = 48000, int channels = 2,
                    const QString& sink = {}, const QStringList& properties = {}, int seconds = 40, int latencyMs = 30);
    // Ends one player as a crash would, and waits for it.
    void endPlayer(qint64 pid);
    // The number of the server's playback and record streams.
    int playbackStreams();
    int recordStreams();
    // Ends the daemon now, as a crash would.
    void kill();

private:
    QProcess* play(const QStringList& command);
    bool startPipeWire();

    // In the short runtime folder (a test's own), as a sound server's lies in
    // /run/user/<uid>: its sockets' paths are read from module arguments and
    // have a length limit.
    QTemporaryDir m_dir{(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") ? QDir::tempPath()
                                                                       : qEnvironmentVariable("XDG_RUNTIME_DIR")) +
                        QStringLiteral("/sound-XXXXXX")};
    QString m_socket;
    std::unique_ptr<QProcess> m_daemon;
    // PipeWire's message bus, its daemon with the session manager, and its
    // PulseAudio server.
    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<PrivatePipeWire> m_pipeWire;
    std::unique_ptr<QProcess> m_pipeWirePulse;
    QList<QProcess*> m_players;
    QString m_error;
    QByteArray m_previousServer;
};
