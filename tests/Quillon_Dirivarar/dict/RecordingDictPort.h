// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary editor's desktop in tests: every question answered from a
// field, every message and event recorded.
#pragma once

#include "dict/DictConfViewModel.h"

#include <QStringList>

#include <optional>

class RecordingDictPort : public DictConfPort {
public:
    bool confirmDelete() override {
        ++deleteQuestions;
        return answerDelete;
    }
    void showAlert(const QString& message) override { alerts << message; }
    void showError(const QString& message) override { errors << message; }
    std::optional<QString> promptText(const QString& title, const QString&, const QString& text) override {
        // Joined as title|text, in call order; the middle argument is not kept.
        prompts << title + u'|' + text;
        return promptAnswer;
    }
    std::optional<QString> chooseExportPath(const QString& proposed) override {
        proposedNames << proposed;
        return path;
    }
    // Shares path with the export question and leaves no record.
    std::optional<QString> chooseImportPath() override { return path; }
    void track(const QString& event) override { events << event; }

    bool answerDelete = true;
    int deleteQuestions = 0;
    // Empty until a test sets it, so an unset answer reaches the caller as nullopt.
    std::optional<QString> promptAnswer;
    std::optional<QString> path;
    QStringList alerts, errors, prompts, proposedNames, events;
};
