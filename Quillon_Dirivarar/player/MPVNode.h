// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <mpv/client.h>

#include <stdexcept>

// A node format that has no plain value (the OSD string, a nested node).
class MMPVError : public std::runtime_error {
public:
    explicit MMPVError(quint32 format);
    quint32 format() const { return m_format; }

private:
    quint32 m_format;
};

// libmpv's tree values as plain values: none → invalid QVariant, string →
// QString, flag → bool, int64 → qint64, double → double, array → QVariantList,
// map → QVariantMap (a later equal key wins; an empty map is none), byte array
// → QByteArray. A node whose pointer is missing reads as none.
namespace MPVNode {

// Throws MMPVError for a format with no plain value anywhere in the tree.
QVariant parse(const mpv_node& node);

// The node's readable form, one entry per line, nested entries indented by
// two more blanks under `indent`.
QString description(const mpv_node& node, const QString& indent = QString());

} // namespace MPVNode
