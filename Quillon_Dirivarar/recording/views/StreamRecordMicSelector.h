// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording/RecordTypes.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class MFormLabel;
class QMenu;
class QToolButton;
class RecordViewModel;

// How a microphone is shown: its name without the word "Microphone" (the
// blanks around it stay) and a symbol chosen by what the name says, each
// test case-sensitive.
namespace MicLabel {
QString title(const QString& deviceName);
QString symbol(const QString& deviceName);
} // namespace MicLabel

// The form row in which the user chooses the microphone a recording uses: a
// menu of the session's input devices showing the choice. A choice is stored
// on the live project by the device's name; the devices are read again each
// time the row is shown and whenever the stored name changes to another than
// the chosen device's. Disabled while the session captures. Main thread.
class StreamRecordMicSelector : public QWidget {
    Q_OBJECT
public:
    StreamRecordMicSelector(std::shared_ptr<RecordViewModel> recordViewModel, bool isInStreamTopToolbar,
                            QWidget* parent = nullptr);

    QToolButton* menuButton() const { return m_button; }
    QMenu* menu() const { return m_menu; }
    // The label of the menu button: its text and its symbol's name.
    QString labelText() const;
    QString labelSymbol() const { return m_symbol; }
    bool isInStreamTopToolbar() const { return m_isInStreamTopToolbar; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void modelChanged();
    void rebuild();
    void storeChoice();
    void storedNameChanged();

    std::shared_ptr<RecordViewModel> m_vm;
    const QString m_projectId;
    const bool m_isInStreamTopToolbar;
    MFormLabel* m_row = nullptr;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QString m_symbol;
    // The choice last seen, so that a change of it is stored once.
    std::optional<InputDevice> m_shownChoice;
    QString m_storedName;
};
