// SPDX-License-Identifier: GPL-3.0-or-later
#include "velkkit/VelkAlert.h"

#include "velkkit/MText.h"
#include "velkkit/TextHead.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>

namespace {
// Shared by all alerts of the process: setQuitting() writes it and runModal() reads it before it
// would block. It is atomic, so one thread may set it while another reads it.
std::atomic<bool> g_quitting{false};
// Both labels and fitInformative() use this pair of limits, so the width the height is measured
// for is one the label can take.
constexpr int kMaxTextWidth = 560;
constexpr int kMinTextWidth = 320;
// An informative text taller than this scrolls: a long list (the projects
// of a batch, the rows a script left) is read whole within the screen.
constexpr int kMaxInformativeHeight = 360;
// What the scrolling text holds at most: laid out in a moment.
constexpr qsizetype kMaxInformativeChars = 60000;
constexpr qsizetype kMaxInformativeLines = 2000;
} // namespace

// m_informative starts without a parent and is taken over by the scroll area in setWidget(); the
// two layouts are taken over once they are nested under `outer`. The style is set last because
// showIcon() needs the icon label and the button count, which is still 0.
VelkAlert::VelkAlert(QWidget* parent)
    : QDialog(parent), m_icon(new QLabel(this)), m_message(new QLabel(this)), m_informative(new QLabel),
      m_informativeScroll(new QScrollArea(this)), m_texts(new QVBoxLayout), m_buttonRow(new QHBoxLayout) {
    setObjectName(QStringLiteral("VelkAlert"));
    m_message->setObjectName(QStringLiteral("messageText"));
    m_informative->setObjectName(QStringLiteral("informativeText"));
    QFont bold = m_message->font();
    bold.setBold(true);
    m_message->setFont(bold);
    for (QLabel* label : {m_message, m_informative}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Text is shown literally; with the label's default automatic format, a message holding
        // HTML would be rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        // A word wider than this (an address, a reply of one long run) is
        // clipped rather than widening the alert past the screen; a sentence
        // wraps at a width that reads as one.
        label->setMaximumWidth(kMaxTextWidth);
        label->setMinimumWidth(kMinTextWidth);
    }
    m_icon->setAlignment(Qt::AlignTop);
    m_informativeScroll->setObjectName(QStringLiteral("informativeScroll"));
    m_informativeScroll->setFrameShape(QFrame::NoFrame);
    m_informativeScroll->setWidgetResizable(true);
    m_informativeScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_informativeScroll->setFocusPolicy(Qt::NoFocus);
    m_informativeScroll->viewport()->setAutoFillBackground(false);
    m_informativeScroll->setWidget(m_informative);
    m_informativeScroll->hide();
    m_texts->addWidget(m_message);
    m_texts->addWidget(m_informativeScroll);
    // This stretch must stay at index 0: it pushes the buttons to the right, and addButton()
    // inserts at index 1, just after it.
    m_buttonRow->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(m_icon);
    body->addLayout(m_texts, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body);
    outer->addLayout(m_buttonRow);
    setAlertStyle(AlertStyle::warning);
}

void VelkAlert::setMessageText(const QString& text) {
    // No alert taller than the screen, whatever a service or a file said.
    m_message->setText(TextHead::forMessage(text));
}
// Returns what the label holds, which is the result of TextHead::forMessage() and not necessarily
// the string passed in.
QString VelkAlert::messageText() const {
    return m_message->text();
}
void VelkAlert::setInformativeText(const QString& text) {
    m_informative->setText(TextHead::head(text, kMaxInformativeChars, kMaxInformativeLines));
    fitInformative();
}

