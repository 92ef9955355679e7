// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefpanes/views/PrefEmailWin.h"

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
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    UiColors::setThemedTextColor(label, &UiColors::tertiaryLabel);
    return label;
}

// A line edit showing the setting and storing every change of it.
QLineEdit* settingField(const Setting<QString>& key, const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(SettingsStore::read(key), parent);
    field->setObjectName(name);
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [&key](const QString& text) { SettingsStore::write(key, text); });
    return field;
}

} // namespace

PrefEmailView::PrefEmailView(PrefEmailViewModel& viewModel, QWidget* parent) : QWidget(parent), m_viewModel(viewModel) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* column = new QWidget(scroll);
    auto* items = new QVBoxLayout(column);
    items->setContentsMargins(20, 20, 20, 20);
    items->setSpacing(12);
    scroll->setWidget(column);

    auto* warning = new QLabel(Texts::textPleaseDoNotUseYourMasterEma(), column);
    warning->setWordWrap(true);
    warning->setTextInteractionFlags(Qt::TextSelectableByMouse);
    UiColors::setThemedTextColor(warning, &UiColors::secondaryLabel);
    items->addWidget(warning);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->setContentsMargins(0, 10, 0, 0);
    auto* title = new QLabel(Texts::textSmtpSettings() + QStringLiteral(":"), column);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title);
    header->addStretch();
    m_progress = new QProgressBar(column);
    m_progress->setRange(0, 0);
    m_progress->setMaximumWidth(60);
    m_progress->setTextVisible(false);
    header->addWidget(m_progress);
    m_sending = new QLabel(Texts::textSendingMail(), column);
    header->addWidget(m_sending);
    m_result = new QLabel(column);
    m_result->setObjectName(QStringLiteral("mailResult"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    UiColors::setThemedTextColor(m_result, [this] { return resultColor(); });
    header->addWidget(m_result, 1);
    m_test = new QPushButton(MText::sysTest(), column);
    m_test->setObjectName(QStringLiteral("mailTest"));
    m_test->setDefault(true);
    connect(m_test, &QPushButton::clicked, this, &PrefEmailView::test);
    header->addWidget(m_test);
    items->addLayout(header);

    auto* form = new QWidget(column);
    form->setMaximumWidth(500);
    auto* rows = new QFormLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    m_host = settingField(SettingsKey::smtp_host, QStringLiteral("smtpHost"), form);
    rows->addRow(MText::sysHost(), m_host);
    m_port = settingField(SettingsKey::smtp_port, QStringLiteral("smtpPort"), form);
    rows->addRow(MText::sysPort(), m_port);
    rows->addRow(QString(), note(Texts::textPleaseVisitMailProviderWebs(), form));
    m_account = settingField(SettingsKey::smtp_account, QStringLiteral("smtpAccount"), form);
    rows->addRow(MText::sysAccount(), m_account);
    rows->addRow(QString(), note(Texts::textSomeMailServerMaybeAlsoAnMa(), form));
    m_password = new QLineEdit(form);
    m_password->setObjectName(QStringLiteral("smtpPass"));
    rows->addRow(MText::sysPassword(), m_password);
    m_passwordWarning = new QLabel(Texts::textTheKeychainDidNotKeepThePasswordItIsUsedUnti(), form);
    m_passwordWarning->setWordWrap(true);
    UiColors::setThemedTextColor(m_passwordWarning, &UiColors::systemRed);
    rows->addRow(QString(), m_passwordWarning);
    // The keychain keeps it; a refusal is said at once, since it is not kept.
    CredentialField::forSetting(m_password, m_passwordWarning, SettingsKey::smtp_pass);
    m_fromName = settingField(SettingsKey::smtp_from_name, QStringLiteral("smtpFromName"), form);
    rows->addRow(Texts::textFromName(), m_fromName);
    m_from = settingField(SettingsKey::smtp_from, QStringLiteral("smtpFrom"), form);
    rows->addRow(Texts::textFromMail(), m_from);
    rows->addRow(QString(), note(Texts::textSendFromMailBoxEmailAddress(), form));
    auto* formBox = new QHBoxLayout;
    formBox->addStretch();
    formBox->addWidget(new MSysRoundedContainerView(form, false, 16, column));
    formBox->addStretch();
    items->addLayout(formBox);

    auto* exampleTitle = new QLabel(Texts::textGmailSmtpServerSettingsExam(), column);
    UiColors::setThemedTextColor(exampleTitle, &UiColors::secondaryLabel);
    items->addWidget(exampleTitle);
    auto* example = new QWidget(column);
    auto* lines = new QVBoxLayout(example);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    const QList<QPair<QString, QString>> sample{
        {MText::sysHost(), QStringLiteral("smtp.gmail.com")},
        {MText::sysPort(), QStringLiteral("587")},
        {MText::sysAccount(), QStringLiteral("jane.doe@gmail.com")},
        {MText::sysPassword(), Texts::textUseApplicationSpecificPassw()},
        {Texts::textFromName(), QStringLiteral("Jane Doe")},
        {Texts::textFromMail(), QStringLiteral("jane.doe@gmail.com")},
    };
    for (const auto& [label, value] : sample) {
        auto* line = new QLabel(label + QStringLiteral(": ") + value, example);
        line->setWordWrap(true);
        UiColors::setThemedTextColor(line, &UiColors::tertiaryLabel);
        lines->addWidget(line);
    }
    items->addWidget(new MSysRoundedContainerView(example, false, 16, column));
    items->addStretch();

    connect(&m_viewModel, &PrefEmailViewModel::changed, this, &PrefEmailView::refresh);
    refresh();
}

void PrefEmailView::test() {
    if (m_viewModel.mailState() == RSendMailState::sending)
        return;
    m_viewModel.sendTestMail();
}

void PrefEmailView::refresh() {
    const RSendMailState state = m_viewModel.mailState();
    const bool sending = state == RSendMailState::sending;
    m_progress->setVisible(sending);
    m_sending->setVisible(sending);
    m_result->setVisible(!sending);
    m_test->setVisible(!sending);
    if (state == RSendMailState::finished) {
        m_result->setText(QStringLiteral("🎉 ") + Texts::textSuccessSentTo() + u' ' + m_viewModel.mailSuccessTo());
    } else if (state == RSendMailState::error) {
        const auto& error = m_viewModel.mailError();
        m_result->setText(error ? error->localizedDescription() : QString());
    } else if (state == RSendMailState::idle) {
        m_result->clear();
    }
    QPalette palette = m_result->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, resultColor());
    m_result->setPalette(palette);
}

