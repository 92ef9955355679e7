// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordTypes.h"

#include <functional>
#include <optional>

// Lists what can be captured now. The answer (none when the listing failed)
// comes on any thread, once.
class ShareableContentSource {
public:
    virtual ~ShareableContentSource() = default;
    virtual void listContent(std::function<void(std::optional<ShareableContent>)> answer) = 0;
};

// The running application with the bundle identifier, and the window to
// record of it: of its windows that are not exactly 500 by 500 and taller
// than 200, the one titled `windowTitle`, else the tallest titled one, else
// the tallest; the first of equally tall ones.
struct FoundAppWindow {
    std::optional<CaptureApp> app;
    std::optional<CaptureWindow> window;
};
FoundAppWindow findRecordAppWindow(const ShareableContent& content, const QString& appId, const QString& windowTitle);

// The display with the identifier, else the first one; none without displays.
std::optional<CaptureDisplay> findRecordDisplay(const ShareableContent& content, qint64 displayID);
