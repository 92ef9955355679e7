// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/views/WhisperKitModelPickerView.h"

#include "data/RProject.h"
#include "data/RTask.h"
#include "engines/coreml/WhisperKitModels.h"
#include "ondevice/WhisperKitViewModel.h"
#include "ondevice/views/ModelMenu.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"

#include <QFontMetrics>
#include <QMenu>
#include <QShowEvent>

// Shows a project's Whisper variant model on a button whose menu changes it. The choice lives in
// m_selected, loaded from the stored project here and again when the button is shown. rebuildMenu
// passes it to the menu, whose entries call choose, and refreshLook turns it into the label.
// choose writes the store before it refreshes the look, because the warning is read from the
// stored project and not from m_selected.
WhisperKitModelPickerView::WhisperKitModelPickerView(WhisperKitViewModel& catalogue, const QString& projectId,
                                                     std::function<void()> openManagement, QWidget* parent)
    : QToolButton(parent), m_catalogue(catalogue), m_projectId(projectId), m_openManagement(std::move(openManagement)),
      m_menu(new QMenu(this)) {
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    const auto project = ObjectStore::object<RProject>(m_projectId);
    m_selected = project ? project->modelWK.value_or(QString()) : QString();
    connect(&m_catalogue, &WhisperKitViewModel::changed, this, &WhisperKitModelPickerView::rebuildMenu);
    rebuildMenu();
    refreshLook();
}

void WhisperKitModelPickerView::showEvent(QShowEvent* event) {
    QToolButton::showEvent(event);
    // The project may have changed while the button was hidden, so the choice is read again before
    // menu and label are built from it.
    const auto project = ObjectStore::object<RProject>(m_projectId);
    m_selected = project ? project->modelWK.value_or(QString()) : QString();
    rebuildMenu();
    refreshLook();
}

void WhisperKitModelPickerView::rebuildMenu() {
    ModelMenu::fill(
        m_menu, Texts::textWhisperkitEngineModels(), m_catalogue.localModels, m_selected,
        [](const QString& name) { return WhisperKitModels::modelDisplayName(name); },
        [this](const QString& name) { choose(name); }, m_openManagement);
}

void WhisperKitModelPickerView::choose(const QString& name) {
    const auto project = ObjectStore::object<RProject>(m_projectId);
    if (!project)
        return;
    m_selected = name;
    // The second test is for the empty name: a project with no model compares equal to it, yet
    // still gets it stored. Choosing the model already stored writes nothing, not even the
    // remembered model.
    if (project->modelWK.value_or(QString()) != name || !project->modelWK) {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_projectId, [&](RProject& stored) {
                stored.modelWK = name;
                stored.mSize = qint64(WhisperKitModels::modelSize(name));
                // Without a latest task there is no key, and only the project changes.
                if (const auto latest = stored.latestTask.key())
                    t.modify<RTask>(*latest, [&](RTask& task) { task.modelKeyWk = name; });
            });
        });
        SettingsStore::write(SettingsKey::latest_use_model_wk, std::optional<QString>(name));
    }
    rebuildMenu();
    refreshLook();
}

void WhisperKitModelPickerView::refreshLook() {
    const QString label = m_selected.isEmpty() ? Texts::textUnset() : WhisperKitModels::modelDisplayName(m_selected);
    setText(fontMetrics().elidedText(label, Qt::ElideRight, 160));
    const auto project = ObjectStore::object<RProject>(m_projectId);
    // An empty name counts as no model, just like an unset one.
    m_warning = !project || !project->modelWK || project->modelWK->isEmpty();
    ModelMenu::setWarning(this, m_warning);
}
