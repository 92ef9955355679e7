// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/MPVNode.h"

// Turns libmpv's mpv_node trees into Qt values, or into indented text for reading. Both
// conversions switch on the node's format and call themselves for the entries of arrays and maps,
// so the result has the shape of the tree. They differ on a format they don't know: parse throws
// MMPVError with the format's number, while description writes that number into the text and goes
// on.
MMPVError::MMPVError(quint32 format)
    : std::runtime_error("unsupportedMPVNodeFormat " + std::to_string(format)), m_format(format) {}

namespace MPVNode {

// Strings and bytes are copied into Qt types, so the result stays valid after the caller frees the
// node; nothing is freed here. An exception from a nested entry leaves through all the levels, and
// no partial list or map is returned.
QVariant parse(const mpv_node& node) {
    switch (node.format) {
    case MPV_FORMAT_NONE:
        return {};
    case MPV_FORMAT_STRING:
        return node.u.string ? QVariant(QString::fromUtf8(node.u.string)) : QVariant();
    case MPV_FORMAT_FLAG:
        return QVariant(node.u.flag != 0);
    case MPV_FORMAT_INT64:
        // int64_t is long on some platforms and qint64 is long long; the cast picks one QVariant
        // constructor and one stored type everywhere.
        return QVariant(qint64(node.u.int64));
    case MPV_FORMAT_DOUBLE:
        return QVariant(node.u.double_);
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        if (const mpv_node_list* entries = node.u.list)
            for (int i = 0; i < entries->num; ++i)
                list.append(parse(entries->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        const mpv_node_list* entries = node.u.list;
        if (!entries || entries->num == 0)
            return {};
        QVariantMap map;
        for (int i = 0; i < entries->num; ++i)
            map.insert(QString::fromUtf8(entries->keys[i]), parse(entries->values[i]));
        return map;
    }
    case MPV_FORMAT_BYTE_ARRAY:
        if (!node.u.ba || !node.u.ba->data)
            return QByteArray();
        // The size is passed along, so zero bytes inside the data do not cut it short.
        return QByteArray(static_cast<const char*>(node.u.ba->data), qsizetype(node.u.ba->size));
    default:
        throw MMPVError(quint32(node.format));
    }
}

QString description(const mpv_node& node, const QString& indent) {
    const QString deeper = indent + QStringLiteral("  ");
    switch (node.format) {
    case MPV_FORMAT_NONE:
        return QStringLiteral("MPV_FORMAT_NONE");
    case MPV_FORMAT_STRING:
        return QStringLiteral("MPV_FORMAT_STRING ") + QString::fromUtf8(node.u.string ? node.u.string : "");
    case MPV_FORMAT_FLAG:
        return QStringLiteral("MPV_FORMAT_FLAG ") + QString::number(node.u.flag);
    case MPV_FORMAT_INT64:
        return QStringLiteral("MPV_FORMAT_INT64 ") + QString::number(qint64(node.u.int64));
    case MPV_FORMAT_DOUBLE:
        return QStringLiteral("MPV_FORMAT_DOUBLE ") +
               QString::number(node.u.double_, 'g', QLocale::FloatingPointShortest);
    case MPV_FORMAT_NODE_ARRAY: {
        // A missing list counts as 0 entries, which also keeps the loop below from touching the
        // null pointer.
        const int count = node.u.list ? node.u.list->num : 0;
        QString text = QStringLiteral("MPV_FORMAT_NODE_ARRAY %1 entries").arg(count);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("\n%1[%2] ").arg(deeper).arg(i) + description(node.u.list->values[i], deeper);
        return text;
    }
    case MPV_FORMAT_NODE_MAP: {
        // A map holding a = 5 gives "MPV_FORMAT_NODE_MAP 1 entries", then on the next line "  a =
        // MPV_FORMAT_INT64 5".
        const int count = node.u.list ? node.u.list->num : 0;
        QString text = QStringLiteral("MPV_FORMAT_NODE_MAP %1 entries").arg(count);
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("\n") + deeper + QString::fromUtf8(node.u.list->keys[i]) + QStringLiteral(" = ") +
                    description(node.u.list->values[i], deeper);
        return text;
    }
    case MPV_FORMAT_BYTE_ARRAY: {
        const qsizetype size = node.u.ba ? qsizetype(node.u.ba->size) : 0;
        QString text = QStringLiteral("MPV_FORMAT_BYTE_ARRAY %1 bytes ").arg(size);
        const auto* bytes = node.u.ba ? static_cast<const unsigned char*>(node.u.ba->data) : nullptr;
        for (qsizetype i = 0; bytes && i < size; ++i)
            text += QString::number(bytes[i], 16).toUpper();
        return text;
    }
    default:
        return QStringLiteral("Unsupported node format %1").arg(int(node.format));
    }
}

} // namespace MPVNode
