// SPDX-License-Identifier: GPL-3.0-or-later
#include "ondevice/views/ModelFluidAudioView.h"

#include "data/RModel.h"
#include "data/RProject.h"
#include "ondevice/FluidAudioConfViewModel.h"
#include "ondevice/views/ModelMenu.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Transcription.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QMenu>
#include <QShowEvent>

// Binds the toolkit's catalogue to the shared model page, and also provides the button with which
// a project picks its recognition model. Both classes redraw when the catalogue sends changed, and
// both ask it to load when they are shown while its state is still inited. The page passes each
// question and action on to the catalogue and keeps no state of its own. The picker reads the
// project afresh on each rebuild and writes a choice to the project before the settings. Both hold
// the catalogue by reference, so it must outlive them.
ModelFluidAudioView::ModelFluidAudioView(FluidAudioConfViewModel& catalogue, QWidget* parent)
    : OnDeviceModelPage(Texts::textParakeetTdt06BModelWithTokenDurationTransduc(), parent), m_catalogue(catalogue) {
    connect(&m_catalogue, &FluidAudioConfViewModel::changed, this, &ModelFluidAudioView::rebuild);
    rebuild();
}

// The tests run in order and the first match wins, so a version mark beats the family name: a
// kokoro name holding -v2 would be labelled English. For example, parakeet-v3-coreml fails the
// first test and matches the second. Matching is case-sensitive.
QString ModelFluidAudioView::languageLabel(const QString& name) {
    if (name.contains(QLatin1String("-v2")))
        return MText::languageName(QStringLiteral("English"));
    if (name.contains(QLatin1String("-v3")))
        return Texts::textEuropeanLanguages25();
    if (name.contains(QLatin1String("kokoro")))
        return Texts::textSpeechSynthesis();
    if (name.contains(QLatin1String("parakeet-eou-streaming")))
        return Texts::textEuropeanLanguages25();
    return MText::languageName(QStringLiteral("English"));
}

void ModelFluidAudioView::showEvent(QShowEvent* event) {
    OnDeviceModelPage::showEvent(event);
    // Checked on every showing, so the load is asked for again as long as the state has not left
    // inited.
    if (m_catalogue.remoteState == RWKRemoteState::inited)
        m_catalogue.loadModels();
}

QStringList ModelFluidAudioView::offered() const {
    return m_catalogue.availableModels;
}
bool ModelFluidAudioView::isLocal(const QString& name) const {
    return m_catalogue.localModels.contains(name);
}
bool ModelFluidAudioView::isDownloading(const QString& name) const {
    return m_catalogue.currentDownloadingModel == name;
}
QString ModelFluidAudioView::downloadingText() const {
    return Texts::textDownloading();
}
void ModelFluidAudioView::download(const QString& name) {
    m_catalogue.downloadModel(name);
}
void ModelFluidAudioView::remove(const QString& name) {
    m_catalogue.deleteModel(name);
}

// ---- The project's choice ---------------------------------------------------------

namespace {

// Works on a copy because remove edits the string in place. The result is for display; the menu's
// choices and the project keep the full name with its suffix.
QString shownName(const QString& name) {
    return formatModelDisplayName(QString(name).remove(QStringLiteral("-coreml")));
}

} // namespace

FluidAudioModelSelectorView::FluidAudioModelSelectorView(FluidAudioConfViewModel& catalogue, const QString& projectId,
                                                         std::function<void()> openManagement, QWidget* parent)
    : QToolButton(parent), m_catalogue(catalogue), m_projectId(projectId), m_openManagement(std::move(openManagement)),
      m_menu(new QMenu(this)) {
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    connect(&m_catalogue, &FluidAudioConfViewModel::changed, this, &FluidAudioModelSelectorView::rebuild);
    rebuild();
}

void FluidAudioModelSelectorView::showEvent(QShowEvent* event) {
    QToolButton::showEvent(event);
    // The flag limits this to the first showing, even if the state is still inited at a later one.
    if (!m_shown && m_catalogue.remoteState == RWKRemoteState::inited)
        m_catalogue.loadModels();
    m_shown = true;
}

QStringList FluidAudioModelSelectorView::entries() const {
    QStringList names;
    // The diarization and kokoro sets share the catalogue but do not recognise speech, so they are
    // left out of a project's choice.
    for (const QString& name : m_catalogue.localModels)
        if (name != FluidAudioConfViewModel::kDiarization && name != FluidAudioConfViewModel::kKokoro)
            names.append(name);
    return names;
}

void FluidAudioModelSelectorView::choose(const QString& name) {
    const auto project = ObjectStore::object<RProject>(m_projectId);
    // No model and an empty name count as equal, so clearing a project that has none writes
    // nothing. A project that no longer exists also ends here, before the setting is touched.
    if (!project || project->modelParakeet.value_or(QString()) == name)
        return;
    ObjectStore::write([&](WriteTxn& t) {
        t.modify<RProject>(m_projectId, [&](RProject& stored) {
            // The empty name is stored as no value, which keeps one form for an unset model.
            stored.modelParakeet = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
        });
    });
    SettingsStore::write(SettingsKey::latest_use_model_parakeet,
                         name.isEmpty() ? std::nullopt : std::optional<QString>(name));
    // The button listens to the catalogue and not to the project, so it must redraw itself after
    // its own write.
    rebuild();
}

void FluidAudioModelSelectorView::rebuild() {
    const auto project = ObjectStore::object<RProject>(m_projectId);
    const QString current = project ? project->modelParakeet.value_or(QString()) : QString();
    ModelMenu::fill(
        m_menu, Texts::textFluidaudioEngineModels(), entries(), current, shownName,
        [this](const QString& name) { choose(name); }, m_openManagement);
    // The name comes from the project, not from the local list. A model whose files are gone
    // therefore still shows here without a warning, while no entry in the menu is checked. Names
    // wider than 160 pixels are cut with an ellipsis.
    setText(current.isEmpty() ? Texts::textUnset() : fontMetrics().elidedText(shownName(current), Qt::ElideRight, 160));
    m_warning = current.isEmpty();
    ModelMenu::setWarning(this, m_warning);
}
