// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Data {
// One two-digit lower-case hex text per byte, in order.
QStringList hexPairs(const QByteArray& bytes);
} // namespace Data

namespace Bundle {
// Text values of an information dictionary; none when missing or not text.
std::optional<QString> shortVersionString(const QVariantMap& info);
std::optional<QString> bundleVersionString(const QVariantMap& info);
} // namespace Bundle

// Operations on lists. Elements of the set-based ones need std::hash.
namespace Array {

// The distinct elements, in no particular order.
template <class T> std::vector<T> uniqued(const std::vector<T>& items) {
    const std::unordered_set<T> distinct(items.begin(), items.end());
    return std::vector<T>(distinct.begin(), distinct.end());
}

template <class C> bool isNotEmpty(const C& items) {
    return !items.empty();
}

template <class T> std::vector<T> lastElements(const std::vector<T>& items, std::size_t count) {
    const std::size_t start = count < items.size() ? items.size() - count : 0;
    return std::vector<T>(items.begin() + std::ptrdiff_t(start), items.end());
}

// Elements found in exactly one of the two lists, each once, in no particular order.
template <class T> std::vector<T> symmetricDifference(const std::vector<T>& a, const std::vector<T>& b) {
    const std::unordered_set<T> left(a.begin(), a.end());
    const std::unordered_set<T> right(b.begin(), b.end());
    std::vector<T> result;
    for (const T& item : left)
        if (!right.contains(item))
            result.push_back(item);
    for (const T& item : right)
        if (!left.contains(item))
            result.push_back(item);
    return result;
}

template <class C> auto safe(const C& items, long long index) -> std::optional<typename C::value_type> {
    if (index < 0 || index >= static_cast<long long>(items.size()))
        return std::nullopt;
    return items[static_cast<typename C::size_type>(index)];
}

// Moves the first element equal to the item to the end; later equal elements
// stay where they are. Without such an element the list is left unchanged.
template <class C, class T> void repush(C& items, const T& item) {
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end())
        return;
    items.erase(found);
    items.push_back(item);
}

} // namespace Array

namespace Sequence {
// Runs the operation on each element in order, one at a time; the first
// exception stops the walk and reaches the caller.
template <class C, class Op> void asyncForEach(const C& items, Op&& operation) {
    for (const auto& item : items)
        operation(item);
}
} // namespace Sequence
