// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QVariantAnimation;
class QWidget;

// The fill and outline of a hover plate, opacities applied.
struct PlateColors {
    QColor fill;
    QColor outline;
    bool operator==(const PlateColors& other) const = default;
};

// The rounded plate behind a small control that shows or strengthens while the
// pointer is over it, with an eased cross-fade and no press effect. It draws
// behind the control's own content and insets the content.
class HoverPlate : public QObject {
    Q_OBJECT
public:
    struct Look {
        double cornerRadius = 6;
        std::function<PlateColors(bool hovered)> colors;
        int animationMs = 150;
        int horizontalInset = 6;
        int verticalInset = 2;
        // The smallest size of the label, before the insets; 0 for none.
        int minLabelWidth = 0;
        int minLabelHeight = 0;
    };

    // Lays a plate on the control, replacing an earlier one. Buttons lose
    // their own bevel and press shift; the plate is their only chrome.
    static HoverPlate* install(QWidget* control, Look look);
    static HoverPlate* find(const QWidget* control);
    // Takes the plate away and gives the control its system look back.
    static void remove(QWidget* control);

    bool isHovered() const { return m_hovered; }
    // The colours drawn now (halfway through a cross-fade while it runs).
    PlateColors currentColors() const;
    // Runs after every change of the hover state and once at installation.
    void setOnHoverChanged(std::function<void(bool hovered)> callback);
    // Sets the hover state as if the pointer had entered or left.
    void setHovered(bool hovered);

signals:
    void hoveredChanged(bool hovered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HoverPlate(QWidget* control, Look look);
    void paintPlate();

    QWidget* m_control;
    Look m_look;
    bool m_hovered = false;
    double m_progress = 0;
    QVariantAnimation* m_animation;
    std::function<void(bool)> m_onHoverChanged;
};

// The flat hover look: an invisible plate until the pointer enters; the label's
// colour carries the button's state.
struct HoverButtonStyle {
    bool isInTable = false;
    bool isMenu = false; // the look does not depend on it
    bool isDefaultAction = false;

    enum class LabelColor { systemBlue, primary, secondary, tertiary };
    static LabelColor labelColor(bool isInTable, bool isDefaultAction, bool isEnabled, bool isHovered);
    static QColor resolve(LabelColor color);
    static PlateColors plate(bool hovered);

    // The button's enabled flag is read from the button whenever it changes.
    HoverPlate* apply(QAbstractButton* button) const;
};

// The plate look: a tinted plate that strengthens under the pointer; the
// default action is tinted with the accent colour. The label keeps a minimum size.
struct HoverButton2DStyle {
    bool isDefaultAction = false;
    double minWidth = 24;
    double minHeight = 20;

    static PlateColors plate(bool isDefaultAction, bool hovered);
    HoverPlate* apply(QWidget* button) const;
};

// The same plate for any widget, every value given by the caller.
struct HoverBorderModifier {
    double cornerRadius = 6;
    QColor normalBorderColor;
    double normalBorderOpacity = 0.2;
    QColor normalBackgroundColor;
    double normalBackgroundOpacity = 0.1;
    QColor hoverBorderColor;
    double hoverBorderOpacity = 0.4;
    QColor hoverBackgroundColor;
    double hoverBackgroundOpacity = 0.3;
    double animationDuration = 0.15;
    double horizontalPadding = 6;
    double verticalPadding = 4;

    // The two sets in use: the plain plate and the default action's.
    static HoverBorderModifier neutral();
    static HoverBorderModifier accent();

    PlateColors colors(bool hovered) const;
    HoverPlate* apply(QWidget* content) const;
};
