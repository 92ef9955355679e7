// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/ConfigurationSection.h"

#include "shared/MIcons.h"
#include "shared/ui/ToastParts.h"
#include "shared/ui/UiColors.h"
#include "velkkit/Colours.h"
#include "velkkit/TextHead.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

// The fold state's chevron: points right while folded and down while open.
class SectionChevron : public QWidget {
public:
    explicit SectionChevron(QWidget* parent = nullptr) : QWidget(parent), m_animation(new QVariantAnimation(this)) {
        setFixedSize(10, 10);
        // Mouse events pass to the header bar beneath, so a click on the chevron counts as a click
        // on the bar.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_animation->setDuration(250);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_angle = value.toDouble();
            update();
        });
    }
    void setFolded(bool folded, bool animated) {
        // The path is drawn pointing down, and a turn of -90 degrees carries its tip from (0, 2.5)
        // to (2.5, 0), which points right.
        const double target = folded ? -90 : 0;
        // A turn still running would overwrite the angle set below.
        m_animation->stop();
        if (!animated) {
            m_angle = target;
            update();
            return;
        }
        // Starting from the present angle avoids a jump when the fold is reversed midway: caught
        // at -40, the chevron turns from -40 back to 0.
        m_animation->setStartValue(m_angle);
        m_animation->setEndValue(target);
        m_animation->start();
    }
    double angle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // With the origin in the middle of the widget, the chevron turns about its own centre and
        // the path can use coordinates around zero.
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(m_angle);
        const QColor color = NSColor::withAlpha(UiColors::tertiaryLabel(), UiColors::tertiaryLabel().alphaF() * 0.3);
        painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        path.moveTo(-4, -2);
        path.lineTo(0, 2.5);
        path.lineTo(4, -2);
        painter.drawPath(path);
    }

private:
    double m_angle = 0;
    QVariantAnimation* m_animation;
};

namespace {

// The header bar's own backing: darker than its surroundings in either theme.
class HeaderBar : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        // Black laid over whatever is behind: an alpha of 13 out of 255 is about 5 percent, 64
        // about 25 percent.
        painter.fillPath(shape, QColor(0, 0, 0, isLightColorScheme() ? 13 : 64));
    }
};

// What a screen reader meets in a section's header bar, which a click folds
// (or which runs the section's own action): a button named by the header's
// words, expanded or folded, pressed by its press action as a click does. A
// fixed header stays a plain group.
class HeaderBarAccessible : public QAccessibleWidget {
public:
    HeaderBarAccessible(QWidget* bar, ConfigurationSection* section)
        : QAccessibleWidget(bar, QAccessible::PushButton), m_section(section) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !text.isEmpty())
            return text;
        QStringList words;
        // The search reaches nested labels, so the title and detail inside a configurationHeader
        // are found. A title "Network" with a detail "3" can be read as one name holding both
        // words.
        for (const QLabel* label : widget()->findChildren<QLabel*>())
            if (label->isVisible() && !TextHead::isBlank(label->text()))
                words << label->text().trimmed();
        return words.join(u' ');
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // A header that only runs an action reports no fold state, since it has none to change.
        if (m_section && !m_section->collapsingDisabled()) {
            state.expandable = true;
            state.expanded = !m_section->isCollapsed();
            state.collapsed = m_section->isCollapsed();
        }
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override {
        // Goes through headerTapped, as the mouse and the keys do, so the section's own action
        // keeps its precedence over folding.
        if (name == pressAction() && m_section)
            m_section->headerTapped();
    }

private:
    // The interface may still be held after the section is gone; the pointer then turns null and
    // the press does nothing.
    QPointer<ConfigurationSection> m_section;
};

// HeaderBar declares no meta-object of its own, so Qt knows it as a QFrame and the class name
// cannot tell it apart. The object name given in build and the section as direct parent identify
// it instead; changing either there takes the button role away.
QAccessibleInterface* headerBarAccessible(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || object->objectName() != QLatin1String("sectionHeader"))
        return nullptr;
    auto* section = qobject_cast<ConfigurationSection*>(object->parent());
    if (!section || (section->collapsingDisabled() && !section->hasHeaderAction()))
        return nullptr;
    return new HeaderBarAccessible(static_cast<QWidget*>(object), section);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

