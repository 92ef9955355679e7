// SPDX-License-Identifier: GPL-3.0-or-later
#include "download/SubFolderLabels.h"

#include "velkkit/MText.h"

namespace SubFolderLabels {

// The switch has no default branch, so a scheme without a case of its own ends at the empty text
// below it.
QString label(RSaveToSubFolderType type) {
    switch (type) {
    case RSaveToSubFolderType::none:
        return MText::sysNone();
    case RSaveToSubFolderType::mm:
        return QStringLiteral("MM");
    case RSaveToSubFolderType::mmdd:
        return QStringLiteral("MM-dd");
    case RSaveToSubFolderType::mm_dd:
        return QStringLiteral("MM/dd");
    case RSaveToSubFolderType::yyyyMM:
        return QStringLiteral("yyyy-MM");
    case RSaveToSubFolderType::yyyy_mm:
        return QStringLiteral("yyyy/MM");
    case RSaveToSubFolderType::yyyyMMdd:
        return QStringLiteral("yyyy-MM-dd");
    case RSaveToSubFolderType::yyyyMM_dd:
        return QStringLiteral("yyyy-MM/dd");
    case RSaveToSubFolderType::yyyy_mm_dd:
        return QStringLiteral("yyyy/MM/dd");
    }
    return QString();
}

std::optional<RSaveToSubFolderType> fromStored(qint64 value) {
    // The range is checked before the conversion: -1 and 9 give no scheme, 0 and 8 still do.
    if (value < 0 || value > 8)
        return std::nullopt;
    return enumFromCode<RSaveToSubFolderType>(value);
}

QString menuIdentity(const QString& saveTo, RSaveToSubFolderType setting,
                     std::optional<RSaveToSubFolderType> groupType) {
    // For "Films", mmdd and no group this gives "Films-MM-dd-" and the label of none. Labels and
    // folders may contain "-" themselves, so the text serves for comparing, not for splitting.
    return saveTo + u'-' + label(setting) + u'-' + label(groupType.value_or(RSaveToSubFolderType::none));
}

} // namespace SubFolderLabels
