// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/LLMRTables.h"
#include "platform/objectstore/ObjectStore.h"

#include <gtest/gtest.h>

#include <type_traits>

// Every field moved off its default, so that a round trip shows each one is
// stored under a column of its own and read back unchanged. Links point to
// records the test stores first (Perturb::target).
struct Perturb {
    void operator()(bool& v) const { v = !v; }
    void operator()(qint64& v) const { v = v * 3 + 7; }
    void operator()(float& v) const { v += 0.1f; }
    void operator()(double& v) const { v += 1.0 / 3.0; }
    void operator()(QString& v) const { v += QStringLiteral("ü'\"; --%1"); }
    void operator()(QDateTime& v) const { v = QDateTime::fromMSecsSinceEpoch(1789012345678); }
    void operator()(QList<double>& v) const { v = {2.5, -1.0 / 7.0, 0.0}; }
    void operator()(LegacyApiKey&) const {} // never stored; the key tests cover it
    template <StoredEnumType E> void operator()(E& v) const {
        const auto cases = allCases<E>();
        v = v == cases.back() ? cases.front() : cases.back();
    }
    template <class R> void operator()(Link<R>& v) const { v = Link<R>::to(target<R>()); }
    template <class R> void operator()(LinkList<R>& v) const {
        R a = target<R>(), b = target<R>();
        b.id += 1;
        v.append(b);
        v.append(a);
    }
    template <class T> void operator()(std::optional<T>& v) const {
        T inner = v.value_or(T{});
        (*this)(inner);
        v = inner;
    }

    template <class R> static R target() {
        R r;
        if constexpr (std::is_same_v<typename R::Key, QString>)
            r.setPrimaryKey(QStringLiteral("target"));
        else
            r.setPrimaryKey(900);
        return r;
    }
};

template <class R> R perturbed() {
    R record;
    R::visitFields([&](const char*, auto member) { Perturb{}(record.*member); });
    return record;
}

// Stores a record with every field off its default and expects each field back
// as written.
template <class R> void expectEveryFieldRoundTrips() {
    const R written = perturbed<R>();
    ObjectStore::write([&](WriteTxn& t) { t.put(written); });
    const auto read = ObjectStore::object<R>(written.primaryKey());
    ASSERT_TRUE(read.has_value()) << R::recordClassName;

    const R fresh;
    R::visitFields([&](const char* name, auto member) {
        using T = std::remove_cvref_t<decltype(fresh.*member)>;
        EXPECT_TRUE(read.value().*member == written.*member) << R::recordClassName << "." << name;
        if constexpr (!std::is_same_v<T, LegacyApiKey>) {
            EXPECT_FALSE(fresh.*member == written.*member) << R::recordClassName << "." << name << " kept its default";
        }
    });
}
