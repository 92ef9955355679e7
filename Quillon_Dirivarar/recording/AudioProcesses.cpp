// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/AudioProcesses.h"
#include "texts/Texts.h"

#include <QCollator>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>

// Turns the sound server's playback streams into a list of programs with a name, a kind and an
// icon. fromStreams() leads: for each new process it asks findDesktopEntry(), which walks the
// application folders and parses their entries, then names the program with applicationName() or
// processName(). sort() and icon() work on the finished entries. Nothing is cached, so each new
// process costs a fresh walk over the desktop files. The texts returned here must match those
// audioProcessKindFrom() accepts.
const char* audioProcessKindName(AudioProcess::Kind kind) {
    return kind == AudioProcess::Kind::app ? "app" : "process";
}

// The comparison is exact and case-sensitive: "app" is accepted, "App" gives none, so the caller
// decides what an unknown text means.
std::optional<AudioProcess::Kind> audioProcessKindFrom(const QString& text) {
    if (text == QLatin1String("app"))
        return AudioProcess::Kind::app;
    if (text == QLatin1String("process"))
        return AudioProcess::Kind::process;
    return std::nullopt;
}

namespace {

QString lastDotPart(const QString& text) {
    // Text without a dot comes back whole, and text that ends in a dot gives an empty part, which
    // processName() tests for.
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? text : text.mid(dot + 1);
}

// The keys of a desktop entry's main group that matter here, by key with
// its locale ("Name[de]").
QHash<QString, QString> readDesktopGroup(const QString& path) {
    QHash<QString, QString> keys;
    QFile file(path);
    // An unreadable file gives no keys. findDesktopEntry() can still match it by file name, and
    // the program is then named after the file.
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inMain = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as desktop actions, can have their own Name and Exec; leaving the
            // main group keeps them from replacing the program's.
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Only the first "=" splits the line, so "Exec=env A=1 player" gives the key "Exec" and
        // the value "env A=1 player". A line with no "=" or with nothing before it is skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMain || equals <= 0)
            continue;
        keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

QString localized(const QHash<QString, QString>& keys, const QString& key) {
    const QString locale = QLocale().name();
    // For the locale de_DE this tries "Name[de_DE]", then "Name[de]", and falls back to plain
    // "Name". An empty translation counts as missing.
    for (const QString& variant : {locale, locale.section(QLatin1Char('_'), 0, 0)}) {
        const auto found = keys.find(key + QLatin1Char('[') + variant + QLatin1Char(']'));
        if (found != keys.end() && !found->isEmpty())
            return *found;
    }
    return keys.value(key);
}

// The words of an Exec line; a double-quoted word may hold blanks.
QStringList execWords(const QString& exec) {
    QStringList words;
    QString word;
    // any records that a quote was seen, so that "" still counts as a word although it holds no
    // characters.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (c == QLatin1Char('\\') && quoted && i + 1 < exec.size()) {
            // Inside quotes a backslash makes the next character literal, so an escaped quote does
            // not close the word. Outside quotes the backslash is kept as it is.
            word += exec[++i];
        } else if (c.isSpace() && !quoted) {
            // A run of blanks adds no empty words.
            if (any || !word.isEmpty())
                words << word;
            word.clear();
            any = false;
        } else {
            word += c;
        }
    }
    // The last word has no blank after it to end it.
    if (any || !word.isEmpty())
        words << word;
    return words;
}

// The program an Exec line runs, without "env" and its settings.
QString execProgram(const QString& exec) {
    const QStringList words = execWords(exec);
    const bool viaEnv = !words.isEmpty() && QFileInfo(words[0]).fileName() == QLatin1String("env");
    for (qsizetype i = viaEnv ? 1 : 0; i < words.size(); ++i) {
        // For "env LANG=C /opt/bin/player --new" the setting is skipped and the result is
        // "player". Without env the first word is taken, whatever it contains.
        if (viaEnv && (words[i].contains(QLatin1Char('=')) || words[i].startsWith(QLatin1Char('-'))))
            continue;
        return QFileInfo(words[i]).fileName();
    }
    return {};
}

} // namespace

