// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivatePulseAudio.h"
#include "support/PrivatePipeWire.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <functional>

namespace {

// Runs a sound server for one test, either PulseAudio itself or PipeWire's PulseAudio server, with
// a null sink named speaker as the default output. The constructor starts it, sets PULSE_SERVER
// for this process and waits until pactl gets an answer; on failure m_error holds the reason.
// Later calls steer the server by running pactl, or start players that are collected in m_players.
// Child processes get their environment from environmentFor, which drops the desktop's bus and
// server addresses; callers add the private ones. The destructor ends players, then servers, and
// puts PULSE_SERVER back.
QProcessEnvironment environmentFor(const QString& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root + "/home");
    env.insert("XDG_CONFIG_HOME", root + "/home/.config");
    env.insert("XDG_RUNTIME_DIR", root + "/runtime");
    env.insert("PULSE_RUNTIME_PATH", root + "/runtime/pulse");
    env.insert("PULSE_STATE_PATH", root + "/state");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("PULSE_SERVER");
    return env;
}

} // namespace

PrivatePulseAudio::PrivatePulseAudio(Server server) {
    // Read before any return, because the destructor restores it even when no server came up.
    m_previousServer = qgetenv("PULSE_SERVER");
    const QString root = m_dir.path();
    for (const char* sub : {"/home", "/runtime", "/state"})
        QDir().mkpath(root + sub);
    QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A start that fails half way is torn down at once; m_error keeps the reason, as kill() does
    // not touch it.
    if (server == Server::pipeWire) {
        if (!startPipeWire())
            kill();
        return;
    }
    m_socket = root + "/native";
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty()) {
        m_error = "pulseaudio and pactl are not installed (Debian packages pulseaudio, pulseaudio-utils)";
        return;
    }
    // With -n and -F this script is the whole configuration. Recording from the default source
    // gives a 440 Hz tone, and what is played to the default sink reaches no hardware.
    QFile script(root + "/default.pa");
    script.open(QIODevice::WriteOnly);
    script.write("load-module module-native-protocol-unix auth-anonymous=1 socket=" + root.toUtf8() +
                 "/native\n"
                 "load-module module-null-sink sink_name=speaker\n"
                 "load-module module-sine-source source_name=sine rate=48000 frequency=440\n"
                 "set-default-sink speaker\n"
                 "set-default-source sine\n");
    script.close();
    m_daemon = std::make_unique<QProcess>();
    m_daemon->setProcessEnvironment(environmentFor(root));
    m_daemon->setProcessChannelMode(QProcess::MergedChannels);
    m_daemon->setStandardOutputFile(root + "/daemon.log");
    m_daemon->start("pulseaudio", {"-n", "-F", root + "/default.pa", "--daemonize=no", "--exit-idle-time=-1",
                                   "--use-pid-file=no", "--system=no", "--disallow-exit", "--log-target=stderr"});
    if (!m_daemon->waitForStarted(5000)) {
        // The error text has to be read before reset() deletes the process it comes from.
        m_error = "pulseaudio did not start: " + m_daemon->errorString();
        m_daemon.reset();
        return;
    }
    qputenv("PULSE_SERVER", serverAddress().toUtf8());
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        // A daemon that has exited will not answer any more, so the rest of the ten seconds is not
        // waited out.
        if (m_daemon->state() != QProcess::Running)
            break;
        // The socket file is looked for first, which is cheap; pactl is a new process on each try,
        // and it proves that the server answers.
        if (QFile::exists(root + "/native") && pactl({"info"}))
            return;
        QThread::msleep(50);
    }
    QFile log(root + "/daemon.log");
    log.open(QIODevice::ReadOnly);
    m_error = "pulseaudio did not answer: " + QString::fromUtf8(log.readAll()).right(600);
    kill();
}