// The first fold state is read from the member, because the parameter has been moved from by then.
// This relies on m_collapsedState being declared before m_isCollapsed.
ConfigurationSection::ConfigurationSection(ValueBinding<bool> collapsedState, QWidget* header, QWidget* content,
                                           Options options, QWidget* parent)
    : QWidget(parent), m_collapsedState(std::move(collapsedState)), m_isCollapsed(m_collapsedState.value()),
      m_collapsingDisabled(false), m_options(std::move(options)) {
    build(header, content);
    // Follows changes made to the stored state elsewhere. When setCollapsed itself writes the
    // value, m_isCollapsed already matches, so the comparison ends the round trip.
    m_collapsedState.observe(this, [this] {
        const bool stored = m_collapsedState.value();
        if (stored != m_isCollapsed)
            setCollapsed(stored, m_options.isUseAnimate);
    });
}

// The section stays open: its state is a constant false, and headerTapped does not fold when
// collapsing is disabled.
ConfigurationSection::ConfigurationSection(QWidget* header, QWidget* content, Options options, QWidget* parent)
    : QWidget(parent), m_collapsedState(ValueBinding<bool>::constant(false)), m_isCollapsed(false),
      m_collapsingDisabled(true), m_options(std::move(options)) {
    build(header, content);
}

void ConfigurationSection::build(QWidget* header, QWidget* content) {
    // The factory serves the header bars of all sections, so the first section built installs it.
    static const bool spokenAsButton = [] {
        QAccessible::installFactory(headerBarAccessible);
        return true;
    }();
    (void)spokenAsButton;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    UiColors::setThemedTextColor(this, &UiColors::primaryLabel);
    // The header's symbols are pixmaps with the tint painted in, so a theme change has to render
    // them again.
    UiColors::onThemeChanged(this, [this] { refreshHeader(); });

    m_headerBar = new HeaderBar(this);
    m_headerBar->setObjectName(QStringLiteral("sectionHeader"));
    QFont barFont = font();
    barFont.setPixelSize(14);
    barFont.setWeight(QFont::Medium);
    m_headerBar->setFont(barFont);
    m_headerBar->setAttribute(Qt::WA_Hover);
    // HeaderBar only paints itself. Its hover, click, focus and key events are handled in this
    // section's eventFilter.
    m_headerBar->installEventFilter(this);
    auto* bar = new QHBoxLayout(m_headerBar);
    bar->setContentsMargins(12, 8, 12, 8);
    if (header) {
        header->setParent(m_headerBar);
        // The header takes the spare width and pushes the indicators to the right edge; without a
        // header the stretch below does the same.
        header->setSizePolicy(QSizePolicy::Expanding, header->sizePolicy().verticalPolicy());
        bar->addWidget(header, 1);
    } else {
        bar->addStretch(1);
    }
    // The progress indicator and the chevron are both created here, and refreshHeader shows at
    // most one of them.
    m_progress = new ActivityIndicator(ActivityIndicator::ControlSize::small, m_headerBar);
    bar->addWidget(m_progress);
    m_chevron = new SectionChevron(m_headerBar);
    bar->addWidget(m_chevron);
    // m_action is created only for a section with a handler, which is why refreshHeader tests it
    // before use.
    if (m_options.headerClickHandler) {
        m_action = new QLabel(m_headerBar);
        m_action->setObjectName(QStringLiteral("headerAction"));
        // With a text, m_action holds the words and m_actionIcon the symbol. Without one, m_action
        // itself carries the symbol.
        if (m_options.headerClickHandlerText) {
            m_action->setText(*m_options.headerClickHandlerText);
            QFont small = font();
            small.setPixelSize(10);
            m_action->setFont(small);
            // The count beside its symbol: the symbol says the header is pressed.
            m_actionIcon = new QLabel(m_headerBar);
            m_actionIcon->setObjectName(QStringLiteral("headerActionIcon"));
        }
        bar->addWidget(m_action);
        if (m_actionIcon)
            bar->addWidget(m_actionIcon);
        // Reached by the keyboard as a button is: Tab to it, Space or Return.
        m_headerBar->setFocusPolicy(Qt::TabFocus);
    }
    column->addWidget(m_headerBar);

    m_block = new QWidget(this);
    m_block->setObjectName(QStringLiteral("sectionBlock"));
    auto* blockLayout = new QVBoxLayout(m_block);
    blockLayout->setSpacing(6);
    // Otherwise the layout keeps the style's default margins.
    if (m_options.disableDefaultPadding)
        blockLayout->setContentsMargins(0, 0, 0, 0);
    if (content) {
        blockLayout->addWidget(content);
    }
    column->addWidget(m_block);
    if (m_options.isUseAnimate) {
        // The block owns the effect once it is set, and the fade writes to it through a plain
        // pointer. Setting another effect on the block would delete this one under the fade.
        auto* opacity = new QGraphicsOpacityEffect(m_block);
        opacity->setOpacity(1);
        m_block->setGraphicsEffect(opacity);
        m_fade = new QVariantAnimation(this);
        m_fade->setDuration(250);
        connect(m_fade, &QVariantAnimation::valueChanged, this,
                [opacity](const QVariant& value) { opacity->setOpacity(value.toDouble()); });
        // A folding block must stay visible until it has faded out, so it is hidden only here. The
        // state is read at the end of the fade, so a fold reversed midway finishes with the right
        // visibility.
        connect(m_fade, &QVariantAnimation::finished, this, [this] { m_block->setVisible(!m_isCollapsed); });
    }
    // The starting state is applied directly, because setCollapsed returns early when asked for
    // the state already held.
    m_block->setVisible(!m_isCollapsed);
    m_chevron->setFolded(m_isCollapsed, false);
    refreshHeader();
}

