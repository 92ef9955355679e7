// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "velkkit/DomainError.h"

#include <QByteArray>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <optional>

// The one way the program writes a file: the bytes go to a temporary file
// beside the target, which takes the target's name only once every write, the
// final flush of the buffer, the sync to disk and the rename have succeeded.
// Qt's own commit does not fail when the flush of a small file's buffer does
// (the disk is full), and renames an empty file over the target; this path
// checks each step itself. On failure the temporary file is removed, the
// target is left as it was, and the failure names the file and says why in
// the system's words ("No space left on device"). Any thread.
namespace FileWrite {

// The domain of a failed write; its code is the file error (QFileDevice::FileError).
inline const QString kErrorDomain = QStringLiteral("Quillon.FileWrite");

// Why one file could not be written.
struct Failure {
    QString path;
    // The system's words, never empty.
    QString reason;
    qint64 code = 0;
    // The reason as `reasonInWords` says it, found once when the failure was
    // made (so the system's text reaches the reason log once per failure,
    // however often the failure is told).
    QString words;

    // A failure with its words.
    static Failure of(const QString& path, const QString& reason, qint64 code);

    // "Could not write "<path>": <reason>", in the interface language (the
    // reason as `reasonInWords` says it).
    QString text() const;
    DomainError error() const;
};

// A file written piece by piece. Nothing reaches the target until commit()
// succeeds; a writer destroyed before that leaves no file behind.
class Writer {
public:
    explicit Writer(const QString& path);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    // Opens the temporary file; false (see failure()) when it cannot be made.
    bool open();
    // False at the first write that fails, and for every write after it.
    bool write(const QByteArray& bytes);
    bool write(const char* data, qint64 size);
    // The temporary file, for writers that take a device (images, streams);
    // what they write is checked at commit().
    QIODevice& device() { return m_file; }
    // Flushes, syncs and renames over the target when keep() (when given)
    // still says so; false otherwise, the temporary file then removed. A
    // commit turned down by keep() is no failure: failure() stays empty.
    bool commit(const std::function<bool()>& keep = {});
    // Removes the temporary file; the target stays as it was.
    void discard();

    const std::optional<Failure>& failure() const { return m_failure; }
    const QString& path() const { return m_path; }

private:
    void fail(const QString& reason, qint64 code);

    QString m_path;
    QSaveFile m_file;
    std::optional<Failure> m_failure;
    bool m_done = false;
};

// The whole file in one call; the failure when it could not be written.
std::optional<Failure> write(const QString& path, const QByteArray& bytes, const std::function<bool()>& keep = {});
std::optional<Failure> writeText(const QString& path, const QString& text);
// The same, throwing the failure's error.
void writeOrThrow(const QString& path, const QByteArray& bytes);
void writeTextOrThrow(const QString& path, const QString& text);

// A copy of the source file's bytes at the target, written the same way; a
// source that cannot be read is a failure of the target's write that names
// the source in its reason.
std::optional<Failure> copy(const QString& source, const QString& target, const std::function<bool()>& keep = {});

// "Could not write "<path>": <reason>" for a failure found elsewhere (a
// child process's output, a copy), the reason in the person's words
// (`reasonInWords`).
QString failureText(const QString& path, const QString& reason);
// The text with each failureText of the path said as its reason alone, for a
// sentence that names the file already: a failure names its file once.
QString leavingOutThePath(const QString& text, const QString& path);
// The system's words for an errno value ("No space left on device"), in the
// system locale's language.
QString reasonOfErrno(int error);
// The same in the C library's own wording, which programs that never choose
// a locale (ffmpeg) write whatever the system's language.
QString reasonOfErrnoUntranslated(int error);
// Every errno value the system has a text for.
QList<int> knownErrnos();
// An errno value in the interface language: the common ones (no space,
// read-only, no permission, not found, a folder, a name too long, already
// there, in use, an input/output error, too large, no memory) in words of
// their own, any other as the system reporting its code's name ("EXDEV").
QString errnoInWords(int error);
// The errno value of a failure in the interface language, its system text
// written to the reason log.
QString systemReasonInWords(int error);
// The errno value whose system text (in either wording) the text holds; the
// longest when it holds several.
std::optional<int> errnoOf(const QString& text);
// A reason the system gave ("Read-only file system", the C library's text,
// which Qt's and libav's error texts repeat) with the system's text put in
// the interface language (`errnoInWords`), whichever language the system
// wrote it in; a reason holding no system text comes back as it is. The
// system's text of a reworded one goes to the reason log.
QString reasonInWords(const QString& systemReason);
// Writes a system's own text of a failure to the reason log.
void logSystemReason(const QString& systemReason);
// Where the system's texts of reworded reasons are written (the program's
// log); none by default.
void setReasonLog(std::function<void(const QString&)> log);

} // namespace FileWrite
