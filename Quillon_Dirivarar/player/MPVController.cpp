// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MPVController.h"

#include "player/MPVNode.h"
#include "player/MPreference.h"
#include "player/MpvLibrary.h"
#include "player/MpvNames.h"
#include "player/MpvReaper.h"
#include "player/PlayerConsole.h"

#include "platform/dynlib/LazyLibrary.h"
#include "platform/settings/SettingsStore.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/VelkApp.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <mpv/client.h>
#include <mpv/render_gl.h>

namespace {

// The typed readers below share this lookup. A missing key comes back as none, and each reader
// turns that into its own fallback.
std::optional<QVariant> storedPreference(const QString& key) {
    return UserDefaults::standard().object(key);
}

// A preference that is missing or cannot be decoded reads as false; readInt and readDouble answer
// 0 in the same cases.
bool readBool(const QString& key) {
    const auto stored = storedPreference(key);
    return stored && SettingsCoding::decodeBool(*stored).value_or(false);
}

qint64 readInt(const QString& key) {
    const auto stored = storedPreference(key);
    return stored ? SettingsCoding::decodeInt(*stored).value_or(0) : 0;
}

double readDouble(const QString& key) {
    const auto stored = storedPreference(key);
    return stored ? SettingsCoding::decodeDouble(*stored).value_or(0) : 0;
}

// Missing stays distinct from an empty string here, so applyPreference can leave mpv's value alone
// when there is nothing to write.
std::optional<QString> readString(const QString& key) {
    const auto stored = storedPreference(key);
    return stored ? SettingsCoding::decodeString(*stored) : std::nullopt;
}

// "r/g/b/a" with each component in 0..1, as mpv reads colours.
std::optional<QString> readColor(const QString& key) {
    const auto stored = storedPreference(key);
    if (!stored)
        return std::nullopt;
    const auto color = SettingsCoding::decodeColor(*stored);
    if (!color || !color->isValid())
        return std::nullopt;
    // A colour may be held in another model, such as HSV; it is converted once before its four
    // components are read.
    const QColor rgb = color->toRgb();
    // Opaque red becomes "1/0/0/1". arg() writes numbers with a point whatever the locale, which
    // mpv needs to parse them.
    return QStringLiteral("%1/%2/%3/%4").arg(rgb.redF()).arg(rgb.greenF()).arg(rgb.blueF()).arg(rgb.alphaF());
}

// Two preferences decide one option, so the key that changed is ignored and both are read again.
// With auto-play-next off the answer is "always" whatever keepOpenOnFileEnd says, and mpv then
// stops at the end of each playlist entry; "yes" holds just the last one.
std::optional<QString> keepOpenTransformer(const QString&) {
    if (!SettingsStore::read(MPreference::playlistAutoPlayNext))
        return QStringLiteral("always");
    return SettingsStore::read(MPreference::keepOpenOnFileEnd) ? QStringLiteral("yes") : QStringLiteral("no");
}

void printNoHandle(const char* operation, const char* name) {
    PlayerConsole::print(QStringLiteral("MPVController.%1: mpv is nil, property: %2")
                             .arg(QLatin1String(operation), QString::fromUtf8(name)));
}

void printEnding(const char* operation, const char* name) {
    PlayerConsole::print(QStringLiteral("MPVController.%1: mpv is ending, property: %2")
                             .arg(QLatin1String(operation), QString::fromUtf8(name)));
}

} // namespace