// The text wraps at the width it reads best in, and is shown whole up to
// kMaxInformativeHeight, its last line included; past that it scrolls.
void VelkAlert::fitInformative() {
    // Hiding the area keeps an empty text from leaving a gap in the layout; the next text that is
    // not empty shows it again.
    if (m_informative->text().isEmpty()) {
        m_informativeScroll->hide();
        return;
    }
    // A width hint of 700 becomes 560 and one of 200 becomes 320. If the text is then 900 high,
    // the area is fixed at 360 and scrolls; if it is 40 high, the area is exactly 40 and has no
    // bar.
    const int width = std::clamp(m_informative->sizeHint().width(), kMinTextWidth, kMaxTextWidth);
    const int height = m_informative->heightForWidth(width);
    const bool scrolls = height > kMaxInformativeHeight;
    m_informativeScroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The bar's width is added to the area, so the text still wraps at the width its height was
    // measured for.
    const int bar = scrolls ? m_informativeScroll->verticalScrollBar()->sizeHint().width() : 0;
    m_informativeScroll->setFixedSize(width + bar, std::min(height, kMaxInformativeHeight));
    // A scrolling text takes the focus so that the keyboard can scroll it; a short one is left out
    // of the Tab order.
    m_informativeScroll->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
    m_informativeScroll->show();
}
QString VelkAlert::informativeText() const {
    return m_informative->text();
}

// Keeps the style as set, not the one shown, because buttons added later can still turn a warning
// or notice into a question.
void VelkAlert::setAlertStyle(AlertStyle style) {
    m_style = style;
    showIcon();
}

AlertStyle VelkAlert::alertStyle() const {
    return styleOf(m_style, m_buttons.size());
}

// A warning with two buttons gives question, with one button warning; critical stays critical with
// three. A style set as question stays so even with a single button.
AlertStyle VelkAlert::styleOf(AlertStyle set, qsizetype buttonCount) {
    if (set == AlertStyle::critical)
        return set;
    return buttonCount > 1 ? AlertStyle::question : set;
}

namespace {

// No icon gives nullopt rather than a style, so that the event filter can tell a box without an
// icon from an informational one.
std::optional<AlertStyle> styleOfIcon(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return AlertStyle::informational;
    case QMessageBox::Warning:
        return AlertStyle::warning;
    case QMessageBox::Critical:
        return AlertStyle::critical;
    case QMessageBox::Question:
        return AlertStyle::question;
    case QMessageBox::NoIcon:
        break;
    }
    return std::nullopt;
}

QMessageBox::Icon iconOf(AlertStyle style) {
    switch (style) {
    case AlertStyle::informational:
        return QMessageBox::Information;
    case AlertStyle::critical:
        return QMessageBox::Critical;
    case AlertStyle::question:
        return QMessageBox::Question;
    case AlertStyle::warning:
        break;
    }
    return QMessageBox::Warning;
}

// Gives a message box the icon of the alerts' rule as it opens; a notice
// without an icon keeps none unless it offers a choice.
class MessageBoxIcons : public QObject {
public:
    using QObject::QObject;
    // Installed on the application, so it sees the events of its objects before they do and
    // changes the icon ahead of the box's own show handling. Passing on the base class's result,
    // false, lets the event continue.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                const std::optional<AlertStyle> set = styleOfIcon(box->icon());
                const AlertStyle shown =
                    VelkAlert::styleOf(set.value_or(AlertStyle::informational), box->buttons().size());
                // An information box with two buttons becomes a question. A box without an icon
                // counts as informational, so with one button it is left alone and with two it
                // gets the question icon.
                if (set ? shown != *set : shown == AlertStyle::question)
                    box->setIcon(iconOf(shown));
            }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void VelkAlert::followMessageBoxes() {
    // The application owns the filter, and the guarded pointer turns null when it is destroyed.
    // Repeated calls therefore install one filter only, and a call before the application exists
    // does nothing.
    static QPointer<MessageBoxIcons> follower;
    if (follower || !QCoreApplication::instance())
        return;
    follower = new MessageBoxIcons(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(follower);
}

void VelkAlert::showIcon() {
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxWarning;
    switch (alertStyle()) {
    case AlertStyle::informational:
        pixmap = QStyle::SP_MessageBoxInformation;
        break;
    case AlertStyle::critical:
        pixmap = QStyle::SP_MessageBoxCritical;
        break;
    case AlertStyle::question:
        pixmap = QStyle::SP_MessageBoxQuestion;
        break;
    case AlertStyle::warning:
        break;
    }
    m_icon->setPixmap(QApplication::style()->standardIcon(pixmap).pixmap(48, 48));
}

// The alert owns the button returned. The icon is refreshed at the end because the second button
// can change the kind shown.
QPushButton* VelkAlert::addButton(const QString& title) {
    auto* button = new QPushButton(title, this);
    // Taken before the append, so the first button answers 1000 and the third 1002. reject() works
    // out the same number from the index, so m_buttons must keep the order of adding.
    const int response = ModalResponse::alertFirstButtonReturn + int(m_buttons.size());
    // Later buttons stand to the left of earlier ones.
    m_buttonRow->insertWidget(1, button);
    // Return presses the button that has the keyboard (each is an auto
    // default), else the default one.
    button->setAutoDefault(true);
    if (m_buttons.isEmpty())
        button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this, response] { done(response); });
    m_buttons.append(button);
    showIcon();
    return button;
}

