// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/views/FeedBackWin.h"

#include "exchange/FeedbackClient.h"

#include "platform/settings/SettingsStore.h"
#include "settings/SettingsKeys_General.h"
#include "shared/LogMan.h"
#include "shared/WindowFrameAutosave.h"
#include "shared/ui/RateView.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Builds the feedback form and keeps it in step with its view model. The e-mail and the comment go
// to the settings store at each edit and are read back when the next window is built. The send
// button calls the view model, and its signals come back here: a state change runs refresh(), the
// privacy signal opens the rating popup, the close mark closes the window. refresh() works out the
// crash row and the button afresh each time from the settings, the view model and the editor, so
// no second copy of that state is held in the window.
QLabel* footnote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    // Relative to the inherited font: 10 pt becomes 8.5 pt.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setEnabled(false);
    return label;
}
} // namespace

// Members are initialised in the header's order of declaration. m_crashMessage takes m_crashRow as
// its parent, so m_crashRow must stay declared before it.
FeedBackWin::FeedBackWin(FeedbackClient& client, ExchangePort& port, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_viewModel(client, port), m_email(new QLineEdit(this)),
      m_crashRow(new QWidget(this)), m_crashMessage(new QLabel(m_crashRow)), m_comment(new QPlainTextEdit(this)),
      m_send(new QPushButton(this)) {
    setObjectName(QStringLiteral("FeedBackWin"));
    setWindowTitle(MText::sysFeedback());
    resize(700, 450);

    auto* form = new QFormLayout(this);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(12);

    m_email->setObjectName(QStringLiteral("feedbackEmail"));
    m_email->setFixedWidth(300);
    m_email->setPlaceholderText(MText::sysOptional().toLower());
    // Filled before textChanged is connected, so loading the stored address does not write it
    // back.
    m_email->setText(SettingsStore::read(SettingsKey::feedback_email));
    // Editable a moment after the window shows, so no key of the launch lands in it.
    m_email->setEnabled(false);
    // m_email is also the timer's context object: if the window goes within the 100 ms, the call
    // is dropped and the captured pointer is not used.
    QTimer::singleShot(100, m_email, [email = m_email] { email->setEnabled(true); });
    connect(m_email, &QLineEdit::textChanged, this,
            [](const QString& text) { SettingsStore::write(SettingsKey::feedback_email, text); });
    form->addRow(MText::sysEMail(), m_email);

    // Message and footnote share one widget, so refresh() can hide both with a single call.
    auto* crashColumn = new QVBoxLayout(m_crashRow);
    crashColumn->setContentsMargins(0, 0, 0, 0);
    crashColumn->setSpacing(8);
    m_crashMessage->setObjectName(QStringLiteral("crashMessage"));
    crashColumn->addWidget(m_crashMessage);
    crashColumn->addWidget(footnote(Texts::textACrashSeemsToHaveOccurredRecentlyIfTheIssueH(), m_crashRow));
    form->addRow(Texts::textIssue(), m_crashRow);

    m_comment->setObjectName(QStringLiteral("feedbackComment"));
    m_comment->setMinimumHeight(200);
    m_comment->setPlaceholderText(Texts::textSuggestionOrIssueDescription());
    // Also filled before its signal is connected; the refresh() that this text needs comes at the
    // end of the constructor.
    m_comment->setPlainText(SettingsStore::read(SettingsKey::feedback_comment));
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        SettingsStore::write(SettingsKey::feedback_comment, m_comment->toPlainText());
        refresh();
    });
    form->addRow(MText::sysContent(), m_comment);

    m_send->setObjectName(QStringLiteral("feedbackSend"));
    m_send->setDefault(true);
    connect(m_send, &QPushButton::clicked, &m_viewModel, &FeedBackViewModel::submitFeedback);
    form->addRow(QString(), m_send);

    auto* notes = new QWidget(this);
    auto* noteColumn = new QVBoxLayout(notes);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    // Nothing leaves this computer: the note says where the text is kept, so
    // no one expects an answer.
    noteColumn->addWidget(footnote(Texts::textYourFeedbackIsKeptOnThisComputerInTheFileBel(), notes));
    QLabel* file = footnote(QDir::toNativeSeparators(client.filePath()), notes);
    file->setObjectName(QStringLiteral("feedbackFile"));
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    noteColumn->addWidget(file);
    noteColumn->addWidget(footnote(Texts::textShortcut4ToCaptureTheRelevantScreenThenUploa(), notes));
    noteColumn->addWidget(
        footnote(QStringLiteral("https://imgur.com https://imgbb.com https://postimages.org"), notes));
    form->addRow(QString(), notes);

    connect(&m_viewModel, &FeedBackViewModel::stateChanged, this, &FeedBackWin::refresh);
    connect(&m_viewModel, &FeedBackViewModel::isPopupPrivacyViewChanged, this, [this](bool popup) {
        if (popup)
            showPrivacySwitch();
    });
    // close() takes no argument, so every emission closes the window; no value is tested here.
    connect(&m_viewModel, &FeedBackViewModel::winCloseMarkChanged, this, &QWidget::close);
    // The button has no caption until this first call, and the loaded comment has not yet been
    // counted for enabling it.
    refresh();

    // The name contains the window title, so setWindowTitle() must have run before. The destructor
    // has to build the same name, or the saved frame is not found again.
    const QString frameName = windowTitle() + QStringLiteral(" Window 12");
    WindowFrameAutosave::restore(this, frameName);
}

FeedBackWin::~FeedBackWin() {
    WindowFrameAutosave::save(this, windowTitle() + QStringLiteral(" Window 12"));
    LogMan::app().trace(QStringLiteral("-- FeedBackWin deinit"));
}

void FeedBackWin::refresh() {
    const QString crashId = SettingsStore::read(SettingsKey::sentry_last_crash_event_id);
    const QString crashText = SettingsStore::read(SettingsKey::sentry_last_crash_event_msg);
    // Both values are needed: an id with an empty message leaves the row hidden.
    const bool crashShown = !crashId.isEmpty() && !crashText.isEmpty();
    m_crashMessage->setText(crashText);
    m_crashRow->setVisible(crashShown);
    // QFormLayout keeps a row's label visible when its field is hidden, so the label has to be
    // switched separately.
    if (auto* form = qobject_cast<QFormLayout*>(layout()))
        if (QWidget* label = form->labelForField(m_crashRow))
            label->setVisible(crashShown);

    const RFeedbackState state = m_viewModel.state();
    switch (state) {
    case RFeedbackState::submitting:
        m_send->setText(Texts::textSaving());
        break;
    case RFeedbackState::submitted:
        m_send->setText(QStringLiteral("✅ ") + Texts::textSavedOnThisComputer());
        break;
    case RFeedbackState::idle:
    case RFeedbackState::loading:
        m_send->setText(Texts::textSaveFeedback());
        break;
    }
    // Any character counts as text, even a blank. After submitted the button stays usable, so the
    // same comment can be sent again; submitting is the one state that locks it.
    m_send->setEnabled(!m_comment->toPlainText().isEmpty() && state != RFeedbackState::submitting);
}

// The point (0, height) is the button's lower left corner, so the popup is placed from there. It
// is mapped at the moment of the call and so follows a window that has been moved.
void FeedBackWin::showPrivacySwitch() {
    RateView::popUp(this, m_send->mapToGlobal(QPoint(0, m_send->height())), true);
}
