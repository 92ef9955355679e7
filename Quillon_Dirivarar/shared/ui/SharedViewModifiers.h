// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QTabWidget;
class QWidget;
class ViewOverlay;

// Small decorations that give the application's views a common look. Each is a
// plain value applied to a widget; applying one again replaces the earlier one.

// A faint one-point rounded outline in the colour of the current theme.
struct RoundedBorderModifier {
    double cornerRadius = 0;
    ViewOverlay* apply(QWidget* content) const;
};

// The chip of a keyboard key in the shortcut help: padded, on the window
// background, with a square one-point outline.
struct ShortKeyWordModifier {
    void apply(QLabel* content) const;
};

// The secondary look of a shortcut's description; outside a help popup it
// wraps to at most two lines.
struct ShortKeyWordDescModifier {
    bool isInHelpPopup = false;
    void apply(QLabel* content) const;
};

// A red outline that marks a parameter in a bad state; draws nothing while inactive.
struct ParameterWarningBorderModifier {
    bool isActive = false;
    double cornerRadius = 0;
    double lineWidth = 1;
    ViewOverlay* apply(QWidget* content) const;
};

// A thin line along the top edge of a bar.
struct TopBorderModifier {
    double opacity = 1;
    ViewOverlay* apply(QWidget* content) const;
};

// The grouped look of a tab view: tabs centred as one segmented group.
struct TabViewStyleModifier {
    void apply(QTabWidget* content) const;
};

// Keeps a window in the application's own light or dark theme (the setting
// color_scheme_light) and re-themes it at once when the setting changes.
struct LightDarkViewModifier {
    void apply(QWidget* window) const;
};

enum class UnfocusFieldAction { commit, cancel };

// A broadcast of unfocus requests: hands each action to whoever listens now
// and keeps none.
class UnfocusSubject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void send(UnfocusFieldAction action) { emit sent(action); }
    // The one subject of every widget that was not given its own.
    static UnfocusSubject* shared();
signals:
    void sent(UnfocusFieldAction action);
};

// The subject that a widget and its descendants use, and its replacement for a subtree.
UnfocusSubject* unfocusActiveField(const QWidget* widget);
void setUnfocusActiveField(QWidget* widget, UnfocusSubject* subject);

// Every single tap on the widget sends commit on its subject.
struct UnfocusOnTap {
    void apply(QWidget* content) const;
};
void unfocusOnTap(QWidget* content);
