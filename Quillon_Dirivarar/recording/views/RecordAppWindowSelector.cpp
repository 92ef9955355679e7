// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/views/RecordAppWindowSelector.h"

#include "data/RProject.h"
#include "platform/objectstore/ObjectStore.h"
#include "recording/CaptureTargets.h"
#include "recording/RecordViewModel.h"
#include "recording/views/AppIconViews.h"
#include "shared/MErr.h"
#include "shared/MIcons.h"
#include "shared/ui/ConfigurationSection.h"
#include "shared/ui/MenuBarModifiers.h"
#include "shared/ui/MenuChoices.h"
#include "shared/ui/SharedViewModifiers.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// Offers a window menu or a display menu for a program recording and keeps the pick on the
// project. rebuild() decides the form from the project's source and program id, then refills the
// menu that is shown. A menu pick only changes the view model and emits its changed signal; the
// handler of that signal stores what differs through rememberChoices() and then rebuilds. Choices
// the session makes itself take the same path once the signal is emitted. Both buttons come from
// this helper, which hands the new menu back through its pointer argument.
QToolButton* menuButton(const QString& name, QWidget* parent, QMenu** menu) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(18, 18));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MenuBarButtonModifier{.isMenu = true}.apply(button);
    *menu = new QMenu(button);
    button->setMenu(*menu);
    return button;
}

} // namespace

