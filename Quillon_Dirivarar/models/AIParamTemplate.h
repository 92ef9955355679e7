// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"

#include <QList>
#include <QString>

// The decoding-parameter presets of a whisper.cpp project. The case is never
// stored: a project keeps its four values, and whether they are in force is
// the application-wide setting "use_extra_whispercpp".
enum class AIParamTemplate { default_, user, fast, balance, accuracy, reduce, hybird };

namespace AIParamTemplates {

struct Values {
    float temperatureInc;
    float beamSize; // -1: greedy decoding
    float entropyThold;
    qint64 nMaxTextCtx;
};

// Every case in picker order: default, user, then the five presets.
QList<AIParamTemplate> allCases();
// The five presets in matching order.
QList<AIParamTemplate> presets();
// The values of a preset; none for default and user.
std::optional<Values> values(AIParamTemplate preset);

QString description(AIParamTemplate value);

// The preset the project's four values amount to (exact comparison), else user.
AIParamTemplate matching(const RProject& project);
// What a project shows: default while the extra parameters are off, else its match.
AIParamTemplate shown(const RProject& project);

// Applies a choice: default switches the extra parameters off, user switches
// them on, a preset switches them on and writes its four values into the
// project in one write transaction.
void apply(AIParamTemplate choice, const QString& projectId);

} // namespace AIParamTemplates
