// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

// What the subtitle style panels ask of the application: the refresh of every
// open editor's preview subtitles, and the dialogs they show. The launch fills
// it; tests answer the dialogs themselves.
struct StylePanelServices {
    // Every open editor rewrites its preview subtitles, reloads them and
    // applies the player's subtitle style again.
    std::function<void()> refreshNow;
    // The same now and once more 0.3 s later.
    std::function<void()> refreshTwice;
    std::function<void(const QString& message)> alert;
    // False on Cancel.
    std::function<bool(const QString& question)> confirm;
    // A colour with its opacity; none when the user cancels.
    std::function<std::optional<QColor>(const QColor& initial)> chooseColour;

    void refresh(bool twice) const {
        if (twice && refreshTwice)
            refreshTwice();
        else if (refreshNow)
            refreshNow();
    }
};
