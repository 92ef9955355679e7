// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/ProcessSelectionView.h"

#include "recording/views/StreamOptionsRows.h"
#include "shared/ui/MenuChoices.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/RecordViewModel.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/MErr.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QToolButton>

#include <exception>

namespace {

const QString kAllSymbol = QStringLiteral("beats.headphones");
constexpr int kIconSize = 16;
// How often the playing programs are read again while the menu form is in view, in milliseconds.
constexpr int kRefreshMs = 2000;

} // namespace

// Builds both forms in one stacked layout, the menu button and the read-only label, and rebuild()
// picks which is on top. A choice in the menu is written to the session, whose changed() signal
// leads to modelChanged(), which stores it and redraws. A name stored from elsewhere comes in
// through storedNameChanged() and goes back to the session.
ProcessSelectionView::ProcessSelectionView(RecordViewModel& recordViewModel, bool isInWinTopStateView, QWidget* parent)
    : QWidget(parent), m_vm(&recordViewModel), m_projectId(recordViewModel.project.projectId),
      m_isInWinTopStateView(isInWinTopStateView) {
    setObjectName(QStringLiteral("processSelectionView"));
    auto* content = new QWidget;
    m_forms = new QStackedLayout(content);
    m_forms->setContentsMargins(0, 0, 0, 0);

    m_button = new QToolButton;
    m_button->setObjectName(QStringLiteral("processSelectionMenu"));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setIconSize(QSize(kIconSize, kIconSize));
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MenuBarButtonModifier{.isMenu = true}.apply(m_button);
    m_menu = new QMenu(m_button);
    m_button->setMenu(m_menu);
    // The programs as they play now whenever the menu opens.
    connect(m_menu, &QMenu::aboutToShow, this, &ProcessSelectionView::refreshList);
    m_forms->addWidget(m_button);

    m_capturing = new QWidget;
    m_capturing->setObjectName(QStringLiteral("processSelectionCapturing"));
    m_capturing->setFixedHeight(24);
    auto* label = new QHBoxLayout(m_capturing);
    label->setContentsMargins(6, 0, 0, 0);
    m_capturingIcon = new QLabel;
    m_capturingIcon->setFixedSize(kIconSize, kIconSize);
    m_capturingText = new QLabel;
    QPalette tertiary = m_capturingText->palette();
    tertiary.setColor(QPalette::WindowText, UiColors::tertiaryLabel());
    m_capturingText->setPalette(tertiary);
    label->addWidget(m_capturingIcon);
    label->addWidget(m_capturingText);
    label->addStretch();
    m_forms->addWidget(m_capturing);

    auto* row = new MFormLabel(Texts::textProcess(), content, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);

    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &ProcessSelectionView::refreshList);

    // The last seen choice, state and name are filled in before the signals are connected, so that
    // the first changed() is not mistaken for a new choice and written to the project.
    m_shownChoice = recordViewModel.pureAudioSelectedProcess;
    m_wasCapturing = isCapturingForm();
    if (const auto stored = ObjectStore::object<RProject>(m_projectId))
        m_storedName = stored->recordAppName;
    connect(m_vm.data(), &RecordViewModel::changed, this, &ProcessSelectionView::modelChanged);
    connect(m_vm.data(), &RecordViewModel::streamStateChanged, this, &ProcessSelectionView::modelChanged);
    ObjectStore::observe<RProject>(this, [this](const RecordChange&) { storedNameChanged(); });
    rebuild();
}

// False as well when the session is gone, so callers that go on to use m_vm test it themselves.
bool ProcessSelectionView::isCapturingForm() const {
    return m_vm && m_vm->streamState() == StreamState::capturing;
}

void ProcessSelectionView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The list is asked for before the stored name is looked up in the session.
    refreshList();
    if (!isCapturingForm())
        restoreChoice();
    m_refresh.start();
}

void ProcessSelectionView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_refresh.stop();
}

void ProcessSelectionView::refreshList() {
    // Skipped while capturing, since the menu is not shown then, and while hidden, since a change
    // signal may come when nobody is looking.
    if (!m_vm || isCapturingForm() || !isVisible())
        return;
    m_vm->reloadPureAudioProcesses();
}

void ProcessSelectionView::modelChanged() {
    if (!m_vm)
        return;
    const bool capturing = isCapturingForm();
    // Choices are compared with the last one seen, so the many other reasons for changed() write
    // nothing. While capturing, a difference is left alone and is met after the capture ends.
    if (!capturing && m_vm->pureAudioSelectedProcess != m_shownChoice) {
        // Set first, because storeChoice() takes the name from m_shownChoice.
        m_shownChoice = m_vm->pureAudioSelectedProcess;
        storeChoice();
    }
    // Runs once per capture, on the step from capturing to any other state.
    if (m_wasCapturing && !capturing) {
        // The menu is back: its choice is found again by the stored name.
        m_wasCapturing = false;
        // The flag is cleared before this call: if the lookup raises changed(), this method is
        // entered again and must not restore a second time.
        restoreChoice();
    }
    m_wasCapturing = capturing;
    rebuild();
}

