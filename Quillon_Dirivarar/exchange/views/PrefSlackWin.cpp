// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/views/PrefSlackWin.h"

#include "exchange/NotifyKit.h"
#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_Automation.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/CredentialField.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/SysContainerViews.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Shows a window around one pane, in which the webhook address is edited and a test message can be
// sent. The pane hands its editor to CredentialField for storage and its test click to NotifyKit.
// The window owns the view model and closes when its mark changes. Its frame is restored at
// construction and saved on moves, resizes and closing, under one fixed name. open() adds deletion
// on close; a window built directly with the constructor needs an owner.
const QString kDocsAddress = QStringLiteral("https://api.slack.com/messaging/webhooks");
const QString kExampleAddress = QStringLiteral("https://hooks.slack.com/services/xxxx/yyyy");

// Uses a palette role, not a fixed colour, so the text follows the palette in force.
QLabel* secondaryText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}
} // namespace

// The mark starts as false, so setting false on a new window emits nothing. The window closes on
// any change, which means going from true back to false would close it too. The value is stored
// before the signal, so a slot reading winCloseMark() sees the new one.
void PrefSlackViewModel::setWinCloseMark(bool mark) {
    if (m_winCloseMark == mark)
        return;
    m_winCloseMark = mark;
    emit winCloseMarkChanged(mark);
}

QString PrefSlackView::testMessage() {
    return QStringLiteral("🎉 ") + Texts::textProjectName() + u' ' + Texts::textTranscribeComplete();
}

PrefSlackView::PrefSlackView(NotifyKit& notify, PrefSlackViewModel&, QWidget* parent)
    : QWidget(parent), m_notify(notify) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(scroll);

    auto* column = new QWidget(scroll);
    auto* items = new QVBoxLayout(column);
    items->setSpacing(20);
    // The column already has its layout here: QScrollArea does not show a widget whose layout is
    // set only afterwards.
    scroll->setWidget(column);

    for (const QString& text : {Texts::textItNeedFirstAddAnIncomingWeb(), Texts::textWhenSlackNotificationConfig()}) {
        QLabel* label = secondaryText(text, column);
        sysLineSpacing(label, 5, 6);
        items->addWidget(label);
    }

    auto* field = new QVBoxLayout;
    auto* caption = new QHBoxLayout;
    caption->setSpacing(6);
    caption->addWidget(new QLabel(Texts::textIncomingWebhookUrl(), column));
    // One arg() call replaces both %1 marks, the link's target and its visible text.
    auto* docs = new QLabel(QStringLiteral("🌐 <a href=\"%1\">%1</a>").arg(kDocsAddress), column);
    docs->setOpenExternalLinks(true);
    caption->addWidget(docs);
    caption->addStretch();
    field->addLayout(caption);

    m_editor = new QPlainTextEdit(column);
    m_editor->setObjectName(QStringLiteral("slackWebhookEditor"));
    m_editor->setMaximumHeight(40);
    m_editor->setAccessibleName(Texts::textIncomingWebhookUrl());
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Of the 40 pixels of height, the margins above and below take 20, which leaves about one line
    // of text.
    m_editor->document()->setDocumentMargin(10);
    // Stored at every change; the keychain keeps it, never the settings file.
    auto* refused = new QLabel(Texts::textTheKeychainDidNotKeepTheKeyItIsUsedUntilQuil(), column);
    refused->setObjectName(QStringLiteral("slackWebhookRefused"));
    refused->setWordWrap(true);
    UiColors::setThemedTextColor(refused, &UiColors::systemRed);
    // This pane itself neither reads nor writes the address: the editor, the notice and the
    // settings key are handed over together here.
    CredentialField::forSetting(m_editor, refused, SettingsKey::remote_notify_slack_webhook_url);
    field->addWidget(new MSysRoundedContainerView(m_editor, false, 0, column));
    field->addWidget(refused);
    field->addWidget(secondaryText(QStringLiteral("ex: ") + kExampleAddress, column));
    items->addLayout(field);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_test = new QPushButton(MText::sysTest(), column);
    m_test->setDefault(true);
    m_test->setAutoDefault(true);
    // The text is built at the click. m_notify is a reference, so the NotifyKit must outlive the
    // pane.
    connect(m_test, &QPushButton::clicked, this, [this] { m_notify.sendSlackMessage(testMessage(), true); });
    buttons->addWidget(m_test);
    buttons->addStretch();
    items->addLayout(buttons);
    items->addStretch();
}

QString PrefSlackWin::frameAutosaveName() {
    return QStringLiteral("Slack Window 4");
}

PrefSlackWin::PrefSlackWin(NotifyKit& notify, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Slack"));
    resize(500, 350);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The pane is a child widget, deleted by the QWidget base after m_viewModel is gone, so its
    // destructor must not use the view model.
    m_view = new PrefSlackView(notify, m_viewModel, this);
    layout->addWidget(m_view);
    LightDarkViewModifier{}.apply(this);
    m_restored = WindowFrameAutosave::restore(this, frameAutosaveName());
    if (!m_restored) {
        // With an available area of 1920 x 1040 at (0, 0) and a 500 x 350 window, the centres are
        // (959, 519) and (249, 174), so the window moves to (710, 345).
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // Later changes of the mark close the window; the pane never sets it itself.
    connect(&m_viewModel, &PrefSlackViewModel::winCloseMarkChanged, this, [this] { close(); });
}

PrefSlackWin::~PrefSlackWin() {
    LogMan::app().trace(QStringLiteral("-- PrefSlack Window deinit"));
}

// The window has no parent and deletes itself on closing, so the returned pointer must not be used
// after that.
PrefSlackWin* PrefSlackWin::open(NotifyKit& notify) {
    auto* window = new PrefSlackWin(notify);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void PrefSlackWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameAutosaveName());
    QWidget::closeEvent(event);
}

// Moves before the window is shown, such as the constructor's centring, are not saved.
void PrefSlackWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameAutosaveName());
}

// The same guard keeps the initial 500 x 350 from replacing a saved frame before it is restored.
void PrefSlackWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameAutosaveName());
}
