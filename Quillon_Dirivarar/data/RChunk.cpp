// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RChunk.h"
#include "texts/Texts.h"

#include "data/RSubtitle.h"
#include "velkkit/MText.h"
#include "velkkit/NumberText.h"

#include <QCoreApplication>

// Builds the one-line description of an audio chunk from its time span, its length and the wording
// of its state. The methods reach the record's fields by a downcast, so they may run only on an
// object that really is an RChunk.
const RChunk& RecordOps<RChunk>::self() const {
    return static_cast<const RChunk&>(*this);
}

// Paused and deleted chunks have no wording, so their summary ends right after the arrow.
QString RecordOps<RChunk>::stateText() const {
    switch (self().state) {
    case RChunkState::finished:
        return Texts::textFinished();
    case RChunkState::processing:
        return MText::sysProcessing();
    case RChunkState::normal:
        return Texts::textQueue();
    case RChunkState::pause:
    case RChunkState::deleted:
        return QString();
    }
    return QString();
}

QString RecordOps<RChunk>::summaryText() const {
    const RChunk& c = self();
    // The integer division drops the remainder: 1500 to 4200 spans 2700, shown as 2 seconds.
    return RowTime::text(c.start, TimeForm::srt) + QStringLiteral(" - ") + RowTime::text(c.end, TimeForm::srt) +
           QStringLiteral(" \u23F0") + Int::hmsDurationText((c.end - c.start) / 1000, UnitsStyle::abbreviated) +
           QStringLiteral(" -> ") + stateText();
}
