// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/FileWrite.h"

#include "velkkit/MText.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <locale.h>
#include <unistd.h>

namespace FileWrite {

// Replaces whole files through a temporary file, and turns the system's error texts into words in
// the interface language. A Writer is opened, written to, then committed or discarded; it keeps
// its first failure, and write and copy drive it through those steps. Failure::of passes the raw
// reason to reasonInWords, which recognises an errno by its system text and swaps in the words of
// errnoInWords. The raw text goes to one log function shared by the whole process, set through
// setReasonLog.
QString reasonOfErrno(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString reasonOfErrnoUntranslated(int error) {
    // The C library's own wording, as a program that never chose a locale
    // (ffmpeg, a helper) writes it whatever the system's language.
    static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // newlocale gives null when it fails; the text of the current locale then stands in.
    return QString::fromUtf8(plain ? ::strerror_l(error, plain) : std::strerror(error));
}

namespace {

std::function<void(const QString&)>& reasonLog() {
    static std::function<void(const QString&)> log;
    return log;
}

// The errno values this system names; past the last one the C library says
// "Unknown error <n>".
constexpr int kLastErrno = 200;

// Tests the untranslated wording, because the "Unknown error" prefix may differ in another locale.
bool isKnownErrno(int error) {
    return !reasonOfErrnoUntranslated(error).startsWith(QLatin1String("Unknown error"));
}

} // namespace

void setReasonLog(std::function<void(const QString&)> log) {
    reasonLog() = std::move(log);
}

QList<int> knownErrnos() {
    QList<int> known;
    for (int error = 1; error <= kLastErrno; ++error)
        if (isKnownErrno(error))
            known << error;
    return known;
}

QString errnoInWords(int error) {
    // The table holds functions, not texts, so the words are fetched at each call instead of being
    // fixed when the static table is built. Related codes share words: ENOSPC and EDQUOT both say
    // the disk is full.
    struct Common {
        int error;
        const QString& (*words)();
    };
    static const Common common[] = {
        {ENOSPC, &MText::sysReasonDiskFull},
        {EDQUOT, &MText::sysReasonDiskFull},
        {EROFS, &MText::sysReasonReadOnly},
        {EACCES, &MText::sysReasonNoPermission},
        {EPERM, &MText::sysReasonNoPermission},
        {ENOENT, &MText::sysReasonNotFound},
        {ENOTDIR, &MText::sysReasonNotFound},
        {EISDIR, &MText::sysReasonIsFolder},
        {ENAMETOOLONG, &MText::sysReasonNameTooLong},
        {EEXIST, &MText::sysReasonExists},
        {ENOTEMPTY, &MText::sysReasonExists},
        {EBUSY, &MText::sysReasonBusy},
        {ETXTBSY, &MText::sysReasonBusy},
        {EIO, &MText::sysReasonIO},
        {EFBIG, &MText::sysReasonTooLarge},
        {ENOMEM, &MText::sysReasonNoMemory},
    };
    for (const Common& one : common)
        if (one.error == error)
            return one.words();
    // Any other kind by its code's name ("EXDEV"), which reads alike in every language.
    const char* name = ::strerrorname_np(error);
    // strerrorname_np gives null for a number it does not know; the number itself is then shown.
    return MText::sysReasonSystem1().arg(name ? QString::fromLatin1(name) : QString::number(error));
}

std::optional<int> errnoOf(const QString& text) {
    // The longest of the system's texts the reason holds, in the C library's
    // wording or the system locale's ("Read-only file system", "Das
    // Dateisystem ist nur lesbar"), so that a shorter text inside a longer
    // one never takes its place.
    std::optional<int> found;
    qsizetype foundLength = 0;
    for (int error = 1; error <= kLastErrno; ++error) {
        if (!isKnownErrno(error))
            continue;
        // For "No such device or address", ENXIO matches with 25 characters; ENODEV's "No such
        // device", 14 long, is also contained but cannot replace it. At equal length the lower
        // errno stays.
        for (const QString& system : {reasonOfErrnoUntranslated(error), reasonOfErrno(error)})
            if (system.size() > foundLength && text.contains(system, Qt::CaseInsensitive)) {
                found = error;
                foundLength = system.size();
            }
    }
    return found;
}

QString systemReasonInWords(int error) {
    logSystemReason(reasonOfErrnoUntranslated(error));
    return errnoInWords(error);
}

void logSystemReason(const QString& systemReason) {
    if (const auto& log = reasonLog())
        log(QStringLiteral("the system's reason: ") + systemReason);
}

QString reasonInWords(const QString& systemReason) {
    const std::optional<int> error = errnoOf(systemReason);
    if (!error)
        return systemReason;
    QString words = systemReason;
    // Only the system's part is replaced, so "/a: Read-only file system" keeps its "/a: " in front
    // of the new words. Both wordings are tried, as errnoOf may have matched either.
    for (const QString& system : {reasonOfErrnoUntranslated(*error), reasonOfErrno(*error)})
        words.replace(system, errnoInWords(*error), Qt::CaseInsensitive);
    logSystemReason(systemReason);
    return words;
}

QString failureText(const QString& path, const QString& reason) {
    return MText::sysCouldNotWrite12().arg(path, reasonInWords(reason));
}

QString leavingOutThePath(const QString& text, const QString& path) {
    // The sentence in the interface language around its reason, the path put in.
    const QString sentence = MText::sysCouldNotWrite12();
    const qsizetype at = sentence.indexOf(QStringLiteral("%2"));
    // Without a place for the reason in the sentence, or without a path, there is nothing to
    // recognise.
    if (at < 0 || path.isEmpty())
        return text;
    const QString before = QString(sentence.left(at)).replace(QStringLiteral("%1"), path);
    const QString after = QString(sentence.mid(at + 2)).replace(QStringLiteral("%1"), path);
    // The path is escaped because it may hold characters with a meaning in a pattern. If the
    // reason ends the sentence, the capture runs to the end of the line; otherwise it takes the
    // shortest stretch up to the text that follows. With the sentence `Could not write "%1": %2`
    // and path /a, the text `Could not write "/a": disk full` becomes "disk full".
    const QRegularExpression told(
        QRegularExpression::escape(before) +
        (after.isEmpty() ? QStringLiteral("([^\n]*)") : QStringLiteral("(.*?)") + QRegularExpression::escape(after)));
    QString result = text;
    return result.replace(told, QStringLiteral("\\1"));
}

Failure Failure::of(const QString& path, const QString& reason, qint64 code) {
    return Failure{path, reason, code, reasonInWords(reason)};
}

QString Failure::text() const {
    // A Failure filled in by hand may have no words; its reason is then reworded, and logged if
    // recognised, at each call.
    return MText::sysCouldNotWrite12().arg(path, words.isEmpty() ? reasonInWords(reason) : words);
}

DomainError Failure::error() const {
    return DomainError(kErrorDomain, code, text());
}

Writer::Writer(const QString& path) : m_path(path), m_file(path) {}

Writer::~Writer() {
    if (!m_done)
        discard();
}

void Writer::fail(const QString& reason, qint64 code) {
    // The first failure is the cause and later ones mostly follow from it, so it is never
    // overwritten.
    if (m_failure)
        return;
    // Qt says "Unknown error" once the file has been closed; errno still tells.
    QString words = reason.trimmed();
    // errno can be trusted here only because the callers set it to 0 just before the step that
    // failed.
    if (words.isEmpty() || words == QLatin1String("Unknown error"))
        words = errno != 0 ? reasonOfErrno(errno) : MText::sysFailed();
    m_failure = Failure::of(m_path, words, code != 0 ? code : qint64(QFileDevice::WriteError));
}

bool Writer::open() {
    errno = 0;
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    fail(m_file.errorString(), m_file.error());
    // Marks the writer as finished, so commit returns false and the destructor has nothing to
    // discard.
    m_done = true;
    return false;
}

bool Writer::write(const char* data, qint64 size) {
    if (m_failure || !m_file.isOpen())
        return false;
    errno = 0;
    // A short write counts as a failure, not as something to continue.
    if (m_file.write(data, size) == size)
        return true;
    fail(m_file.errorString(), m_file.error());
    return false;
}

bool Writer::write(const QByteArray& bytes) {
    return write(bytes.constData(), bytes.size());
}

bool Writer::commit(const std::function<bool()>& keep) {
    if (m_done)
        return false;
    // The order matters: flush hands Qt's buffer to the system, and only then can fsync bring
    // those bytes to the disk. The error check between them catches failed writes made through
    // device(). EINVAL and EROFS from fsync mean that the file does not support syncing, so they
    // are passed over.
    if (!m_failure && m_file.isOpen()) {
        errno = 0;
        // A small file's bytes are still in the buffer: this is where a full disk shows.
        if (!m_file.flush())
            fail(m_file.errorString(), m_file.error());
        else if (m_file.error() != QFileDevice::NoError)
            fail(m_file.errorString(), m_file.error());
        else if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS)
            fail(reasonOfErrno(errno), QFileDevice::WriteError);
    }
    // keep is asked last, right before the rename, and not at all after a failure.
    if (m_failure || (keep && !keep())) {
        discard();
        return false;
    }
    errno = 0;
    // Set before the rename, so the destructor does not discard a second time, whichever way it
    // ends.
    m_done = true;
    if (m_file.commit())
        return true;
    fail(m_file.errorString(), m_file.error());
    return false;
}

void Writer::discard() {
    m_done = true;
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        // A cancelled commit removes the temporary file and reports false.
        m_file.commit();
    }
}