// MPV_FORMAT_NONE asks for a bare notice that something changed. handleEvent copies values for
// flags and doubles alone, so for the NONE, INT64 and STRING rows a receiver gets an invalid
// QVariant and has to fetch the value with a getter.
const std::vector<std::pair<const char*, int>>& MPVController::observeProperties() {
    static const std::vector<std::pair<const char*, int>> table = {
        {MpvName::trackList, MPV_FORMAT_NONE},
        {MpvName::vf, MPV_FORMAT_NONE},
        {MpvName::af, MPV_FORMAT_NONE},
        {MpvName::vid, MPV_FORMAT_INT64},
        {MpvName::aid, MPV_FORMAT_INT64},
        {MpvName::sid, MPV_FORMAT_INT64},
        {MpvName::secondarySid, MPV_FORMAT_INT64},
        {MpvName::pause, MPV_FORMAT_FLAG},
        {MpvName::loopPlaylist, MPV_FORMAT_STRING},
        {MpvName::chapter, MPV_FORMAT_INT64},
        {MpvName::deinterlace, MPV_FORMAT_FLAG},
        {MpvName::hwdec, MPV_FORMAT_STRING},
        {MpvName::videoRotate, MPV_FORMAT_INT64},
        {MpvName::mute, MPV_FORMAT_FLAG},
        {MpvName::volume, MPV_FORMAT_DOUBLE},
        {MpvName::audioDelay, MPV_FORMAT_DOUBLE},
        {MpvName::speed, MPV_FORMAT_DOUBLE},
        {MpvName::subDelay, MPV_FORMAT_DOUBLE},
        {MpvName::subScale, MPV_FORMAT_DOUBLE},
        {MpvName::subPos, MPV_FORMAT_DOUBLE},
        {MpvName::contrast, MPV_FORMAT_INT64},
        {MpvName::brightness, MPV_FORMAT_INT64},
        {MpvName::gamma, MPV_FORMAT_INT64},
        {MpvName::hue, MPV_FORMAT_INT64},
        {MpvName::saturation, MPV_FORMAT_INT64},
        {MpvName::fullscreen, MPV_FORMAT_FLAG},
        {MpvName::ontop, MPV_FORMAT_FLAG},
        {MpvName::windowScale, MPV_FORMAT_DOUBLE},
        {MpvName::mediaTitle, MPV_FORMAT_STRING},
        {MpvName::videoParamsRotate, MPV_FORMAT_INT64},
        {MpvName::videoParamsPrimaries, MPV_FORMAT_STRING},
        {MpvName::videoParamsGamma, MPV_FORMAT_STRING},
        {MpvName::idleActive, MPV_FORMAT_FLAG},
        // What the play-time timer shows while the file plays.
        {MpvName::timePos, MPV_FORMAT_DOUBLE},
        {MpvName::eofReached, MPV_FORMAT_FLAG},
    };
    return table;
}

// Keeps the options and starts nothing; the handle appears in mpvInit, called directly or through
// the start left by startOnFirstUse.
MPVController::MPVController(MpvLaunchOptions options) : m_options(std::move(options)) {}

MPVController::~MPVController() {
    // The observers hold this object's pointer and write through the setters, so they are taken
    // away before the handle is.
    removeOptionObservers();
    destroyHandle();
}

void MPVController::destroyHandle() {
    if (!m_mpv)
        return;
    // From here on mpv has no pointer to this object to wake.
    mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    // libmpv requires the render context to be freed before its handle is destroyed.
    freeRendering();
    mpv_handle* handle = m_mpv;
    // Cleared before the handle is given away, so readEvents ends its loop and the getters and
    // setters find nothing to use.
    m_mpv = nullptr;
    MpvReaper::end(handle, 0);
    // Their replies went with the handle.
    const QMutexLocker lock(&m_writesLock);
    // No reply will come for these any more; left in place they would keep hasPendingWrites() true
    // for good.
    m_pendingWrites.clear();
}

// context is the this pointer given to mpv_set_wakeup_callback. libmpv forbids calling its API
// from inside this callback, and the queued connection leaves that to the event loop. Qt drops the
// queued call if the controller is destroyed first.
void MPVController::wakeup(void* context) {
    // Any mpv thread: only queue the drain on the main thread.
    QMetaObject::invokeMethod(static_cast<MPVController*>(context), &MPVController::readEvents, Qt::QueuedConnection);
}

// A second call before the first use replaces the stored start. Once a handle exists or the core
// is ending, the new start is dropped.
void MPVController::startOnFirstUse(std::function<void()> start) {
    if (!m_mpv && !m_ending)
        m_start = std::move(start);
}

// Dropping the stored start matters for the getters and commands: they do not test m_ending, and
// would otherwise start mpv while the core is ending.
void MPVController::markEnding() {
    m_ending = true;
    m_start = {};
}

// Const for the getters' sake, which is why m_start is mutable. The exchange empties m_start
// before the start runs, so the property calls inside mpvInit do not start it again. A start that
// fails is not repeated: later calls find no start left and get null.
mpv_handle* MPVController::started() const {
    // Only the main thread starts mpv: a preference changed on a worker finds
    // no handle and is read from the preferences at the start.
    if (!m_mpv && m_start && QThread::currentThread() == thread())
        std::exchange(m_start, {})();
    return m_mpv;
}