RecordAppWindowSelector::RecordAppWindowSelector(RecordViewModel& recordViewModel, bool isInStreamTopToolbar,
                                                 bool isInMainSidebar, QWidget* parent)
    : QWidget(parent), m_vm(&recordViewModel), m_projectId(recordViewModel.project.projectId),
      m_isInStreamTopToolbar(isInStreamTopToolbar), m_isInMainSidebar(isInMainSidebar) {
    setObjectName(QStringLiteral("recordAppWindowSelector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* windowContent = new QWidget;
    auto* windowLine = new QHBoxLayout(windowContent);
    windowLine->setContentsMargins(0, 0, 0, 0);
    windowLine->setSpacing(0);
    m_windowButton = menuButton(QStringLiteral("recordWindowMenu"), windowContent, &m_windowMenu);
    windowLine->addWidget(m_windowButton);
    windowLine->addSpacing(4);
    m_progress = new QProgressBar(windowContent);
    m_progress->setObjectName(QStringLiteral("recordWindowRefreshing"));
    // An equal minimum and maximum turn the bar into a busy indicator without a percentage.
    m_progress->setRange(0, 0);
    m_progress->setFixedSize(24, 8);
    m_progress->setTextVisible(false);
    windowLine->addWidget(m_progress);
    windowLine->addStretch(1);
    m_windowRow = new MFormLabel(m_isInStreamTopToolbar ? QString() : MText::sysWindow(), windowContent, this);
    layout->addWidget(m_windowRow);

    auto* displayContent = new QWidget;
    auto* displayLine = new QHBoxLayout(displayContent);
    displayLine->setContentsMargins(0, 0, 0, 0);
    m_displayButton = menuButton(QStringLiteral("recordDisplayMenu"), displayContent, &m_displayMenu);
    displayLine->addWidget(m_displayButton);
    displayLine->addStretch(1);
    m_displayRow = new MFormLabel(MText::sysScreen(), displayContent, this);
    layout->addWidget(m_displayRow);

    // The present choices are the baseline for rememberChoices(), so the first signal does not
    // write back what the session already had.
    m_shownWindow = m_vm->selectedAppWindow;
    m_shownDisplay = m_vm->selectedDisplay;
    connect(m_vm.data(), &RecordViewModel::changed, this, [this] {
        rememberChoices();
        rebuild();
    });
    ObjectStore::observe<RProject>(this, [this](const RecordChange& change) {
        if (change.modifications.contains(m_projectId))
            rebuild();
    });
    rebuild();
}

void RecordAppWindowSelector::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // In the toolbar the row around it lists the targets.
    if (m_vm && !m_vm->isViewInited && !m_isInStreamTopToolbar)
        m_vm->refreshRecordTargets();
}

void RecordAppWindowSelector::rebuild() {
    if (!m_vm)
        return;
    const RecordViewModel& vm = *m_vm;
    const auto stored = ObjectStore::object<RProject>(m_projectId);
    const RProject project = stored ? *stored : vm.project;
    // The program id is tested before the displays. Without an id, a selected display and a list
    // of one hide the view, while a list of two, or no selected display, shows the display row.
    // With an id, the displays play no part.
    if (project.recordSource != RecordSource::app)
        m_form = Form::nothing;
    else if (!project.recordAppId.isEmpty())
        m_form = vm.selectedApp ? Form::windowRow : Form::nothing;
    else if (vm.selectedDisplay && vm.availableDisplays.size() < 2)
        m_form = Form::nothing;
    else
        m_form = Form::displayRow;
    setVisible(m_form != Form::nothing);
    m_windowRow->setVisible(m_form == Form::windowRow);
    m_displayRow->setVisible(m_form == Form::displayRow);

    if (m_form == Form::windowRow) {
        // The window row is given only when a program is selected, so selectedApp can be
        // dereferenced throughout this branch.
        MIcons::setIconFor(m_windowButton, vm.selectedApp->bundleIdentifier,
                           [&vm] { return appIconOf(vm.selectedApp->bundleIdentifier, 18); });
        if (vm.selectedAppWindow) {
            const int width = m_isInMainSidebar ? 200 : 160;
            const QString text = windowPickerText(*vm.selectedAppWindow, m_isInStreamTopToolbar);
            m_windowButton->setText(m_windowButton->fontMetrics().elidedText(text, Qt::ElideNone, width));
            m_windowButton->setToolTip(text);
            // The limit is 250 pixels in the main sidebar (200 + 18 + 32) and 210 elsewhere (160 +
            // 18 + 32); the tooltip carries the full text.
            m_windowButton->setMaximumWidth(width + 18 + 32);
        } else {
            m_windowButton->setText(MText::sysNone());
            m_windowButton->setToolTip(QString());
        }
        // The same flag drives the warning border and the answer of isAskingForWindow(), so the
        // two agree.
        m_asking = !vm.selectedAppWindow;
        ParameterWarningBorderModifier{m_asking, 6, 1.2}.apply(m_windowButton);
        MenuChoices::clear(m_windowMenu);
        auto* group = new QActionGroup(m_windowMenu);
        group->setExclusive(true);
        for (const CaptureWindow& window : vm.availableAppWindows) {
            QAction* item = m_windowMenu->addAction(windowPickerText(window, m_isInStreamTopToolbar));
            item->setData(window.windowID);
            item->setCheckable(true);
            item->setChecked(vm.selectedAppWindow == window);
            group->addAction(item);
            // The window is copied into the lambda, since the list behind the loop variable may be
            // replaced before the item is clicked.
            connect(item, &QAction::triggered, this, [this, window] {
                if (!m_vm || m_vm->selectedAppWindow == window)
                    return;
                m_vm->selectedAppWindow = window;
                // The name is brought up to date before the signal, so listeners find it matching
                // the new window. The signal is also what gets the title stored.
                m_vm->updateRecordWinName();
                emit m_vm->changed();
            });
        }
        if (vm.tooLowAppWindows > 0) {
            // Left out for their size, never without a word.
            QAction* note =
                m_windowMenu->addAction(Texts::textWindows200PixelsHighOrLessAreNotListed1().arg(vm.tooLowAppWindows));
            note->setObjectName(QStringLiteral("recordWindowTooLowNote"));
            // Disabled and outside the exclusive group, so the note cannot be picked as a window.
            note->setEnabled(false);
        }
        m_windowMenu->addSeparator();
        QAction* tips = m_windowMenu->addAction(MIcons::symbolIcon(QStringLiteral("info.circle")), MText::sysTips());
        tips->setToolTip(Texts::textSelectTheAppsVideoKeyWindow());
        // A QMenu does not show its actions' tooltips by default; without this the tip's text
        // would stay hidden.
        m_windowMenu->setToolTipsVisible(true);
        QAction* refresh = m_windowMenu->addAction(MIcons::symbolIcon(QStringLiteral("arrow.clockwise.circle")),
                                                   Texts::textRefreshAppsAvailableWindows());
        refresh->setObjectName(QStringLiteral("recordWindowRefresh"));
        connect(refresh, &QAction::triggered, this, &RecordAppWindowSelector::refreshWindows);
        m_windowButton->setEnabled(!vm.isDisableOptionForm);
        m_progress->setVisible(vm.isRefreshingApps);
        // The flag is set before loading, because a change signalled by the load would come back
        // into rebuild() and load again. A program without windows is thus asked once by this
        // view, not at each redraw.
        if (!m_loadedOnFirstShow) {
            m_loadedOnFirstShow = true;
            if (vm.availableAppWindows.isEmpty() && vm.selectedApp)
                m_vm->loadAppWindows(vm.selectedApp);
        }
    } else {
        // Clears the border and the flag, so a hidden window row does not go on asking for a
        // window.
        ParameterWarningBorderModifier{false}.apply(m_windowButton);
        m_asking = false;
    }

    if (m_form == Form::displayRow) {
        // Until isViewInited is set, the row shows its title without a button.
        m_displayButton->setVisible(vm.isViewInited);
        m_displayButton->setText(vm.selectedDisplay ? displayTitle(*vm.selectedDisplay) : MText::sysNone());
        MenuChoices::clear(m_displayMenu);
        auto* group = new QActionGroup(m_displayMenu);
        group->setExclusive(true);
        for (const CaptureDisplay& display : vm.availableDisplays) {
            QAction* item = m_displayMenu->addAction(displayPickerTitle(display));
            item->setData(display.displayID);
            item->setCheckable(true);
            item->setChecked(vm.selectedDisplay == display);
            group->addAction(item);
            connect(item, &QAction::triggered, this, [this, display] {
                if (!m_vm || m_vm->selectedDisplay == display)
                    return;
                m_vm->selectedDisplay = display;
                emit m_vm->changed();
            });
        }
        m_displayRow->setEnabled(!vm.isDisableOptionForm);
    }
}

// The signal does not say what changed, so the current choices are compared with the last ones
// seen, and only those that differ are written.
void RecordAppWindowSelector::rememberChoices() {
    if (!m_vm)
        return;
    RecordViewModel& vm = *m_vm;
    const bool windowChanged = vm.selectedAppWindow != m_shownWindow;
    const bool displayChanged = vm.selectedDisplay != m_shownDisplay;
    if (!windowChanged && !displayChanged)
        return;
    // Noted before the write, so a failed write is not tried again at each later signal, and a
    // signal raised meanwhile finds no difference.
    m_shownWindow = vm.selectedAppWindow;
    m_shownDisplay = vm.selectedDisplay;
    // No selected window, or one without a title, is stored as an empty title, and no selected
    // display as 0. Going from a window to none while the display stays the same empties the title
    // and leaves the stored display id alone.
    const QString title = vm.selectedAppWindow ? vm.selectedAppWindow->title.value_or(QString()) : QString();
    const qint64 displayID = vm.selectedDisplay ? vm.selectedDisplay->displayID : 0;
    try {
        ObjectStore::write([&](WriteTxn& t) {
            t.modify<RProject>(m_projectId, [&](RProject& stored) {
                if (windowChanged)
                    stored.recordVideoAppWinTitle = title;
                if (displayChanged)
                    stored.recordVideoDisplayID = displayID;
            });
        });
        // Only a write that did not throw gets here, so the view model's project copy changes
        // together with the stored one.
        if (windowChanged)
            vm.project.recordVideoAppWinTitle = title;
        if (displayChanged)
            vm.project.recordVideoDisplayID = displayID;
    } catch (const std::exception& e) {
        // The choice holds for this session; the project keeps its last one.
        MErr::report(e, QStringLiteral("recorded window or display choice"), true);
    }
}

void RecordAppWindowSelector::refreshWindows() {
    if (!m_vm || !m_vm->selectedApp)
        return;
    // A copy, so the callback loads the windows of the program selected when the refresh began,
    // whatever is selected when it answers.
    const CaptureApp app = *m_vm->selectedApp;
    // The flag must be set before the signal, because rebuild() reads it to show the busy bar. The
    // callback clears it after asking for the windows and signals again to hide the bar.
    m_vm->isRefreshingApps = true;
    emit m_vm->changed();
    // The callback depends on the view model and not on this view, so the flag is cleared even if
    // the view is destroyed during the refresh.
    QPointer<RecordViewModel> vm = m_vm;
    vm->refreshShareableContent([vm, app] {
        if (!vm)
            return;
        vm->loadAppWindows(app);
        vm->isRefreshingApps = false;
        emit vm->changed();
    });
}