// An empty result means either success or a refusal by keep; a caller that needs to tell them
// apart must remember what keep answered.
std::optional<Failure> write(const QString& path, const QByteArray& bytes, const std::function<bool()>& keep) {
    Writer writer(path);
    if (writer.open() && writer.write(bytes))
        writer.commit(keep);
    else
        writer.discard();
    return writer.failure();
}

std::optional<Failure> copy(const QString& source, const QString& target, const std::function<bool()>& keep) {
    QFile in(source);
    const auto unreadable = [&] {
        return Failure::of(target, source + QStringLiteral(": ") + in.errorString(), qint64(QFileDevice::ReadError));
    };
    // The source is opened first, so an unreadable one never leads to a temporary file beside the
    // target.
    if (!in.open(QIODevice::ReadOnly))
        return unreadable();
    Writer out(target);
    if (!out.open())
        return out.failure();
    // Copies in pieces of 1 MiB: a 2.5 MiB source takes three reads with data and a fourth that
    // returns 0 and ends the loop.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0) {
            out.discard();
            return unreadable();
        }
        if (read == 0)
            break;
        // Leaves the loop with the failure recorded; the commit below sees it, discards the
        // temporary file, and the failure is returned.
        if (!out.write(buffer.constData(), read))
            break;
        // Asked after each piece too, so a long copy can be given up midway; that is reported as
        // no failure.
        if (keep && !keep()) {
            out.discard();
            return std::nullopt;
        }
    }
    out.commit(keep);
    return out.failure();
}

std::optional<Failure> writeText(const QString& path, const QString& text) {
    return write(path, text.toUtf8());
}

void writeOrThrow(const QString& path, const QByteArray& bytes) {
    if (const auto failure = write(path, bytes))
        throw failure->error();
}

void writeTextOrThrow(const QString& path, const QString& text) {
    writeOrThrow(path, text.toUtf8());
}

} // namespace FileWrite
