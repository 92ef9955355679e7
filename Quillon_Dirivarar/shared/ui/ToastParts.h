// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QWidget>

#include <optional>

class QTimer;
class QVariantAnimation;

// A translucent backing in the look of a HUD window, laid behind toasts.
// Qt widgets cannot blur what lies behind them, so the backing is a tinted,
// mostly opaque fill that keeps text readable over any content.
class BlurView : public QWidget {
    Q_OBJECT
public:
    explicit BlurView(QWidget* parent = nullptr);
    // The backing's fill in the current theme.
    static QColor fillColor();
    // Paints the backing under the content's own drawing, at the content's size.
    static void attachBehind(QWidget* content);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An indeterminate spinning indicator that spins from creation until
// removed, whenever it is on screen.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    enum class ControlSize { regular, small };
    explicit ActivityIndicator(ControlSize size = ControlSize::regular, QWidget* parent = nullptr);
    // Whether its steps are ticking: only while it is shown.
    bool isAnimating() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* m_timer;
    int m_step = 0;
    int m_side;
};

// A check mark or cross that draws itself along its path when it comes on screen.
class AnimatedMark : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double percentage READ percentage WRITE setPercentage NOTIFY percentageChanged)
public:
    enum class Kind { checkmark, xmark };
    AnimatedMark(Kind kind, const QColor& color, int size, QWidget* parent = nullptr);

    // The strokes of the mark in a size x size square, origin top left.
    static QList<QLineF> path(Kind kind, double size);
    // The stroke width: the size divided by 8 in whole numbers.
    static int lineWidth(int size);

    double percentage() const { return m_percentage; }
    void setPercentage(double percentage);
    QColor color() const { return m_color; }
    int markSize() const { return m_size; }

signals:
    void percentageChanged(double percentage);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Kind m_kind;
    QColor m_color;
    int m_size;
    double m_percentage = 0;
    bool m_started = false;
    QVariantAnimation* m_animation;
};

class AnimatedCheckmark : public AnimatedMark {
    Q_OBJECT
public:
    AnimatedCheckmark(const QColor& color, int size, QWidget* parent = nullptr)
        : AnimatedMark(Kind::checkmark, color, size, parent) {}
};

class AnimatedXmark : public AnimatedMark {
    Q_OBJECT
public:
    AnimatedXmark(const QColor& color, int size, QWidget* parent = nullptr)
        : AnimatedMark(Kind::xmark, color, size, parent) {}
};

// Limits the content to a maximum size, centred, only when asked to.
struct WithFrameModifier {
    bool withFrame = false;
    double maxWidth = 0;
    double maxHeight = 0;
    void apply(QWidget* content) const;
};

// Fills behind the content with the colour when one is given, else a BlurView.
struct BackgroundModifier {
    std::optional<QColor> color;
    void apply(QWidget* content) const;
};

// Gives the content's texts the colour when one is given; else leaves them.
struct TextForegroundModifier {
    std::optional<QColor> color;
    void apply(QWidget* content) const;
};
