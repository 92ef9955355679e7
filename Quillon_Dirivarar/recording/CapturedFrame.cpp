// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/CapturedFrame.h"

namespace {

// Turns a raw capture sample into a preview frame, or into nothing as soon as a required part is
// missing or has the wrong type. The helpers test the type a QVariant really holds, so a text such
// as "12" is refused instead of being converted. The frame shares the sample's picture and does
// not copy its pixels.
bool isInteger(const QVariant& v) {
    const int type = v.metaType().id();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
           type == QMetaType::ULongLong;
}

bool isReal(const QVariant& v) {
    const int type = v.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Float;
}

// Whole and real numbers both pass, so an x stored as the int 0 is fine, but one missing key
// refuses the whole rectangle. Sizes are not checked here.
std::optional<QRectF> rectOf(const QVariant& v) {
    if (v.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = v.toMap();
    for (const char* key : {"x", "y", "width", "height"})
        if (!map.contains(QLatin1String(key)) ||
            !(isReal(map.value(QLatin1String(key))) || isInteger(map.value(QLatin1String(key)))))
            return std::nullopt;
    return QRectF(map.value(QStringLiteral("x")).toDouble(), map.value(QStringLiteral("y")).toDouble(),
                  map.value(QStringLiteral("width")).toDouble(), map.value(QStringLiteral("height")).toDouble());
}

} // namespace

std::optional<CapturedFrame> makeCapturedFrame(const CapturedVideoSample& sample) {
    if (!sample.attachments || sample.attachments->isEmpty())
        return std::nullopt;
    const QVariantMap& info = sample.attachments->first();
    const QVariant status = info.value(CapturedVideoSample::kStatus);
    // The type test matters: a missing status would also convert to 0, which is the value of
    // complete.
    if (!isInteger(status) || status.toLongLong() != CapturedVideoSample::complete)
        return std::nullopt;
    if (!sample.surface)
        return std::nullopt;
    const auto rect = rectOf(info.value(CapturedVideoSample::kContentRect));
    if (!rect)
        return std::nullopt;
    const QVariant contentScale = info.value(CapturedVideoSample::kContentScale);
    const QVariant scaleFactor = info.value(CapturedVideoSample::kScaleFactor);
    // Stricter than the rectangle: a scale of 2.0 passes, an int 2 yields no frame.
    if (!isReal(contentScale) || !isReal(scaleFactor))
        return std::nullopt;
    return CapturedFrame{sample.surface, *rect, contentScale.toDouble(), scaleFactor.toDouble()};
}
