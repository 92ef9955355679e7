// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/ModelPickerView.h"

#include "data/RModel.h"
#include "data/RProject.h"
#include "models/EngineSelection.h"
#include "pipeline/GlobalViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/MIcons.h"
#include "shared/ui/MenuChoices.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

#include <QActionGroup>
#include <QMenu>
#include <QTimer>

namespace {

// Keeps a button label, a warning border and a menu in step with the model linked to one project.
// Record changes, view model changes and the picker's own choices lead to refresh(), which
// compares the linked key with m_seenModel and starts the follow-up work when a new model appears.
// The menu is refilled as it is about to open, so it needs no updating in between.
std::optional<QString> modelKeyOf(const QString& projectId) {
    const auto p = ObjectStore::object<RProject>(projectId);
    return p ? p->model.key<RModel>() : std::nullopt;
}

} // namespace

ModelPickerView::ModelPickerView(const QString& projectId, GlobalViewModel& globalViewModel,
                                 std::function<void()> openModels, QWidget* parent)
    : QToolButton(parent), m_projectId(projectId), m_globalViewModel(globalViewModel),
      m_openModels(std::move(openModels)) {
    setObjectName(QStringLiteral("modelPicker"));
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* menu = new QMenu(this);
    setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] { rebuildMenu(); });
    // Recorded before the first refresh(), so the model the project already has is not taken for a
    // newly picked one.
    m_seenModel = modelKeyOf(m_projectId);
    // After the current event, so a change never rebuilds the menu that made it.
    ObjectStore::observe<RProject>(this,
                                   [this](const RecordChange&) { QTimer::singleShot(0, this, [this] { refresh(); }); });
    connect(&m_globalViewModel, &GlobalViewModel::changed, this, [this] { refresh(); });
    refresh();
}

// An absent key writes an empty link. The direct refresh() stores the new key in m_seenModel, so
// the later announcement finds no difference and just redraws.
void ModelPickerView::choose(const std::optional<QString>& modelKey) {
    EngineSelection::writeProject(m_projectId,
                                  [&](RProject& p) { p.model = modelKey ? Link<RModel>(*modelKey) : Link<RModel>(); });
    // The write is announced later; what follows a new model happens now.
    refresh();
    emit chosen();
}

void ModelPickerView::refresh() {
    const auto p = ObjectStore::object<RProject>(m_projectId);
    const std::optional<QString> key = p ? p->model.key<RModel>() : std::nullopt;
    if (key != m_seenModel) {
        // Stored before the call below, so a refresh() set off by its writes does not repeat the
        // follow-up. Clearing the model is recorded here too but has no follow-up.
        m_seenModel = key;
        if (key)
            EngineSelection::pickedModelChanged(m_projectId);
    }
    std::optional<RModel> model = p ? ObjectStore::resolve(p->model) : std::nullopt;
    // A model whose record is gone still shows by its key.
    const QString name = model ? model->displayName() : key ? formatModelDisplayName(*key) : Texts::textUnset();
    // The cut applies to the label; the tooltip keeps the full name.
    setText(fontMetrics().elidedText(name, Qt::ElideRight, maxLabelWidth));
    setToolTip(name);
    // A subtitle file's project is read, not transcribed: no model is missing.
    m_warning = !key && !(p && p->isSubtitleFile());
    ParameterWarningBorderModifier{m_warning, 6, 1.2}.apply(this);
}

QMenu* ModelPickerView::rebuildMenu() {
    QMenu* m = menu();
    // The entries go but the menu object stays, as it is the one set on the button and connected
    // to aboutToShow.
    MenuChoices::clear(m);
    const auto p = ObjectStore::object<RProject>(m_projectId).value_or(RProject());
    const std::optional<QString> current = p.model.key<RModel>();
    m->addSection(Texts::textWhisperCppEngineModels());
    auto* group = new QActionGroup(m);
    const auto entry = [&](const QString& text, const std::optional<QString>& key) {
        QAction* action = m->addAction(text);
        action->setCheckable(true);
        // Two empty optionals compare equal, so a project without a model has the empty entry
        // checked.
        action->setChecked(current == key);
        action->setData(key ? QVariant(*key) : QVariant());
        group->addAction(action);
        // The key is captured by value because the action outlives this call.
        connect(action, &QAction::triggered, this, [this, key] { choose(key); });
    };
    entry(QString(), std::nullopt);
    for (const RModel& model : m_globalViewModel.models)
        entry(model.displayName(), model.modelKey);
    m->addSeparator();
    if (p.fileKind == ProjectFileKind::stream) {
        QAction* hint = m->addAction(MIcons::symbolIcon(QStringLiteral("brain.head.profile")),
                                     Texts::textChoosingAStreamingModel());
        connect(hint, &QAction::triggered, this,
                [] { MacOSKit::showAlert(QString(), Texts::textLargeModelsCanBeResourceIntensiveForRealTime()); });
    }
    if (m_openModels)
        connect(m->addAction(MIcons::symbolIcon(QStringLiteral("gearshape.2")), Texts::textModelsManagement()),
                &QAction::triggered, this, [this] { m_openModels(); });
    return m;
}
