// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/FileAppend.h"

#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/URLExt.h"
#include "velkkit/VelkApp.h"

#include "velkkit/WorkRunner.h"

#include "velkkit/FileWrite.h"
#include <QFile>
#include <QFileInfo>

namespace {

// Adds text or bytes to the end of files, and holds small helpers for path lists, the preview
// check and background tasks. The appending functions of String and Data meet in appendBytes,
// which writes in place to an existing file and hands a missing one to FileWrite::write; both of
// its failures leave as the error cannotSave builds. String::write replaces content through
// URL::write instead.
DomainError cannotSave(const QString& path, const QString& reason) {
    return DomainError(QStringLiteral("NSCocoaErrorDomain"), 513,
                       MText::sysTheFile1CouldnTBeSaved2().arg(QFileInfo(path).fileName(), reason));
}

void appendBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    // ExistingOnly makes the open fail for a missing file instead of creating it, so creation goes
    // through FileWrite below.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) {
        // A failed append leaves the earlier content as it was; it is not an error here.
        file.write(bytes);
        return;
    }
    // An existing file that cannot be opened for appending is never replaced:
    // a new file holding only the appended bytes would lose its content.
    if (QFileInfo::exists(path))
        throw cannotSave(path, file.errorString());
    // The words alone are passed on, since cannotSave names the file itself.
    if (const auto failure = FileWrite::write(path, bytes))
        throw cannotSave(path, failure->words);
}

} // namespace

namespace String {
void append(const QString& text, const QString& path) {
    appendBytes(text.toUtf8(), path);
}

void appendLine(const QString& text, const QString& path) {
    append(text + QLatin1Char('\n'), path);
}

// Appending "a" and then "b" to a missing file gives "\na\nb" here, while appendLine gives
// "a\nb\n".
void appendAfterNewline(const QString& text, const QString& path) {
    append(QLatin1Char('\n') + text, path);
}

void write(const QString& text, const QString& path) {
    URL::write(path, text);
}
} // namespace String

namespace Data {
void append(const QByteArray& bytes, const QString& path) {
    appendBytes(bytes, path);
}
} // namespace Data

namespace URLList {
QStringList fileNames(const QStringList& paths) {
    QStringList names;
    names.reserve(paths.size());
    for (const QString& path : paths)
        names << URL::fileName(path);
    return names;
}

bool containsFolder(const QStringList& paths) {
    return std::any_of(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo(path).isDir(); });
}
} // namespace URLList

namespace ProcessInfo {
bool isRunningForPreviews() {
    return VelkApp::isRunningForPreviews();
}
} // namespace ProcessInfo

WorkHandle startTask(const WorkRunner& runner, std::optional<QThread::Priority> priority,
                     std::function<void()> operation, std::function<void(std::exception_ptr)> onError) {
    return runner.withPriority(int(priority.value_or(QThread::NormalPriority)))
        .start([operation = std::move(operation), onError = std::move(onError)](const CancelToken& cancel) {
            // The token is looked at once, before the start: the operation never receives it, so a
            // later cancel does not stop it. An empty operation ends here without calling onError.
            if (cancel.isCancelled() || !operation)
                return;
            try {
                operation();
            } catch (...) {
                if (onError)
                    onError(std::current_exception());
            }
        });
}
