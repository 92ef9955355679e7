// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../EditorFixture.h"

// Rows "row 1" .. "row n", one second apart, in cue order.
inline QList<RowSpec> numberedRows(int count) {
    QList<RowSpec> specs;
    for (int i = 0; i < count; ++i)
        specs.append({double(i + 1), i * 1000, i * 1000 + 900, QStringLiteral("row %1").arg(i + 1)});
    return specs;
}
