// SPDX-License-Identifier: GPL-3.0-or-later
#include "llm/views/LLMChatViews.h"

#include "llm/core/LLMChatViewModel.h"
#include "platform/objectstore/ObjectStore.h"
#include "shared/ui/ShownText.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TextHead.h"
#include "velkkit/TextKit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// A wrapped label that lays its text out once for each width: a plain
// label lays a selectable text out again for every height the layouts ask
// of it, several times at each change of the row's width, which for an
// answer of a page is most of the time a resize of the chat takes.
class PageLabel : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override {
        if (text() != m_laidOut) {
            m_heights.clear();
            m_laidOut = text();
        }
        for (const auto& [cachedWidth, height] : m_heights)
            if (cachedWidth == width)
                return height;
        const int height = QLabel::heightForWidth(width);
        // The widths of the last few layouts (the row's, its minimum's).
        if (m_heights.size() >= 4)
            m_heights.removeFirst();
        m_heights.append({width, height});
        return height;
    }

protected:
    void changeEvent(QEvent* event) override {
        // A new font, style or margin lays the text out anew.
        m_heights.clear();
        QLabel::changeEvent(event);
    }

private:
    mutable QString m_laidOut;
    mutable QList<std::pair<int, int>> m_heights;
};

QLabel* textLabel(const QString& objectName, QWidget* parent) {
    auto* label = new PageLabel(parent);
    label->setObjectName(objectName);
    // Stored texts are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setContextMenuPolicy(Qt::ActionsContextMenu);
    return label;
}

// The one item of a text's context menu.
void addCopy(QLabel* label, const QString& objectName, std::function<QString()> text) {
    auto* copy = new QAction(Texts::textCopy(), label);
    copy->setObjectName(objectName);
    QObject::connect(copy, &QAction::triggered, label, [text] { TextKit::copyToClipboard(text()); });
    label->addAction(copy);
}

QWidget* busyIndicator(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(48, 8);
    return bar;
}

// A row's texts share a page: the answer gets a page, the message and the
// failure half a page each and the instructions above them a quarter (two
// lines of them in their short style). A text of one token repeated millions of
// times is cut and broken for the label; the stored text and its copy stay
// whole. Every label of a row is laid out again at each change of its width,
// so the row's share, not each text's, sets how long that takes.
constexpr qsizetype kMessageChars = 4000;
constexpr qsizetype kSystemPromptChars = 2000;

void setTextIfChanged(QLabel* label, const QString& text, qsizetype maxChars = ShownText::pageChars()) {
    const QString shown = ShownText::forPage(text, maxChars);
    if (label->text() != shown)
        label->setText(shown);
}

} // namespace

QLabel* makeContextMarker(QWidget* parent) {
    auto* marker = new QLabel(QStringLiteral("👁"), parent);
    marker->setObjectName(QStringLiteral("contextMarker"));
    marker->setToolTip(Texts::textNextPromptAiVisibleContextS());
    QFont font = marker->font();
    font.setPixelSize(12);
    marker->setFont(font);
    marker->setContentsMargins(0, 0, 2, 0);
    UiColors::setThemedTextColor(marker, [] {
        QColor colour = UiColors::themed(QColor(0xaa, 0xaa, 0xaa), QColor(0x99, 0x99, 0x99));
        colour.setAlphaF(0.3f);
        return colour;
    });
    return marker;
}

