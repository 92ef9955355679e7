// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/views/PresetOptionView.h"

#include "data/PresetSettings.h"
#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "presets/PresetStore.h"
#include "settings/SettingsKeys_Live.h"
#include "settings/SettingsKeys_Transcription.h"
#include "shared/MIcons.h"
#include "shared/ui/ToastParts.h"
#include "shared/ui/TypedSaveNotice.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int savingShownMs = 1000;

// When each project's saving mark goes, so a row rebuilt meanwhile shows it too.
QHash<QString, QDeadlineTimer>& savingUntil() {
    // The map is made on the first call and shared by every PresetOptionView in the process, keyed
    // by project id. It has no lock, so it relies on being used from the GUI thread, like the
    // widgets that read it.
    static QHash<QString, QDeadlineTimer> until;
    return until;
}

} // namespace

// The widgets are built once here; afterwards refresh() changes the button, fillMenu() the entries
// and showSaving() the mark. The store is kept by reference and so must outlive the view.
PresetOptionView::PresetOptionView(PresetStore& store, const QString& projectId, PresetFileKind kind, Hooks hooks,
                                   QWidget* parent)
    : QWidget(parent), m_store(store), m_projectId(projectId), m_kind(kind), m_hooks(std::move(hooks)),
      m_button(new QToolButton(this)), m_menu(new QMenu(this)), m_saving(new QWidget(this)) {
    setObjectName(QStringLiteral("presetOption"));
    // The choice and its saving mark in a row; beneath it, the whole width, a refused save's words.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 2);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    column->addLayout(row);
    m_button->setObjectName(QStringLiteral("presetOptionButton"));
    m_button->setToolTip(MText::sysPreset());
    m_button->setPopupMode(QToolButton::InstantPopup);
    // Only a starting style: the refresh() at the end of the constructor replaces it with text
    // only or icon only.
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setMenu(m_menu);
    // QMenu shows no action tooltips by default, so without this those set on the save and
    // overwrite entries would stay unseen.
    m_menu->setToolTipsVisible(true);
    // The signal comes before the menu is shown, so the entries match the records at the moment of
    // opening and refresh() need not touch them.
    connect(m_menu, &QMenu::aboutToShow, this, &PresetOptionView::fillMenu);
    row->addWidget(m_button);

    auto* saving = new QHBoxLayout(m_saving);
    saving->setContentsMargins(0, 0, 0, 0);
    saving->setSpacing(2);
    saving->addWidget(new ActivityIndicator(ActivityIndicator::ControlSize::small, m_saving));
    auto* savingText = new QLabel(MText::sysSaving(), m_saving);
    QFont footnote = savingText->font();
    // 85% of the label's own size: 13 points become 11.05.
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    savingText->setFont(footnote);
    UiColors::setThemedTextColor(savingText, &UiColors::tertiaryLabel);
    saving->addWidget(savingText);
    row->addWidget(m_saving);
    row->addStretch(1);
    // A save the store refused is said under the preset's choice until a write lands.
    column->addWidget(new TypedSaveNotice({&m_store.typedSave()}, this));
    // A child widget appears together with its parent unless it was hidden explicitly, so the mark
    // is hidden first and showSaving() alone decides. A row rebuilt 400 ms after an overwrite
    // finds about 600 ms left and shows the mark for that long.
    m_saving->hide();
    showSaving();

    // The button's face depends on the store, on the project's link and on the preset's own
    // record, hence three sources. The change itself is not looked at: refresh() reads everything
    // again.
    connect(&m_store, &PresetStore::changed, this, &PresetOptionView::refresh);
    ObjectStore::observe<RProject>(this, [this](const RecordChange&) { refresh(); });
    ObjectStore::observe<RProjectPreset>(this, [this](const RecordChange&) { refresh(); });
    refresh();
    fillMenu();
}

