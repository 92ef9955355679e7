// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/views/PrefWinNew.h"

#include "platform/settings/SettingsStore.h"
#include "prefs/PrefViewModel.h"
#include "settings/SettingsKeys_General.h"
#include "shared/MIcons.h"
#include "shared/ui/ChoiceAccessible.h"
#include "texts/Texts.h"
#include "velkkit/KitSettingsKeys.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Builds the preferences window from rows and a content area that meet only in the shared
// PrefViewModel. A chosen row sets the model's selected tab after a short delay; the model's
// selectedTabChanged signal then restyles the rows and makes the window replace its content. The
// window's own setter takes the same path, so the selection is kept in one place. Each change of
// pane destroys the old holder widget before the registry is asked for the next pane.
constexpr qreal cornerRadius = 8;
constexpr int sidebarWidth = 180;
constexpr int trailingPadding = 6;
constexpr int topPadding = 10;
} // namespace

SFColorIcon::SFColorIcon(QColor iconColor, QString icon, QWidget* parent)
    : QWidget(parent), m_iconColor(std::move(iconColor)), m_icon(std::move(icon)) {
    setFixedSize(30, 30);
}

void SFColorIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height());
    QColor bottom = m_iconColor;
    // Replaces the alpha of the copy only; the top of the gradient keeps the colour as given.
    bottom.setAlphaF(0.8f);
    fill.setColorAt(0, m_iconColor);
    fill.setColorAt(1, bottom);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(tile, fill);
    const QPixmap symbol = MIcons::symbolPixmap(m_icon, 16, Qt::white);
    if (!symbol.isNull()) {
        // Measured in logical pixels, so that the symbol is centred at every screen scale: 32
        // device pixels at ratio 2 count as 16, and drawing starts at (30 - 16) / 2 = 7.
        const QSizeF size = symbol.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), symbol);
    }
}

SettingMenuView::SettingMenuView(const PrefPane& pane, PrefViewModel& model, QWidget* parent)
    : QWidget(parent), m_key(pane.id), m_model(model) {
    setObjectName(QStringLiteral("prefRow_") + pane.id);
    // A screen reader meets the row as an item of the panes' list, named by
    // its title, selected while its pane shows, chosen as a click does.
    ChoiceAccessible::install(
        "SettingMenuView",
        {QAccessible::ListItem,
         [](const QWidget& row) { return static_cast<const SettingMenuView&>(row).titleLabel()->text(); },
         {},
         [](const QWidget& row) { return static_cast<const SettingMenuView&>(row).isSelected(); },
         [](QWidget& row) { static_cast<SettingMenuView&>(row).choose(); }});
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 10, 8, 10);
    row->addWidget(new SFColorIcon(pane.color, pane.icon, this));
    m_title = new QLabel(pane.title, this);
    row->addWidget(m_title, 1);
    setAccessibleName(pane.title);
    connect(&m_model, &PrefViewModel::selectedTabChanged, this, [this] { restyle(); });
    // The scheme changes only the shade, which background() reads again at each paint, so a
    // repaint is enough.
    SettingsViewBinding(SettingsKey::color_scheme_light).onChange(this, [this] { update(); });
    restyle();
}

bool SettingMenuView::isSelected() const {
    return m_model.selectedTab() == m_key;
}

// Selection wins over hover: a selected row under the pointer keeps the stronger 0.06 shade.
QColor SettingMenuView::background() const {
    if (!isSelected() && !m_hovered)
        return Qt::transparent;
    QColor shade = SettingsStore::read(SettingsKey::color_scheme_light) ? QColor(Qt::black) : QColor(Qt::white);
    shade.setAlphaF(isSelected() ? 0.06f : 0.03f);
    return shade;
}

void SettingMenuView::restyle() {
    m_title->setForegroundRole(isSelected() || m_hovered ? QPalette::WindowText : QPalette::PlaceholderText);
    update();
}

void SettingMenuView::choose() {
    // The timer hangs on the model and the lambda holds copies of what it needs, never the row
    // itself. A row destroyed within the delay still gets its choice through, while a destroyed
    // model cancels it.
    QTimer::singleShot(selectDelayMs, &m_model, [model = &m_model, key = m_key] { model->setSelectedTab(key); });
}

void SettingMenuView::paintEvent(QPaintEvent*) {
    const QColor shade = background();
    // A focused row goes on even without a shade, because its outline must still be drawn.
    if (shade.alpha() == 0 && !hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(path, shade);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.drawPath(path);
    }
}

