// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

// The language a live project's engine needs, however the engine was chosen
// (the live options, a preset applied, the tiny view):
// - Parakeet detects the spoken language itself: the project's language
//   becomes "auto";
// - the system recognizer needs one of its installed models: a project
//   without a recognizer language takes the one last chosen when it is
//   installed, else American English, else the first installed.
// No other change is made. Lives for the run on the main thread.
class LiveEngineLanguage : public QObject {
    Q_OBJECT
public:
    // The system recognizer's installed locales ("en_US"); by default those
    // of the system's packages.
    explicit LiveEngineLanguage(std::function<QStringList()> installedLocales = {}, QObject* parent = nullptr);

    // The recognizer language a project without one takes; empty when none is installed.
    QString recognizerLocale() const;

private:
    void settle(const QString& projectId);

    std::function<QStringList()> m_installedLocales;
};