QColor PrefEmailView::resultColor() const {
    return m_viewModel.mailState() == RSendMailState::error ? UiColors::systemRed() : QColor(0x28, 0xa7, 0x45);
}

PrefEmailWin::PrefEmailWin(MailKit& mail, QWidget* parent) : QWidget(parent, Qt::Window), m_viewModel(mail) {
    PrefEmailViewModel::moveLegacyPassword();
    setWindowTitle(MText::sysEMail());
    resize(900, 650);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new PrefEmailView(m_viewModel, this);
    layout->addWidget(m_view);
    LightDarkViewModifier{}.apply(this);
    if (!WindowFrameAutosave::restore(this, frameAutosaveName())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

PrefEmailWin::~PrefEmailWin() {
    LogMan::app().trace(QStringLiteral("-- PrefEmail Window deinit"));
}

QString PrefEmailWin::frameAutosaveName() const {
    return windowTitle() + QStringLiteral(" Window 7");
}

void PrefEmailWin::keyPressEvent(QKeyEvent* event) {
    // Return is the test button's, from any field that lets it through.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_view->test();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PrefEmailWin::closeEvent(QCloseEvent* event) {
    WindowFrameAutosave::save(this, frameAutosaveName());
    QWidget::closeEvent(event);
}

void PrefEmailWin::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameAutosaveName());
}

void PrefEmailWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        WindowFrameAutosave::save(this, frameAutosaveName());
}