QString MPVController::soundOutputs(const QProcessEnvironment& environment) {
    // Where libpipewire looks for its server: a remote named outright is
    // left to it.
    if (environment.contains(QStringLiteral("PIPEWIRE_REMOTE")))
        return {};
    // The folders are tried in this order and the first one holding the socket decides. With
    // XDG_RUNTIME_DIR at /run/user/1000 and a pipewire-0 in it, the answer is empty and mpv keeps
    // its own order.
    for (const char* folder : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR", "USERPROFILE"}) {
        const QString path = environment.value(QString::fromLatin1(folder));
        if (path.isEmpty())
            continue;
        if (QFileInfo(QDir(path).filePath(QStringLiteral("pipewire-0"))).exists())
            return {};
    }
    // The place of a system-wide server's socket, looked at after the folders from the
    // environment.
    if (QFileInfo(QStringLiteral("/run/pipewire/pipewire-0")).exists())
        return {};
    // mpv tries these from left to right. The list has no trailing comma, which would let mpv go
    // on to outputs not named here, PipeWire among them.
    return QStringLiteral("pulse,alsa,jack");
}

// The order counts: options and preferences go in through mpv_set_option before mpv_initialize,
// and what follows it goes through the property setters. If the library or the handle cannot be
// had, m_mpv stays null and the accessors behave as without a handle.
void MPVController::mpvInit() {
    // A direct call also uses up a start still waiting, so the first property access cannot create
    // a second handle.
    m_start = {};
    if (!mpvLibrary().load()) {
        PlayerConsole::print(QStringLiteral("libmpv could not be loaded: ") + mpvLibrary().errorString());
        return;
    }
    m_mpv = mpv_create();
    if (!m_mpv) {
        PlayerConsole::print(QStringLiteral("mpv_create failed"));
        return;
    }
    m_clientName = QString::fromUtf8(mpv_client_name(m_mpv));

    // The application's own player: no user configuration, scripts, key
    // bindings or downloads of web media, and watch-later files in the data root.
    const auto option = [this](const char* name, const QString& value) {
        // A refused option is reported and the start goes on. The UTF-8 temporary lives until the
        // call returns.
        reportIfError(mpv_set_option_string(m_mpv, name, value.toUtf8().constData()));
    };
    option(MpvName::vo, m_options.vo);
    // An output named at launch wins. Otherwise soundOutputs decides, and its empty answer leaves
    // the option unset.
    if (const QString ao =
            m_options.ao.isEmpty() ? soundOutputs(QProcessEnvironment::systemEnvironment()) : m_options.ao;
        !ao.isEmpty())
        option(MpvName::ao, ao);
    // Without a sound device (none installed, or the sound server down) mpv
    // would drop the audio track: the media never finished loading and offered
    // no tracks. It plays on silently instead, at the media's own pace.
    option(MpvName::audioFallbackToNull, QStringLiteral("yes"));
    option(MpvName::config, QStringLiteral("no"));
    option(MpvName::ytdl, QStringLiteral("no"));
    option(MpvName::loadScripts, QStringLiteral("no"));
    option(MpvName::inputDefaultBindings, QStringLiteral("no"));
    if (!m_options.watchLaterDirectory.isEmpty()) {
        // The folder is prepared before mpv is told to keep its watch-later files there.
        VelkApp::makePath(m_options.watchLaterDirectory);
        option(MpvName::watchLaterDirectory, m_options.watchLaterDirectory);
    }
    option(MpvName::inputMediaKeys, QStringLiteral("no"));

    using UT = UserOptionType;
    // Both keys are bound to keepOpen with the same transformer, so a change of either works out
    // the option again. At the start it is simply set twice to the same value.
    setUserOption(MPreference::keepOpenOnFileEnd.name(), UT::other, MpvName::keepOpen, true, keepOpenTransformer);
    setUserOption(MPreference::playlistAutoPlayNext.name(), UT::other, MpvName::keepOpen, true, keepOpenTransformer);
    setUserOption(MPreference::videoThreads.name(), UT::intValue, MpvName::vdLavcThreads, true);
    setUserOption(MPreference::audioThreads.name(), UT::intValue, MpvName::adLavcThreads, true);
    setUserOption(MPreference::audioLanguage.name(), UT::stringValue, MpvName::alang, true);
    setUserOption(MPreference::maxVolume.name(), UT::intValue, MpvName::volumeMax, true);

    // These three switches are read once here and have no observer, unlike the options bound with
    // setUserOption, so a change takes effect with the next start of mpv.
    QStringList spdif;
    if (SettingsStore::read(MPreference::spdifAC3))
        spdif << QStringLiteral("ac3");
    if (SettingsStore::read(MPreference::spdifDTS))
        spdif << QStringLiteral("dts");
    if (SettingsStore::read(MPreference::spdifDTSHD))
        spdif << QStringLiteral("dts-hd");
    // AC3 and DTS-HD switched on give "ac3,dts-hd". With none on, the string is empty and no
    // format is passed through.
    option(MpvName::audioSpdif, spdif.join(QLatin1Char(',')));

    setUserOption(MPreference::audioDevice.name(), UT::stringValue, MpvName::audioDevice, true);
    // Keeps mpv from loading subtitle files it finds beside the media by itself.
    option(MpvName::subAuto, QStringLiteral("no"));
    const auto encoding = readString(MPreference::defaultEncoding.name());
    reportIfError(
        mpv_set_option_string(m_mpv, MpvName::subCodepage, encoding ? encoding->toUtf8().constData() : nullptr));
    m_subEncoding = encoding;
    // The A-B loop points belong to one file; without the reset they would carry over to the next
    // one.
    option(MpvName::resetOnNextFile, QStringLiteral("ab-loop-a,ab-loop-b"));
    // Messages of this level and above come back as MPV_EVENT_LOG_MESSAGE and leave through
    // logMessage.
    reportIfError(mpv_request_log_messages(m_mpv, "warn"));
    // Wake-ups that fire during the rest of this method just queue readEvents, so no event is
    // handled until control is back in the event loop.
    mpv_set_wakeup_callback(m_mpv, &MPVController::wakeup, this);
    // The observations share reply id 0, which lets unobserveProperties remove them in one call.
    for (const auto& [name, format] : observeProperties())
        mpv_observe_property(m_mpv, 0, name, mpv_format(format));
    reportIfError(mpv_initialize(m_mpv));

    // These writes are queued, not waited for; a refusal shows up when readEvents meets the reply.
    // Without keepaspect mpv fills the whole render target, so the target's shape sets the
    // picture's.
    setString(MpvName::keepaspect, QStringLiteral("no"));
    setString(MpvName::gpuHwdecInterop, QStringLiteral("auto"));
    updateBackgroundColor();
    // Unlike the writes around it, this read waits for mpv's core. The answer is kept for the
    // filter choice below and for mpvVersion().
    m_mpvVersion = getString(MpvName::mpvVersion);
    // Any speed but 1 puts a tempo filter into the sound's path. The one mpv
    // picks itself wrote past its buffers, up to 0.36, when the sound ended
    // or changed its format at such a speed (a short clip played to its end
    // at 2x): heap corruption in the player's thread, the program ending
    // later anywhere. The older filter, named as the user's, keeps the pitch
    // as well and takes the speed in its place.
    if (usesOlderTempoFilter(m_mpvVersion.value_or(QString())))
        setString(MpvName::af, QString::fromLatin1(MpvName::scaletempo));
}

