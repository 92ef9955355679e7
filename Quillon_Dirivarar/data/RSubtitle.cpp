// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RSubtitle.h"

#include "data/RFile.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/LogMan.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace RowTime {
// The start and end texts below all pass through here, and rangeOf applies the same notNegative()
// step, so a row's single times and its range agree.
QString text(qint64 ms, TimeForm form) {
    return TimeTexts::text(TimePosition::fromMilliseconds(ms).notNegative(), form);
}
} // namespace RowTime

namespace {
// A row's two times as one text, made in one piece: each written row has one.
QString rangeOf(qint64 t0, qint64 t1, TimeForm form, QStringView separator) {
    return TimeTexts::rangeText(TimePosition::fromMilliseconds(t0).notNegative(),
                                TimePosition::fromMilliseconds(t1).notNegative(), form, separator);
}
} // namespace

const RSubtitle& RecordOps<RSubtitle>::self() const {
    return static_cast<const RSubtitle&>(*this);
}

// An empty text becomes one blank, so the result is never empty.
QString RecordOps<RSubtitle>::text1OrBlank() const {
    return self().text1.isEmpty() ? QStringLiteral(" ") : self().text1;
}

// The table's order is the precedence: the first mark that holds decides. A row with both warn and
// changed gets -7, not -9. The mark keys are negative, which keeps them apart from the oid of an
// unmarked row numbered from 0 up. A match and a memo that is not hidden share -21.
qint64 RecordOps<RSubtitle>::flagSortKey() const {
    const RSubtitle& r = self();
    const std::pair<bool, qint64> marks[] = {
        {r.editable, -1},   {r.marked == 1, -2},
        {r.merge, -3},      {r.dupli, -4},
        {r.split, -5},      {r.replaced, -6},
        {r.warn, -7},       {r.needFix, -8},
        {r.changed, -9},    {r.wrapped, -10},
        {r.erased, -11},    {r.highlight, -20},
        {r.match, -21},     {r.memoState != MemoState::hidden, -21},
        {r.mergeMark, -22}, {r.dicted, -23},
        {r.mic, -24},
    };
    for (const auto& [holds, key] : marks)
        if (holds)
            return key;
    // oid is a floating value and its fraction is dropped: 12.7 gives 12.
    return qint64(std::trunc(r.oid));
}

qint64 RecordOps<RSubtitle>::nextOid(const QString& taskId) {
    // The query has no state filter, so rows marked deleted count too and their numbers are not
    // handed out again.
    const auto largest =
        ObjectStore::maxOf<RSubtitle>(QStringLiteral("oid"), Query().where(QStringLiteral("taskId"), taskId));
    if (!largest)
        return 0;
    // Half to even; values beyond the integer range saturate.
    const double rounded = std::nearbyint(*largest);
    // Converting a double outside the qint64 range is undefined in C++. The bound lies just under
    // the largest qint64, about 9.223e18, so neither the cast nor the added 1 can overflow.
    if (rounded >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -9.2e18)
        return std::numeric_limits<qint64>::min() + 1;
    return qint64(rounded) + 1;
}

// Shows the stored end even when it lies before the start; srtTimeLine is the one that corrects
// it.
QString RecordOps<RSubtitle>::timeRangeText() const {
    return rangeOf(self().t0, self().t1, TimeForm::srt, u" - ");
}
// The time lines files are written with: a row that ends before it starts
// ends where it starts there, since players drop such a cue.
QString RecordOps<RSubtitle>::srtTimeLine() const {
    // With t0 5000 and t1 3000 both times are written as 5000. The stored row is not changed.
    return rangeOf(self().t0, std::max(self().t0, self().t1), TimeForm::srt, u" --> ");
}
QString RecordOps<RSubtitle>::clockRangeText() const {
    return rangeOf(self().t0, self().t1, TimeForm::clock, u" - ");
}
// Same correction of the end as in srtTimeLine. The bare comma is the separator between the Start
// and End fields of an ASS event line.
QString RecordOps<RSubtitle>::assTimeRange() const {
    return rangeOf(self().t0, std::max(self().t0, self().t1), TimeForm::hundredthsPoint, u",");
}