// Brings up bus, daemon, session manager and then pipewire-pulse, each needing the ones before it.
// On false, m_error is set and the parts already started are left for the constructor to end
// through kill().
bool PrivatePulseAudio::startPipeWire() {
    for (const char* program : {"dbus-daemon", "pipewire-pulse", "pactl"})
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            m_error = QString("%1 is not installed (scripts/setup installs it)").arg(program);
            return false;
        }
    m_bus = std::make_unique<PrivateSessionBus>();
    // A bus that did not start has an empty address, which comes back as an error from
    // PrivatePipeWire, so it needs no check here.
    m_pipeWire = std::make_unique<PrivatePipeWire>(m_bus->address);
    if (!m_pipeWire->error.isEmpty()) {
        m_error = m_pipeWire->error;
        return false;
    }
    const QString root = m_dir.path();
    const QString runtime = m_pipeWire->runtimeDir();
    QProcessEnvironment env = environmentFor(root);
    // Replaces the runtime folder from environmentFor with the daemon's own, where its socket
    // lies; pipewire-pulse then puts its socket below the same folder.
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("PIPEWIRE_RUNTIME_DIR", runtime);
    env.insert("PULSE_RUNTIME_PATH", runtime + "/pulse");
    env.insert("XDG_STATE_HOME", root + "/state");
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus->address);
    env.remove("PIPEWIRE_REMOTE");
    m_pipeWirePulse = std::make_unique<QProcess>();
    m_pipeWirePulse->setProcessEnvironment(env);
    m_pipeWirePulse->setProcessChannelMode(QProcess::MergedChannels);
    m_pipeWirePulse->setStandardOutputFile(root + "/pipewire-pulse.log");
    m_pipeWirePulse->start("pipewire-pulse", {});
    if (!m_pipeWirePulse->waitForStarted(5000)) {
        m_error = "pipewire-pulse did not start";
        return false;
    }
    const auto waitFor = [](const std::function<bool()>& ready) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000 && !ready())
            QThread::msleep(50);
        return ready();
    };
    m_socket = runtime + "/pulse/native";
    qputenv("PULSE_SERVER", serverAddress().toUtf8());
    // The steps run in this order and stop at the first failure. The exit code of set-default-sink
    // is not taken as enough: get-default-sink is polled until it names speaker, so a test that
    // plays right away finds the default in place.
    if (!waitFor([&] { return QFile::exists(m_socket) && pactl({"info"}); }) ||
        loadModule("module-null-sink", {"sink_name=speaker"}) < 0 || !pactl({"set-default-sink", "speaker"}) ||
        !waitFor([&] {
            const auto info = pactl({"get-default-sink"});
            return info && *info == "speaker";
        })) {
        m_error = "PipeWire's PulseAudio server did not answer";
        return false;
    }
    return true;
}

PrivatePulseAudio::~PrivatePulseAudio() {
    // Players are clients of the server and are ended before it. This list owns the QProcess
    // objects, so they are deleted here.
    for (QProcess* player : m_players) {
        player->kill();
        player->waitForFinished(2000);
        delete player;
    }
    kill();
    if (m_previousServer.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_previousServer);
}

QString PrivatePulseAudio::serverAddress() const {
    return "unix:" + m_socket;
}

// May run more than once, since each part is reset after it ends: after a failed start the
// destructor calls it again. The global ::kill has to be written with its colons, because this
// method hides it.
void PrivatePulseAudio::kill() {
    // The PulseAudio server first, then the daemon and the bus behind it.
    if (m_pipeWirePulse && m_pipeWirePulse->state() == QProcess::Running) {
        ::kill(pid_t(m_pipeWirePulse->processId()), SIGKILL);
        m_pipeWirePulse->waitForFinished(5000);
    }
    m_pipeWirePulse.reset();
    m_pipeWire.reset();
    m_bus.reset();
    if (!m_daemon)
        return;
    if (m_daemon->state() == QProcess::Running) {
        ::kill(pid_t(m_daemon->processId()), SIGKILL);
        m_daemon->waitForFinished(5000);
    }
    m_daemon.reset();
}

