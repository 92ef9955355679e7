// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RProjectPreset.h"

#include <QFrame>

#include <functional>

class PresetStore;
class QPushButton;

// The editor of a file-project preset: a popup with the preset's name and the
// engine and model selector over the preset editing project ("sys.preset"),
// into which the opener has applied the preset. Whatever closes it (Done, the
// Return key, a click outside, another editor opening), it finishes its edit
// session as it goes: the store saves the editing project into the preset
// when anything was changed, so an editor closed untouched leaves the preset
// as it was. Deletes itself once closed.
class ModelLangPickerPopViewPreset : public QFrame {
    Q_OBJECT
public:
    // Makes the engine and model selector of a project (with no preset row).
    using SelectorFactory = std::function<QWidget*(const QString& projectId, QWidget* parent)>;

    ModelLangPickerPopViewPreset(PresetStore& store, const RProjectPreset& preset, quint64 session,
                                 const SelectorFactory& makeSelector, QWidget* parent = nullptr);

    quint64 session() const { return m_session; }
    QPushButton* doneButton() const { return m_done; }
    // The selector shown; none when no factory was lent.
    QWidget* selector() const { return m_selector; }

signals:
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish();

    PresetStore& m_store;
    quint64 m_session;
    QPushButton* m_done = nullptr;
    QWidget* m_selector = nullptr;
    bool m_finished = false;
};
