// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocab/PersistedEnums.h"

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

// How the model picker of an engine whose catalogue lives in a later area
// (the Whisper variant and Parakeet catalogues, the system recognizer's
// locales) is made for one project. The launch fills one set and lends it to
// the engine and model selector, which shows an engine's picker only when one
// is registered.
class EnginePickers {
public:
    // Makes the picker of the project, owned by parent.
    using Factory = std::function<QWidget*(const QString& projectId, QWidget* parent)>;

    // Replaces the engine's factory; an empty one removes it.
    void setFactory(TranscribeEngine engine, Factory factory);
    bool has(TranscribeEngine engine) const { return m_factories.contains(int(engine)); }
    // The engine's picker for the project, or none when no factory is registered.
    QWidget* make(TranscribeEngine engine, const QString& projectId, QWidget* parent) const;

private:
    QHash<int, Factory> m_factories;
};