QMenu* PresetOptionView::menu() {
    // A caller may read the menu without opening it, so aboutToShow cannot be relied on here. The
    // refill deletes the earlier actions; action pointers kept from a previous call must not be
    // used.
    fillMenu();
    return m_menu;
}

bool PresetOptionView::isSavingShown() const {
    // isVisible() would also be false while a parent is not shown; isHidden() gives the mark's own
    // state, even in a row that is not on screen.
    return !m_saving->isHidden();
}

void PresetOptionView::refresh() {
    const std::optional<RProject> project = ObjectStore::object<RProject>(m_projectId);
    // A project that is gone and one without a live preset end alike, with the bare symbol on the
    // button.
    const std::optional<RProjectPreset> linked = project ? livePreset(project->preset) : std::nullopt;
    if (linked) {
        // Each branch resets what the other one set, so no old icon or name remains when a link
        // comes or goes.
        m_button->setIcon(QIcon());
        m_button->setText(PresetStore::shownName(*linked));
        m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        m_button->setText(QString());
        m_button->setIcon(MIcons::symbolIcon(QStringLiteral("filemenu.and.cursorarrow")));
        m_button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

void PresetOptionView::fillMenu() {
    // Clearing deletes the menu's own actions and their connections with them, so repeated fills
    // never make one click run twice.
    m_menu->clear();
    const std::optional<RProject> project = ObjectStore::object<RProject>(m_projectId);
    // A deleted preset is linked no more: nothing to overwrite or unlink.
    const bool linked = project && livePreset(project->preset).has_value();
    const QList<RProjectPreset>& offered =
        m_kind == PresetFileKind::stream ? m_store.modelPresetsStreamActive() : m_store.modelPresetsProjectActive();
    if (offered.isEmpty()) {
        m_menu->addAction(Texts::textSaveCurrentProjectModelSettingsToPresetForRe())->setEnabled(false);
    } else {
        m_menu->addSection(Texts::textApplyPresetToProject());
        for (const RProjectPreset& preset : offered) {
            QAction* apply = m_menu->addAction(PresetStore::shownName(preset));
            apply->setObjectName(QStringLiteral("presetApply"));
            // All apply entries share one object name; the preset id kept here tells them apart.
            apply->setData(preset.presetId);
            // The id is captured by value because the loop's reference may no longer hold when the
            // entry is clicked.
            connect(apply, &QAction::triggered, this, [this, id = preset.presetId] { applyPreset(id); });
        }
    }
    m_menu->addSeparator();
    QAction* save = m_menu->addAction(MIcons::symbolIcon(QStringLiteral("plus.rectangle.on.rectangle")),
                                      Texts::textSaveToNewPreset());
    save->setObjectName(QStringLiteral("presetSaveNew"));
    save->setToolTip(Texts::textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa());
    connect(save, &QAction::triggered, this, &PresetOptionView::saveAsNewPreset);
    if (linked) {
        QAction* overwrite =
            m_menu->addAction(MIcons::symbolIcon(QStringLiteral("pencil")), Texts::textOverwritePreset());
        overwrite->setObjectName(QStringLiteral("presetOverwrite"));
        overwrite->setToolTip(Texts::textOverwriteTheCurrentPresetWithTheLatestModelS());
        connect(overwrite, &QAction::triggered, this, &PresetOptionView::overwritePreset);
        QAction* unlink =
            m_menu->addAction(MIcons::symbolIcon(QStringLiteral("wifi.slash")), Texts::textUnlinkPreset());
        unlink->setObjectName(QStringLiteral("presetUnlink"));
        connect(unlink, &QAction::triggered, this, &PresetOptionView::unlinkPreset);
    }
    // This tests the whole list, not the offered one, so the entry can also stand below the
    // disabled hint.
    if (!m_store.modelPresets().isEmpty() && m_hooks.openPresetsPane) {
        QAction* manage = m_menu->addAction(MIcons::symbolIcon(QStringLiteral("gearshape.2")), MText::sysManage());
        manage->setObjectName(QStringLiteral("presetManage"));
        connect(manage, &QAction::triggered, this, [open = m_hooks.openPresetsPane] { open(); });
    }
}

void PresetOptionView::applyPreset(const QString& presetId) {
    // The menu holds only an id, so the preset is looked up again on the click; if it has gone
    // meanwhile, nothing happens. The copy stays valid even if applying changes the store's list.
    std::optional<RProjectPreset> preset;
    for (const RProjectPreset& p : m_store.modelPresets())
        if (p.presetId == presetId)
            preset = p;
    if (!preset)
        return;
    // Hooks are optional, and calling an empty std::function would throw.
    if (m_hooks.track)
        m_hooks.track(QStringLiteral("Apply Preset"));
    m_store.applyPreset(*preset, m_projectId);
    // The last applied id is kept under a separate key for each kind, so applying a stream preset
    // leaves the remembered project preset as it was.
    if (m_kind == PresetFileKind::stream)
        SettingsStore::write(SettingsKey::latest_stream_preset_id, presetId);
    else
        SettingsStore::write(SettingsKey::latest_project_preset_id, presetId);
}

void PresetOptionView::saveAsNewPreset() {
    const std::optional<RProject> project = ObjectStore::object<RProject>(m_projectId);
    if (!project || !m_hooks.promptName)
        return;
    // The prompt runs its own event loop, in which this row may be rebuilt
    // and deleted: what the answer needs is taken now.
    PresetStore& store = m_store;
    const QString projectId = m_projectId;
    const bool isStream = m_kind == PresetFileKind::stream;
    // Copied because the member, and the function object in it, could be destroyed while the
    // prompt is still running. After the call only these locals may be used, no member.
    const auto promptName = m_hooks.promptName;
    const std::optional<QString> name =
        promptName(Texts::textPresetName(), Texts::textSaveTheCurrentPanelSettingsAsAPresetSoTheyCa(),
                   PresetStore::proposedPresetName(*project, isStream));
    // Cancelled or emptied: nothing is made.
    if (!name || name->isEmpty())
        return;
    store.createTypedPreset(projectId, *name, isStream);
}

void PresetOptionView::overwritePreset() {
    const std::optional<RProject> project = ObjectStore::object<RProject>(m_projectId);
    // Checked again although the menu offers the entry only for a linked project: the link or the
    // preset may have gone since the menu was filled.
    const std::optional<RProjectPreset> linked = project ? livePreset(project->preset) : std::nullopt;
    if (!linked)
        return;
    m_store.savePreset(*linked, m_projectId);
    // A refused save gets no mark; the notice beneath the row tells of it instead.
    if (m_store.typedSave().refused())
        return;
    // A second overwrite replaces the deadline: one made 600 ms after the first keeps the mark
    // until 1600 ms.
    savingUntil().insert(m_projectId, QDeadlineTimer(savingShownMs));
    showSaving();
}

void PresetOptionView::unlinkPreset() {
    m_store.unlinkPreset(m_projectId);
}

// Brings the mark in line with the project's deadline and calls itself again through a timer until
// that has passed. It may be called at any time, and several pending timers do no harm, as each
// reads the deadline afresh.
void PresetOptionView::showSaving() {
    auto found = savingUntil().find(m_projectId);
    if (found == savingUntil().end()) {
        m_saving->hide();
        return;
    }
    const qint64 left = found->remainingTime();
    if (left <= 0) {
        // Dropping the passed deadline keeps the shared map from holding an entry for every
        // project ever overwritten.
        savingUntil().erase(found);
        m_saving->hide();
        return;
    }
    m_saving->show();
    // The extra millisecond makes the timer land past the deadline; one that fires early finds
    // time left and waits again. With this as context, deleting the row cancels the call.
    QTimer::singleShot(int(left) + 1, this, [this] { showSaving(); });
}
