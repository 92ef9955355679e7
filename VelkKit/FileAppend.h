// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/WorkHandle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>

#include <exception>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

// Appending and writing texts and bytes to files, a few list operations and
// background tasks that hand their failure to a handler.

namespace String {
// Appends the text's UTF-8 bytes at the end of the file; a missing file is
// created (atomically). Throws DomainError when the file cannot be created.
void append(const QString& text, const QString& path);
void appendLine(const QString& text, const QString& path);
void appendAfterNewline(const QString& text, const QString& path);
// Replaces the file's content in one write (not atomic). Throws DomainError.
void write(const QString& text, const QString& path);
} // namespace String

namespace Data {
void append(const QByteArray& bytes, const QString& path);
} // namespace Data

namespace URLList {
// The last path component of each path, in order.
QStringList fileNames(const QStringList& paths);
// Some path of the list names an existing folder.
bool containsFolder(const QStringList& paths);
} // namespace URLList

namespace Sequence {
// Each value at its first occurrence only, in input order.
template <class Range> auto uniquedKeepingOrder(const Range& items) {
    using T = std::decay_t<decltype(*std::begin(items))>;
    std::unordered_set<T> seen;
    std::vector<T> result;
    for (const auto& item : items)
        if (seen.insert(item).second)
            result.push_back(item);
    return result;
}
} // namespace Sequence

namespace ProcessInfo {
// The environment holds "XCODE_RUNNING_FOR_PREVIEWS" with exactly the value "1".
bool isRunningForPreviews();
} // namespace ProcessInfo

class WorkRunner;

// Starts the operation on the runner's pool, queued at the priority (none:
// normal), and returns at once. When it throws, the handler gets the error
// once, on the pool's thread. Cancelling the handle before the task starts
// skips it.
WorkHandle startTask(const WorkRunner& runner, std::optional<QThread::Priority> priority,
                     std::function<void()> operation, std::function<void(std::exception_ptr)> onError);
