// SPDX-License-Identifier: GPL-3.0-or-later
// A range of an H.264 video cut to the frame at about the cost of a stream
// copy: only the frames from the range's start to its first key frame (the
// head) and the few at its end that the copy cannot hold (the tail) are
// encoded, in-process (EdgeEncoder.h), and everything between is the source's
// own packets. The copy runs as far in decoding order as the packets hold
// exactly the frames shown up to a point, so the tail is at most the last
// frames a B-frame group shows before the range's end. The parts are joined
// in-process (PictureJoin.h), each part's key frames given their own
// parameter sets in the stream, with the sound copied over the whole range
// beside them (SoundCopy.h), so it has no seam of its own. The edges of all
// ranges of one call are encoded side by side, one decoding for the edges
// that follow the same key frame, and so are the joins.
#include "media/EdgeEncoder.h"
#include "media/KeyFrameCut_p.h"
#include "media/LibavPointers.h"
#include "media/MediaCutting.h"
#include "media/MediaInput.h"
#include "media/MediaKit_p.h"
#include "media/PictureJoin.h"
#include "media/ProcessorSet.h"
#include "media/SoundCopy.h"

#include "shared/LogMan.h"
#include "texts/Texts.h"
#include "velkkit/DomainError.h"
#include "velkkit/MText.h"
#include "velkkit/WorkRunner.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <numeric>

#include <time.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace MediaKit {

using namespace keyframes;

namespace {

// One range on its way: its plan, its parts and its place in the runs.
struct Job {
    qsizetype index = 0;
    KeyFrameRange range;
    Source source;
    detail::EdgeEncoding encoding;
    QString encodedAs; // the codec the picture is encoded in, when not the source's
    QString head;
    QString tail;
    QString sound;
    double from = 0;
    double seconds = 0;        // the picture's length in the output
    double encodedSeconds = 0; // of it encoded
};

// The pieces of a job's picture, its first frame placed at `at` (ticks of
// the source's picture): the head, the source's own packets from the first
// key frame to where the copy ends, and the tail.
QList<detail::PicturePiece> picturePieces(const Job& job, qint64 at) {
    const Plan& plan = job.source.plan;
    QList<detail::PicturePiece> pieces;
    if (plan.head())
        pieces.append({job.head, std::nullopt, std::nullopt, at});
    if (plan.whole)
        return pieces;
    pieces.append({job.range.mediaPath, plan.firstKey, plan.copyEndDts, at - plan.firstFrame});
    if (plan.tail())
        pieces.append({job.tail, std::nullopt, std::nullopt, at + plan.copyEnd - plan.firstFrame});
    return pieces;
}

// Where a job's first frame lies after its asked start (ticks).
qint64 leadOf(const Job& job) {
    const AVRational tb = job.source.facts.timeBase;
    return job.source.plan.firstFrame - job.source.facts.startRaw - qint64(std::llround(job.from * tb.den / tb.num));
}

} // namespace

int keyframes::processors() {
    return std::clamp(ProcessorSet::allowed(), 1, 16);
}