// Null takes the default mark from all the buttons and leaves the focus where it is. Otherwise the
// focus moves too, since a focused auto-default button would win over the default one.
void VelkAlert::setDefaultButton(QPushButton* button) {
    for (QPushButton* each : m_buttons)
        each->setDefault(each == button);
    if (button)
        button->setFocus();
}

// The layout makes the alert the parent of the view, so the alert owns it from here on. The
// previous view is deleted once control returns to the event loop; null leaves the alert without
// one.
void VelkAlert::setAccessoryView(QWidget* view) {
    if (m_accessory)
        m_accessory->deleteLater();
    m_accessory = view;
    if (view)
        m_texts->addWidget(view);
}

void VelkAlert::setQuitting(bool quitting) {
    g_quitting = quitting;
}

bool VelkAlert::isQuitting() {
    return g_quitting;
}

int VelkAlert::runModal() {
    // The answer here is 0 even if the alert has a button titled Cancel, whose own answer would be
    // 1000 plus its index.
    if (g_quitting) {
        const QString text =
            m_message->text() + (m_informative->text().isEmpty() ? QString() : u'\n' + m_informative->text());
        std::fprintf(stderr, "alert while quitting, not shown: %s\n", qPrintable(text));
        return ModalResponse::cancel;
    }
    return exec();
}

// Needs an alert created with new, since it is deleted on closing. The modality is set before
// open(), because it takes effect when the window is shown.
void VelkAlert::beginSheet(QWidget* window, std::function<void(int)> completion) {
    setParent(window, Qt::Dialog);
    setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // The finished signal comes with any result, whereas accepted and rejected stand for 1 and 0
    // only and would miss the button answers from 1000 up.
    connect(this, &QDialog::finished, this, [completion = std::move(completion)](int response) {
        if (completion)
            completion(response);
    });
    open();
}

void VelkAlert::showEvent(QShowEvent* event) {
    // Chosen on showing, when the buttons that decide the kind have been added. A title once set,
    // here or by the caller, is kept when the alert is shown again.
    if (windowTitle().isEmpty()) {
        // By the kind its icon shows: a question is no warning.
        const AlertStyle shown = alertStyle();
        if (shown == AlertStyle::critical)
            setWindowTitle(MText::sysError());
        else if (shown == AlertStyle::warning)
            setWindowTitle(MText::sysWarnning());
        else
            setWindowTitle(QGuiApplication::applicationDisplayName());
    }
    QStringList texts;
    for (const QLabel* label : {m_message, m_informative})
        if (!label->text().isEmpty())
            texts << label->text();
    setAccessibleDescription(texts.join(u'\n'));
    QDialog::showEvent(event);
}

// Escape and the window's close button both arrive here. With the buttons OK and Cancel added in
// that order the answer is 1001; the match is on the translated title, so the button must be
// titled with MText::sysCancel().
void VelkAlert::reject() {
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->text() == MText::sysCancel()) {
            done(ModalResponse::alertFirstButtonReturn + i);
            return;
        }
    done(ModalResponse::cancel);
}
