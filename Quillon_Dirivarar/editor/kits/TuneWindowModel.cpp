// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/kits/TuneWindowModel.h"

#include "editor/kits/KitText.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Editor.h"
#include "texts/Texts.h"

// Holds the fine-tune window's state and its text conversions. The stay-on-top state is read from
// the setting once and afterwards changes only through the observer, which is tied to this
// object's lifetime; toggleStayTop() writes the setting alone and relies on that path to update
// the member and emit the signal. blockText() joins the rows for editing and pieces() cuts an
// edited block back into row texts.
TuneWindowModel::TuneWindowModel(QList<RSubtitle> rows, QObject* parent)
    : QObject(parent), m_rows(std::move(rows)), m_stayOnTop(SettingsStore::read(SettingsKey::staytop_tunewin)) {
    SettingsStore::observe(SettingsKey::staytop_tunewin, SettingsObserveOption::prior,
                           [this](const SettingsChange<bool>& change) {
                               // The prior option also reports a change before it takes place.
                               // Ignoring that call means one signal per change, sent with the new
                               // value.
                               if (change.isPrior)
                                   return;
                               m_stayOnTop = change.newValue;
                               emit stayOnTopChanged(m_stayOnTop);
                           })
        .tieToLifetime(this);
}

QString TuneWindowModel::title() {
    return Texts::textTune();
}

QString TuneWindowModel::frameAutosaveName() {
    return title() + QStringLiteral(" Window 13");
}

QStringList TuneWindowModel::toolbarItems() {
    return {kStayTopItem, kHelpItem};
}

QString TuneWindowModel::stayTopSymbol() const {
    return m_stayOnTop ? QStringLiteral("menubar.arrow.up.rectangle") : QStringLiteral("menubar.rectangle");
}

void TuneWindowModel::toggleStayTop() {
    SettingsStore::write(SettingsKey::staytop_tunewin, !SettingsStore::read(SettingsKey::staytop_tunewin));
}

QString TuneWindowModel::tipsToast() {
    return Texts::textHoverToSeeTips();
}

QString TuneWindowModel::blockText(const QList<RSubtitle>& rows) {
    QStringList texts;
    for (const RSubtitle& r : rows)
        texts.append(r.text);
    return texts.join(u'\n');
}

QStringList TuneWindowModel::pieces(const QString& text) {
    // The separator is chosen once for the whole block: "a\nb##c" gives "a\nb" and "c", while
    // "a\nb" gives "a" and "b".
    const QString separator = text.contains(QStringLiteral("##")) ? QStringLiteral("##") : QStringLiteral("\n");
    QStringList out;
    for (const QString& piece : text.split(separator)) {
        const QString trimmed = KitText::trimWhiteAndNewlines(piece);
        if (!trimmed.isEmpty())
            out.append(trimmed);
    }
    // The result is never empty, so callers can count on at least one piece.
    if (out.isEmpty())
        out.append(QString());
    return out;
}

bool TuneWindowModel::handleKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Only the presence of Ctrl is tested, so Ctrl+Shift+Return applies as well.
    if (!modifiers.testFlag(Qt::ControlModifier) || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    emit applyRequested();
    return true;
}
