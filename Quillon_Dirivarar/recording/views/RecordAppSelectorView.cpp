// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/RecordAppSelectorView.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "recording/CaptureTargets.h"
#include "recording/DesktopApps.h"
#include "recording/RecordViewModel.h"
#include "recording/views/AppIconViews.h"
#include "settings/SettingsKeys_Live.h"
#include "shared/MErr.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/MenuChoices.h"
#include "texts/Texts.h"
#include "velkkit/MacOSKit.h"

#include <QActionGroup>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <exception>

namespace {
// Keeps three things in step: the view model's selected program, the one stored on the project,
// and what the row shows. A user's pick goes through choose(), which sets the view model first,
// then the store, then asks for the program's windows. Changes from the other side, by the view
// model's signal or an object store notification, lead to a full redraw in rebuild() or to a
// restore of the selection. Launching a program starts a timed series of list refreshes, which
// ends once a program is selected or the tries run out.
constexpr int kAppIconSize = 18;
}

RecordAppSelectorView::RecordAppSelectorView(RecordViewModel& recordViewModel, QWidget* parent)
    : QWidget(parent), m_vm(&recordViewModel), m_projectId(recordViewModel.project.projectId) {
    setObjectName(QStringLiteral("recordAppSelector"));
    auto* content = new QWidget;
    auto* line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    m_button = new QToolButton(content);
    m_button->setObjectName(QStringLiteral("recordAppMenu"));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_button->setIconSize(QSize(kAppIconSize, kAppIconSize));
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MenuBarButtonModifier{.isMenu = true}.apply(m_button);
    m_menu = new QMenu(m_button);
    m_button->setMenu(m_menu);
    line->addWidget(m_button);
    m_launch = new QToolButton(content);
    m_launch->setObjectName(QStringLiteral("recordAppLaunch"));
    m_launch->setIcon(MIcons::symbolIcon(QStringLiteral("play.circle")));
    m_launch->setToolTip(Texts::textTheAppIsNotRunningClickToLaunchIt());
    MenuBarButtonModifier{}.apply(m_launch);
    connect(m_launch, &QToolButton::clicked, this, &RecordAppSelectorView::launchRememberedApp);
    line->addWidget(m_launch);
    line->addStretch(1);
    m_row = new MFormLabel(Texts::textApp(), content, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);

    // The programs listed when the menu opens are the running ones.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        // The callback holds a QPointer to the view model and does not capture this view, so
        // either may be destroyed before the refresh answers.
        QPointer<RecordViewModel> vm = m_vm;
        if (!vm)
            return;
        vm->refreshShareableContent([vm] {
            if (!vm)
                return;
            // Restoring may bring back the same program, so the windows are loaded again only when
            // the selection really differs.
            const std::optional<CaptureApp> before = vm->selectedApp;
            vm->restoreSelectedApp();
            if (vm->selectedApp != before)
                vm->loadAppWindows(vm->selectedApp);
        });
    });
    // Start from the stored id. With an empty one, the first unrelated edit of a project that
    // remembers a program would look like a new choice in storedChanged() and cause a restore.
    if (const auto stored = ObjectStore::object<RProject>(m_projectId))
        m_storedAppId = stored->recordAppId;
    connect(m_vm.data(), &RecordViewModel::changed, this, &RecordAppSelectorView::rebuild);
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectId))
            storedChanged();
    });
    rebuild();
}

QString RecordAppSelectorView::labelText() const {
    return m_button->text();
}

void RecordAppSelectorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_vm && !m_vm->isViewInited)
        m_vm->refreshRecordTargets();
}

void RecordAppSelectorView::rebuild() {
    if (!m_vm)
        return;
    const RecordViewModel& vm = *m_vm;
    // The stored project wins over the view model's copy, which is used only when the store has
    // none under this id.
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    const RProject project = stored ? *stored : vm.project;
    setVisible(project.recordSource == RecordSource::app);

    m_dimmed = false;
    // Three cases: a selected program, a remembered id without a selection (dimmed), or neither,
    // which reads as all programs. A remembered id with an empty name gets a single space as its
    // text.
    if (vm.selectedApp) {
        MIcons::setIconFor(m_button, vm.selectedApp->bundleIdentifier,
                           [&vm] { return appIconOf(vm.selectedApp->bundleIdentifier, kAppIconSize); });
        m_button->setText(shortAppName(vm.selectedApp->name));
    } else if (!project.recordAppId.isEmpty()) {
        MIcons::setIconFor(m_button, project.recordAppId,
                           [&project] { return appIconOf(project.recordAppId, kAppIconSize); });
        m_button->setText(project.recordAppName.isEmpty() ? QStringLiteral(" ") : shortAppName(project.recordAppName));
        m_dimmed = true;
    } else {
        MIcons::setIconFor(m_button, QStringLiteral(" mappin.and.ellipse"),
                           [] { return MIcons::symbolIcon(QStringLiteral("mappin.and.ellipse")); });
        m_button->setText(Texts::textAllApps());
    }
    if (m_dimmed) {
        // Qt deletes the button's previous effect when another is set, so repeated rebuilds do not
        // pile them up, and setting null brings back full opacity.
        auto* faded = new QGraphicsOpacityEffect(m_button);
        faded->setOpacity(0.3);
        m_button->setGraphicsEffect(faded);
    } else {
        m_button->setGraphicsEffect(nullptr);
    }

    MenuChoices::clear(m_menu);
    auto* group = new QActionGroup(m_menu);
    group->setExclusive(true);
    QAction* all = m_menu->addAction(MIcons::symbolIcon(QStringLiteral("mappin.and.ellipse")), Texts::textAll());
    all->setObjectName(QStringLiteral("recordAppAll"));
    all->setCheckable(true);
    // Only the live selection counts here, so "All" is checked even while the label shows a dimmed
    // remembered program.
    all->setChecked(!vm.selectedApp);
    group->addAction(all);
    connect(all, &QAction::triggered, this, [this] { choose(std::nullopt); });
    m_menu->addSeparator();
    for (const CaptureApp& app : vm.availableApps) {
        QAction* item = m_menu->addAction(appIconOf(app.bundleIdentifier, kAppIconSize), shortAppName(app.name));
        item->setData(app.bundleIdentifier);
        item->setCheckable(true);
        item->setChecked(vm.selectedApp == app);
        group->addAction(item);
        // The lambda copies the program, because the loop variable refers into a list that may be
        // replaced before the row is clicked.
        connect(item, &QAction::triggered, this, [this, app] { choose(app); });
    }
    m_launch->setVisible(vm.knowIssue == RecordKnowIssue::appNotStart && hasDesktopApp(project.recordAppId));
    setEnabled(!vm.isDisableOptionForm);
}