void SettingMenuView::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    restyle();
    QWidget::enterEvent(event);
}

void SettingMenuView::leaveEvent(QEvent* event) {
    m_hovered = false;
    restyle();
    QWidget::leaveEvent(event);
}

void SettingMenuView::mouseReleaseEvent(QMouseEvent* event) {
    // The release must fall inside the row, so pressing, dragging away and letting go chooses
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        choose();
    QWidget::mouseReleaseEvent(event);
}

void SettingMenuView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        choose();
        // A handled key stops here; the base class would ignore it and let it travel on to the
        // parent.
        return;
    }
    QWidget::keyPressEvent(event);
}

PrefWinNew::PrefWinNew(PrefViewModel& model, const PrefPaneRegistry& panes, QWidget* parent)
    : QWidget(parent), m_model(model), m_panes(panes) {
    setObjectName(QStringLiteral("PrefWinNew"));
    setWindowTitle(Texts::textPreferences());
    resize(850, 650);
    auto* stack = new QHBoxLayout(this);
    stack->setContentsMargins(12, 0, 0, 0);
    stack->setSpacing(0);

    auto* sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("prefSidebar"));
    // The 24 are the column's left and right margins of 12, which leaves the rows at most 180.
    sidebar->setMaximumWidth(sidebarWidth + 24);
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(12, 12 + topPadding, 12, 12);
    column->setSpacing(0);
    for (const PrefPane& pane : m_panes.panes()) {
        auto* row = new SettingMenuView(pane, m_model, sidebar);
        column->addWidget(row);
        m_rows.append(row);
    }
    column->addStretch(1);
    stack->addWidget(sidebar, 0, Qt::AlignTop);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("prefContent"));
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_content, 1);

    connect(&m_model, &PrefViewModel::selectedTabChanged, this, [this] { showSelectedPane(); });
    // The signal reports later changes only, so the pane already selected in the model is shown by
    // hand.
    showSelectedPane();
}

PrefWinNew::~PrefWinNew() = default;

QString PrefWinNew::selectedTab() const {
    return m_model.selectedTab();
}

void PrefWinNew::setSelectedTab(const QString& tab) {
    m_model.setSelectedTab(tab);
}

SettingMenuView* PrefWinNew::row(const QString& key) const {
    for (SettingMenuView* row : m_rows)
        if (row->key() == key)
            return row;
    return nullptr;
}

void PrefWinNew::showSelectedPane() {
    // A pane starts afresh each time it is selected.
    delete m_holder.data();
    // Deleting the holder also deleted the pane, which is the holder or a child of it, and both
    // QPointers are null now. Returning for an unknown identifier therefore leaves pane() null as
    // well.
    const PrefPane* pane = m_panes.find(m_model.selectedTab());
    if (!pane)
        return;
    switch (pane->layout) {
    case PrefPane::Layout::plain:
        // The pane is its own holder here and fills the content area without insets.
        m_pane = pane->make(m_content);
        m_holder = m_pane;
        break;
    case PrefPane::Layout::padded: {
        auto* padded = new QWidget(m_content);
        auto* layout = new QVBoxLayout(padded);
        layout->setContentsMargins(0, topPadding, trailingPadding, 0);
        m_pane = pane->make(padded);
        // A factory that gives no widget leaves an empty padded holder, and pane() stays null.
        if (m_pane)
            layout->addWidget(m_pane);
        m_holder = padded;
        break;
    }
    case PrefPane::Layout::scrolling: {
        auto* scroll = new QScrollArea(m_content);
        scroll->setObjectName(QStringLiteral("prefScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* inner = new QWidget(scroll);
        auto* layout = new QVBoxLayout(inner);
        layout->setContentsMargins(0, topPadding, trailingPadding, 0);
        m_pane = pane->make(inner);
        if (m_pane)
            layout->addWidget(m_pane);
        // Takes up the spare height, so that a pane shorter than the viewport stays at the top.
        layout->addStretch(1);
        scroll->setWidget(inner);
        m_holder = scroll;
        break;
    }
    }
    // Null only when a plain pane's factory gave no widget.
    if (m_holder) {
        m_contentLayout->addWidget(m_holder);
        // A child made after its parent became visible starts hidden, so it has to be shown
        // explicitly.
        m_holder->show();
    }
}