// The first "digits.digits" in the text counts: "mpv 0.35.1" gives 0 and 35, so true; "mpv 0.37.0"
// gives 0 and 37, so false. Major version 1 or above gives false whatever its minor number.
bool MPVController::usesOlderTempoFilter(const QString& version) {
    static const QRegularExpression number(QStringLiteral("(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch found = number.match(version);
    if (!found.hasMatch())
        return true; // unknown: the older filter does no harm
    const int major = found.captured(1).toInt();
    const int minor = found.captured(2).toInt();
    return major == 0 && minor < 37;
}

// This tests m_mpv itself and does not run a start that is still waiting, so the caller has to
// bring the handle up first, for example through handle().
bool MPVController::mpvInitRendering(GetProcAddress getProcAddress, void* procContext) {
    Q_ASSERT_X(m_mpv, "mpvInitRendering", "mpvInitRendering() should be called after mpv handle being initialized!");
    // A repeated call keeps the existing context and answers true; without a handle the answer is
    // false.
    if (!m_mpv || m_renderContext)
        return m_renderContext != nullptr;
    mpv_opengl_init_params glInit{getProcAddress, procContext};
    // A writable array, because the parameter's data pointer is a plain void*.
    char api[] = MPV_RENDER_API_TYPE_OPENGL;
    // mpv reads the list up to the MPV_RENDER_PARAM_INVALID entry, so that one has to stay last.
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, api},
                                 {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&m_renderContext, m_mpv, params) < 0) {
        // Keeps renderContext() null after a failure, so a later call can try again.
        m_renderContext = nullptr;
        return false;
    }
    return true;
}