void ProcessSelectionView::rebuild() {
    if (!m_vm)
        return;
    // An empty choice stands for all programs, not for a missing one.
    const std::optional<AudioProcess>& chosen = m_vm->pureAudioSelectedProcess;
    const QIcon shownIcon = chosen ? AudioProcesses::icon(*chosen) : MIcons::symbolIcon(kAllSymbol);
    const QString shownName = chosen ? chosen->name : MText::sysAll();
    if (isCapturingForm()) {
        m_capturingIcon->setPixmap(shownIcon.pixmap(kIconSize, kIconSize));
        m_capturingText->setText(shownName);
        m_forms->setCurrentWidget(m_capturing);
        // The label has no list to keep fresh. The menu below is left as it was and filled anew
        // when the capture ends.
        m_refresh.stop();
        return;
    }
    m_forms->setCurrentWidget(m_button);
    // Counterpart of the stop above: after a capture no new show event comes, so the timer is
    // started again here.
    if (isVisible() && !m_refresh.isActive())
        m_refresh.start();
    m_button->setText(shownName);
    // The text passed with the icon holds id and name, as in "41 Player", so two programs of the
    // same name are told apart.
    MIcons::setIconFor(m_button,
                       chosen ? QStringLiteral("%1 %2").arg(chosen->id).arg(chosen->name) : QString(kAllSymbol),
                       [&shownIcon] { return shownIcon; });
    MenuChoices::clear(m_menu);
    auto* group = new QActionGroup(m_menu);
    group->setExclusive(true);
    QAction* all = m_menu->addAction(MIcons::symbolIcon(kAllSymbol), MText::sysAll());
    all->setCheckable(true);
    all->setChecked(!chosen);
    group->addAction(all);
    connect(all, &QAction::triggered, this, [this] {
        if (!m_vm)
            return;
        // Setting the field tells no one, so changed() is emitted by hand. Without it the choice
        // would be neither stored nor shown.
        m_vm->pureAudioSelectedProcess.reset();
        emit m_vm->changed();
    });
    m_menu->addSeparator();
    for (const AudioProcess& process : m_vm->pureAudioProcesses) {
        // The list can hold other kinds of process, which are not offered.
        if (process.kind != AudioProcess::Kind::app)
            continue;
        QAction* item = m_menu->addAction(AudioProcesses::icon(process), process.name);
        item->setCheckable(true);
        // With no choice this is false for all programs, and the entry for all is the checked one.
        item->setChecked(chosen == process);
        if (!process.audioActive) {
            // Paused programs stand back.
            QFont font = item->font();
            font.setItalic(true);
            item->setFont(font);
        }
        group->addAction(item);
        // The process is captured by value, since the session's list may be read again before the
        // entry is clicked.
        connect(item, &QAction::triggered, this, [this, process] {
            if (!m_vm)
                return;
            m_vm->pureAudioSelectedProcess = process;
            emit m_vm->changed();
        });
    }
    setEnabled(!m_vm->isDisableOptionForm);
}

// Prefers the stored project, and falls back to the session's own copy when the store has none.
void ProcessSelectionView::restoreChoice() {
    if (!m_vm)
        return;
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    m_vm->selectPureAudioProcessByName(stored ? stored->recordAppName : m_vm->project.recordAppName);
}

void ProcessSelectionView::storeChoice() {
    if (!m_vm || m_vm->isReleasing)
        return;
    // All programs are stored as an empty name.
    const QString name = m_shownChoice ? m_shownChoice->name : QString();
    // Names are compared, not processes: going from "Player" with id 41 to "Player" with id 57
    // writes nothing.
    if (name == m_storedName)
        return;
    // Known before the write, so that its own change is not taken for another's.
    const QString before = m_storedName;
    m_storedName = name;
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_projectId, [&](RProject& stored) { stored.recordAppName = name; });
        });
    } catch (const std::exception& e) {
        // The choice holds for this session; the project keeps its last one.
        m_storedName = before;
        MErr::report(e, QStringLiteral("program choice"), true);
        return;
    }
    SettingsStore::write(SettingsKey::latest_record_app_name, name);
}

// Called for changes to any project, so it first checks whether this one's name differs. After an
// own write of "Player" m_storedName is already "Player" and nothing happens; a "Browser" written
// elsewhere is taken over.
void ProcessSelectionView::storedNameChanged() {
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    if (!stored || stored->recordAppName == m_storedName)
        return;
    // Noted even while capturing. The choice itself then waits for modelChanged() to restore it
    // when the capture ends.
    m_storedName = stored->recordAppName;
    if (isCapturingForm())
        return;
    restoreChoice();
}

// Sets a shared hook, so it has to run before the rows that use it are built. The picker made
// there belongs to the parent it is given.
void installProcessPicker() {
    StreamOptionsRows::processPicker = [](RecordViewModel& session, bool isInStreamTopToolbar,
                                          QWidget* parent) -> QWidget* {
        return new ProcessSelectionView(session, isInStreamTopToolbar, parent);
    };
}
