// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordTypes.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class MFormLabel;
class QMenu;
class QToolButton;
class RecordViewModel;

// The form row that chooses which running program a program recording
// films, or "All" (a whole display). A choice is stored on the project (its
// id and short name) and as the latest choice; a remembered program that is
// not running shows dimmed, with a button that starts its installed desktop
// entry. Shown for the program source only; disabled while recording. Main
// thread.
class RecordAppSelectorView : public QWidget {
    Q_OBJECT
public:
    RecordAppSelectorView(RecordViewModel& recordViewModel, QWidget* parent = nullptr);

    QToolButton* menuButton() const { return m_button; }
    QMenu* menu() const { return m_menu; }
    QToolButton* launchButton() const { return m_launch; }
    QString labelText() const;
    // The remembered program that is not running is drawn faded.
    bool isLabelDimmed() const { return m_dimmed; }
    // A row chosen as the user chooses it: a program, or none for "All".
    // Stored unless the session is releasing.
    void choose(const std::optional<CaptureApp>& app);
    // Starts the remembered program, as the launch button does.
    void launchRememberedApp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void storedChanged();
    void refreshAfterLaunch(int attempt);

    QPointer<RecordViewModel> m_vm;
    const QString m_projectId;
    MFormLabel* m_row = nullptr;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QToolButton* m_launch = nullptr;
    bool m_dimmed = false;
    QString m_storedAppId;
};
