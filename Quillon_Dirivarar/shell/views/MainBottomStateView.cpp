// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/views/MainBottomStateView.h"

#include "pipeline/GlobalViewModel.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "settings/SettingsKeys_General.h"
#include "shared/MIcons.h"
#include "shared/ui/RateView.h"
#include "shell/ShellState.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"
#include "velkkit/MText.h"
#include "velkkit/MacOSKit.h"
#include "velkkit/VelkApp.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

namespace {

// Builds one flat button of the bar. The symbol name is also kept as a property because tint()
// draws the icon again from it, so a button made in some other way would give tint() no symbol to
// draw. The icon box is 2 pixels larger than the height asked for: 11 gives 13 by 13.
QToolButton* iconButton(QWidget* parent, const QString& name, const QString& symbol, int height,
                        const QString& tooltip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(MIcons::symbolIcon(symbol));
    button->setIconSize(QSize(height + 2, height + 2));
    button->setToolTip(tooltip);
    button->setProperty("symbol", symbol);
    return button;
}

// Recolours a button made by iconButton(). An invalid QColor means no tint and brings back the
// plain symbol icon, which is how refresh() switches a mark off. The colour name is also left in
// the "tint" property, empty when there is none.
void tint(QToolButton* button, const QColor& colour) {
    const QString symbol = button->property("symbol").toString();
    const int height = button->iconSize().height();
    // The tinted pixmap is drawn at twice the icon box and scaled down by the button: a height of
    // 11 gives a box of 13 and a pixmap of 26.
    button->setIcon(colour.isValid() ? QIcon(MIcons::symbolPixmap(symbol, height * 2, colour))
                                     : MIcons::symbolIcon(symbol));
    button->setProperty("tint", colour.isValid() ? colour.name() : QString());
}

QLabel* smallLabel(QWidget* parent, const QString& name, bool tertiary) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    // This comes to 9.5 points.
    font.setPointSizeF(10 * 0.75 + 2);
    label->setFont(font);
    QPalette palette = label->palette();
    QColor text = palette.color(QPalette::WindowText);
    // Only the alpha is changed, so the label is a fainter shade of the palette's own text colour
    // and not a fixed grey.
    text.setAlphaF(tertiary ? 0.45 : 0.7);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    return label;
}

} // namespace

