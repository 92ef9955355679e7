// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/AudioProcesses.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class MFormLabel;
class QLabel;
class QMenu;
class QStackedLayout;
class QToolButton;
class RecordViewModel;

// The form row in which the user chooses whose audio the "Audio only" source
// records: one program, or all of them. A menu of the session's playing
// programs (only those with a desktop entry) while nothing is captured, a
// read-only label while it is. A choice is stored on the live project by the
// program's name, and in the setting new live projects start from (not while
// the session releases); the choice is found again by that name whenever the
// menu comes into view and whenever the stored name changes. While shown and
// not capturing, the row has the session read the playing programs again now
// and then, since the sound server tells no one of new programs. Main thread.
class ProcessSelectionView : public QWidget {
    Q_OBJECT
public:
    ProcessSelectionView(RecordViewModel& recordViewModel, bool isInWinTopStateView, QWidget* parent = nullptr);

    QToolButton* menuButton() const { return m_button; }
    QMenu* menu() const { return m_menu; }
    // The read-only label while capturing: its text.
    QLabel* capturingLabel() const { return m_capturingText; }
    bool isCapturingForm() const;
    bool isInWinTopStateView() const { return m_isInWinTopStateView; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void modelChanged();
    void rebuild();
    void restoreChoice();
    void storeChoice();
    void storedNameChanged();
    void refreshList();

    QPointer<RecordViewModel> m_vm;
    const QString m_projectId;
    const bool m_isInWinTopStateView;
    QStackedLayout* m_forms = nullptr;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QWidget* m_capturing = nullptr;
    QLabel* m_capturingIcon = nullptr;
    QLabel* m_capturingText = nullptr;
    QTimer m_refresh;
    // The choice and the state last seen, so that a change is acted on once.
    std::optional<AudioProcess> m_shownChoice;
    bool m_wasCapturing = false;
    QString m_storedName;
};

// Makes the options panel and the live editor's toolbar place this row for
// the "Audio only" source.
void installProcessPicker();