void MPVController::freeRendering() {
    if (!m_renderContext)
        return;
    // Removed first, so mpv's threads stop announcing frames to a receiver while the context goes
    // away.
    mpv_render_context_set_update_callback(m_renderContext, nullptr, nullptr);
    mpv_render_context_free(m_renderContext);
    m_renderContext = nullptr;
}

void MPVController::updateBackgroundColor() {
    if (!started()) {
        PlayerConsole::print(QStringLiteral("MPVController.updateBackgroundColor: mpv is nil"));
        return;
    }
    if (SettingsStore::read(SettingsKey::color_scheme_light))
        setString(MpvName::background, QStringLiteral("#FFFFFF"));
}

// The common path of the four setters. The write is recorded before it is sent: a preference
// observer may write from another thread, and the main thread could otherwise handle the reply
// before the record exists.
void MPVController::writeProperty(const char* operation, const char* name, int format, void* data, QVariant value) {
    // Tested before started(), so a write made while ending gets its own line and starts nothing.
    if (m_ending)
        return printEnding(operation, name);
    if (!started())
        return printNoHandle(operation, name);
    // Writes and commands draw from the same atomic counter, so a number stands for one request,
    // and a higher number for a later one.
    const quint64 reply = m_nextReply++;
    {
        const QMutexLocker lock(&m_writesLock);
        m_pendingWrites.emplace(reply, PendingWrite{QByteArray(name), format, std::move(value)});
    }
    // mpv copies the value before this returns.
    const int status = mpv_set_property_async(m_mpv, reply, name, mpv_format(format), data);
    // Zero or above means the write was queued, not that mpv accepted the value; that verdict
    // comes with the reply.
    if (status >= 0)
        return;
    // Refused before it was queued (a full event queue, a format mpv lacks).
    {
        const QMutexLocker lock(&m_writesLock);
        // No reply follows a refused write. A record left behind would make the getter answer the
        // refused value from then on.
        m_pendingWrites.erase(reply);
    }
    // Reported after the lock is released.
    reportIfError(status, QString::fromUtf8(name));
}

void MPVController::setFlag(const char* name, bool value) {
    // mpv's flag format is an int, so the address of a bool would not do.
    int flag = value ? 1 : 0;
    writeProperty("setFlag", name, MPV_FORMAT_FLAG, &flag, value);
}

void MPVController::setInt(const char* name, qint64 value) {
    // qint64 and int64_t can be different types of the same size, as on 64-bit Linux; mpv is given
    // the address of its own type.
    int64_t number = value;
    writeProperty("setInt", name, MPV_FORMAT_INT64, &number, value);
}

void MPVController::setDouble(const char* name, double value) {
    writeProperty("setDouble", name, MPV_FORMAT_DOUBLE, &value, value);
}

void MPVController::setString(const char* name, const QString& value) {
    const QByteArray bytes = value.toUtf8();
    // For strings mpv expects the address of a char pointer. bytes owns the text and has to
    // outlive the call.
    const char* text = bytes.constData();
    writeProperty("setString", name, MPV_FORMAT_STRING, &text, value);
}

// The map is sorted by reply number, so walking it backwards meets the newest write first. With
// volume written as 50 under number 7 and as 80 under number 9, the answer is 80. If the newest
// write has another format the answer is none, even when an older one matches, since that older
// value has been overwritten.
std::optional<QVariant> MPVController::pendingWrite(const char* name, int format) const {
    const QMutexLocker lock(&m_writesLock);
    for (auto write = m_pendingWrites.rbegin(); write != m_pendingWrites.rend(); ++write)
        if (write->second.name == name)
            return write->second.format == format ? std::optional<QVariant>(write->second.value) : std::nullopt;
    return std::nullopt;
}

bool MPVController::hasPendingWrites() const {
    const QMutexLocker lock(&m_writesLock);
    return !m_pendingWrites.empty();
}

// The getters share one order: handle, then a write still on its way, then a call that waits for
// mpv. They keep working after markEnding() as long as the handle exists.
qint64 MPVController::getInt(const char* name) const {
    if (!started()) {
        printNoHandle("getInt", name);
        return 0;
    }
    if (const auto written = pendingWrite(name, MPV_FORMAT_INT64))
        return written->toLongLong();
    int64_t value = 0;
    // An unavailable property and a real 0 look alike to the caller.
    if (mpv_get_property(m_mpv, name, MPV_FORMAT_INT64, &value) < 0)
        return 0;
    return value;
}

