#include "data/RChunk.h"

#include "MText.h"
#include "NumberText.h"
#include "data/RSubtitle.h"

#include <QCoreApplication>

namespace {
// The application's own interface text for a key; the key itself until a
// translation for it is installed.
QString appText(const char* key) {
    return QCoreApplication::translate("Quillon", key);
}
} // namespace

const RChunk& RecordOps<RChunk>::self() const {
    return static_cast<const RChunk&>(*this);
}

QString RecordOps<RChunk>::stateText() const {
    switch (self().state) {
    case RChunkState::finished:
        return appText("textFinished");
    case RChunkState::processing:
        return MText::sysProcessing();
    case RChunkState::normal:
        return appText("textQueue");
    case RChunkState::pause:
    case RChunkState::deleted:
        return QString();
    }
    return QString();
}

QString RecordOps<RChunk>::summaryText() const {
    const RChunk& c = self();
    return RowTime::srtText(c.start) + QStringLiteral(" - ") + RowTime::srtText(c.end) + QStringLiteral(" \u23F0") +
           Int::hmsDurationText((c.end - c.start) / 1000, UnitsStyle::abbreviated) + QStringLiteral(" -> ") +
           stateText();
}