void ConfigurationSection::setSectionLoading(bool loading) {
    m_options.isSectionLoading = loading;
    refreshHeader();
}

ConfigurationSection::Indicator ConfigurationSection::indicator() const {
    // Loading is tested first, so progress replaces the chevron and also shows on a section that
    // cannot fold.
    if (m_options.isSectionLoading)
        return Indicator::progress;
    if (m_collapsingDisabled)
        return Indicator::none;
    return m_isCollapsed ? Indicator::chevronRight : Indicator::chevronDown;
}

// Derives the header's look from the current flags alone, so it can be called after a change to
// any of them. It needs the widgets made in build.
void ConfigurationSection::refreshHeader() {
    const Indicator shown = indicator();
    m_progress->setVisible(shown == Indicator::progress);
    m_chevron->setVisible(shown == Indicator::chevronRight || shown == Indicator::chevronDown);
    if (!m_action)
        return;
    if (m_options.headerClickHandlerText) {
        // Hover or keyboard focus selects the accent colour, and the words and their symbol share
        // the one tint.
        const QColor tint = m_isHoveredHeader || m_headerBar->hasFocus() ? UiColors::accent() : UiColors::tertiaryLabel();
        setTextColor(m_action, tint);
        if (m_actionIcon)
            m_actionIcon->setPixmap(MIcons::symbolPixmap(m_options.headerClickHandlerIcon, 10, tint));
    } else {
        // A symbol without words is fainter at rest, at 30 percent of the label colour's own
        // alpha: 0.5 becomes 0.15.
        const QColor tertiary = UiColors::tertiaryLabel();
        const QColor tint =
            m_isHoveredHeader ? UiColors::accent() : NSColor::withAlpha(tertiary, tertiary.alphaF() * 0.3);
        m_action->setPixmap(MIcons::symbolPixmap(m_options.headerClickHandlerIcon, 12, tint));
    }
}