double MPVController::getDouble(const char* name) const {
    if (!started()) {
        printNoHandle("getDouble", name);
        return 0;
    }
    if (const auto written = pendingWrite(name, MPV_FORMAT_DOUBLE))
        return written->toDouble();
    double value = 0;
    if (mpv_get_property(m_mpv, name, MPV_FORMAT_DOUBLE, &value) < 0)
        return 0;
    return value;
}

bool MPVController::getFlag(const char* name) const {
    if (!started()) {
        printNoHandle("getFlag", name);
        return false;
    }
    if (const auto written = pendingWrite(name, MPV_FORMAT_FLAG))
        return written->toBool();
    int value = 0;
    if (mpv_get_property(m_mpv, name, MPV_FORMAT_FLAG, &value) < 0)
        return false;
    return value > 0;
}

std::optional<QString> MPVController::getString(const char* name) const {
    if (!started()) {
        printNoHandle("getString", name);
        return std::nullopt;
    }
    // Matches a write made by setString; the same property written through setFlag or setInt is
    // asked of mpv instead.
    if (const auto written = pendingWrite(name, MPV_FORMAT_STRING))
        return written->toString();
    char* text = mpv_get_property_string(m_mpv, name);
    if (!text)
        return std::nullopt;
    QString value = QString::fromUtf8(text);
    // The text was allocated by mpv for the caller, so it is copied first and then given back with
    // mpv_free.
    mpv_free(text);
    return value;
}

// Goes straight to mpv: unlike the typed getters it does not look at pending writes, and it prints
// nothing without a handle.
std::optional<QVariant> MPVController::getNode(const char* name) const {
    if (!started())
        return std::nullopt;
    mpv_node node{};
    if (mpv_get_property(m_mpv, name, MPV_FORMAT_NODE, &node) < 0)
        return std::nullopt;
    std::optional<QVariant> value;
    // parse may throw. Catching it here makes sure the node's contents are still freed below.
    try {
        value = MPVNode::parse(node);
    } catch (const MMPVError&) {
        value.reset();
    }
    // Frees what mpv allocated inside the node; the node itself is on the stack.
    mpv_free_node_contents(&node);
    return value;
}

// Belongs to the main thread: m_pending has no lock, and the reply is drained there by readEvents.
// The callback normally runs later, from handleEvent.
void MPVController::command(const char* name, const QStringList& args, bool checkError, CommandCallback callback) {
    if (!started())
        return;
    // storage owns the UTF-8 bytes that argv points into, so argv is filled once storage is
    // complete. command("seek", {"10", "relative"}) gives "seek", "10", "relative" and a closing
    // null.
    std::vector<QByteArray> storage;
    storage.reserve(std::size_t(args.size()) + 1);
    storage.emplace_back(name);
    for (const QString& arg : args)
        storage.emplace_back(arg.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& bytes : storage)
        argv.push_back(bytes.constData());
    // mpv finds the end of the arguments by this null.
    argv.push_back(nullptr);
    const quint64 reply = m_nextReply++;
    const int status = mpv_command_async(m_mpv, reply, argv.data());
    // On this path the callback runs before command() returns, so a caller must be ready for that.
    // With checkError set, the callback is not called at all.
    if (status < 0) {
        // Refused before it was queued (unknown command, bad arguments).
        if (checkError)
            reportIfError(status);
        else if (callback)
            callback(status);
        return;
    }
    // Entered after sending without a race: the reply waits in mpv's queue until the main thread
    // gets back to readEvents.
    m_pending.insert(reply, PendingCommand{QString::fromUtf8(name), checkError, std::move(callback)});
}

// Can be called from any thread, since the finished line is copied into a call queued on the
// application object. A status of zero or above is success and prints nothing.
void MPVController::reportIfError(int status, const QString& property) {
    if (status >= 0)
        return;
    QString line = QStringLiteral("mpv API error : \"%1\", Return value: %2.")
                       .arg(QString::fromUtf8(mpv_error_string(status)))
                       .arg(status);
    if (!property.isEmpty())
        line += QStringLiteral(" Property: ") + property;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [line] { PlayerConsole::print(line); }, Qt::QueuedConnection);
}

