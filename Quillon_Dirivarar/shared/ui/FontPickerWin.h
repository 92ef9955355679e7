// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/ui/ValueBinding.h"

#include <QFont>
#include <QMainWindow>
#include <QObject>

#include <optional>

class FontPicker;
class QLabel;

// The text areas whose two fonts the window edits.
enum class EFontPickerTarget { bigText, streamTiny, tableText };

class FontPickerViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool winCloseMark READ winCloseMark WRITE setWinCloseMark NOTIFY winCloseMarkChanged)
public:
    explicit FontPickerViewModel(EFontPickerTarget target, QObject* parent = nullptr)
        : QObject(parent), m_target(target) {}

    EFontPickerTarget target() const { return m_target; }
    bool winCloseMark() const { return m_winCloseMark; }
    // Any write, also of the same value, asks the window to close.
    void setWinCloseMark(bool mark) {
        m_winCloseMark = mark;
        emit winCloseMarkChanged();
    }

signals:
    void winCloseMarkChanged();

private:
    EFontPickerTarget m_target;
    bool m_winCloseMark = false;
};

// One labelled font row: its pop-up state and the setting the choice goes to.
class FontPickerRow : public QWidget {
    Q_OBJECT
public:
    FontPickerRow(const QString& label, const Setting<QString>& setting, QWidget* parent = nullptr);
    std::optional<QFont> font() const { return m_state.value(); }
    FontPicker* picker() const { return m_picker; }
    // What the row does when it comes on screen: shows the stored font.
    void restoreStoredFont();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void stateChanged();

    const Setting<QString>& m_setting;
    ValueBinding<std::optional<QFont>> m_state;
    FontPicker* m_picker;
    bool m_restored = false;
};

// The window's content: a hint and the two rows of the view model's target.
class FontPickerView : public QWidget {
    Q_OBJECT
public:
    explicit FontPickerView(FontPickerViewModel* viewModel, QWidget* parent = nullptr);
    QList<FontPickerRow*> rows() const { return m_rows; }

private:
    QList<FontPickerRow*> m_rows;
};

// A small window in which the user picks the two fonts of one text area; every
// choice is written to its setting at once, so open views change while the
// window is still open. Callers make a new one per request and keep no
// reference: it frees itself when closed.
class FontPickerWin : public QMainWindow {
    Q_OBJECT
public:
    explicit FontPickerWin(EFontPickerTarget target, QWidget* parent = nullptr);
    ~FontPickerWin() override;

    // Makes a new window for the target and brings it to the front, also when
    // the application is not active.
    static FontPickerWin* present(EFontPickerTarget target);

    FontPickerViewModel* viewModel() const { return m_viewModel; }
    FontPickerView* view() const { return m_view; }
    QString autosaveName() const { return m_autosaveName; }

private:
    FontPickerViewModel* m_viewModel;
    FontPickerView* m_view;
    QString m_autosaveName;
};
