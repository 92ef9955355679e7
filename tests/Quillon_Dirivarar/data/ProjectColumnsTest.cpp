// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RProject.h"
#include "data/RProjectPreset.h"

#include <QFile>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// One line per field as an existing database file holds it: name, declared
// type, NOT NULL, the value an added column starts with, and what a new
// record stores. Dates default to the moment of creation, so they show as
// "now" rather than a value.
template <class R> QStringList describedColumns() {
    const ClassSchema schema = schemaOf<R>();
    const R fresh;
    QStringList lines;
    qsizetype index = 0;
    R::visitFields([&](const char*, auto member) {
        using T = std::remove_cvref_t<decltype(fresh.*member)>;
        const FieldSchema& f = schema.fields.at(index++);
        QString stored;
        if constexpr (IsLinkList<T>::value)
            stored = QStringLiteral("link list of ") + f.linkTarget;
        else if constexpr (std::is_same_v<T, QDateTime>)
            stored = QStringLiteral("now");
        else
            stored = describeSqlValue(Column<T>::toSql(fresh.*member));
        lines.append(QStringList{f.name, f.sqlType.isEmpty() ? QStringLiteral("-") : f.sqlType,
                                 f.notNull ? QStringLiteral("not-null") : QStringLiteral("null"), f.zero, stored}
                         .join(QStringLiteral(" | ")));
    });
    return lines;
}

QStringList expectedColumns(const char* recordClass) {
    QFile file(QStringLiteral(QUILLON_DATA_FIXTURES "/") + QLatin1String(recordClass) + QStringLiteral(".columns"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Existing database files were written with these columns; a field table that
// drifts from them would add, retype or re-default columns under the user's data.
template <class R> void expectTheColumnsOfExistingFiles() {
    const QStringList actual = describedColumns<R>();
    const QStringList expected = expectedColumns(R::recordClassName);
    ASSERT_FALSE(expected.isEmpty()) << R::recordClassName;
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = actual.value(i, QStringLiteral("<none>"));
        const QString e = expected.value(i, QStringLiteral("<none>"));
        ASSERT_EQ(a, e) << R::recordClassName << " column " << i;
    }
}

TEST(ProjectColumns, ProjectAndPresetKeepTheColumnsOfExistingFiles) {
    expectTheColumnsOfExistingFiles<RProject>();
    expectTheColumnsOfExistingFiles<RProjectPreset>();
}

} // namespace
