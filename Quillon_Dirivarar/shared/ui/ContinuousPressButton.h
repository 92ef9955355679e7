// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;

#include <QTimer>

// A small square icon button that acts once when pressed and, while held,
// again and again: 0.3 s after the press a repeat timer of 0.1 s starts, so the
// first repeat comes 0.4 s after the press. Its trace lines go to standard
// output, not to the application log.
class ContinuousPressButton : public QWidget {
    Q_OBJECT
public:
    ContinuousPressButton(std::function<void()> action, QString image, bool isDisabled, QWidget* parent = nullptr);

    enum class State { disabled, pressed, hovered, normal };
    struct Look {
        QColor symbol;
        QColor fillTop;
        QColor fillBottom;
        QColor border;
        double scale = 1;
        bool shadow = false;
    };
    // The colours of the first matching state: disabled, pressed, hovered, normal.
    static Look look(State state);
    State state() const;

    // The owner changes availability; the button reports back only through its action.
    void setDisabled(bool disabled);
    bool isDisabled() const { return m_isDisabled; }
    bool isPressed() const { return m_isPressed; }
    bool isHovered() const { return m_isHovered; }
    bool isRepeating() const { return m_timer != nullptr; }
    QString image() const { return m_image; }
    QSize sizeHint() const override { return {24, 24}; }

    // The steps of a press, as the pointer and keyboard drive them.
    void pressStarted();
    void pressEnded();
    void tapFallback();
    void setHovered(bool hovered);

signals:
    void actionPerformed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void perform();
    Look shownLook() const;
    void restyle(int milliseconds);
    void delayedStart();
    void tick();
    void stop();

    std::function<void()> m_action;
    QString m_image;
    bool m_isDisabled;
    QPointer<QTimer> m_timer;
    bool m_isPressed = false;
    bool m_isHovered = false;
    QVariantAnimation* m_transition;
    Look m_fromLook;
    Look m_toLook;
    double m_progress = 1;
};
