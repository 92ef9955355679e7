// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProjectSortOrder.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Live.h"

#include <QCollator>
#include <QLocale>

namespace {

// Orders projects by a list of columns, each a field with a direction, and builds the test a sort
// calls. The test asks the columns in turn and stops at the first that is not a tie. Names go
// through one shared collator setup, which also makes the sort keys, so keys and direct
// comparisons agree.
template <class T> int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// File names compare as people read them: case-blind, numbers by value.
const QCollator& nameCollator() {
    // Each thread builds its collator on first use and keeps it, so a later change of the system
    // locale has no effect on that thread.
    static thread_local const QCollator collator = [] {
        // The C locale has no collation rules (and no numeric mode).
        const QLocale system = QLocale::system();
        QCollator c(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int compareNames(const QString& a, const QString& b) {
    const int c = nameCollator().compare(a, b);
    // Reduced to -1, 0 or 1, so compare can negate it without overflow.
    return (c > 0) - (c < 0);
}

} // namespace

QCollatorSortKey projectNameSortKey(const QString& fileName) {
    return nameCollator().sortKey(fileName);
}

qint64 projectShownLength(const RProject& p) {
    const bool extracting = p.state == ProjectState::audioExtracting;
    // With a probed length of 60000 and 12000 extracted, this gives 60000 while extracting and
    // 12000 afterwards. With no probed length, audioLen is used even while extracting.
    return p.audioAssetLen > 0 && (extracting || p.audioLen <= 0) ? p.audioAssetLen : p.audioLen;
}

int ProjectComparator::compare(const RProject& a, const RProject& b) const {
    int result = 0;
    switch (field) {
    case Field::createTime:
        result = threeWay(a.createTime, b.createTime);
        break;
    case Field::audioLen:
        result = threeWay(projectShownLength(a), projectShownLength(b));
        break;
    case Field::fileName:
        result = compareNames(a.fileName, b.fileName);
        break;
    case Field::mSize:
        result = threeWay(a.mSize, b.mSize);
        break;
    case Field::state:
        // States sort by their enum values, so reordering ProjectState changes the table's order.
        result = threeWay(int(a.state), int(b.state));
        break;
    }
    return reverse ? -result : result;
}

ProjectSortOrder defaultProjectSortOrder(bool newestFirst) {
    using F = ProjectComparator::Field;
    return {
        {F::createTime, newestFirst}, {F::audioLen, true}, {F::fileName, false}, {F::mSize, true}, {F::state, false}};
}

ProjectSortOrder defaultProjectSortOrder() {
    return defaultProjectSortOrder(SettingsStore::read(SettingsKey::tb_order_createtime));
}

std::function<bool(const RProject&, const RProject&)> projectLessThan(const ProjectSortOrder& order) {
    // The order is captured by copy, so the test outlives the caller's list and ignores later
    // changes to it.
    return [order](const RProject& a, const RProject& b) {
        for (const ProjectComparator& column : order)
            if (const int c = column.compare(a, b))
                return c < 0;
        // A full tie must give false both ways, as the standard sorts require; a stable sort then
        // keeps the earlier order.
        return false;
    };
}
