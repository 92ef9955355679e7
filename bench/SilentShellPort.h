// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/ShellPort.h"

// A shell port that shows nothing and asks nothing: the project list
// benchmarks drive the shell without windows.
class SilentShellPort : public ShellPort {
public:
    void showAlert(const QString&, const QString&) override {}
    void showErrorAlert(const QString&) override {}
    bool confirmWarning(const QString&, const QString&) override { return true; }
    std::optional<QString> promptText(const QString&, const QString&, const QString&) override { return {}; }
    void openProjectEditor(const RProject&, const RTask&, bool, bool) override {}
    void openStreamProjectEditor(const RProject&) override {}
    void openFilePermissionFix(const QList<FixFileItem>&) override {}
    void openBatchExport(const QList<RProject>&) override {}
    void revealInFileManager(const QStringList&, std::function<void(const QString&)>) override {}
    void copyToClipboard(const QString&) override {}
    void trackEvent(const QString&) override {}
    bool promptForRating() override { return false; }
};