namespace {

// Runs the pieces side by side through the runner, up to width at once, or
// one after another on the calling thread without one.
void runPieces(const WorkRunner* runner, int count, int width, const CancelToken& cancel,
               const std::function<void(int, const CancelToken&)>& piece) {
    if (runner) {
        runner->sideBySide(count, width, cancel, piece);
        return;
    }
    for (int i = 0; i < count && !cancel.isCancelled(); ++i)
        piece(i, cancel);
}

// Plans every range that can be cut at key frames into a job of its own, the
// ranges side by side (each reads its own stretches of the source); the
// others are left out (their outcomes stay unsuitable).
QList<Job> planJobs(const QList<KeyFrameRange>& ranges, const QTemporaryDir& parts, const WorkRunner* runner,
                    const CancelToken& cancel, QList<KeyFrameCutOutcome>& outcomes) {
    struct Planned {
        double from = 0;
        std::optional<Source> source;
        std::optional<detail::EdgeEncoding> encoding;
        QString encodedAs;
    };
    QList<Planned> planned(ranges.size());
    runPieces(runner, int(ranges.size()), processors(), cancel, [&](int i, const CancelToken& token) {
        const KeyFrameRange& range = ranges[i];
        const auto from = secondsOf(range.from), to = secondsOf(range.to);
        const QString ext = QFileInfo(range.output).suffix();
        const bool webm = ext.compare(QStringLiteral("webm"), Qt::CaseInsensitive) == 0;
        if (!from || !to || *to <= *from || !(suitableContainer(range.output) || webm) ||
            ext.compare(QFileInfo(range.mediaPath).suffix(), Qt::CaseInsensitive) != 0)
            return;
        // At key frames where the source allows, else encoded whole, frame by frame.
        Planned& plan = planned[i];
        plan.from = *from;
        const char* why = nullptr;
        plan.source = planCut(range.mediaPath, *from, *to, token, &why);
        if (plan.source)
            plan.encoding = edgeEncoding(plan.source->facts);
        else if (why)
            refused("key-frame cut", range.mediaPath, why);
        if (!plan.encoding && !token.isCancelled()) {
            // An H.264 range (within one group of pictures, or after an open
            // GOP's key frame) is encoded as an edge is and at an edge's
            // quality: beside the edges of the other ranges, no chunk of the
            // export looks worse or better (wholeEncoding).
            plan.source = planWhole(range.mediaPath, *from, *to, token);
            if (plan.source)
                plan.encoding = wholeEncoding(plan.source->facts, ext, plan.encodedAs);
        }
    });
    QList<Job> jobs;
    if (cancel.isCancelled())
        return jobs;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const KeyFrameRange& range = ranges[i];
        if (!planned[i].source || !planned[i].encoding)
            continue;
        if (!parts.isValid()) {
            outcomes[i] = {KeyFrameCutEnd::failed, parts.errorString(), 0};
            continue;
        }
        Job job{i, range, *planned[i].source, *planned[i].encoding};
        job.encodedAs = planned[i].encodedAs;
        const Plan& plan = job.source.plan;
        const AVRational tb = job.source.facts.timeBase;
        const QString ext = QFileInfo(range.output).suffix();
        job.head = parts.filePath(QStringLiteral("head%1.").arg(i) + ext);
        job.tail = parts.filePath(QStringLiteral("tail%1.").arg(i) + ext);
        job.sound = parts.filePath(QStringLiteral("sound%1.").arg(i) + ext);
        job.from = planned[i].from;
        job.seconds = double(plan.lastFrame + plan.frame - plan.firstFrame) * tb.num / tb.den;
        job.encodedSeconds = double(plan.headFrames.size() + plan.tailFrames.size()) * plan.frame * tb.num / tb.den;
        jobs.append(job);
    }
    return jobs;
}

// The edges of every job, grouped by the key frame they are decoded from;
// jobsOfGroup tells which jobs each group holds edges of.
QList<detail::EdgeGroup> edgeGroups(const QList<Job>& jobs, QList<QList<int>>& jobsOfGroup) {
    QList<detail::EdgeGroup> groups;
    const auto add = [&](int j, const Packet& key, const QList<qint64>& frames, const QString& output) {
        const Job& job = jobs[j];
        // Edges share a decoding only where they are written alike: a range
        // encoded whole (decoded as far ahead of showing as nothing) and the
        // head of a range that joins the source's copy (as far ahead as the
        // source) may follow one key frame, but their decoding times differ.
        for (qsizetype g = 0; g < groups.size(); ++g)
            if (groups[g].mediaPath == job.range.mediaPath && groups[g].keyPts == key.pts &&
                groups[g].delay == job.source.plan.delay && groups[g].frame == job.source.plan.frame) {
                groups[g].edges.append({frames, output});
                if (!jobsOfGroup[g].contains(j))
                    jobsOfGroup[g].append(j);
                return;
            }
        const Source& s = job.source;
        detail::EdgeGroup group;
        group.mediaPath = job.range.mediaPath;
        group.timeBaseNum = s.facts.timeBase.num;
        group.timeBaseDen = s.facts.timeBase.den;
        group.keyPts = key.pts;
        group.keyDts = key.dts;
        group.delay = s.plan.delay;
        group.frame = s.plan.frame;
        group.streamId = s.facts.streamId;
        group.skipUnreferenced = s.facts.codec == AV_CODEC_ID_H264;
        group.edges.append({frames, output});
        groups.append(group);
        jobsOfGroup.append(QList<int>{j});
    };
    for (int j = 0; j < jobs.size(); ++j) {
        const Plan& plan = jobs[j].source.plan;
        if (plan.head())
            add(j, plan.headKey, plan.headFrames, jobs[j].head);
        if (plan.tail())
            add(j, plan.tailKey, plan.tailFrames, jobs[j].tail);
    }
    return groups;
}

