// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/TypedSaveNotice.h"

#include "shared/TypedSave.h"
#include "shared/ui/Notices.h"
#include "shared/ui/UiColors.h"

#include <QEvent>

TypedSaveNotice::TypedSaveNotice(const QList<const TypedSave*>& saves, QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("typedSaveNotice"));
    Notices::mark(this);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    UiColors::setThemedTextColor(this, [] { return UiColors::systemRed(); });
    for (const TypedSave* save : saves) {
        m_saves << save;
        connect(save, &TypedSave::noticeChanged, this, &TypedSaveNotice::showNotice);
    }
    showNotice();
}

TypedSaveNotice::~TypedSaveNotice() {
    leaving();
}

void TypedSaveNotice::showEvent(QShowEvent* event) {
    // The window the page is shown in now: its close is the page leaving sight.
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        if (m_window != this)
            m_window->installEventFilter(this);
    }
    QLabel::showEvent(event);
}

bool TypedSaveNotice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Close)
        leaving();
    return QLabel::eventFilter(watched, event);
}

void TypedSaveNotice::leaving() {
    QList<QPointer<TypedSave>> waiting;
    for (const QPointer<const TypedSave>& save : std::as_const(m_saves))
        if (save && save->waiting())
            waiting << const_cast<TypedSave*>(save.data());
    if (waiting.isEmpty() || m_asked)
        return;
    m_asked = true;
    TypedSave::tellLeftWaiting([waiting] {
        for (const QPointer<TypedSave>& save : waiting)
            if (save)
                save->discard();
    });
}

void TypedSaveNotice::showNotice() {
    QString notice;
    for (const QPointer<const TypedSave>& save : std::as_const(m_saves))
        if (save && save->refused()) {
            notice = save->notice();
            break;
        }
    // A refusal after the saves landed is asked about again when the page goes.
    if (notice.isEmpty())
        m_asked = false;
    const QString shown = notice.isEmpty() ? QString() : QStringLiteral("⚠️ ") + notice;
    const bool changed = shown != text();
    setText(shown);
    setVisible(!notice.isEmpty());
    // Shown now, it is announced as it shows; another refusal's words are said again.
    if (changed)
        Notices::say(this);
}