// The single way in for mouse, keyboard and screen reader. A handler takes the whole click, so a
// section that has one does not fold by its header even when collapsing is enabled.
void ConfigurationSection::headerTapped() {
    if (m_options.headerClickHandler) {
        m_options.headerClickHandler();
        return;
    }
    if (m_collapsingDisabled)
        return;
    setCollapsed(!m_isCollapsed, m_options.isUseAnimate);
}

void ConfigurationSection::setCollapsed(bool collapsed, bool animated) {
    // Also ends the call when a change comes back from the stored state, so nothing is animated or
    // announced twice.
    if (collapsed == m_isCollapsed)
        return;
    // Set before the stored value is written and the signal sent, so whoever reacts to them
    // already reads the new state.
    m_isCollapsed = collapsed;
    m_chevron->setFolded(collapsed, animated);
    if (animated && m_fade) {
        // An opening block has to be shown before the fade, or its opacity would rise unseen.
        m_block->setVisible(true);
        m_fade->stop();
        m_fade->setStartValue(collapsed ? 1.0 : 0.0);
        m_fade->setEndValue(collapsed ? 0.0 : 1.0);
        m_fade->start();
    } else {
        // Also reached when animation is asked for but the section was built without it, since the
        // fade then does not exist.
        m_block->setVisible(!collapsed);
    }
    // A change that came from the stored state is already there and is not written back.
    if (m_collapsedState.value() != collapsed)
        m_collapsedState.setValue(collapsed);
    refreshHeader();
    emit collapsedChanged(collapsed);
}