// Why an encoded part of the job, opened, cannot join its source's copy; none when it can.
std::optional<QString> partRefusal(const Job& job, const AVFormatContext& part) {
    if (job.source.plan.whole)
        return std::nullopt;
    if (const auto mismatch = partMismatch(part, job.source.facts))
        return Texts::textTheEncoderSPartDiffers1().arg(*mismatch);
    return std::nullopt;
}

// Waits until the part at a path can be read, and checks it once the join
// opened it: why it never can or cannot join, or nothing.
struct AwaitPart {
    std::function<std::optional<QString>(const QString& path)> ready;
    std::function<std::optional<QString>(const QString& path, const AVFormatContext& part)> fits;
};

// One file a call writes from the parts of some of its jobs.
struct Output {
    QList<int> jobs;
    QList<int> after;   // the outputs it is written from, which come first
    double seconds = 0; // of the picture it copies
    // Writes the file, waiting for each encoded part when it comes to it, and
    // reports the seconds done; sets refused when a part could not join.
    // Why it failed, or nothing.
    std::function<std::optional<QString>(const CancelToken&, const std::function<void(double)>&, const AwaitPart&,
                                         bool& refused)>
        write;
    enum class State { waiting, written, unsuitable, failed };
    State state = State::waiting;
    QString failure;
};