// Sets the option from the stored preference first and then, with sync, binds the two. It writes
// to m_mpv through the option calls, so a handle has to exist.
void MPVController::setUserOption(const QString& prefKey, UserOptionType type, const char* optionName, bool sync,
                                  Transformer transformer) {
    int status = 0;
    // Becomes false when a transformer has no value to offer; mpv's default then stays and no
    // failure is reported.
    bool attempted = true;
    switch (type) {
    case UserOptionType::boolValue:
        status = mpv_set_option_string(m_mpv, optionName, readBool(prefKey) ? "yes" : "no");
        break;
    case UserOptionType::intValue: {
        int64_t value = readInt(prefKey);
        status = mpv_set_option(m_mpv, optionName, MPV_FORMAT_INT64, &value);
        break;
    }
    case UserOptionType::floatValue: {
        double value = readDouble(prefKey);
        status = mpv_set_option(m_mpv, optionName, MPV_FORMAT_DOUBLE, &value);
        break;
    }
    case UserOptionType::stringValue: {
        const auto value = readString(prefKey);
        status = mpv_set_option_string(m_mpv, optionName, value ? value->toUtf8().constData() : nullptr);
        break;
    }
    case UserOptionType::color: {
        const auto value = readColor(prefKey);
        const QByteArray bytes = value ? value->toUtf8() : QByteArray();
        status = mpv_set_option_string(m_mpv, optionName, value ? bytes.constData() : nullptr);
        if (status < 0)
            status = mpv_set_option_string(m_mpv, optionName, value ? bytes.constData() : nullptr);
        break;
    }
    case UserOptionType::other: {
        if (!transformer) {
            PlayerConsole::print(QStringLiteral("setUserOption: no transformer!"));
            // Leaves before the binding below as well, so the preference is neither set nor
            // watched.
            return;
        }
        const auto value = transformer(prefKey);
        attempted = value.has_value();
        if (value)
            status = mpv_set_option_string(m_mpv, optionName, value->toUtf8().constData());
        break;
    }
    }

    // A refusal does not stop the start or the binding: the alert text, built from the error, its
    // number and the option's name, goes out with optionFailed.
    if (attempted && status < 0 && !m_ending) {
        PlayerConsole::print(QStringLiteral("mpv_error"));
        const QString informative = Texts::textThePlayerCouldNotApplyASett()
                                        .arg(QString::fromUtf8(mpv_error_string(status)))
                                        .arg(status)
                                        .arg(QString::fromUtf8(optionName));
        emit optionFailed(informative);
    }

    if (!sync)
        return;
    // Asked before the append, because operator[] creates the entry. One observer serves a key
    // however many options hang on it; a second one would write each of them twice.
    const bool firstForKey = !m_optionObservers.contains(prefKey);
    m_optionObservers[prefKey].append(
        OptionObserverInfo{prefKey, QString::fromUtf8(optionName), type, std::move(transformer)});
    if (!firstForKey)
        return;
    // Runs on the thread that changed the preference.
    m_observerIds.push_back(
        UserDefaults::standard().addObserver(prefKey, false, [this, prefKey](const UserDefaults::Change& change) {
            // A change that reports a null old value is skipped; one that carries no old value at
            // all goes through.
            if (change.oldValue && change.oldValue->isNull())
                return;
            for (const OptionObserverInfo& info : m_optionObservers.value(prefKey))
                applyPreference(info);
        }));
}

// Reads the preference again rather than taking the value from the change, and writes through the
// property setters, as mpv is running by now. A maximum volume changed to 130 becomes setInt on
// the volumeMax property with 130.
void MPVController::applyPreference(const OptionObserverInfo& info) {
    const QByteArray option = info.optionName.toUtf8();
    switch (info.valueType) {
    case UserOptionType::boolValue:
        setFlag(option.constData(), readBool(info.prefKey));
        break;
    case UserOptionType::intValue:
        setInt(option.constData(), readInt(info.prefKey));
        break;
    case UserOptionType::floatValue:
        setDouble(option.constData(), readDouble(info.prefKey));
        break;
    case UserOptionType::stringValue:
        // With no readable string nothing is written and mpv keeps the value it has.
        if (const auto value = readString(info.prefKey))
            setString(option.constData(), *value);
        break;
    case UserOptionType::color:
        if (const auto value = readColor(info.prefKey))
            setString(option.constData(), *value);
        break;
    case UserOptionType::other:
        // Calling an empty std::function would throw, so the transformer is tested first.
        if (const auto value = info.transformer ? info.transformer(info.prefKey) : std::nullopt)
            setString(option.constData(), *value);
        break;
    }
}

// With the ids cleared, a second call does nothing. The option table stays filled, so
// boundPreferenceKeys() still answers.
void MPVController::removeOptionObservers() {
    for (const auto id : m_observerIds)
        UserDefaults::standard().removeObserver(id);
    m_observerIds.clear();
}

