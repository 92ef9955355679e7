// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <string_view>
#include <variant>

// A stored primary key of either kind. Links hold their target's key only, so a
// link can name a record class that is merely declared at that point (records
// link to each other in cycles: a project to its latest task, a task to its
// project).
using StoredKey = std::variant<qint64, QString>;

inline QVariant storedKeyVariant(const StoredKey& key) {
    return std::visit([](const auto& k) { return QVariant::fromValue(k); }, key);
}

// A field whose C++ name would be a keyword carries a trailing underscore
// (virtual_); it is stored and queried under the name without it.
inline QString storedFieldName(const char* name) {
    QString stored = QString::fromLatin1(name);
    if (stored.endsWith(QLatin1Char('_')))
        stored.chop(1);
    return stored;
}

namespace RecordLinkDetail {
template <class T> constexpr std::string_view rawTypeName() {
    return __PRETTY_FUNCTION__;
}
} // namespace RecordLinkDetail

// The record class a link points to, named after its C++ type: record classes
// are stored under their type's name (the record macro checks this), and the
// name can be had while the type is still incomplete.
template <class R> constexpr std::string_view recordTypeName() {
    constexpr std::string_view full = RecordLinkDetail::rawTypeName<R>();
    constexpr std::string_view marker = "T = ";
    constexpr auto start = full.find(marker) + marker.size();
    constexpr auto end = full.find_first_of(";]", start);
    return full.substr(start, end - start);
}

// A link to one record of class R, or to none. Stored as the target's key in
// one column; cleared by the store when the target is removed.
template <class R> class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    explicit Link(qint64 key) : m_key(StoredKey(key)) {}
    explicit Link(const QString& key) : m_key(StoredKey(key)) {}
    explicit Link(std::optional<StoredKey> key) : m_key(std::move(key)) {}
    template <class RR = R> static Link to(const RR& record) { return Link(record.primaryKey()); }

    bool isNull() const { return !m_key.has_value(); }
    explicit operator bool() const { return m_key.has_value(); }
    const std::optional<StoredKey>& storedKey() const { return m_key; }

    // The target's key in its own type (QString or qint64).
    template <class RR = R> std::optional<typename RR::Key> key() const {
        if (!m_key)
            return std::nullopt;
        if (const auto* k = std::get_if<typename RR::Key>(&*m_key))
            return *k;
        return std::nullopt;
    }
    template <class RR = R> bool pointsTo(const RR& record) const { return key<RR>() == record.primaryKey(); }

    bool operator==(const Link&) const = default;

private:
    std::optional<StoredKey> m_key;
};

// An ordered list of links to records of class R, kept in a link table of its
// own. Entries whose target is removed drop out of the list.
template <class R> class LinkList {
public:
    LinkList() = default;

    template <class RR = R> void append(const RR& record) { m_keys.append(StoredKey(record.primaryKey())); }
    void appendKey(const StoredKey& key) { m_keys.append(key); }
    void clear() { m_keys.clear(); }
    void removeAt(qsizetype i) { m_keys.removeAt(i); }
    qsizetype size() const { return m_keys.size(); }
    bool isEmpty() const { return m_keys.isEmpty(); }
    const QList<StoredKey>& storedKeys() const { return m_keys; }

    template <class RR = R> QList<typename RR::Key> keys() const {
        QList<typename RR::Key> out;
        for (const auto& k : m_keys)
            if (const auto* typed = std::get_if<typename RR::Key>(&k))
                out.append(*typed);
        return out;
    }

    bool operator==(const LinkList&) const = default;

private:
    QList<StoredKey> m_keys;
};
