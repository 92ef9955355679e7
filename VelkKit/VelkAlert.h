// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QScrollArea;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

// What an alert is: a warning, a notice, a failure, or a question (one that
// offers a choice of buttons).
enum class AlertStyle { warning, informational, critical, question };

// Answers of a modal run or sheet: the n-th button added answers 1000 + n.
namespace ModalResponse {
constexpr int cancel = 0;
constexpr int OK = 1;
constexpr int alertFirstButtonReturn = 1000;
constexpr int alertSecondButtonReturn = 1001;
constexpr int alertThirdButtonReturn = 1002;
constexpr int stop = -1000;
constexpr int abort = -1001;
constexpr int continueResponse = -1002;
} // namespace ModalResponse

// The kit's alert: a bold message line, an informative text (which scrolls
// when it is taller than a third of a small screen), an optional
// accessory widget and a row of buttons. The first button added is the default
// one unless another is made so, and stands rightmost; Return presses the
// button that has the keyboard, else the default one. Closing it without a
// button (Escape, the window's close) answers as the button titled Cancel when
// there is one, else cancel (0).
class VelkAlert : public QDialog {
    Q_OBJECT
public:
    explicit VelkAlert(QWidget* parent = nullptr);

    void setMessageText(const QString& text);
    QString messageText() const;
    void setInformativeText(const QString& text);
    QString informativeText() const;
    void setAlertStyle(AlertStyle style);
    // The kind the alert shows itself as, by its icon, in one rule for every
    // alert: a failure (critical) always as one, else an alert that offers a
    // choice of buttons as a question, else as the style set.
    AlertStyle alertStyle() const;
    // That rule for any alert: its style as set and the number of buttons it offers.
    static AlertStyle styleOf(AlertStyle set, qsizetype buttonCount);
    // From the call on, every QMessageBox the program shows (the toolkit's
    // own questions among them) takes its icon from the same rule as it
    // opens: its icon read as the style set, its buttons counted.
    static void followMessageBoxes();
    QPushButton* addButton(const QString& title);
    // Return presses this button in place of the first one while no button
    // has the keyboard (a button the person moved to is the one pressed).
    void setDefaultButton(QPushButton* button);
    const QList<QPushButton*>& buttons() const { return m_buttons; }
    void setAccessoryView(QWidget* view);
    QWidget* accessoryView() const { return m_accessory; }

    // Blocks until answered. Once the program has begun to quit nobody is
    // left to answer: the alert is not shown, its text goes to the error
    // output and the answer is Cancel, so the quit never waits on it.
    int runModal();
    static void setQuitting(bool quitting);
    static bool isQuitting();
    // Shows the alert modal to the window only (without one, to the whole
    // application) and returns at once; the completion runs on the main
    // thread with the answer, then the alert goes.
    void beginSheet(QWidget* window, std::function<void(int)> completion);

    void reject() override;

protected:
    // An alert is named as it opens, for the window manager and a screen
    // reader alike: by the title given, else by the kind its icon shows
    // ("Error", "Warning") or, for a notice or a question, the program's
    // name; its texts are its description.
    void showEvent(QShowEvent* event) override;

private:
    void fitInformative();
    void showIcon();

    QLabel* m_icon;
    QLabel* m_message;
    QLabel* m_informative;
    QScrollArea* m_informativeScroll;
    QVBoxLayout* m_texts;
    QHBoxLayout* m_buttonRow;
    QList<QPushButton*> m_buttons;
    QWidget* m_accessory = nullptr;
    AlertStyle m_style = AlertStyle::warning;
};
