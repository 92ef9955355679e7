// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/views/ModelLangPickerPopViewPreset.h"

#include "presets/PresetStore.h"
#include "texts/Texts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Builds a fixed-size popup around the preset's name and a selector bound to the editing project,
// so choices made in it touch that project and not the preset itself. The session number is kept
// from construction and handed back to the store exactly once, through hideEvent and then finish,
// whichever way the popup goes away. The constructor starts no session: the caller must already
// have one open.
ModelLangPickerPopViewPreset::ModelLangPickerPopViewPreset(PresetStore& store, const RProjectPreset& preset,
                                                           quint64 session, const SelectorFactory& makeSelector,
                                                           QWidget* parent)
    : QFrame(parent, Qt::Popup), m_store(store), m_session(session) {
    setObjectName(QStringLiteral("presetEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(400, 500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMaximumHeight(440);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* stack = new QVBoxLayout(content);
    stack->setSpacing(10);
    auto* heading = new QHBoxLayout;
    auto* title = new QLabel(Texts::textModelPreset(), content);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    heading->addWidget(title);
    auto* name = new QLabel(PresetStore::shownName(preset), content);
    // Plain text keeps a preset name such as "<b>x</b>" literal; by default QLabel guesses and
    // could render it as markup.
    name->setTextFormat(Qt::PlainText);
    heading->addWidget(name, 1);
    stack->addLayout(heading);
    if (makeSelector) {
        m_selector = makeSelector(PresetStore::editingProjectId, content);
        stack->addWidget(m_selector);
    }
    stack->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(11, 11, 11, 11);
    bar->addStretch(1);
    m_done = new QPushButton(Texts::textDone(), this);
    m_done->setDefault(true);
    m_done->setAutoDefault(true);
    m_done->setMinimumSize(24, 20);
    connect(m_done, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(m_done);
    column->addLayout(bar);

    // Another editor took the editing project: this one has been saved and goes.
    connect(&m_store, &PresetStore::editingFinished, this, [this](quint64 ended) {
        // The signal carries the number of the session that ended, so an editor opened for the
        // next session stays up.
        if (ended == m_session)
            close();
    });
}

// Closing a widget also hides it, so Done, Return and editingFinished all end here. Both this
// method and WA_DeleteOnClose may request deletion; Qt carries out a repeated deleteLater once.
void ModelLangPickerPopViewPreset::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    finish();
    // A popup dismissed by a click outside is hidden, not closed.
    if (!isVisible())
        deleteLater();
}

void ModelLangPickerPopViewPreset::keyPressEvent(QKeyEvent* event) {
    // Return presses Done, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_done->click();
        return;
    }
    // Other keys keep QFrame's handling, which includes closing a popup on Escape.
    QFrame::keyPressEvent(event);
}

void ModelLangPickerPopViewPreset::finish() {
    if (m_finished)
        return;
    // Set before the calls below, so a second hide event, or one raised while they run, returns
    // early instead of ending the session twice.
    m_finished = true;
    m_store.finishEditing(m_session);
    // Emitted after the store has finished, so a listener that reads the preset sees the saved
    // state. This object still exists then, because deletion waits for the event loop.
    emit closed();
}