LLMChatRowView::LLMChatRowView(const RLLMChat& chat, LLMChatViewModel& vm, QWidget* parent)
    : QWidget(parent), m_chat(chat), m_vm(vm) {
    setObjectName(QStringLiteral("chatRow:%1").arg(chat.id));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 4, 10, 4);
    column->setSpacing(8);

    m_system = textLabel(QStringLiteral("systemPrompt"), this);
    UiColors::setThemedTextColor(m_system, [] {
        QColor colour = UiColors::secondaryLabel();
        colour.setAlphaF(colour.alphaF() * 0.3f);
        return colour;
    });
    column->addWidget(m_system);

    auto* userLine = new QHBoxLayout;
    userLine->setSpacing(0);
    m_marker = makeContextMarker(this);
    userLine->addWidget(m_marker, 0, Qt::AlignTop);
    m_user = textLabel(QStringLiteral("userContent"), this);
    UiColors::setThemedTextColor(m_user, [] { return UiColors::primaryLabel(); });
    // The text as stored when the item is chosen, not as it was shown.
    addCopy(m_user, QStringLiteral("copyUser"), [this] {
        const auto stored = ObjectStore::object<RLLMChat>(m_chat.id);
        return stored ? stored->userContent : m_chat.userContent;
    });
    userLine->addWidget(m_user, 1);
    column->addLayout(userLine);

    m_spinner = busyIndicator(this);
    m_spinner->setObjectName(QStringLiteral("loading"));
    column->addWidget(m_spinner);

    m_retry = new QWidget(this);
    m_retry->setObjectName(QStringLiteral("retrying"));
    auto* retryLine = new QHBoxLayout(m_retry);
    retryLine->setContentsMargins(0, 0, 0, 0);
    retryLine->setSpacing(6);
    retryLine->addWidget(busyIndicator(m_retry));
    auto* retryText = new QLabel(MText::sysRetrying(), m_retry);
    UiColors::setThemedTextColor(retryText, [] { return UiColors::secondaryLabel(); });
    retryLine->addWidget(retryText);
    retryLine->addStretch();
    column->addWidget(m_retry);

    m_answer = textLabel(QStringLiteral("aiContent"), this);
    UiColors::setThemedTextColor(m_answer, [] { return UiColors::secondaryLabel(); });
    addCopy(m_answer, QStringLiteral("copyAnswer"), [this] { return m_chat.aiContent.value_or(QString()); });
    column->addWidget(m_answer);

    m_error = textLabel(QStringLiteral("aiError"), this);
    UiColors::setThemedTextColor(m_error, [] { return UiColors::systemRed(); });
    addCopy(m_error, QStringLiteral("copyError"), [this] { return m_chat.aiError.value_or(QString()); });
    column->addWidget(m_error);

    refresh();
}

void LLMChatRowView::setChat(const RLLMChat& chat) {
    m_chat = chat;
    refresh();
}

void LLMChatRowView::refresh() {
    const RLLMSysPromptStyle style = m_vm.sysPromptStyle();
    const bool showSystem =
        style != RLLMSysPromptStyle::hidden && m_chat.systemPrompt && !m_chat.systemPrompt->isEmpty();
    if (showSystem) {
        // What the line holds follows the channel's stored style.
        const RLLMSysPromptStyle stored = m_vm.channel().sysPromptStyle;
        const QString text =
            stored == RLLMSysPromptStyle::hidden ? QString() : QStringLiteral("> ") + *m_chat.systemPrompt;
        setTextIfChanged(m_system, text, kSystemPromptChars);
        const int twoLines = 2 * m_system->fontMetrics().lineSpacing();
        m_system->setMaximumHeight(stored == RLLMSysPromptStyle::short_ ? twoLines : QWIDGETSIZE_MAX);
    }
    m_system->setVisible(showSystem);

    m_marker->setVisible(m_vm.aiVisibleRChat() && m_vm.aiVisibleRChat()->id == m_chat.id);
    setTextIfChanged(m_user, m_chat.userContent, kMessageChars);

    const RLLMChatLoadingState state = m_chat.loadingState;
    m_spinner->setVisible(state == RLLMChatLoadingState::loading);
    m_retry->setVisible(state == RLLMChatLoadingState::retry);
    const bool finished = state == RLLMChatLoadingState::finish;
    // An answer that shows nothing (blank, zero-width characters) is no
    // answer: the row says so in place of an empty line.
    const bool blank = m_chat.aiContent && TextHead::isBlank(*m_chat.aiContent);
    if (m_chat.aiContent && !blank)
        setTextIfChanged(m_answer, *m_chat.aiContent);
    m_answer->setVisible(finished && m_chat.aiContent.has_value() && !blank);
    const std::optional<QString> error =
        m_chat.aiError
            ? m_chat.aiError
            : (blank ? std::optional<QString>(Texts::textTheServiceAnsweredWithAnEmptyText()) : std::nullopt);
    if (error)
        setTextIfChanged(m_error, *error, kMessageChars);
    m_error->setVisible(finished && error.has_value());
}
