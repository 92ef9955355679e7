// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMultiHash>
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
// accessibility tree as a button. No name is a number alone or markup, no two
// controls of a window share one, a choice says the choice it shows, and a
// text that says nothing is not reported as showing where nothing of it is
// seen. Each page of every set of tabs a window shows is read too. Windows
// are read as the walk meets them; each fault is noted once, by its window's
// class and the control's place.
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
    // Buttons of a form's row read by their row's label that do not say the
    // choice they show (in their name, description or value).
    QStringList choiceUnsaid() const { return m_choiceUnsaid.values(); }
    // Controls named by a number alone ("1"): what it counts is not said.
    QStringList numberOnly() const { return m_numberOnly.values(); }
    // Names and descriptions a screen reader would say as markup ("<p …>").
    QStringList markup() const { return m_markup.values(); }
    // Names two controls of one window share: they cannot be told apart.
    QStringList shared() const { return m_shared.values(); }
    // A button of symbols alone ("+") opening a menu of commands, read by a
    // title beside it rather than by its tooltip (what it does).
    QStringList readByTheirNeighbour() const { return m_byNeighbour.values(); }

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
    // A name of digits alone ("1", "12"), with their separators.
    static bool isNumberOnly(const QString& name);
    // A text a screen reader would say as markup: HTML tags or entities.
    static bool isMarkup(const QString& text);
    // A name that is a colour code ("#ffffffff"), a key ("Meta+Z",
    // "Shortcut Meta+Z") or one letter ("V"): it says what the control holds
    // or abbreviates, not what it does.
    static bool isCodeOnly(const QString& name);

    ~AccessibleAudit();

private:
    void walk(QAccessibleInterface* node, const QString& window, QSet<QObject*>& reached, int depth);
    void walkHidden(QAccessibleInterface* node, const QString& place, int depth);
    // The pages of each set of tabs the window shows, each read as shown.
    void walkTabPages(QWidget* window, const QString& name, QSet<QObject*>& reached);

    QSet<QString> m_windows;
    QSet<QString> m_unnamed;
    QSet<QString> m_glyphOnly;
    QSet<QString> m_outside;
    QSet<QString> m_roleless;
    QSet<QString> m_unnamedWindows;
    QSet<QString> m_absentWindows;
    QSet<QString> m_showingHidden;
    QSet<QString> m_byValue;
    QSet<QString> m_choiceUnsaid;
    QSet<QString> m_numberOnly;
    QSet<QString> m_markup;
    QSet<QString> m_shared;
    QSet<QString> m_byNeighbour;
    // The names of the operated controls met in the window being read, with their places.
    QMultiHash<QString, QString> m_namesMet;
    bool m_readingTabPages = false;
    bool m_listening = false;
};
