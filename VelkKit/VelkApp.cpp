// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/VelkApp.h"

#include "platform/bundle/Bundle.h"
#include "platform/settings/SettingsStore.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/VelkApp_p.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

#include <atomic>
#include <cstdio>

namespace VelkApp {
namespace {
// setup() fills the first two; until then they read as unset and appstore. The third is only ever
// raised, by detail::setHasNewVersion(), and stays so until the process ends.
std::atomic<MyAppsId> g_appId{MyAppsId::unset};
std::atomic<ReleaseChannel> g_releaseChannel{ReleaseChannel::appstore};
std::atomic_bool g_hasNewVersion{false};

// A file that cannot be opened reads as empty, so callers treat unreadable and empty alike.
QString readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

namespace detail {
// The line and its newline go out in one write, and the flush makes it appear at once even when
// the output is a pipe or file.
void printLine(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Wraps the text in quotes and escapes quotes, backslashes, newlines, carriage returns and tabs,
// so a text with a line break still prints on one line. Other characters pass unchanged.
QString debugQuoted(const QString& text) {
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            quoted += QLatin1String("\\\"");
            break;
        case '\\':
            quoted += QLatin1String("\\\\");
            break;
        case '\n':
            quoted += QLatin1String("\\n");
            break;
        case '\r':
            quoted += QLatin1String("\\r");
            break;
        case '\t':
            quoted += QLatin1String("\\t");
            break;
        default:
            quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    return quoted;
}

void setHasNewVersion() {
    g_hasNewVersion = true;
}
} // namespace detail

// Identity

QString bundleId() {
    // Looked up on the first call and kept for the life of the process; a missing key is kept as
    // an empty string too.
    static const QString value = Bundle::mainInfoString(QStringLiteral("CFBundleIdentifier")).value_or(QString());
    return value;
}

QString appVersion() {
    static const QString value =
        Bundle::mainInfoString(QStringLiteral("CFBundleShortVersionString")).value_or(QString());
    return value;
}

qint64 parseBuildNumber(const std::optional<QString>& text) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    // The pattern is stricter than toLongLong(), which skips leading spaces: "+42" gives 42, while
    // "1.2" and " 42" give 0.
    if (!text || !decimal.match(*text).hasMatch())
        return 0;
    bool ok = false;
    // Digits alone do not ensure a fit: "99999999999999999999" passes the pattern but overflows 64
    // bits, so it ends as 0.
    const qint64 value = text->toLongLong(&ok);
    return ok ? value : 0;
}

qint64 buildNumber() {
    static const qint64 value =
        parseBuildNumber(Bundle::mainInfoString(QStringLiteral("CFBundleVersion")).value_or(QStringLiteral("0")));
    return value;
}

QString appDisplayName() {
    return Bundle::mainInfoString(QStringLiteral("CFBundleDisplayName")).value_or(QString());
}

qint64 osMajorVersion() {
    // The kernel's release, as the process information reports the system version on Linux.
    static const qint64 value = [] {
        // A release such as "6.8.0-45-generic" gives 6; one that does not begin with a digit gives
        // 0.
        const QString release = QSysInfo::kernelVersion();
        static const QRegularExpression leadingNumber(QStringLiteral("^([0-9]+)"));
        const auto match = leadingNumber.match(release);
        return match.hasMatch() ? match.captured(1).toLongLong() : qint64(0);
    }();
    return value;
}

// Launch

void setup(MyAppsId appId, ReleaseChannel channel) {
    // Call this once per launch, as each call adds one to the stored counter. It must also come
    // before the first startupCountAtLaunch(), which keeps the value it first reads.
    g_appId = appId;
    SettingsStore::write(SettingsKey::velk_startup, SettingsStore::read(SettingsKey::velk_startup) + 1);
    g_releaseChannel = channel;
}

MyAppsId appId() {
    return g_appId;
}
ReleaseChannel releaseChannel() {
    return g_releaseChannel;
}
bool hasNewVersion() {
    return g_hasNewVersion;
}

// Sandbox

bool isSandboxed() {
    // Only the variable's presence counts; an empty value is enough.
    return qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID");
}
bool isOutsideSandbox() {
    return !isSandboxed();
}

// Fixed by the first call, so a later change of the environment shows in isSandboxed() but not
// here.
bool sandboxedAtLaunch() {
    static const bool value = isSandboxed();
    return value;
}

// Launch counter

qint64 startupCount() {
    return SettingsStore::read(SettingsKey::velk_startup);
}

qint64 startupCountAtLaunch() {
    // On a first launch setup() takes the counter from 0 to 1 and this keeps 1. Read before
    // setup(), it would keep 0, and isFirstStartupAtLaunch() would be false for the whole run.
    static const qint64 value = SettingsStore::read(SettingsKey::velk_startup);
    return value;
}

bool isFirstStartup() {
    return startupCount() == 1;
}
bool isFirstStartupAtLaunch() {
    return startupCountAtLaunch() == 1;
}

// Machine and process facts

QString hardwareUUID() {
    // The firmware's UUID is readable by root only on most systems; the machine id
    // identifies the installation just as steadily.
    for (const char* path : {"/sys/class/dmi/id/product_uuid", "/etc/machine-id"}) {
        // An unreadable file comes back empty, so the loop moves on to the next path; trimming
        // drops the closing newline. Without either file the result is "Nil", which is then not
        // unique to a machine.
        const QString value = readSmallFile(QString::fromLatin1(path)).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("Nil");
}

// Asks about the processor the program runs on, not the architecture it was built for.
bool isArm64() {
    return QSysInfo::currentCpuArchitecture() == QLatin1String("arm64");
}

// Judges only the three texts handed in and opens no files. The processor flags are tried first,
// then the maker and product names; empty texts match nothing and give false.
bool isHypervisorReported(const QString& cpuinfo, const QString& sysVendor, const QString& productName) {
    // Multiline mode lets ^ match at each line of the file, and the dot stops at a line's end, so
    // the word must stand on a flags line itself.
    static const QRegularExpression hypervisorFlag(QStringLiteral("^flags\\s*:.*\\bhypervisor\\b"),
                                                   QRegularExpression::MultilineOption);
    if (hypervisorFlag.match(cpuinfo).hasMatch())
        return true;
    static const QRegularExpression hypervisorName(
        QStringLiteral("QEMU|KVM|VMware|VirtualBox|innotek|Xen|Parallels|Bochs|BHYVE"),
        QRegularExpression::CaseInsensitiveOption);
    if (hypervisorName.match(sysVendor).hasMatch() || hypervisorName.match(productName).hasMatch())
        return true;
    // Hyper-V guests report the maker's name as vendor, which real machines share.
    return productName.trimmed() == QLatin1String("Virtual Machine");
}

bool isRunningInVirtualMachine() {
    static const bool value = isHypervisorReported(readSmallFile(QStringLiteral("/proc/cpuinfo")),
                                                   readSmallFile(QStringLiteral("/sys/class/dmi/id/sys_vendor")),
                                                   readSmallFile(QStringLiteral("/sys/class/dmi/id/product_name")));
    return value;
}

// Tester mode (trace-level logs, the crash button) is for the people who build
// and test the application, so it takes a deliberate switch: the environment
// variable QUILLON_TESTER set to exactly "1" when the process starts (the
// developer switch), or the tester setting. Running in a virtual machine is no
// such switch: many users' machines are virtual.
bool isTesterMode() {
    // The comparison is exact, so "true" or "1 " does not count. The setting is read on each call
    // and only if the variable has not decided, so changing it takes effect without a restart.
    return qgetenv("QUILLON_TESTER") == "1" || SettingsStore::read(SettingsKey::sys_dev_tester);
}

bool isRunningForPreviews() {
    return qgetenv("XCODE_RUNNING_FOR_PREVIEWS") == "1";
}

// Follows the default QLocale: a German one gives "de". The C locale names no language and counts
// as English, as does a language without a code, so the result is never empty.
QString languageCode() {
    const QLocale::Language language = QLocale().language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QStringLiteral("en");
    const QString code = QLocale::languageToCode(language);
    return code.isEmpty() ? QStringLiteral("en") : code;
}

bool isEnglish() {
    return languageCode().startsWith(QLatin1String("en"));
}

} // namespace VelkApp