// Builds the row from left to right, then connects the sources of change, and calls refresh() last
// because that uses the buttons and labels without checking them. The shell is held by reference
// and must outlive the bar. The hooks have been moved into m_hooks, so the body reads them there
// and not from the emptied parameter.
MainBottomStateView::MainBottomStateView(ShellState& shell, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_hooks(std::move(hooks)),
      m_isPrivacyAll(!SettingsStore::read(SettingsKey::enable_analytics) &&
                     !SettingsStore::read(SettingsKey::enable_crash_report) &&
                     !SettingsStore::read(SettingsKey::enable_local_logger)) {
    setObjectName(QStringLiteral("MainBottomStateView"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 3, 6, 3);
    row->setSpacing(10);
    setMinimumHeight(20);

    m_webPage = iconButton(this, QStringLiteral("webPage"), QStringLiteral("book.closed"), 10,
                           Texts::textShowVersionChangeDocUsa());
    // Only an https page is opened; without one the button says so instead
    // of doing nothing.
    const auto productPage = [] {
        const QUrl page(SettingsStore::read(SettingsKey::product_web_page), QUrl::StrictMode);
        return page.isValid() && page.scheme() == QLatin1String("https") ? page : QUrl();
    };
    // The address is read again on each click, so the page opened is the one set at that moment.
    // The lambda is captured by value because it runs after the constructor's locals are gone.
    connect(m_webPage, &QToolButton::clicked, this, [productPage] {
        if (const QUrl page = productPage(); !page.isEmpty())
            MacOSKit::openURL(page.toString(QUrl::FullyEncoded));
    });
    const auto showPageState = [this, productPage] {
        const bool known = !productPage().isEmpty();
        m_webPage->setEnabled(known);
        m_webPage->setToolTip(known ? Texts::textShowVersionChangeDocUsa() : Texts::textNoProductWebPageIsSet());
    };
    showPageState();
    SettingsViewBinding(SettingsKey::product_web_page).onChange(m_webPage, showPageState);
    m_privacy =
        iconButton(this, QStringLiteral("privacy"), QStringLiteral("lock.shield"), 11, MText::sysClickToViewDetails());
    // What it opens, told apart from the other buttons that show details.
    m_privacy->setAccessibleName(MText::sysPrivacy());
    // refresh() does not touch this button, so the tint given here stays.
    if (m_isPrivacyAll)
        tint(m_privacy, QColor(QStringLiteral("#34c759")));
    connect(m_privacy, &QToolButton::clicked, this, &MainBottomStateView::showPrivacyMenu);
    m_autoStart = iconButton(this, QStringLiteral("autoStart"), QStringLiteral("bolt.circle"), 11,
                             QStringLiteral("✨") + Texts::textEnableDisableAutoStartTrans());
    // The click only writes the setting; the colour follows through the binding below, which calls
    // refresh(). A change made elsewhere takes the same path.
    connect(m_autoStart, &QToolButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::auto_start_transcribe,
                             !SettingsStore::read(SettingsKey::auto_start_transcribe));
    });
    m_folder = iconButton(this, QStringLiteral("folderMonitor"), QStringLiteral("folder.circle"), 11,
                          QStringLiteral("🤖 ") + Texts::textMonitorFolderMediasChangesT());
    // Without the hook the button is hidden but still exists, since refresh() tints it either way.
    if (m_hooks.toggleFolderMonitorPopup)
        connect(m_folder, &QToolButton::clicked, this, [this] { m_hooks.toggleFolderMonitorPopup(); });
    else
        m_folder->hide();
    m_theme = iconButton(this, QStringLiteral("theme"), QStringLiteral("moon.circle"), 11,
                         QStringLiteral("🔆 ") + MText::sysLightDarkThemeSwitch());
    connect(m_theme, &QToolButton::clicked, this, [] {
        SettingsStore::write(SettingsKey::color_scheme_light, !SettingsStore::read(SettingsKey::color_scheme_light));
    });
    for (QToolButton* button : {m_webPage, m_privacy, m_autoStart, m_folder, m_theme})
        row->addWidget(button);

    m_next = new QWidget(this);
    m_next->setObjectName(QStringLiteral("nextProject"));
    m_next->setToolTip(Texts::textNextProcessProjectNameYouCa());
    auto* nextRow = new QHBoxLayout(m_next);
    nextRow->setContentsMargins(0, 0, 0, 0);
    nextRow->setSpacing(3);
    auto* plane = new QLabel(m_next);
    // The size is in device pixels: a screen ratio of 2 asks for 20.
    plane->setPixmap(MIcons::symbolPixmap(QStringLiteral("airplane.departure"), 10 * devicePixelRatio()));
    plane->setToolTip(MText::sysNext());
    m_nextName = smallLabel(m_next, QStringLiteral("nextProjectName"), false);
    nextRow->addWidget(plane);
    nextRow->addWidget(m_nextName);
    row->addWidget(m_next);

    // This stretch and the equal one after the message share the free width, which keeps the count
    // and message between the two sides of the bar.
    row->addStretch(1);
    m_count = smallLabel(this, QStringLiteral("projectCount"), true);
    m_message = smallLabel(this, QStringLiteral("statusMessage"), false);
    row->addWidget(m_count);
    row->addWidget(m_message);
    row->addStretch(1);

    // Outside tester mode m_crashTest stays null, so users of crashTestButton() must check it.
    if (VelkApp::isTesterMode()) {
        m_crashTest =
            iconButton(this, QStringLiteral("crashTest"), QStringLiteral("exclamationmark.octagon"), 11, QString());
        connect(m_crashTest, &QToolButton::clicked, this, [] { VelkApp::triggerCrash(); });
        row->addWidget(m_crashTest);
    }

    m_messageTimer.setSingleShot(true);
    m_messageTimer.setInterval(3000);
    connect(&m_messageTimer, &QTimer::timeout, this, [this] {
        m_message->clear();
        m_message->hide();
    });
    m_message->hide();

    connect(&shell.global(), &GlobalViewModel::changed, this, &MainBottomStateView::refresh);
    connect(&shell, &ShellState::changed, this, &MainBottomStateView::refresh);
    SettingsViewBinding(SettingsKey::auto_start_transcribe).onChange(this, [this] { refresh(); });
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, [this] { refresh(); });
    refresh();
}

// Starting the timer again restarts its 3 seconds: a message at 0 s replaced at 2 s is cleared at
// 5 s. An empty text hides the label at once.
void MainBottomStateView::showStatusMessage(const QString& text) {
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
    m_messageTimer.start();
}

// Reads the whole state anew on each call, so it can be called at any time and in any order with
// the signals that lead here.
void MainBottomStateView::refresh() {
    const GlobalViewModel& global = m_shell.global();
    tint(m_autoStart,
         SettingsStore::read(SettingsKey::auto_start_transcribe) ? QColor(QStringLiteral("#ff9500")) : QColor());
    const bool monitoring = m_hooks.monitorActive && m_hooks.monitorActive();
    tint(m_folder, monitoring ? QColor(QStringLiteral("#007aff")) : QColor());

    // The next project is looked up only while another one runs; when nothing is running the group
    // stays hidden.
    std::optional<RProject> next;
    if (!global.runningProjectMap.isEmpty())
        next = global.nextQueuedProject();
    m_next->setVisible(next.has_value());
    // Only the last suffix is dropped: "talk.v2.mp4" shows as "talk.v2". When the group is hidden
    // the label keeps its former text, so test the group's visibility and not the label.
    if (next)
        m_nextName->setText(QFileInfo(next->fileName).completeBaseName());

    m_count->setText(Texts::counted("textNProjects", global.projects.size()));
}

// The popover is opened at the button's top left corner and then moved up by its own height, as
// the bar lies at the bottom of the window: a top edge at 900 with a height of 300 goes to 600.
// The move applies to the view's top-level window, and the height is read after popUp() has
// returned.
void MainBottomStateView::showPrivacyMenu() {
    RateView* view = RateView::popUp(this, m_privacy->mapToGlobal(QPoint(0, 0)));
    QWidget* popover = view->window();
    popover->move(popover->pos() - QPoint(0, popover->height()));
}
