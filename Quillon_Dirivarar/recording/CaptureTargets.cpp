// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/CaptureTargets.h"

namespace {

const CaptureWindow* tallest(const QList<const CaptureWindow*>& windows) {
    const CaptureWindow* best = nullptr;
    for (const CaptureWindow* w : windows)
        if (!best || w->frame.height() > best->frame.height())
            best = w;
    return best;
}

} // namespace

FoundAppWindow findRecordAppWindow(const ShareableContent& content, const QString& appId, const QString& windowTitle) {
    FoundAppWindow found;
    for (const CaptureApp& app : content.applications)
        if (app.bundleIdentifier == appId) {
            found.app = app;
            break;
        }
    if (!found.app)
        return found;
    QList<const CaptureWindow*> kept;
    for (const CaptureWindow& w : content.windows) {
        if (!w.owner || w.owner->bundleIdentifier != found.app->bundleIdentifier)
            continue;
        if (w.frame.width() == 500 && w.frame.height() == 500)
            continue;
        if (w.frame.height() > 200)
            kept.append(&w);
    }
    if (kept.isEmpty())
        return found;
    const CaptureWindow* chosen = nullptr;
    if (!windowTitle.isEmpty())
        for (const CaptureWindow* w : kept)
            if (w->title.value_or(QString()) == windowTitle) {
                chosen = w;
                break;
            }
    if (!chosen) {
        QList<const CaptureWindow*> titled;
        for (const CaptureWindow* w : kept)
            if (!w->title.value_or(QString()).isEmpty())
                titled.append(w);
        chosen = tallest(titled.isEmpty() ? kept : titled);
    }
    found.window = *chosen;
    return found;
}

std::optional<CaptureDisplay> findRecordDisplay(const ShareableContent& content, qint64 displayID) {
    for (const CaptureDisplay& d : content.displays)
        if (d.displayID == displayID)
            return d;
    if (content.displays.isEmpty())
        return std::nullopt;
    return content.displays.first();
}