namespace AudioProcesses {

QString applicationName(const std::optional<QString>& entryName, const std::optional<QString>& entryPath,
                        const std::optional<QString>& bundleID, qint32 pid) {
    QString name;
    // An empty entry name or path counts as missing. completeBaseName() drops just the last
    // suffix, so "org.example.player.desktop" gives "org.example.player".
    if (entryName && !entryName->isEmpty())
        name = *entryName;
    else if (entryPath && !entryPath->isEmpty())
        name = QFileInfo(*entryPath).completeBaseName();
    else if (bundleID)
        name = lastDotPart(*bundleID);
    else
        name = QStringLiteral("Unknown ") + QString::number(pid);
    name.remove(QStringLiteral(" Graphics and Media"));
    return name;
}

QString processName(const QString& shortName, const std::optional<QString>& bundleID, qint32 pid) {
    if (!shortName.isEmpty())
        return shortName;
    const QString last = bundleID ? lastDotPart(*bundleID) : QString();
    if (!last.isEmpty())
        return last;
    return Texts::textUnknown1().arg(pid);
}

// A match by file name returns at once, while a match by program is only remembered, because a
// later file or folder may still match by name. Among program matches the first one found wins.
std::optional<InstalledApplication> findDesktopEntry(const QString& applicationId, const QString& binary) {
    if (applicationId.isEmpty() && binary.isEmpty())
        return std::nullopt;
    // The binary may be a full path; "/usr/bin/player" is compared as "player".
    const QString binaryName = QFileInfo(binary).fileName();
    std::optional<InstalledApplication> byExec;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString base = QFileInfo(path).completeBaseName();
            const bool byName =
                (!applicationId.isEmpty() && base == applicationId) || (!binaryName.isEmpty() && base == binaryName);
            const QHash<QString, QString> keys = readDesktopGroup(path);
            // An entry without a Type is taken as an application; links and folders are passed
            // over even if their file name matches.
            if (keys.value(QStringLiteral("Type"), QStringLiteral("Application")) != QLatin1String("Application"))
                continue;
            // The empty test matters because execProgram() returns an empty text for a missing
            // key, which would otherwise equal an empty binary name.
            const bool runs =
                !binaryName.isEmpty() && (execProgram(keys.value(QStringLiteral("Exec"))) == binaryName ||
                                          execProgram(keys.value(QStringLiteral("TryExec"))) == binaryName);
            if (!byName && (!runs || byExec))
                continue;
            InstalledApplication entry{path, localized(keys, QStringLiteral("Name")),
                                       keys.value(QStringLiteral("Icon"))};
            if (byName)
                return entry;
            byExec = entry;
        }
    }
    return byExec;
}

QList<AudioProcess> fromStreams(const QList<PlaybackStreamFacts>& streams, qint32 ownPid) {
    QList<AudioProcess> processes;
    for (const PlaybackStreamFacts& stream : streams) {
        // Zero and negative ids are treated like a missing one.
        if (!stream.pid || *stream.pid <= 0 || *stream.pid == ownPid)
            continue;
        const std::optional<QString> bundleID =
            stream.applicationId.isEmpty() ? std::nullopt : std::optional<QString>(stream.applicationId);
        // Matches by process id alone, not with operator==, so a stream with another application
        // id still joins its process's entry.
        const auto same = std::find_if(processes.begin(), processes.end(),
                                       [&](const AudioProcess& p) { return p.id == *stream.pid; });
        if (same != processes.end()) {
            // A further stream can only turn the entry active. With a corked stream followed by a
            // playing one, the entry becomes active but keeps the name, icon and objectID of the
            // first.
            same->audioActive = same->audioActive || !stream.corked;
            continue;
        }
        AudioProcess process;
        process.id = *stream.pid;
        process.bundleID = bundleID;
        process.objectID = stream.index;
        process.audioActive = !stream.corked;
        // The stream's icon stands unless the desktop entry below names its own.
        process.iconName = stream.iconName;
        if (const auto entry = findDesktopEntry(stream.applicationId, stream.binary)) {
            process.kind = AudioProcess::Kind::app;
            process.bundleURL = entry->path;
            process.name = applicationName(entry->name, entry->path, bundleID, process.id);
            if (!entry->iconName.isEmpty())
                process.iconName = entry->iconName;
        } else {
            process.kind = AudioProcess::Kind::process;
            process.name = processName(stream.applicationName.isEmpty() ? QFileInfo(stream.binary).fileName()
                                                                        : stream.applicationName,
                                       bundleID, process.id);
        }
        processes.append(process);
    }
    return processes;
}

void sort(QList<AudioProcess>& processes) {
    // The C locale has no collation rules (and no numeric mode).
    const QLocale system = QLocale::system();
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numbers inside names compare by value, so "Player 2" comes before "Player 10".
    collator.setNumericMode(true);
    std::stable_sort(processes.begin(), processes.end(), [&](const AudioProcess& a, const AudioProcess& b) {
        // True only when a plays and b does not, which keeps the ordering strict, as
        // std::stable_sort requires.
        if (a.audioActive != b.audioActive)
            return a.audioActive;
        return collator.compare(a.name, b.name) < 0;
    });
}

QIcon icon(const AudioProcess& process) {
    QIcon fallback =
        QIcon::fromTheme(process.kind == AudioProcess::Kind::app ? QStringLiteral("application-x-executable")
                                                                 : QStringLiteral("utilities-terminal"));
    if (process.iconName.isEmpty())
        return fallback;
    // An icon may be given as a file path, which a theme lookup by name cannot resolve.
    if (QFileInfo(process.iconName).isAbsolute())
        return QIcon(process.iconName);
    return QIcon::fromTheme(process.iconName, fallback);
}

} // namespace AudioProcesses
