// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/objectstore/ColumnCoding.h"
#include "platform/objectstore/RecordLink.h"

#include <QList>
#include <QString>

#include <string_view>

// Record classes are declared once, as a table of fields:
//
//   #define RCHAPTER_FIELDS(X) X(qint64, id, 0) X(QString, title, QString())  [one line per field,
//       X(std::optional<qint64>, endTime, std::nullopt)                        each ending in a backslash]
//   QUILLON_RECORD(RChapter, "RChapter", RCHAPTER_FIELDS, id)
//
// From that one table follow the C++ struct (each field with its default), the
// stored table (one column per field, a link table per LinkList) and the
// column bindings, so that the three cannot disagree. The record class is
// stored under the struct's name.
//
// Operations of a record, and state it keeps in memory only, go into a
// specialisation of RecordOps declared before the record:
//
//   struct RChapter;
//   template <> struct RecordOps<RChapter> {
//       std::optional<qint64> duration; // not stored
//       QString label() const;          // implemented with self()
//       bool operator==(const RecordOps&) const { return true; }
//   protected:
//       const RChapter& self() const;
//   };
//
// In-memory state never takes part in equality or storage. A field whose name
// is a C++ keyword is declared with a trailing underscore (virtual_) and
// stored under the name without it.
template <class R> struct RecordOps {
    bool operator==(const RecordOps&) const { return true; }
};

// What the store knows of one field: its column, or the link table of a list.
struct FieldSchema {
    QString name;
    QString sqlType; // empty for link columns
    bool notNull = true;
    QString zero;       // the constant a column added to an existing table starts with
    QString linkTarget; // record class of a Link or LinkList; empty otherwise
    bool isLinkList = false;
    bool storedKind = false; // a persisted enum (or an optional one), stored as its code
};

// One record class as stored: its name, primary key and fields in
// declaration order.
struct ClassSchema {
    QString name;
    QString keyField;
    bool integerKey = false;
    QList<FieldSchema> fields;

    const FieldSchema* field(const QString& fieldName) const {
        for (const auto& f : fields)
            if (f.name == fieldName)
                return &f;
        return nullptr;
    }
};

template <class T> FieldSchema fieldSchemaOf(const char* name) {
    FieldSchema f;
    f.name = storedFieldName(name);
    if constexpr (IsLinkList<T>::value) {
        f.isLinkList = true;
        f.notNull = false;
        f.linkTarget = QString::fromLatin1(recordTypeName<typename LinkTarget<T>::type>());
    } else {
        f.sqlType = QString::fromLatin1(Column<T>::sqlType);
        f.notNull = !ColumnStorageNullable<T>::value;
        f.zero = QString::fromLatin1(Column<T>::zero);
        if constexpr (IsOptional<T>::value)
            f.storedKind = StoredEnumType<typename T::value_type>;
        else
            f.storedKind = StoredEnumType<T>;
        if constexpr (IsLink<T>::value)
            f.linkTarget = QString::fromLatin1(recordTypeName<typename LinkTarget<T>::type>());
    }
    return f;
}

template <class R> ClassSchema schemaOf() {
    ClassSchema s;
    s.name = QString::fromLatin1(R::recordClassName);
    s.keyField = QString::fromLatin1(R::primaryKeyName);
    s.integerKey = std::is_same_v<typename R::Key, qint64>;
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(std::declval<R>().*member)>;
        s.fields.append(fieldSchemaOf<T>(name));
    });
    return s;
}

#define QUILLON_RECORD_FIELD_(Type, name, ...) Type name = __VA_ARGS__;
#define QUILLON_RECORD_VISIT_(Type, name, ...) visitor(#name, &Self::name);
#define QUILLON_RECORD_COUNT_(Type, name, ...) +1

#define QUILLON_RECORD(Name, ClassName, FIELDS, KeyField)                                                              \
    struct Name : ::RecordOps<Name> {                                                                                  \
        using Self = Name;                                                                                             \
        FIELDS(QUILLON_RECORD_FIELD_)                                                                                  \
        using Key = decltype(KeyField);                                                                                \
        static_assert(std::is_same_v<Key, qint64> || std::is_same_v<Key, QString>,                                     \
                      "a primary key is a qint64 or a QString");                                                       \
        static constexpr const char* recordClassName = ClassName;                                                      \
        static constexpr const char* primaryKeyName = #KeyField;                                                       \
        static constexpr int fieldCount = 0 FIELDS(QUILLON_RECORD_COUNT_);                                             \
        const Key& primaryKey() const { return KeyField; }                                                             \
        void setPrimaryKey(const Key& key) { KeyField = key; }                                                         \
        template <class Visitor> static void visitFields(Visitor&& visitor) { FIELDS(QUILLON_RECORD_VISIT_) }          \
        bool operator==(const Name&) const = default;                                                                  \
    };                                                                                                                 \
    static_assert(std::string_view(ClassName) == std::string_view(#Name),                                              \
                  "a record class is stored under its type's name");                                                   \
    static_assert(recordTypeName<Name>() == std::string_view(#Name));
