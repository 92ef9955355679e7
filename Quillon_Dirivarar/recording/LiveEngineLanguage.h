// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Parakeet detects the spoken language itself: a live project whose engine
// becomes Parakeet gets the language "auto", however the engine was changed
// (the live options, a preset applied, the tiny view). No other engine
// changes the language. Lives for the run on the main thread.
class LiveEngineLanguage : public QObject {
    Q_OBJECT
public:
    explicit LiveEngineLanguage(QObject* parent = nullptr);

private:
    void settle(const QString& projectId);
};
