// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/AudioTrack.h"

#include <QHash>

namespace {

// The text after the first occurrence of key, up to a second one.
QString valueAfter(const QString& field, const QString& key) {
    // Splitting on the key puts whatever precedes it in parts[0], so a prefixed field such as
    // "tag:language=eng" still gives "eng". Without the key there is one part, and the result is a
    // null string.
    const QStringList parts = field.split(key);
    return parts.size() > 1 ? parts[1] : QString();
}

} // namespace

std::optional<AudioTrack> AudioTrack::parseLine(const QString& line) {
    if (line.isEmpty())
        return std::nullopt;
    AudioTrack track;
    track.idx = -1;
    for (const QString& rawField : line.split(u'|')) {
        // Lowercases the value along with the key, so titles are stored in lower case and the
        // later tests against "und" and "unknown" need no case handling.
        const QString field = rawField.toLower();
        if (field == u"stream")
            continue;
        if (field.contains(QStringLiteral("index="))) {
            bool ok = false;
            // A value that is not an integer leaves idx as it was, and the field goes on to the
            // tests below.
            const int index = valueAfter(field, QStringLiteral("index=")).toInt(&ok);
            if (ok) {
                track.idx = index;
                continue;
            }
        }
        // Languages come from the language tag alone: disposition flags and
        // other unknown fields never stand in for one.
        if (field.contains(QStringLiteral("codec_name=")))
            track.codec = valueAfter(field, QStringLiteral("codec_name="));
        else if (field.contains(QStringLiteral("language=")))
            track.lang = valueAfter(field, QStringLiteral("language="));
        else if (field.contains(QStringLiteral("title=")))
            track.title = valueAfter(field, QStringLiteral("title="));
        else if (field.contains(QStringLiteral("channels=")))
            track.channels = valueAfter(field, QStringLiteral("channels=")).toInt();
        else if (field.contains(QStringLiteral("channel_layout=")))
            track.channel_layout = valueAfter(field, QStringLiteral("channel_layout="));
    }
    // Since -1 doubles as "no index seen", a line that literally says index=-1 is dropped too.
    if (track.idx == -1)
        return std::nullopt;
    return track;
}

QList<AudioTrack> AudioTrack::parseList(const QString& text, int selectedIndex) {
    QList<AudioTrack> tracks;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const auto track = parseLine(line);
        if (!track)
            continue;
        // The first line with a given index wins; later ones are dropped even if their other
        // fields differ.
        const bool known =
            std::any_of(tracks.begin(), tracks.end(), [&](const AudioTrack& t) { return t.idx == track->idx; });
        if (!known)
            tracks.append(*track);
    }
    if (tracks.isEmpty()) {
        AudioTrack placeholder;
        placeholder.idx = kPlaceholderIndex;
        placeholder.lang = QStringLiteral("Default");
        tracks.append(placeholder);
    }
    // The list is non-empty by now, so first() is valid. Indexes 1 and 2 with selectedIndex 99
    // become -1 and 2, while a lone track keeps its index under 99.
    if (selectedIndex == kFirstTrackIndex || (selectedIndex == kPlaceholderIndex && tracks.size() >= 2))
        tracks.first().idx = kFirstTrackIndex;
    return tracks;
}

QString AudioTrack::displayName(bool withLayout) const {
    QStringList parts;
    if (title && *title != u"und")
        parts << *title;
    else if (lang && *lang != u"und")
        parts << *lang;
    if (codec) {
        if (*codec == u"unknown")
            parts << QStringLiteral("?");
        else if (*codec == u"pcm_s16le")
            parts << QStringLiteral("pcm");
        else
            parts << *codec;
    }
    // The layout also serves as a fallback name when title, language and codec gave nothing. An
    // "unknown" codec has already added "?", so it prevents that fallback.
    if ((withLayout || parts.isEmpty()) && channel_layout && *channel_layout != u"unknown")
        parts << *channel_layout;
    if (parts.isEmpty())
        return QStringLiteral(" q-_-p ");
    return parts.join(u' ');
}

size_t qHash(const AudioTrack& track, size_t seed) {
    // Covers the same fields as operator==, so equal tracks hash alike. An absent text and an
    // empty one share a hash but still compare unequal.
    return qHashMulti(seed, track.idx, track.lang.value_or(QString()), track.title.value_or(QString()),
                      track.codec.value_or(QString()), track.channels, track.channel_layout.value_or(QString()));
}
