// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/EnginePickers.h"

#include <QWidget>

// Keeps at most one picker factory per engine, keyed by the enum's integer value; make() calls it
// anew for each picker and gives null for an unregistered engine.
void EnginePickers::setFactory(TranscribeEngine engine, Factory factory) {
    if (factory)
        m_factories.insert(int(engine), std::move(factory));
    else
        m_factories.remove(int(engine));
}

QWidget* EnginePickers::make(TranscribeEngine engine, const QString& projectId, QWidget* parent) const {
    const auto found = m_factories.constFind(int(engine));
    if (found == m_factories.constEnd())
        return nullptr;
    return (*found)(projectId, parent);
}
