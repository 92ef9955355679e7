// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/StreamRecordMicSelector.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/RecordViewModel.h"
#include "shared/MErr.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/MenuChoices.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <exception>

namespace MicLabel {

// Strips each exact, case-sensitive match and leaves the spaces around it, so "MacBook Pro
// Microphone" becomes "MacBook Pro ". The result is for display only; storing and comparing use
// the full device name.
QString title(const QString& deviceName) {
    QString title = deviceName;
    title.remove(QStringLiteral("Microphone"), Qt::CaseSensitive);
    return title;
}

// The tests run in order and the first match wins; a name that matches none gets the plain
// microphone symbol.
QString symbol(const QString& deviceName) {
    if (deviceName.contains(QStringLiteral("AirPods"), Qt::CaseSensitive))
        return QStringLiteral("airpods");
    if (deviceName.contains(QStringLiteral("iPhone"), Qt::CaseSensitive))
        return QStringLiteral("iphone");
    if (deviceName.contains(QStringLiteral("MacBook"), Qt::CaseSensitive))
        return QStringLiteral("play.laptopcomputer");
    return QStringLiteral("mic");
}

} // namespace MicLabel

StreamRecordMicSelector::StreamRecordMicSelector(std::shared_ptr<RecordViewModel> recordViewModel,
                                                 bool isInStreamTopToolbar, QWidget* parent)
    : QWidget(parent), m_vm(std::move(recordViewModel)), m_projectId(m_vm->project.projectId),
      m_isInStreamTopToolbar(isInStreamTopToolbar) {
    setObjectName(QStringLiteral("streamRecordMicSelector"));
    m_button = new QToolButton;
    m_button->setObjectName(QStringLiteral("streamRecordMicMenu"));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MenuBarButtonModifier{.isMenu = true}.apply(m_button);
    m_menu = new QMenu(m_button);
    m_button->setMenu(m_menu);
    m_row = new MFormLabel(Texts::textDevice(), m_button, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);

    // Both remembered values are filled before the signals are connected, so the first
    // notification is compared with the present state and not taken for a new choice.
    m_shownChoice = m_vm->selectedMic;
    if (const auto stored = ObjectStore::object<RProject>(m_projectId))
        m_storedName = stored->recordMicDeviceName;
    connect(m_vm.get(), &RecordViewModel::changed, this, &StreamRecordMicSelector::modelChanged);
    // The observer is not tied to one project, so storedNameChanged looks this one up and compares
    // its name.
    ObjectStore::observe<RProject>(this, [this](const RecordChange&) { storedNameChanged(); });
    rebuild();
}

QString StreamRecordMicSelector::labelText() const {
    return m_button->text();
}

void StreamRecordMicSelector::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_vm->checkMicrophoneAuthorization();
}

// The changed signal also comes for other reasons, so the choice is stored only when it differs
// from the last one shown, while the button and menu are rebuilt each time.
void StreamRecordMicSelector::modelChanged() {
    if (m_vm->selectedMic != m_shownChoice) {
        // This comes before storeChoice, which takes the name to write from m_shownChoice.
        m_shownChoice = m_vm->selectedMic;
        // A microphone standing in for one unplugged is shown, not stored:
        // the project keeps the one it names for when it comes back.
        if (!m_vm->selectedMicIsStandIn)
            storeChoice();
    }
    rebuild();
}

void StreamRecordMicSelector::rebuild() {
    const std::optional<InputDevice>& chosen = m_vm->selectedMic;
    if (chosen) {
        m_button->setText(MicLabel::title(chosen->name));
        m_symbol = MicLabel::symbol(chosen->name);
    } else {
        m_button->setText(MText::sysUnset());
        m_symbol = QStringLiteral("exclamationmark.triangle");
    }
    // Named by its row ("Device"), it says the device chosen, or that none is set.
    m_button->setAccessibleDescription(m_button->text());
    // The icon function reads m_symbol when it is called, so it follows later choices.
    MIcons::setIconFor(m_button, m_symbol, [this] { return MIcons::symbolIcon(m_symbol); });
    MenuChoices::clear(m_menu);
    auto* group = new QActionGroup(m_menu);
    group->setExclusive(true);
    for (const InputDevice& device : m_vm->availableMics) {
        QAction* item =
            m_menu->addAction(MIcons::symbolIcon(MicLabel::symbol(device.name)), MicLabel::title(device.name));
        item->setCheckable(true);
        // With no microphone chosen the optional equals no device, and no entry is checked.
        item->setChecked(chosen == device);
        group->addAction(item);
        // The device is captured by value, since the list it came from may have changed by the
        // time the entry is clicked.
        connect(item, &QAction::triggered, this, [this, device] {
            if (m_vm->selectedMic == device && !m_vm->selectedMicIsStandIn)
                return;
            m_vm->selectedMic = device;
            m_vm->selectedMicIsStandIn = false;
            m_shownChoice.reset();
            emit m_vm->changed();
        });
    }
    setEnabled(!m_vm->isDisableOptionForm);
}

// Having no choice is written as an empty name.
void StreamRecordMicSelector::storeChoice() {
    const QString name = m_shownChoice ? m_shownChoice->name : QString();
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_projectId, [&](RProject& stored) { stored.recordMicDeviceName = name; });
        });
    } catch (const std::exception& e) {
        // The choice holds for this session; the project keeps its last one.
        MErr::report(e, QStringLiteral("microphone choice"), true);
    }
}

// Acts on a name changed elsewhere, and drops notifications that leave this project's name as it
// was or find the project gone.
void StreamRecordMicSelector::storedNameChanged() {
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    if (!stored || stored->recordMicDeviceName == m_storedName)
        return;
    m_storedName = stored->recordMicDeviceName;
    // After storeChoice the new name already matches the selected microphone, so the selector's
    // own write ends here.
    if (m_vm->selectedMic && m_vm->selectedMic->name == m_storedName)
        return;
    m_vm->checkMicrophoneAuthorization();
}