// Runs pactl against the private server and gives its trimmed output. A success that prints
// nothing is an empty string, while a failed start, a time-out or a non-zero exit is nullopt, so
// callers test for presence and not for text.
std::optional<QString> PrivatePulseAudio::pactl(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = environmentFor(m_dir.path());
    env.insert("PULSE_SERVER", serverAddress());
    process.setProcessEnvironment(env);
    process.start("pactl", arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// pactl prints the index of the new module: "23" becomes 23. A failed command or text that is not
// a number gives -1, so callers test for less than 0.
int PrivatePulseAudio::loadModule(const QString& module, const QStringList& arguments) {
    const auto index = pactl(QStringList{"load-module", module} + arguments);
    bool ok = false;
    const int value = index ? index->toInt(&ok) : -1;
    return ok ? value : -1;
}

bool PrivatePulseAudio::unloadModule(int index) {
    return pactl({"unload-module", QString::number(index)}).has_value();
}

bool PrivatePulseAudio::setDefaultSource(const QString& name) {
    return pactl({"set-default-source", name}).has_value();
}

// Builds a microphone from a null sink and a source that remaps its monitor: for "mic", what is
// played into mic_voice is recorded from mic. The index returned is that of the remapped source;
// the sink and the silence played into it stay until the server ends.
int PrivatePulseAudio::addSpokenMicrophone(const QString& name, const QString& description, const QString& wav) {
    const QString sink = name + "_voice";
    if (loadModule("module-null-sink", {"sink_name=" + sink, "rate=48000"}) < 0)
        return -1;
    const int index =
        loadModule("module-remap-source", {"master=" + sink + ".monitor", "source_name=" + name,
                                           "source_properties=\"device.description='" + description + "'\""});
    if (index < 0)
        return index;
    // An output nobody plays into delivers nothing to its monitor, or seconds
    // late: endless silence at a short latency keeps the microphone live.
    play({"pacat", "--raw", "--playback", "--latency-msec=30", "--device=" + sink, "/dev/zero"});
    // Until that stream runs the output renders nothing: the microphone is
    // ready once a recording of it gets its first bytes.
    QProcess listen;
    // A trial recording shows when sound flows. After five seconds without a byte the method goes
    // on all the same and still returns the index.
    QProcessEnvironment env = environmentFor(m_dir.path());
    env.insert("PULSE_SERVER", serverAddress());
    listen.setProcessEnvironment(env);
    listen.start("parec", {"--raw", "--latency-msec=20", "--device=" + name});
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000 && listen.bytesAvailable() == 0)
        listen.waitForReadyRead(100);
    listen.kill();
    listen.waitForFinished(2000);
    // Played only after the trial recording, so that the start of the speech is not lost in an
    // output that does not run yet.
    if (!wav.isEmpty())
        speak(name, wav);
    return index;
}

// Needs the sink that addSpokenMicrophone made under the same name. It returns once the player has
// started, not when the speech is over.
void PrivatePulseAudio::speak(const QString& name, const QString& wav) {
    play({"paplay", "--latency-msec=30", "--device=" + name + "_voice", wav});
}

// The first entry is the program, the rest its arguments. The QProcess stays owned by m_players,
// so callers must not delete it; a program that could not start is returned too, and its state
// tells.
QProcess* PrivatePulseAudio::play(const QStringList& command) {
    auto* player = new QProcess;
    QProcessEnvironment env = environmentFor(m_dir.path());
    env.insert("PULSE_SERVER", serverAddress());
    player->setProcessEnvironment(env);
    player->start(command.first(), command.mid(1));
    player->waitForStarted(5000);
    m_players << player;
    return player;
}

// Plays a sine tone as if from another application, whose name and binary are set as stream
// properties. Gives the player's process id once its stream shows up, or 0 when the tone could not
// be made or the player is no longer running.
qint64 PrivatePulseAudio::playTone(const QString& name, const QString& binary, int frequency, int rate, int channels,
                                   const QString& sink, const QStringList& properties, int seconds, int latencyMs) {
    // The name carries all that shapes the samples, so a second call with the same values reuses
    // the file. 440 Hz at 48000, 2 channels and 5 seconds is tone_440_48000_2_5.raw, with 960000
    // bytes of 16-bit samples.
    const QString tone =
        m_dir.filePath(QString("tone_%1_%2_%3_%4.raw").arg(frequency).arg(rate).arg(channels).arg(seconds));
    if (!QFile::exists(tone) &&
        QProcess::execute(
            "ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                       QString("sine=frequency=%1:sample_rate=%2:duration=%3").arg(frequency).arg(rate).arg(seconds),
                       "-ac", QString::number(channels), "-f", "s16le", "-y", tone}) != 0)
        return 0;
    // Counted before the player starts, as other streams may be playing: with 1 before, the wait
    // below ends at 2.
    const int before = playbackStreams();
    QStringList command{"pacat",
                        "--playback",
                        "--raw",
                        "--format=s16le",
                        QString("--rate=%1").arg(rate),
                        QString("--channels=%1").arg(channels),
                        "--client-name=" + name,
                        "--property=application.name=" + name,
                        "--property=application.process.binary=" + binary};
    // At 0 or less the option is left out and pacat's own latency applies.
    if (latencyMs > 0)
        command << QString("--latency-msec=%1").arg(latencyMs);
    for (const QString& property : properties)
        command << "--property=" + property;
    if (!sink.isEmpty())
        command << "--device=" + sink;
    command << tone;
    QProcess* player = play(command);
    QElapsedTimer timer;
    timer.start();
    // Also ends when the player exits, for example because the server refused it, instead of
    // waiting the full five seconds.
    while (timer.elapsed() < 5000 && playbackStreams() <= before && player->state() == QProcess::Running)
        QThread::msleep(30);
    return player->state() == QProcess::Running ? player->processId() : 0;
}

void PrivatePulseAudio::endPlayer(qint64 pid) {
    for (QProcess* player : m_players)
        if (player->processId() == pid) {
            ::kill(pid_t(pid), SIGKILL);
            // Waits until the process is gone; its QProcess stays in m_players for the destructor
            // to delete.
            player->waitForFinished(5000);
        }
}

// The short form prints one line for each stream, so two lines give 2. Empty output is caught
// first, because splitting it would still give one piece. A failed command counts as 0 too.
int PrivatePulseAudio::playbackStreams() {
    const auto listed = pactl({"list", "short", "sink-inputs"});
    return listed && !listed->isEmpty() ? int(listed->split('\n').size()) : 0;
}

// Counts recordings in the same way, from the source outputs; 0 can mean no recording or no
// answer.
int PrivatePulseAudio::recordStreams() {
    const auto listed = pactl({"list", "short", "source-outputs"});
    return listed && !listed->isEmpty() ? int(listed->split('\n').size()) : 0;
}
