// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MPVTrack.h"

#include "texts/Texts.h"

#include <QStringList>

namespace {
// Names track types in mpv's words and builds the texts shown for tracks. The table is indexed by
// the value of TrackType in both directions, so its order must stay that of the enum: "sub" is at
// index 2, which is TrackType::sub.
constexpr const char* kTypeTexts[] = {"audio", "video", "sub", "secondSub"};
}

// The match is exact, case included; other text gives nullopt. The loop's 4 must follow the
// table's length.
std::optional<MPVTrack::TrackType> MPVTrack::trackType(const QString& text) {
    for (int i = 0; i < 4; ++i)
        if (text == QLatin1String(kTypeTexts[i]))
            return TrackType(i);
    return std::nullopt;
}

QString MPVTrack::typeText(TrackType type) {
    return QString::fromLatin1(kTypeTexts[int(type)]);
}

MPVTrack::MPVTrack(qint64 id, TrackType type, bool isDefault, bool isForced, bool isSelected, bool isExternal)
    : id(id), type(type), isDefault(isDefault), isForced(isForced), isSelected(isSelected), isExternal(isExternal) {}

std::shared_ptr<const MPVTrack> MPVTrack::noneTrack() {
    // Built on the first call and shared afterwards, so the title keeps the text it had then.
    static const std::shared_ptr<const MPVTrack> none = [] {
        auto track = std::make_shared<MPVTrack>(0, TrackType::video, false, false, false, false);
        track->title = Texts::textNone();
        return track;
    }();
    return none;
}

// "en" and "Commentary" give "en Commentary"; with neither, the result is empty.
QString MPVTrack::readableTitle() const {
    QStringList parts;
    if (lang && !lang->isEmpty())
        parts << *lang;
    if (title && !title->isEmpty())
        parts << *title;
    return parts.join(QLatin1Char(' '));
}
