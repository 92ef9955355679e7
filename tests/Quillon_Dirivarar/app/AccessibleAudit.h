// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QObject;
class QWidget;

// What a screen reader finds in the program's windows: every window is met as
// a frame or a dialog with a name (its title), every control (button, check
// box, choice, field, slider, tab) has a name that says what it does, not a
// symbol, a colour code or a key alone, and every button is in the
// accessibility tree as a button. Windows are read as the walk meets them;
// each fault is noted once, by its window's class and the control's place.
class AccessibleAudit {
public:
    // Reads the window's accessibility tree and its buttons.
    void audit(QWidget* window);
    // Reads every visible top-level window.
    void auditOpenWindows();

    // How many windows were read, by class.
    const QSet<QString>& windows() const { return m_windows; }
    QStringList unnamed() const { return m_unnamed.values(); }
    QStringList glyphOnly() const { return m_glyphOnly.values(); }
    QStringList outsideTheTree() const { return m_outside.values(); }
    // Windows met with another role than a frame's or a dialog's ("filler"),
    // or without a name.
    QStringList windowsWithoutRole() const { return m_roleless.values(); }
    QStringList windowsUnnamed() const { return m_unnamedWindows.values(); }

    // Fails the running test for every fault noted, and when fewer kinds of
    // window than `least` were read (the walk met none of its windows).
    void expectEveryControlNamed(int least = 1) const;

    // A name made only of symbols (arrows, emoji, ☰, ✎): no letter or digit.
    static bool isGlyphOnly(const QString& name);
    // A name that is a colour code ("#ffffffff") or a key ("Meta+Z",
    // "Shortcut Meta+Z"): it says what the control holds, not what it does.
    static bool isCodeOnly(const QString& name);

private:
    void walk(QAccessibleInterface* node, const QString& window, QSet<QObject*>& reached, int depth);

    QSet<QString> m_windows;
    QSet<QString> m_unnamed;
    QSet<QString> m_glyphOnly;
    QSet<QString> m_outside;
    QSet<QString> m_roleless;
    QSet<QString> m_unnamedWindows;
};