bool ConfigurationSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_headerBar) {
        switch (event->type()) {
        // Both kinds of enter event set the same flag, so receiving both for one movement does no
        // harm.
        case QEvent::HoverEnter:
        case QEvent::Enter:
            m_isHoveredHeader = true;
            refreshHeader();
            break;
        case QEvent::HoverLeave:
        case QEvent::Leave:
            m_isHoveredHeader = false;
            refreshHeader();
            break;
        case QEvent::MouseButtonRelease:
            // Only a left release inside the bar counts, so dragging off the header before letting
            // go cancels the click.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                m_headerBar->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                headerTapped();
            return true;
        case QEvent::MouseButtonPress:
            // The press is consumed here, and the click acts on release.
            return true;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            refreshHeader();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Space and both Enter keys work only with a header action, the one case in which
            // build lets the bar take focus by Tab.
            if (hasHeaderAction() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
                headerTapped();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Returns a widget without a parent; the caller must place it, as build does with the header it is
// given. The icon is tinted once, with the colour current at the call.
QWidget* configurationHeader(const QString& icon, const QString& title, const std::optional<QString>& detail,
                             QWidget* accessory) {
    auto* label = new QWidget;
    label->setObjectName(QStringLiteral("configurationHeader"));
    auto* row = new QHBoxLayout(label);
    row->setContentsMargins(0, 0, 0, 0);
    auto* group = new QHBoxLayout;
    auto* symbol = new QLabel;
    symbol->setObjectName(QStringLiteral("headerIcon"));
    // A fixed width lines up the titles of different sections whatever the width of their symbols.
    symbol->setFixedWidth(12);
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setPixmap(MIcons::symbolPixmap(icon, 12, UiColors::tertiaryLabel()));
    group->addWidget(symbol);
    auto* titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("headerTitle"));
    // Characters that look like markup are shown as they are.
    titleLabel->setTextFormat(Qt::PlainText);
    group->addWidget(titleLabel);
    row->addLayout(group);
    if (accessory)
        row->addWidget(accessory);
    // The stretch keeps the accessory beside the title and sends the detail to the right edge.
    row->addStretch(1);
    // No detail to say, no empty text beside the title.
    if (detail && !detail->isEmpty()) {
        auto* detailLabel = new QLabel(*detail);
        detailLabel->setObjectName(QStringLiteral("headerDetail"));
        detailLabel->setTextFormat(Qt::PlainText);
        QFont caption = detailLabel->font();
        caption.setPixelSize(10);
        caption.setStyleHint(QFont::Monospace, QFont::PreferDefault);
        detailLabel->setFont(caption);
        UiColors::setThemedTextColor(detailLabel, &UiColors::secondaryLabel);
        row->addWidget(detailLabel);
    }
    return label;
}

// The content must not be null, since its size policy is read here. Adding it to the row makes
// this widget its parent.
MFormLabel::MFormLabel(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent), m_title(title), m_content(content) {
    // Title, then the value. In a column too narrow for both, the value is cut
    // at the right edge; the title keeps its width and nothing overlaps.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, this);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A hidden label takes no room in the row, so the value starts at the left edge.
    if (title.isEmpty())
        label->hide();
    row->addWidget(label);
    // A value that asks to expand takes the rest of the row; any other keeps
    // its own width, beside the title.
    const bool grows = content->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    row->addWidget(content, grows ? 1 : 0);
    if (!grows)
        row->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Fills each line as far as it goes. With every character 1 wide and a width of 10, "Alpha beta
// (one)" splits into "Alpha", "beta" and "(one)": the first two join at exactly 10, the third
// would make 16 and starts a new line.
QString linesToFit(const QFontMetrics& metrics, const QString& text, int width) {
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The places a line may end: at a blank (dropped), and before an opening
    // bracket, which names written without blanks (Japanese, Chinese) have.
    struct Piece {
        QString text;
        bool afterBlank;
    };
    QList<Piece> pieces;
    bool blank = false;
    for (const QChar c : text) {
        // A run of blanks leaves a single mark, so the text is rejoined with one blank between
        // words, and blanks at either end are dropped.
        if (c == u' ') {
            blank = true;
            continue;
        }
        // A bracket starts a piece even inside a word: "abc(def" gives "abc" and "(def", rejoined
        // without a blank if both fit on a line.
        if (pieces.isEmpty() || blank || c == u'(' || c == QChar(0xFF08))
            pieces.append({QString(), blank});
        pieces.last().text += c;
        blank = false;
    }
    QStringList lines;
    for (const Piece& piece : pieces) {
        const QString joined = lines.isEmpty()
                                   ? QString()
                                   : lines.last() + (piece.afterBlank ? QStringLiteral(" ") : QString()) + piece.text;
        // A piece wider than the limit is not cut; it gets a line of its own and still overruns.
        if (!lines.isEmpty() && metrics.horizontalAdvance(joined) <= width)
            lines.last() = joined;
        else
            lines << piece.text;
    }
    return lines.join(u'\n');
}

namespace {

class ContentWidthFollower : public QObject {
public:
    // The scroll area owns the follower, so the two go together.
    explicit ContentWidthFollower(QScrollArea* scroll) : QObject(scroll), m_scroll(scroll) {}

    void fit() {
        QWidget* content = m_scroll ? m_scroll->widget() : nullptr;
        // With no content set, the minimum width is left as it is.
        if (!content)
            return;
        // Room for the bar is reserved even while it is hidden, so its appearance does not narrow
        // the content. Content needing 200, a bar of 14 and margins of 1 on each side give 216.
        const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
        const QMargins frame = m_scroll->contentsMargins();
        m_scroll->setMinimumWidth(content->minimumSizeHint().width() + bar + frame.left() + frame.right());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the content's layout has taken the change in.
        Q_UNUSED(watched);
        // The filter runs before the event is delivered, when the size hints may still be old. A
        // zero timer puts the measuring after delivery, and it is dropped if the follower is gone.
        if (event->type() == QEvent::LayoutRequest && m_scroll)
            QTimer::singleShot(0, this, [this] { fit(); });
        return false;
    }

private:
    QPointer<QScrollArea> m_scroll;
};

} // namespace

void keepAsWideAsItsContent(QScrollArea* scroll) {
    auto* follower = new ContentWidthFollower(scroll);
    // A change inside the content asks its parent, the view, to lay out again.
    scroll->installEventFilter(follower);
    scroll->viewport()->installEventFilter(follower);
    // Only content already set at this call is watched directly, so set it on the scroll area
    // first.
    if (QWidget* content = scroll->widget())
        content->installEventFilter(follower);
    // The width has to be right from the start, without waiting for a first layout request.
    follower->fit();
}
