// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DesktopEntry.h"
#include "texts/Texts.h"
#include "velkkit/FileWrite.h"
#include "velkkit/VelkApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DesktopEntry {

namespace {
// Marks an entry this program wrote; one without it came from an install and is left alone.
constexpr const char* kGeneratedMark = "X-Quillon-Written-At-Start=true";

// A value of a string key: backslash and line breaks escaped.
QString escapedValue(QString value) {
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

// One argument of the Exec key: in double quotes, with ", `, $ and \ escaped
// inside them, then the string-value escaping over the whole.
QString execArgument(const QString& argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A literal percent sign is written twice: a single one starts a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return escapedValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

// Writes the file only when its content differs; true when written.
bool writeIfChanged(const QString& path, const QByteArray& content, QString& error) {
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return false;
    current.close();
    if (!VelkApp::makePath(QFileInfo(path).absolutePath())) {
        error = Texts::textCannotCreateTheFolderOf1().arg(path);
        return false;
    }
    if (const auto failure = FileWrite::write(path, content)) {
        error = failure->text();
        return false;
    }
    return true;
}
} // namespace

QString desktopFileText(const Entry& entry) {
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.5\n");
    text += QStringLiteral("Name=") + escapedValue(entry.name) + QLatin1Char('\n');
    text += QStringLiteral("Comment=") + escapedValue(entry.comment) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + execArgument(entry.executable) + QStringLiteral(" %U\n");
    text += QStringLiteral("TryExec=") + escapedValue(entry.executable) + QLatin1Char('\n');
    text += QStringLiteral("Icon=") + escapedValue(entry.id) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("Categories=AudioVideo;Audio;Video;\n");
    text += QStringLiteral("MimeType=audio/mpeg;audio/x-wav;audio/flac;audio/ogg;audio/mp4;video/mp4;video/x-matroska;"
                           "video/quicktime;video/webm;application/x-subrip;\n");
    text += QStringLiteral("StartupWMClass=quillon\n");
    text += QString::fromLatin1(kGeneratedMark) + QLatin1Char('\n');
    return text;
}

Result install(const Entry& entry, const QString& dataHome) {
    Result result;
    const QDir home(dataHome);
    const QString desktopPath = home.filePath(QStringLiteral("applications/%1.desktop").arg(entry.id));
    const QString iconPath = home.filePath(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(entry.id));
    // An entry that an install put there (without the mark) stays as it is,
    // and so does the icon beside it.
    QFile existing(desktopPath);
    if (existing.open(QIODevice::ReadOnly) && !existing.readAll().contains(kGeneratedMark))
        return result;
    const QList<QPair<QString, QByteArray>> files{{desktopPath, desktopFileText(entry).toUtf8()},
                                                  {iconPath, entry.iconSvg}};
    for (const auto& [path, content] : files) {
        QString error;
        if (writeIfChanged(path, content, error))
            result.written << path;
        else if (!error.isEmpty()) {
            result.ok = false;
            result.error = error;
            return result;
        }
    }
    return result;
}

} // namespace DesktopEntry
