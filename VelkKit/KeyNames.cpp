// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/KeyNames.h"

#include "velkkit/MText.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>

namespace {

// The empty string doubles as the answer "not a modifier symbol", which desktopKeyNames relies on
// to tell modifiers from ordinary characters.
QString modifierName(QChar c) {
    switch (c.unicode()) {
    case 0x2318: // ⌘
        return modifierKeyName(Qt::ControlModifier);
    case 0x2303: // ⌃
        return modifierKeyName(Qt::MetaModifier);
    case 0x21E7: // ⇧
        return modifierKeyName(Qt::ShiftModifier);
    case 0x2325: // ⌥
        return modifierKeyName(Qt::AltModifier);
    default:
        return {};
    }
}

// A key the modifiers are held with: a letter, digit, arrow or other symbol,
// but not a separator or closing punctuation ("(with ⇧)").
bool namesAKey(QChar c) {
    // A plus counts as a symbol in Unicode, so it is excluded by hand. Otherwise "⌘+Z" would get a
    // second plus.
    if (c.isLetterOrNumber() || c.isSymbol())
        return c != u'+';
    return c == u'[' || c == u']' || c == u'=' || c == u'-' || c == u',' || c == u'.' || c == u'/';
}

} // namespace

// Collects neighbouring modifier symbols and writes them out when the run ends. For "⌘⇧Y", ⌘ waits
// because ⇧ follows; at ⇧ the next character is Y, so "Ctrl+Shift" is written, then a plus because
// Y names a key, and Y itself is copied on the next turn.
QString desktopKeyNames(const QString& text) {
    bool any = false;
    for (QChar c : text)
        if (!modifierName(c).isEmpty()) {
            any = true;
            break;
        }
    if (!any)
        return text;
    QString out;
    // The extra room is only an estimate for names being longer than their symbols; the string
    // still grows when needed.
    out.reserve(text.size() + 16);
    QStringList run; // the modifiers of the combination being read
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString name = modifierName(text.at(i));
        if (name.isEmpty()) {
            out += text.at(i);
            continue;
        }
        // A repeated symbol is named once, so "⌘⌘C" reads "Ctrl+C" in English.
        if (!run.contains(name))
            run << name;
        // At the end of the text a null character stands for "nothing follows". It is no modifier,
        // so the last run is still written and nothing is left over after the loop.
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (!modifierName(next).isEmpty())
            continue;
        out += run.join(u'+');
        run.clear();
        // "⌘Y" becomes "Ctrl+Y"; "⌘+Z" keeps its own plus.
        if (!next.isNull() && namesAKey(next))
            out += u'+';
    }
    return out;
}

QString modifierKeyName(Qt::KeyboardModifier modifier) {
    // The names and the context Qt's key sequences are translated with, so
    // that a text reads as the menus' shortcuts beside it.
    switch (modifier) {
    case Qt::ControlModifier:
        return QCoreApplication::translate("QShortcut", "Ctrl");
    case Qt::MetaModifier:
        return QCoreApplication::translate("QShortcut", "Meta");
    case Qt::ShiftModifier:
        return QCoreApplication::translate("QShortcut", "Shift");
    case Qt::AltModifier:
        return QCoreApplication::translate("QShortcut", "Alt");
    default:
        return {};
    }
}

QString keyName(Qt::Key key) {
    switch (key) {
    // The main Return key and the keypad's Enter share one name.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return MText::sysEnter();
    case Qt::Key_Backspace:
        return MText::sysBackspace();
    case Qt::Key_Menu:
        return MText::sysContextMenu();
    default:
        return QKeySequence(key).toString(QKeySequence::NativeText);
    }
}

QString keyNamesInLanguage(const QString& text) {
    // The plus is part of the match, so the bare word "Shift" in a sentence stays as it is. The
    // word boundary still allows an opening bracket before the name, as in "Shift+(Ctrl+)←→",
    // where both names are found.
    static const QRegularExpression english(QStringLiteral("\\b(Ctrl|Shift|Alt|Meta)\\+"));
    QString out;
    qsizetype from = 0;
    for (auto match = english.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch one = match.next();
        out += QStringView(text).mid(from, one.capturedStart() - from);
        const QString name = one.captured(1);
        // The pattern admits just four names, so the last branch can only be Meta.
        const Qt::KeyboardModifier modifier = name == QLatin1String("Ctrl")    ? Qt::ControlModifier
                                              : name == QLatin1String("Shift") ? Qt::ShiftModifier
                                              : name == QLatin1String("Alt")   ? Qt::AltModifier
                                                                               : Qt::MetaModifier;
        // The match took in the plus, so it has to be written back after the translated name.
        out += modifierKeyName(modifier) + u'+';
        from = one.capturedEnd();
    }
    // Copies what follows the last match. Without a match, from is still 0 and the whole text is
    // copied.
    out += QStringView(text).mid(from);
    return out;
}
