// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/TypedSaveNotice.h"

#include "shared/TypedSave.h"
#include "shared/ui/UiColors.h"

TypedSaveNotice::TypedSaveNotice(const QList<const TypedSave*>& saves, QWidget* parent)
    : QLabel(parent), m_saves(saves) {
    setObjectName(QStringLiteral("typedSaveNotice"));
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
    setText(notice.isEmpty() ? QString() : QStringLiteral("⚠️ ") + notice);
    setVisible(!notice.isEmpty());
}