// Encodes the edges of all jobs and writes every output beside them, all side
// by side (the costliest edges first, then the outputs in the order their
// edges end): an output waits for an encoded part only when its join comes to
// it, so that the copies before it are written while the edges still encode. An output whose edges could not be made,
// or not like the source's stream, is left unsuitable (to be encoded whole).
// progress gets the seconds done: the edges' frames, then the outputs'.
void runCut(const QList<Job>& jobs, QList<Output>& outputs, const WorkRunner* runner, const CancelToken& cancel,
            const std::function<void(double seconds)>& progress) {
    QList<QList<int>> jobsOfGroup;
    const QList<detail::EdgeGroup> groups = edgeGroups(jobs, jobsOfGroup);
    QList<int> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return groups[a].cost() > groups[b].cost(); });
    QList<int> position(groups.size());
    for (int at = 0; at < order.size(); ++at)
        position[order[at]] = at;
    // The groups each job waits for, and the outputs in the order their last group comes.
    QList<QList<int>> groupsOfJob(jobs.size());
    for (int g = 0; g < groups.size(); ++g)
        for (int j : jobsOfGroup[g])
            groupsOfJob[j] << g;
    QList<int> lastGroup(outputs.size(), -1);
    for (int o = 0; o < outputs.size(); ++o)
        for (int j : outputs[o].jobs)
            for (int g : groupsOfJob[j])
                lastGroup[o] = std::max(lastGroup[o], position[g]);
    QList<int> outputOrder(outputs.size());
    std::iota(outputOrder.begin(), outputOrder.end(), 0);
    std::stable_sort(outputOrder.begin(), outputOrder.end(), [&](int a, int b) { return lastGroup[a] < lastGroup[b]; });

    // All groups are encoded at once, each on its share of the processors
    // (a thread of its own when there are more groups than processors: none
    // is left to run alone at the end with processors idle); the outputs wait
    // beside them for their edges. A long list of chunks is taken a few at a
    // time.
    const int edgeCount = int(groups.size());
    const int atOnce = std::min<int>(edgeCount, 2 * processors());
    const int width = std::min<int>(edgeCount + int(outputs.size()), atOnce + processors());
    const int threads = std::max(1, processors() / std::max(1, atOnce));
    std::mutex mutex;
    std::condition_variable groupEnded;
    QList<bool> groupDone(groups.size(), false);
    QList<std::optional<QString>> groupFailure(groups.size());
    QList<double> encoded(groups.size(), 0);
    QList<double> written(outputs.size(), 0);
    const auto report = [&] {
        double sum = 0;
        for (double s : std::as_const(encoded))
            sum += s;
        for (double s : std::as_const(written))
            sum += s;
        if (progress)
            progress(sum);
    };
    const auto edgePiece = [&](int g, const CancelToken& token) {
        const Job& job = jobs[jobsOfGroup[g].first()];
        const double frameSeconds =
            double(job.source.plan.frame) * job.source.facts.timeBase.num / job.source.facts.timeBase.den;
        const auto why = detail::encodeEdges(groups[g], job.encoding, threads, token, [&](int frames) {
            std::lock_guard lock(mutex);
            encoded[g] = frames * frameSeconds;
            report();
        });
        {
            std::lock_guard lock(mutex);
            groupDone[g] = true;
            groupFailure[g] = why;
        }
        groupEnded.notify_all();
        if (why && !token.isCancelled())
            LogMan::app().warning(
                QStringLiteral("key-frame cut of %1 not possible: %2").arg(job.range.mediaPath, *why));
    };
    const auto end = [&](Output& output, Output::State state, const QString& failure) {
        {
            std::lock_guard lock(mutex);
            output.state = state;
            output.failure = failure;
        }
        groupEnded.notify_all();
    };
    QHash<QString, int> groupOfPart;
    QHash<QString, int> jobOfPart;
    for (int g = 0; g < groups.size(); ++g)
        for (const detail::Edge& edge : groups[g].edges)
            groupOfPart.insert(edge.output, g);
    for (int j = 0; j < jobs.size(); ++j) {
        jobOfPart.insert(jobs[j].head, j);
        jobOfPart.insert(jobs[j].tail, j);
    }
    const auto outputPiece = [&](int o, const CancelToken& token) {
        Output& output = outputs[o];
        const CancelCallback wake = token.onCancel([&] { groupEnded.notify_all(); });
        {
            std::unique_lock lock(mutex);
            groupEnded.wait(lock, [&] {
                if (token.isCancelled())
                    return true;
                for (int a : output.after)
                    if (outputs[a].state == Output::State::waiting)
                        return false;
                return true;
            });
        }
        if (token.isCancelled())
            return end(output, Output::State::failed, MText::sysCancel());
        for (int a : output.after)
            if (outputs[a].state != Output::State::written)
                return end(output, outputs[a].state, outputs[a].failure);
        const auto notPossible = [&](const QString& path, const std::optional<QString>& why) {
            if (why)
                LogMan::app().info(QStringLiteral("key-frame cut of ") + jobs[jobOfPart.value(path)].range.mediaPath +
                                   QStringLiteral(" not possible: ") + *why);
            return why;
        };
        AwaitPart await;
        await.ready = [&](const QString& path) -> std::optional<QString> {
            const auto group = groupOfPart.constFind(path);
            if (group == groupOfPart.constEnd())
                return std::nullopt;
            std::optional<QString> failed;
            {
                std::unique_lock lock(mutex);
                groupEnded.wait(lock, [&] { return token.isCancelled() || groupDone[*group]; });
                if (token.isCancelled())
                    return MText::sysCancel();
                failed = groupFailure[*group];
            }
            if (!failed && !QFileInfo::exists(path))
                failed = Texts::textItsEdgeWasNotEncoded();
            return notPossible(path, failed);
        };
        await.fits = [&](const QString& path, const AVFormatContext& part) -> std::optional<QString> {
            if (!jobOfPart.contains(path))
                return std::nullopt;
            return notPossible(path, partRefusal(jobs[jobOfPart.value(path)], part));
        };
        bool refused = false;
        const auto failure = output.write(
            token,
            [&](double seconds) {
                std::lock_guard lock(mutex);
                written[o] = std::min(seconds, output.seconds);
                report();
            },
            await, refused);
        if (token.isCancelled())
            return end(output, Output::State::failed, MText::sysCancel());
        if (refused)
            return end(output, Output::State::unsuitable, QString());
        end(output, failure ? Output::State::failed : Output::State::written, failure.value_or(QString()));
    };
    runPieces(runner, edgeCount + int(outputs.size()), std::max(1, width), cancel,
              [&](int at, const CancelToken& token) {
                  if (at < edgeCount)
                      edgePiece(order[at], token);
                  else
                      outputPiece(outputOrder[at - edgeCount], token);
              });
}

} // namespace