// This method and the single-time methods after it differ only in the field and the TimeForm they
// pass. None compares t0 with t1, so a file writer that uses them gets an early end uncorrected.
QString RecordOps<RSubtitle>::startTimeSrtText() const {
    return RowTime::text(self().t0, TimeForm::srt);
}
QString RecordOps<RSubtitle>::endTimeSrtText() const {
    return RowTime::text(self().t1, TimeForm::srt);
}
QString RecordOps<RSubtitle>::startTimeColonCentiText() const {
    return RowTime::text(self().t0, TimeForm::hundredthsColon);
}
QString RecordOps<RSubtitle>::endTimeColonCentiText() const {
    return RowTime::text(self().t1, TimeForm::hundredthsColon);
}
QString RecordOps<RSubtitle>::startTimeDotMilliText() const {
    return RowTime::text(self().t0, TimeForm::pointShortHour);
}
QString RecordOps<RSubtitle>::endTimeDotMilliText() const {
    return RowTime::text(self().t1, TimeForm::pointShortHour);
}
QString RecordOps<RSubtitle>::startTimeSemicolonCentiText() const {
    return RowTime::text(self().t0, TimeForm::hundredthsSemicolon);
}
QString RecordOps<RSubtitle>::endTimeSemicolonCentiText() const {
    return RowTime::text(self().t1, TimeForm::hundredthsSemicolon);
}
QString RecordOps<RSubtitle>::startTimeDotCentiText() const {
    return RowTime::text(self().t0, TimeForm::hundredthsPoint);
}
QString RecordOps<RSubtitle>::endTimeDotCentiText() const {
    return RowTime::text(self().t1, TimeForm::hundredthsPoint);
}
QString RecordOps<RSubtitle>::startTimeFullDotMilliText() const {
    return RowTime::text(self().t0, TimeForm::point);
}
QString RecordOps<RSubtitle>::endTimeFullDotMilliText() const {
    return RowTime::text(self().t1, TimeForm::point);
}
QString RecordOps<RSubtitle>::startTimeMinuteCentiText() const {
    return RowTime::text(self().t0, TimeForm::minutesHundredths);
}
QString RecordOps<RSubtitle>::endTimeMinuteCentiText() const {
    return RowTime::text(self().t1, TimeForm::minutesHundredths);
}
QString RecordOps<RSubtitle>::startClockText() const {
    return RowTime::text(self().t0, TimeForm::clock);
}

// The name depends on t0 alone: rows with the same start share a picture, and moving a row's start
// changes the name it looks for.
QString RecordOps<RSubtitle>::thumbnailFileName() const {
    return RowTime::text(self().t0, TimeForm::fileName) + QLatin1String(".png");
}

std::optional<QString> RecordOps<RSubtitle>::clipAudioPath() const {
    const QString folder = projectFolderPath(self().projectId);
    // The folder is not created here; a missing one is logged and gives null.
    if (!QFileInfo(folder).isDir()) {
        LogMan::app().error(QStringLiteral("project sandbox folder not exist ") + folder);
        return std::nullopt;
    }
    // Only the path is built, and the clip may not exist yet. An oid of 12 gives clip_12.wav.
    return QDir(folder).filePath(QStringLiteral("clip_%1.wav").arg(qint64(std::trunc(self().oid))));
}

// File and url projects have one audio file for all rows, while other rows find theirs through the
// recording named by sid. Null means that the project, the recording or its file was not found.
std::optional<QString> RecordOps<RSubtitle>::audioFilePath() const {
    const auto project = ObjectStore::object<RProject>(self().projectId);
    if (!project)
        return std::nullopt;
    const QDir folder(projectFolderPath(self().projectId));
    if (project->fileKind == ProjectFileKind::file || project->fileKind == ProjectFileKind::url) {
        const QString denoised = folder.filePath(QStringLiteral("audio_dn.wav"));
        // Both tests are needed: denoising may be chosen before the denoised file exists, and that
        // file may remain after the choice is switched off. In either case the plain audio.wav is
        // used.
        if (project->denoise != RDenoise::none && QFileInfo(denoised).isFile())
            return denoised;
        return folder.filePath(QStringLiteral("audio.wav"));
    }
    // A row without a recording id, such as one not made from a recording, has no audio to offer.
    if (!self().sid)
        return std::nullopt;
    const auto file = ObjectStore::object<RFile>(*self().sid);
    if (!file)
        return std::nullopt;
    const QString wav = folder.filePath(QStringLiteral("stream_") + file->fileId + QLatin1String(".wav"));
    // The wav is preferred when both formats exist; the caf is the fallback. Unlike audio.wav
    // above, these paths are returned only when the file is there.
    if (QFileInfo(wav).isFile())
        return wav;
    const QString caf = folder.filePath(QStringLiteral("stream_") + file->fileId + QLatin1String(".caf"));
    if (QFileInfo(caf).isFile())
        return caf;
    LogMan::app().error(QStringLiteral("stream caf file not exist ") + caf);
    return std::nullopt;
}
