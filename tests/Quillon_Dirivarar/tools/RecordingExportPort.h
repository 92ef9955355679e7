// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/TemplateExportPort.h"

#include <QStringList>

// Everything an export shows and asks, in order; the dialogs answer as set.
class RecordingExportPort : public TemplateExportPort {
public:
    // Unset until a test assigns it, so chooseSavePath answers with no path by default; the same
    // value answers each call, as nothing consumes it.
    std::optional<QString> savePath;
    std::optional<QString> folder;
    bool confirmAnswer = false;

    // The three kinds of question share this list, so their order relative to each other can be
    // checked; the lists below keep order only within themselves.
    QStringList asked; // "save:<name>.<suffix>", "folder:<start>", "confirm:<message>"
    QStringList clipboard;
    QStringList toasts;
    QStringList errors;
    QStringList alerts;
    QStringList revealed;
    QStringList opened; // "<folder>|<file>"
    QStringList events;

    std::optional<QString> chooseSavePath(const QString& name, const QString& suffix, const QString&) override {
        asked << "save:" + name + "." + suffix;
        return savePath;
    }
    std::optional<QString> chooseFolder(const std::optional<QString>& start) override {
        // No start folder and an empty one are both recorded as "folder:".
        asked << "folder:" + start.value_or(QString());
        return folder;
    }
    void copyToClipboard(const QString& text) override { clipboard << text; }
    void showToast(const QString& text) override { toasts << text; }
    void showError(const QString& message) override { errors << message; }
    void showAlert(const QString& message) override { alerts << message; }
    bool confirm(const QString& message) override {
        asked << "confirm:" + message;
        return confirmAnswer;
    }
    void reveal(const QString& path) override { revealed << path; }
    void openFolderSelecting(const QString& folder, const QString& file) override { opened << folder + "|" + file; }
    void track(const QString& event, const QMap<QString, QString>& properties, bool) override {
        // QMap yields values in key order, whatever the insertion order, and the keys are dropped:
        // "done" with {b: "2", a: "1"} becomes "done|1,2", and without properties just "done". The
        // flag is not recorded.
        events << event + (properties.isEmpty() ? QString() : "|" + QStringList(properties.values()).join(','));
    }
};