QList<KeyFrameCutOutcome> cutAtKeyFrames(const QList<KeyFrameRange>& ranges, const WorkRunner* runner,
                                         const CancelToken& cancel, const KeyFrameCutProgress& progress) {
    QList<KeyFrameCutOutcome> outcomes(ranges.size());
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir parts(QDir(QDir::tempPath()).filePath(QStringLiteral("cut-XXXXXX")));
    const QList<Job> jobs = planJobs(ranges, parts, runner, cancel, outcomes);
    if (jobs.isEmpty() || cancel.isCancelled())
        return outcomes;
    const qint64 planned = clock.restart();
    // Each range joined on its own: the picture from its parts, the sound and
    // subtitles copied from the source from the asked start, so the two keep
    // their places, and the media's description and its chapters over the range.
    QList<Output> outputs;
    for (int j = 0; j < jobs.size(); ++j) {
        const Job& job = jobs[j];
        Output output;
        output.jobs = {j};
        output.seconds = job.seconds - job.encodedSeconds;
        output.write = [&job](const CancelToken& token, const std::function<void(double)>& done, const AwaitPart& await,
                              bool& refused) -> std::optional<QString> {
            const Plan& plan = job.source.plan;
            const AVRational tb = job.source.facts.timeBase;
            const qint64 lead = leadOf(job);
            bool silent = false;
            const QList<detail::PlacedRange> placed{
                {plan.firstFrame, plan.lastFrame + plan.frame - plan.firstFrame, lead}};
            if (auto why =
                    detail::copySound(job.range.mediaPath, tb.num, tb.den, placed, lead, job.sound, silent, token))
                return outputFailedText(targetOfPartial(job.range.output), *why);
            detail::PictureJoin join;
            join.pieces = picturePieces(job, lead);
            join.timeBaseNum = tb.num;
            join.timeBaseDen = tb.den;
            join.pictureOf = job.range.mediaPath;
            join.sound = silent ? QString() : job.sound;
            join.metadataOf = job.range.mediaPath;
            join.chapters = {detail::ChapterRange{job.range.mediaPath, job.from, *secondsOf(job.range.to)}};
            join.output = job.range.output;
            join.target = targetOfPartial(job.range.output);
            join.seconds = job.seconds;
            join.awaitPart = await.ready;
            join.partFits = await.fits;
            join.partRefused = &refused;
            const double copied = job.seconds - job.encodedSeconds;
            const auto failure = detail::joinPicture(
                join, token, [&](double seconds) { done(std::min(seconds, job.seconds) * copied / job.seconds); });
            QFile::remove(job.sound);
            if (failure || refused || !job.range.written || token.isCancelled())
                return failure;
            return job.range.written();
        };
        outputs.append(output);
    }
    runCut(jobs, outputs, runner, cancel, progress);
    for (const Output& output : std::as_const(outputs)) {
        const Job& job = jobs[output.jobs.first()];
        if (output.state == Output::State::written) {
            outcomes[job.index] = {KeyFrameCutEnd::cut, QString(), job.seconds, job.encodedAs};
            continue;
        }
        QFile::remove(job.range.output);
        if (output.state == Output::State::failed || cancel.isCancelled())
            outcomes[job.index] = {KeyFrameCutEnd::failed, cancel.isCancelled() ? MText::sysCancel() : output.failure,
                                   0};
    }
    LogMan::app().info(QStringLiteral("key-frame cut: planned %1 of %2 ranges in %3 ms, cut in %4 ms")
                           .arg(jobs.size())
                           .arg(ranges.size())
                           .arg(planned)
                           .arg(clock.elapsed()));
    return outcomes;
}

