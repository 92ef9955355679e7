// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProject.h"
#include "quickcut/CutClipViewModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What a clip cutter view needs from the application. The dialogs have
// defaults (a save dialog in the media's folder, the kit's alerts, the file
// manager); tests put their own in place.
struct CutClipSetup {
    WorkRunner runner;
    CutClipViewModel::MediaResolver resolveMedia;
    std::function<std::optional<QString>(const RProject&, const QString& suggestedName)> chooseFile;
    std::function<void(const QString&)> showAlert;
    std::function<void(const QString&)> reveal;
    // The question before replacing a file; the kit's warning when none.
    std::function<bool(const QString& question)> confirmReplace;
};

// The clip cutter: the project (left out in the quick export panel), the rows
// count with a tip, one range field per run, the length, and the export
// button, the progress with its cancel button while exporting. Owns its view
// model; destroying the view cancels a running job and waits for it.
class CutClipView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool hasRuns READ hasRuns NOTIFY hasRunsChanged)
public:
    CutClipView(CutClipSetup setup, QList<ClipRun> runs, const RProject& project, bool isInQuickView,
                QWidget* parent = nullptr);
    ~CutClipView() override;

    CutClipViewModel& viewModel() { return *m_viewModel; }
    // Stand-ins for the save dialog and the file manager (tests, other hosts).
    void setChooseFile(decltype(CutClipSetup::chooseFile) choose);
    void setReveal(decltype(CutClipSetup::reveal) reveal);
    bool hasRuns() const { return !m_viewModel->runs().isEmpty(); }

signals:
    void hasRunsChanged(bool hasRuns);

private:
    class Dialogs;

    void rebuildRanges();
    void refreshTotals();
    void refreshActions();
    void refreshPercent();
    void refreshNotice();

    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<CutClipViewModel> m_viewModel;
    bool m_isInQuickView = false;
    bool m_hadRuns = false;

    QLabel* m_rows = nullptr;
    QWidget* m_rangeBox = nullptr;
    QVBoxLayout* m_rangeLayout = nullptr;
    QList<QLineEdit*> m_rangeFields;
    QLabel* m_length = nullptr;
    QPushButton* m_export = nullptr;
    QWidget* m_progressRow = nullptr;
    QLabel* m_percent = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_notice = nullptr;
};
