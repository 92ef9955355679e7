// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One fact about the media QuickCut works on, as one name and one value; uuid
// is the row's identity, so two rows may share a name.
struct QCProbeInfo {
    QString name;
    QString value;
    QString uuid;
    bool operator==(const QCProbeInfo&) const = default;
};
