// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/KeyNames.h"

namespace {

QString modifierName(QChar c) {
    switch (c.unicode()) {
    case 0x2318: // ⌘
        return QStringLiteral("Ctrl");
    case 0x2303: // ⌃
        return QStringLiteral("Meta");
    case 0x21E7: // ⇧
        return QStringLiteral("Shift");
    case 0x2325: // ⌥
        return QStringLiteral("Alt");
    default:
        return {};
    }
}

// A key the modifiers are held with: a letter, digit, arrow or other symbol,
// but not a separator or closing punctuation ("(with ⇧)").
bool namesAKey(QChar c) {
    if (c.isLetterOrNumber() || c.isSymbol())
        return c != u'+';
    return c == u'[' || c == u']' || c == u'=' || c == u'-' || c == u',' || c == u'.' || c == u'/';
}

} // namespace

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
    out.reserve(text.size() + 16);
    QStringList run; // the modifiers of the combination being read
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString name = modifierName(text.at(i));
        if (name.isEmpty()) {
            out += text.at(i);
            continue;
        }
        if (!run.contains(name))
            run << name;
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
