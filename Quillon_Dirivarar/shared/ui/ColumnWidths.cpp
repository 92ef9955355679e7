// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ColumnWidths.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

int columnTitleWidth(const QHeaderView* header, int section) {
    const QAbstractItemModel* model = header->model();
    // With no model there is no title to measure, and 0 makes fixColumnWidth keep the width it was
    // given.
    if (!model)
        return 0;
    const QString title = model->headerData(section, header->orientation()).toString();
    if (title.isEmpty())
        return 0;
    return header->fontMetrics().horizontalAdvance(title) +
           2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

void fixColumnWidth(QHeaderView* header, int section, int width) {
    header->setSectionResizeMode(section, QHeaderView::Fixed);
    // A title 60 wide with margins of 4 needs 68: a width of 50 becomes 68, a width of 80 stays.
    header->resizeSection(section, std::max(width, columnTitleWidth(header, section)));
}
