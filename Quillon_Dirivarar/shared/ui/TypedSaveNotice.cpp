// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/TypedSaveNotice.h"

#include "shared/TypedSave.h"
#include "shared/ui/Notices.h"
#include "shared/ui/UiColors.h"

TypedSaveNotice::TypedSaveNotice(const QList<const TypedSave*>& saves, QWidget* parent)
    : QLabel(parent), m_saves(saves) {
    setObjectName(QStringLiteral("typedSaveNotice"));
    Notices::mark(this);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    UiColors::setThemedTextColor(this, [] { return UiColors::systemRed(); });
    for (const TypedSave* save : m_saves)
        connect(save, &TypedSave::noticeChanged, this, &TypedSaveNotice::showNotice);
    showNotice();
}

void TypedSaveNotice::showNotice() {
    QString notice;
    for (const TypedSave* save : m_saves)
        if (save->refused()) {
            notice = save->notice();
            break;
        }
    const QString shown = notice.isEmpty() ? QString() : QStringLiteral("⚠️ ") + notice;
    const bool changed = shown != text();
    setText(shown);
    setVisible(!notice.isEmpty());
    // Shown now, it is announced as it shows; another refusal's words are said again.
    if (changed)
        Notices::say(this);
}