void RecordAppSelectorView::choose(const std::optional<CaptureApp>& app) {
    if (!m_vm)
        return;
    RecordViewModel& vm = *m_vm;
    const QString id = app ? app->bundleIdentifier : QString();
    // "All" also clears a remembered program that is not listed (not running,
    // or where the desktop's own dialog chooses what is shared).
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    // Both sides must agree before the call is skipped. With program A remembered but not running,
    // the selection is already empty, yet picking "All" compares an empty id with A's and goes on
    // to clear it.
    if (vm.selectedApp == app && (!stored || stored->recordAppId == id))
        return;
    // Set before the write, so that when storedChanged() hears of the new id and restores the
    // selection, the view model already holds this choice.
    vm.selectedApp = app;
    // Only the user chooses here, so a re-selection the session makes itself
    // (isProgrammaticChangeRecordApp) never comes this way.
    if (vm.isReleasing) {
        // While releasing, the pick changes the session only: the signal announces it, and the
        // project, the window list and the latest-choice setting stay as they are.
        emit vm.changed();
        return;
    }
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_projectId, [&](RProject& stored) {
                stored.recordAppId = id;
                // "All" empties the id but leaves the old name stored; rebuild() tests the id
                // first, so that name is not shown.
                if (app)
                    stored.recordAppName = shortAppName(app->name);
            });
        });
        // Reached only when the write did not throw, so the view model's copy does not run ahead
        // of the store.
        vm.project.recordAppId = id;
        if (app)
            vm.project.recordAppName = shortAppName(app->name);
    } catch (const std::exception& e) {
        // The choice holds for this session; the project keeps its last one.
        MErr::report(e, QStringLiteral("recorded program choice"), true);
    }
    // This and the setting below still run after a failed write, since the selection itself has
    // changed.
    vm.loadAppWindows(vm.selectedApp);
    SettingsStore::write(SettingsKey::latest_record_app_id, id);
}

void RecordAppSelectorView::storedChanged() {
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    if (!stored || !m_vm)
        return;
    // Any edit of the project arrives here, but only a different program id asks for a restore.
    // The new id is noted first, so a further notification during the restore does not start
    // another.
    if (stored->recordAppId != m_storedAppId) {
        m_storedAppId = stored->recordAppId;
        m_vm->restoreSelectedApp();
        return;
    }
    rebuild();
}

void RecordAppSelectorView::launchRememberedApp() {
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    const QString id = stored ? stored->recordAppId : QString();
    // The returned optional holds the failure text, so an empty one means the program was started.
    if (const std::optional<QString> failure = launchDesktopApp(id)) {
        MacOSKit::sheetFailure(Texts::textTheProgramCouldNotBeStarted().arg(*failure), [](int) {});
        return;
    }
    QPointer<RecordAppSelectorView> self(this);
    // After 1.5 seconds this window is brought back to the front, as the started program may have
    // covered it, and the refreshes begin at attempt 0.
    QTimer::singleShot(1500, this, [self] {
        if (!self)
            return;
        if (QWidget* top = self->window()) {
            top->raise();
            top->activateWindow();
        }
        self->refreshAfterLaunch(0);
    });
}

// A started program takes a moment to show its window: the list is read
// again a few times until the remembered program is found.
void RecordAppSelectorView::refreshAfterLaunch(int attempt) {
    QPointer<RecordAppSelectorView> self(this);
    QPointer<RecordViewModel> vm = m_vm;
    if (!vm)
        return;
    vm->refreshShareableContent([self, vm, attempt] {
        if (!self || !vm)
            return;
        vm->restoreSelectedApp();
        if (vm->selectedApp) {
            vm->loadAppWindows(vm->selectedApp);
            return;
        }
        // Attempts 0 to 3 each plan another, after 1, 2, 3 and 4 seconds; attempt 4 plans none.
        // That makes at most five refreshes, with 10 seconds of waiting between them, after which
        // the row simply stays dimmed.
        if (attempt < 4)
            QTimer::singleShot(1000 * (attempt + 1), self, [self, attempt] {
                if (self)
                    self->refreshAfterLaunch(attempt + 1);
            });
    });
}