QStringList MPVController::boundPreferenceKeys() const {
    return m_optionObservers.keys();
}

void MPVController::unobserveProperties() {
    // Uses m_mpv directly, so stopping the observations does not start an mpv that was waiting for
    // its first use.
    if (m_mpv)
        mpv_unobserve_property(m_mpv, 0);
}

void MPVController::readEvents() {
    // The handle is tested on every round because a receiver of the signals may call
    // destroyHandle() in between.
    while (m_mpv) {
        // A timeout of 0 returns at once. The queue is emptied down to MPV_EVENT_NONE, since one
        // wake-up can stand for several events. The event's data lasts until the next
        // mpv_wait_event, so handleEvent has to copy what it keeps.
        const mpv_event* event = mpv_wait_event(m_mpv, 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MPVController::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_SHUTDOWN:
        emit shutdownEvent();
        break;
    case MPV_EVENT_LOG_MESSAGE: {
        const auto* message = static_cast<const mpv_event_log_message*>(event.data);
        QString text = QString::fromUtf8(message->text);
        // mpv ends its messages with a newline. Prefix "ao", level "warn" and text "no device\n"
        // come out as "[ao] warn: no device".
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        while (text.startsWith(QLatin1Char('\n')))
            text.remove(0, 1);
        const QString line = QStringLiteral("[%1] %2: %3")
                                 .arg(QString::fromUtf8(message->prefix), QString::fromUtf8(message->level), text);
        PlayerConsole::print(line);
        emit logMessage(line);
        break;
    }
    case MPV_EVENT_START_FILE:
        // The event does not bring the path, so it is read from mpv, which waits for the core.
        // Without a path no signal goes out.
        if (const auto path = getString(MpvName::path))
            emit startFileEvent(*path);
        break;
    case MPV_EVENT_END_FILE: {
        const auto* endFile = static_cast<const mpv_event_end_file*>(event.data);
        // Stored before the signal, so a receiver can already ask lastLoadError(). Files that end
        // without an error leave the earlier text in place.
        if (endFile->reason == MPV_END_FILE_REASON_ERROR)
            m_lastLoadError = QString::fromUtf8(mpv_error_string(endFile->error));
        // True for a stop command; the end of the file, an error and a quit all arrive as false.
        emit endFileEvent(endFile->reason == MPV_END_FILE_REASON_STOP);
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        emit fileLoadedEvent();
        break;
    case MPV_EVENT_VIDEO_RECONFIG:
        emit videoReconfigEvent();
        break;
    case MPV_EVENT_SEEK:
        emit seekEvent();
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        emit playbackRestartEvent();
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        // Values are copied out of the event here; a value the handler needs
        // and the event lacks arrives as an invalid QVariant.
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        // Stays invalid when mpv sends no data, as for a property that is unavailable, and for the
        // other formats.
        QVariant value;
        if (property->data && property->format == MPV_FORMAT_FLAG)
            value = *static_cast<int*>(property->data) != 0;
        else if (property->data && property->format == MPV_FORMAT_DOUBLE)
            value = *static_cast<double*>(property->data);
        emit propertyChangeEvent(QString::fromUtf8(property->name), value);
        break;
    }
    case MPV_EVENT_SET_PROPERTY_REPLY: {
        std::optional<PendingWrite> write;
        {
            const QMutexLocker lock(&m_writesLock);
            // A number no longer in the map, such as one cleared by destroyHandle, is passed over.
            if (const auto found = m_pendingWrites.find(event.reply_userdata); found != m_pendingWrites.end()) {
                write = std::move(found->second);
                // From here the getter asks mpv again, whether the write succeeded or not, unless
                // a newer write of the same property is still waiting.
                m_pendingWrites.erase(found);
            }
        }
        // The record was moved out under the lock, so the report runs without holding it.
        if (write)
            reportIfError(event.error, QString::fromUtf8(write->name));
        break;
    }
    case MPV_EVENT_COMMAND_REPLY: {
        // Taken out before the callback runs, so the callback can send further commands and
        // hasPendingCommands() no longer counts this one.
        const PendingCommand pending = m_pending.take(event.reply_userdata);
        // checkError comes before the callback: a command sent with both gets its error printed
        // and the callback is left uncalled.
        if (pending.checkError)
            reportIfError(event.error);
        else if (pending.callback)
            pending.callback(event.error);
        break;
    }
    default:
        break;
    }
}