KeyFrameCutOutcome cutJoinedAtKeyFrames(const QString& mediaPath, const QList<ClipRange>& ranges, const QString& output,
                                        const WorkRunner* runner, const CancelToken& cancel,
                                        const KeyFrameCutProgress& progress) {
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir parts(QDir(QDir::tempPath()).filePath(QStringLiteral("cut-XXXXXX")));
    QList<KeyFrameRange> asked;
    for (const ClipRange& range : ranges)
        asked.append({mediaPath, range.from, range.to, output});
    QList<KeyFrameCutOutcome> planned(asked.size());
    const QList<Job> jobs = planJobs(asked, parts, runner, cancel, planned);
    if (cancel.isCancelled())
        return {KeyFrameCutEnd::failed, MText::sysCancel(), 0};
    if (jobs.isEmpty() || jobs.size() != asked.size())
        return {};
    for (const KeyFrameCutOutcome& outcome : std::as_const(planned))
        if (outcome.end == KeyFrameCutEnd::failed)
            return outcome;
    double seconds = 0, encoded = 0;
    for (const Job& job : jobs) {
        seconds += job.seconds;
        encoded += job.encodedSeconds;
    }
    const Job& first = jobs.first();
    const AVRational tb = first.source.facts.timeBase;
    // The first picture where it lies after the asked start; each range's right after the one before.
    const qint64 lead = leadOf(first);
    QList<detail::PlacedRange> placed;
    qint64 at = lead;
    for (const Job& job : jobs) {
        const Plan& plan = job.source.plan;
        placed.append({plan.firstFrame, plan.lastFrame + plan.frame - plan.firstFrame, at});
        at += placed.last().length;
    }
    // The sound is copied beside the edges; the picture joined with it once both are done.
    const QString ext = QFileInfo(output).suffix();
    const QString sound = parts.filePath(QStringLiteral("sound.") + ext);
    bool silent = false;
    Output copied;
    copied.write = [&](const CancelToken& token, const std::function<void(double)>&, const AwaitPart&,
                       bool&) -> std::optional<QString> {
        if (auto why = detail::copySound(mediaPath, tb.num, tb.den, placed, lead, sound, silent, token))
            return outputFailedText(targetOfPartial(output), *why);
        return std::nullopt;
    };
    Output joined;
    // Where the join's writing had got, in seconds of its picture.
    double handed = 0;
    bool joinStarted = false;
    for (int j = 0; j < jobs.size(); ++j)
        joined.jobs << j;
    joined.after = {0};
    joined.seconds = seconds - encoded;
    // A picture whose frames are not all of one length (a phone's variable
    // rate) is decoded further ahead of its showing where its frames last
    // longer: a range placed right after one of shorter frames would be
    // decoded before that one's end, which no file can hold. Every range is
    // decoded as far ahead as the one decoded furthest ahead.
    qint64 furthest = 0;
    for (const Job& job : jobs)
        furthest = std::max(furthest, job.source.plan.delay);
    joined.write = [&](const CancelToken& token, const std::function<void(double)>& done, const AwaitPart& await,
                       bool& refused) -> std::optional<QString> {
        detail::PictureJoin join;
        for (int j = 0; j < jobs.size(); ++j)
            for (detail::PicturePiece piece : picturePieces(jobs[j], placed[j].at)) {
                piece.earlier = furthest - jobs[j].source.plan.delay;
                join.pieces << piece;
            }
        join.timeBaseNum = tb.num;
        join.timeBaseDen = tb.den;
        join.pictureOf = mediaPath;
        join.sound = silent ? QString() : sound;
        join.metadataOf = silent ? QString() : mediaPath;
        // Each range's chapters where its picture now starts, the asked start of the first at 0.
        for (int j = 0; j < jobs.size(); ++j)
            if (const auto to = secondsOf(jobs[j].range.to))
                join.chapters << detail::ChapterRange{mediaPath, jobs[j].from, *to,
                                                      double(placed[j].at - leadOf(jobs[j])) * tb.num / tb.den};
        join.output = output;
        join.target = targetOfPartial(output);
        join.seconds = seconds;
        join.awaitPart = await.ready;
        join.partFits = await.fits;
        join.partRefused = &refused;
        join.handedSeconds = &handed;
        joinStarted = true;
        return detail::joinPicture(
            join, token, [&](double written) { done(std::min(written, seconds) * (seconds - encoded) / seconds); });
    };
    QList<Output> outputs{copied, joined};
    runCut(jobs, outputs, runner, cancel, progress);
    LogMan::app().info(
        QStringLiteral("key-frame cut of %1 ranges into one file in %2 ms").arg(jobs.size()).arg(clock.elapsed()));
    switch (outputs.last().state) {
    case Output::State::written:
        return {KeyFrameCutEnd::cut, QString(), seconds, first.encodedAs};
    case Output::State::failed: {
        QFile::remove(output);
        KeyFrameCutOutcome failed{KeyFrameCutEnd::failed,
                                  cancel.isCancelled() ? MText::sysCancel() : outputs.last().failure, 0};
        if (joinStarted)
            failed.failedAtSeconds = handed;
        return failed;
    }
    default:
        QFile::remove(output);
        return {};
    }
}

KeyFrameCutOutcome cutAtKeyFrames(const QString& mediaPath, const QString& from, const QString& to,
                                  const QString& output, const CancelToken& cancel,
                                  const KeyFrameCutProgress& progress) {
    return cutAtKeyFrames(QList<KeyFrameRange>{{mediaPath, from, to, output}}, nullptr, cancel, progress).first();
}

} // namespace MediaKit
