// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/views/MoSelExtraPromptView.h"

#include "shared/MIcons.h"
#include "texts/Texts.h"
#include "velkkit/MText.h"
#include "velkkit/TipPopover.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the project's prompt in a text box and offers examples in a popover. The flag m_edited
// ties the two together: typing sets it, storeTyped() clears it and writes the text when focus
// leaves or the view is destroyed, and refresh() leaves the box alone while it is set. Choosing an
// example clears it too, so the example wins over unsaved typing. hints() and examples() are
// parallel lists: entry i of one stands above entry i of the other, so they must match in length
// and order.
QStringList hints() {
    return {Texts::textInDialogueScenariosTryToSetUpAPromptLikeThis(),
            Texts::textIfYouFoundTheOutputIsTraditionalChineseThenY(),
            Texts::textIfYouFindTheOutputIsInSimplifiedChineseYouCa(),
            Texts::textReferenceNpcNamesLikeZerthimonVlaakithAndMor()};
}

// A wrapping label's height depends on its width. The fixed 500 pixels match the width used below
// to work out the height of the long example's button.
QLabel* wrapped(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(500);
    return label;
}

// Stores what was typed when the box loses focus.
class FocusOutFilter : public QObject {
public:
    FocusOutFilter(QObject* parent, std::function<void()> left) : QObject(parent), m_left(std::move(left)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is only observed: the base call returns false, so the box still handles its
        // own loss of focus.
        if (event->type() == QEvent::FocusOut)
            m_left();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_left;
};

} // namespace

QStringList MoSelExtraPromptView::examples() {
    return {QStringLiteral("- Hey how are you doing? - I'm doing good. How are you?"),
            QStringLiteral("以下是普通话的句子。"), QStringLiteral("以下是普通話的句子。"),
            QStringLiteral("The following is a conversation during a Dungeons and Dragons game, which includes NPC "
                           "names like Zerthimon, Vlaakith, and Mordenkainen as well as place names like Agni'hotri, "
                           "Tu'narath, and Niam'd'regal.")};
}

MoSelExtraPromptView::MoSelExtraPromptView(const QString& projectId, QWidget* parent)
    : ProjectPanel(projectId, parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignTop);

    auto* marks = new QVBoxLayout;
    marks->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    marks->addWidget(new QLabel(QStringLiteral("\U0001FA84"), this), 0, Qt::AlignHCenter);
    m_info = MIcons::infoIcon(this);
    marks->addWidget(m_info, 0, Qt::AlignHCenter);
    row->addLayout(marks);

    m_popover = tooltipOnClick(m_info, MText::sysClickToViewDetails(), [this](std::function<void()> close) {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(10, 10, 10, 10);
        column->setSpacing(10);
        column->addWidget(wrapped(Texts::textPromptIsAnExtraParamsYo(), content));
        auto* divider = new QFrame(content);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        const QStringList texts = examples();
        const QStringList notes = hints();
        for (int i = 0; i < texts.size(); ++i) {
            auto* hint = wrapped(notes[i], content);
            hint->setForegroundRole(QPalette::PlaceholderText);
            column->addWidget(hint);
            // The label of the long example wraps like the texts above it.
            const QString label = Texts::localizedText(texts[i]);
            auto* button = new QPushButton(content);
            button->setObjectName(QStringLiteral("promptExample%1").arg(i + 1));
            // QPushButton does not wrap its own text, so the fourth example is put in a label
            // inside the button.
            if (i == 3) {
                auto* inner = new QHBoxLayout(button);
                inner->setContentsMargins(8, 4, 8, 4);
                auto* text = wrapped(label, button);
                // Lets clicks on the text reach the button beneath it.
                text->setAttribute(Qt::WA_TransparentForMouseEvents);
                inner->addWidget(text);
                // A button's size hint does not count an inner layout, so the height is set by
                // hand. The 8 is the layout's top and bottom margin of 4 each: text 60 pixels high
                // gives 68.
                button->setMinimumHeight(text->heightForWidth(500) + 8);
            } else {
                button->setText(label);
            }
            button->setAutoDefault(true);
            // The untranslated example is stored, not the localized label on the button. It is
            // copied into the lambda because the list is local to this builder.
            connect(button, &QPushButton::clicked, this, [this, example = texts[i], close] {
                // Cleared before the write so that refresh() may replace the box's text and
                // storeTyped() does not put the old typing back over the example.
                m_edited = false;
                write([&example](RProject& p) { p.prompt = example; });
                close();
            });
            column->addWidget(button);
        }
        return content;
    });

    m_box = new QPlainTextEdit(this);
    m_box->setFixedHeight(36);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(m_box, &QPlainTextEdit::textChanged, this, [this] { m_edited = true; });
    // The filter is a child of the box, so it is deleted together with the box it watches.
    m_box->installEventFilter(new FocusOutFilter(m_box, [this] { storeTyped(); }));
    row->addWidget(m_box, 1);
    // Comes last because refresh() needs the box.
    startFollowing();
}

// Child widgets are deleted later, in the base class destructor, so the box can still be read
// here.
MoSelExtraPromptView::~MoSelExtraPromptView() {
    // The selector redraws on record changes: what was typed is kept.
    storeTyped();
}

QList<QPushButton*> MoSelExtraPromptView::exampleButtons() const {
    // The popover's content is looked at only while it is shown.
    if (!m_popover->isShown())
        return {};
    return m_popover->popover()->findChildren<QPushButton*>();
}

void MoSelExtraPromptView::storeTyped() {
    if (!m_edited)
        return;
    // Cleared before writing, so that a refresh() caused by the write is not held back.
    m_edited = false;
    const QString text = m_box->toPlainText();
    // Text that was changed and then changed back causes no write.
    if (text != project().prompt)
        write([&text](RProject& p) { p.prompt = text; });
}

void MoSelExtraPromptView::refresh() {
    if (m_edited)
        return;
    const QString stored = project().prompt;
    // setPlainText() resets the cursor and the undo history, so it is skipped when the text
    // already matches.
    if (m_box->toPlainText() != stored) {
        // Without the blocker, textChanged would set m_edited, and text loaded from the record
        // would count as typed.
        const QSignalBlocker quiet(m_box);
        m_box->setPlainText(stored);
    }
}
