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
    // Windows (popups among them) the application's tree does not list: a
    // screen reader never meets them or their texts.
    QStringList windowsOutsideTheTree() const { return m_absentWindows.values(); }
    // Parts a widget paints reported as showing while that widget is hidden
    // (its page behind another tab).
    QStringList showingWhileHidden() const { return m_showingHidden.values(); }
    // Buttons of a form's row that open a menu of choices, read by the choice
    // they show rather than by their row's label.
    QStringList readByTheirValue() const { return m_byValue.values(); }

    // The words of every static text met in the window's tree.
    QStringList textsIn(QWidget* window) const;

    // From now on, until the audit ends, every notice a screen reader is told
    // of as a notification (what it says unasked) is kept: its words, in order.
    void listenForNotices();
    static const QStringList& announced();

    // Fails the running test for every fault noted, and when fewer kinds of
    // window than `least` were read (the walk met none of its windows).
    void expectEveryControlNamed(int least = 1) const;

    // A name made only of symbols (arrows, emoji, ☰, ✎): no letter or digit.
    static bool isGlyphOnly(const QString& name);
    // A name that is a colour code ("#ffffffff"), a key ("Meta+Z",
    // "Shortcut Meta+Z") or one letter ("V"): it says what the control holds
    // or abbreviates, not what it does.
    static bool isCodeOnly(const QString& name);

    ~AccessibleAudit();

private:
    void walk(QAccessibleInterface* node, const QString& window, QSet<QObject*>& reached, int depth);
    void walkHidden(QAccessibleInterface* node, const QString& place, int depth);

    QSet<QString> m_windows;
    QSet<QString> m_unnamed;
    QSet<QString> m_glyphOnly;
    QSet<QString> m_outside;
    QSet<QString> m_roleless;
    QSet<QString> m_unnamedWindows;
    QSet<QString> m_absentWindows;
    QSet<QString> m_showingHidden;
    QSet<QString> m_byValue;
    bool m_listening = false;
};
