// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/views/SearchBarResultView.h"

#include "data/RSubtitle.h"
#include "platform/objectstore/ObjectStore.h"
#include "platform/settings/SettingsStore.h"
#include "search/SearchResultMenuPlan.h"
#include "search/SearchViewModel.h"
#include "search/views/SearchActionView.h"
#include "search/views/SearchHitCells.h"
#include "search/views/SearchHitTableModel.h"
#include "settings/SettingsKeys_Editor.h"
#include "shared/MIcons.h"
#include "shared/ui/ColumnWidths.h"
#include "shared/ui/HoverStyles.h"
#include "shared/ui/SharedViewModifiers.h"
#include "shared/ui/UiColors.h"
#include "texts/Texts.h"
#include "velkkit/Colours.h"
#include "velkkit/MText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace {

// Lays the search result panel over its host and keeps it in step with the search view model.
// Input from the chip, field, header and table goes to the view model, whose signals come back to
// the show methods, and these redraw the matching part. The selection runs both ways between table
// and search, with m_syncingSelection breaking the loop. An event filter on the host keeps the
// overlay's geometry and stacking right, and settings bindings refresh the scope text and the row
// layout.
constexpr int kCornerRadius = 12;

// Return searches again and the focus stays; Escape closes the panel, as it
// does anywhere in it.
class PanelKeywordField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Set by the panel after construction. The key handler tests it first, because calling an
    // empty std::function throws.
    std::function<void()> escape;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            clearFocus();
            if (escape)
                escape();
            // A key event starts out accepted, so returning here without ignoring it keeps Escape
            // from travelling on to the parent widgets.
            return;
        }
        // Has to run for Return too: the base class emits returnPressed from here, and that starts
        // the search.
        QLineEdit::keyPressEvent(event);
        // A line edit passes Return on to its window, whose Return opens the
        // chosen projects: here it has searched, and that is all.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }
};

// The panel and its top bar take every click that lands on them, so only a
// click on the dimmed margin closes the panel.
class ClickSink : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

// Shadows under the panel, light or dark: (opacity, radius, y offset).
struct Shadow {
    // The strength of the whole shadow, not the alpha of one ring: paintShadow divides it among
    // its rings.
    double opacity;
    int radius;
    int dy;
    QColor color;
};

// Listed from the widest to the tightest, which is also the order of painting. In the light scheme
// the white rim has opacity 0 and paintShadow skips it, so only the dark scheme shows it.
QList<Shadow> shadows(bool light) {
    return {{light ? 0.3 : 0.8, 20, 8, Qt::black},
            {light ? 0.16 : 0.5, 8, 4, Qt::black},
            {light ? 0.0 : 0.3, 1, 0, Qt::white}};
}

void paintShadow(QPainter& painter, const QRect& panel, const Shadow& shadow) {
    if (shadow.opacity <= 0)
        return;
    // A blur drawn as rings that fade outwards.
    const int steps = std::max(1, shadow.radius / 2);
    // From the widest ring to the narrowest. Each is a filled shape, not an outline, so the alphas
    // pile up towards the panel. With radius 8 and opacity 0.16 there are 4 steps: the shapes grow
    // by 8, 6, 4 and 2 pixels, with alphas of 0.01, 0.02, 0.03 and 0.04.
    for (int i = steps; i >= 1; --i) {
        const double grow = double(shadow.radius) * i / steps;
        QColor color = shadow.color;
        color.setAlphaF(shadow.opacity / steps * (1.0 - double(i - 1) / steps));
        QPainterPath path;
        // The corner radius grows by the same amount as the rectangle, which keeps the curves of
        // all rings concentric with the panel's corners.
        path.addRoundedRect(QRectF(panel).translated(0, shadow.dy).adjusted(-grow, -grow, grow, grow),
                            kCornerRadius + grow, kCornerRadius + grow);
        painter.fillPath(path, color);
    }
}

} // namespace

// Builds and wires the widgets, then fills them from the search's present state, so the panel is
// right before any signal arrives. Members are initialised in the order the class declares them,
// and the delegate takes the model, the table's header and the action cells: those three must stay
// declared ahead of it.
SearchBarResultView::SearchBarResultView(SearchViewModel& search, QWidget* host)
    // Over the host, as its sibling: a child of a table would be outside the
    // accessibility tree (a table's children there are its cells).
    : QWidget(host->parentWidget() ? host->parentWidget() : host), m_search(search), m_host(host),
      m_panel(new ClickSink(this)), m_chip(new QPushButton(m_panel)), m_count(new QLabel(m_panel)),
      m_field(new PanelKeywordField(m_panel)), m_close(new QToolButton(m_panel)), m_table(new QTreeView(m_panel)),
      m_model(new SearchHitTableModel(search, this)), m_actions(new SearchActionCells(search.port(), this)),
      m_delegate(new SearchHitDelegate(*m_model, m_table->header(), this, m_actions)) {
    setObjectName(QStringLiteral("searchResultPanel"));
    m_panel->setObjectName(QStringLiteral("searchResultPanelBody"));
    m_panel->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new ClickSink(m_panel);
    top->setObjectName(QStringLiteral("searchResultTopBar"));
    top->setAutoFillBackground(true);
    const auto paintTop = [top] {
        QPalette palette = top->palette();
        palette.setColor(QPalette::Window, isLightColorScheme() ? QColor(Qt::white) : QColor(0x1e, 0x1e, 0x1e));
        top->setPalette(palette);
    };
    paintTop();
    // The palette holds a plain colour that does not follow the theme, so the same lambda that set
    // it above runs again on each change.
    UiColors::onThemeChanged(top, paintTop);
    auto* bar = new QHBoxLayout(top);
    m_chip->setObjectName(QStringLiteral("searchScopeChip"));
    m_chip->setCursor(Qt::PointingHandCursor);
    HoverBorderModifier chipLook;
    chipLook.cornerRadius = 6;
    chipLook.normalBorderColor = chipLook.normalBackgroundColor = chipLook.hoverBorderColor =
        chipLook.hoverBackgroundColor = UiColors::secondaryLabel();
    chipLook.apply(m_chip);
    // The setting is flipped before the search starts, so that the search runs with the new scope
    // already stored. The chip's text is not touched here; it follows from the binding on the
    // setting.
    connect(m_chip, &QAbstractButton::clicked, this, [this] {
        SettingsStore::write(SettingsKey::search_current_group_only,
                             !SettingsStore::read(SettingsKey::search_current_group_only));
        m_search.search(false);
    });
    m_count->setObjectName(QStringLiteral("searchResultCount"));
    UiColors::setThemedTextColor(m_count, [] { return UiColors::secondaryLabel(); });
    m_field->setObjectName(QStringLiteral("searchPanelKeywordField"));
    m_field->setFixedWidth(200);
    // textEdited reports the user's typing only, not setText(), so filling the field from
    // keywordChanged does not send the keyword back.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) { m_search.setTextKeyword(text); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_search.search(true); });
    m_close->setObjectName(QStringLiteral("searchPanelClose"));
    m_close->setText(MText::sysClose());
    m_close->setToolTip(MText::sysClose());
    m_close->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_close->setAutoRaise(true);
    m_close->setIconSize(QSize(18, 18));
    const auto paintClose = [this] {
        m_close->setIcon(QIcon(MIcons::symbolPixmap(QStringLiteral("x.circle"), 18, UiColors::tertiaryLabel())));
    };
    paintClose();
    UiColors::onThemeChanged(m_close, paintClose);
    connect(m_close, &QAbstractButton::clicked, this, [this] { m_search.setShowSearchResult(false); });
    // The member is declared as a plain QLineEdit, but the initialiser list put a
    // PanelKeywordField in it, which is what makes this cast valid. Changing the type made there
    // means changing this line too.
    static_cast<PanelKeywordField*>(m_field)->escape = [this] { m_search.setShowSearchResult(false); };
    bar->addWidget(m_chip);
    bar->addWidget(m_count);
    bar->addStretch(1);
    bar->addWidget(m_field);
    bar->addStretch(1);
    bar->addWidget(m_close);
    column->addWidget(top);

    m_table->setObjectName(QStringLiteral("searchHitTable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->setRootIsDecorated(false);
    m_table->setItemsExpandable(false);
    // Heights are measured only for the lines that show: a long hit list
    // opens as fast as a short one.
    m_table->setUniformRowHeights(false);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setFrameShape(QFrame::NoFrame);
    // Scrolling by line keeps the measuring to the lines on screen; by pixel
    // every line would be measured to size the scroll bar.
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QHeaderView* header = m_table->header();
    // The last column is the narrow one with the play button; the spare width goes to the text
    // column instead.
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setMinimumSectionSize(30);
    fixColumnWidth(header, SearchHitTableModel::timeColumn, 180);
    header->setSectionResizeMode(SearchHitTableModel::textColumn, QHeaderView::Stretch);
    fixColumnWidth(header, SearchHitTableModel::actionColumn, 50);
    // The header only reports the click, and the view does not sort by itself: the order belongs
    // to the search. A column for which the model names no sort field ignores the click.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (const std::optional<SearchSortKey::Field> field = m_model->sortField(section))
            m_search.sortByColumn(*field);
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        // Text wraps anew at the width: the lines measure again.
        if (section == SearchHitTableModel::textColumn)
            m_table->doItemsLayout();
    });
    connect(&m_search, &SearchViewModel::sortOrderChanged, this, &SearchBarResultView::showSortIndicator);
    // Must come after setModel(), which gives the view a new selection model; a connection made
    // earlier would stay with the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SearchBarResultView::takeSelection);
    connect(m_model, &SearchHitTableModel::hitsReplaced, this, &SearchBarResultView::giveSelection);
    // The selection is the search's: chosen elsewhere, it shows here too.
    connect(&m_search, &SearchViewModel::selectionChanged, this, [this] {
        // The flag is set while takeSelection hands the rows to the search. Giving them back at
        // that moment would reselect lines in the middle of the table's own change.
        if (!m_syncingSelection)
            giveSelection();
    });
    m_delegate->repaintActionsIn(m_table);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &SearchBarResultView::openDoubleClicked);
    // A scroll area reports this position in viewport coordinates, so it is mapped through the
    // viewport; mapped from the table, the menu would be off by the header's height. exec()
    // returns once the menu has closed, and only then does the pointer delete it.
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (auto menu = makeContextMenu())
            menu->exec(m_table->viewport()->mapToGlobal(at));
    });
    column->addWidget(m_table, 1);
    RoundedBorderModifier{kCornerRadius}.apply(m_panel);

    connect(&m_search, &SearchViewModel::showSearchResultChanged, this, &SearchBarResultView::showShown);
    connect(&m_search, &SearchViewModel::hitsChanged, this, &SearchBarResultView::showCount);
    connect(&m_search, &SearchViewModel::scopeChanged, this, &SearchBarResultView::showScope);
    // Equal text is left alone, because setText() moves the cursor to the end and would disturb
    // someone typing in the middle of the keyword.
    connect(&m_search, &SearchViewModel::keywordChanged, this, [this] {
        if (m_field->text() != m_search.textKeyword())
            m_field->setText(m_search.textKeyword());
    });
    SettingsViewBinding(SettingsKey::search_current_group_only).onChange(this, [this] { showScope(); });
    // A translation line changes how tall the rows are, as the font size does below, so the table
    // has to lay out its lines again.
    SettingsViewBinding(SettingsKey::search_show_translate).onChange(this, [this] { m_table->doItemsLayout(); });
    SettingsViewBinding(SettingsKey::st_font_size).onChange(this, [this] { m_table->doItemsLayout(); });
    // The panel goes with the search bar.
    SettingsViewBinding(SettingsKey::search_bar).onChange(this, [this] {
        if (!SettingsStore::read(SettingsKey::search_bar))
            m_search.setShowSearchResult(false);
    });
    UiColors::onThemeChanged(this, [this] { update(); });

    // One filter serves both objects, and eventFilter tells them apart by the watched pointer.
    m_host->installEventFilter(this);
    m_table->installEventFilter(this);
    m_field->setText(m_search.textKeyword());
    showScope();
    showCount();
    showSortIndicator();
    followHost();
    showShown();
}

SearchBarResultView::~SearchBarResultView() = default;

// A sixth of the shorter side, kept between 8 and kMargin. A shorter side of 600 gives 100, cut to
// 66; 300 gives 50; 30 gives 5, raised to 8. Painting, layout and the click test all use this
// rectangle, so they agree on where the panel ends.
QRect SearchBarResultView::panelRect() const {
    // The margin gives way on a small host, so the panel stays usable.
    const int margin = std::clamp(std::min(width(), height()) / 6, 8, kMargin);
    return rect().adjusted(margin, margin, -margin, -margin);
}

// As a sibling the overlay shares the host's coordinate system, so the host's geometry fits as it
// is. Over a host without a parent it is a child instead, and its place is the host's own
// rectangle, starting at 0, 0.
void SearchBarResultView::followHost() {
    setGeometry(parentWidget() == m_host ? m_host->rect() : m_host->geometry());
    raise();
}

void SearchBarResultView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect inner = panelRect();
    m_panel->setGeometry(inner);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, inner.width(), inner.height()), kCornerRadius, kCornerRadius);
    // The mask clips the children as well: the square corners of the top bar and the table would
    // otherwise stick out of the rounded panel. It is in the panel's own coordinates, hence the
    // origin at 0, 0 above.
    m_panel->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

bool SearchBarResultView::eventFilter(QObject* watched, QEvent* event) {
    // Escape in the table of hits closes the panel, as its close icon does.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_search.setShowSearchResult(false);
        // True stops the event here, so the table does not handle the same key as well.
        return true;
    }
    // A new child would stack above an overlay that is itself a child of the host, so ChildAdded
    // counts too. The filter sees the event before the host does; waiting for the next turn lets
    // the host finish with it. With this as the context, the call is dropped if the overlay is
    // gone by then.
    if (watched == m_host &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::ChildAdded))
        QTimer::singleShot(0, this, [this] { followHost(); });
    return QWidget::eventFilter(watched, event);
}

void SearchBarResultView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // 0.05 * 255 is 12.75, cut to an alpha of 12: a faint dimming over the whole overlay.
    painter.fillRect(rect(), QColor(0, 0, 0, int(0.05 * 255)));
    // The shadow shapes are filled right across the panel's area. That does not show, because the
    // panel is a child widget and is painted over them.
    for (const Shadow& shadow : shadows(isLightColorScheme()))
        paintShadow(painter, panelRect(), shadow);
}

void SearchBarResultView::mousePressEvent(QMouseEvent* event) {
    // Only the margin outside the panel closes it.
    if (!panelRect().contains(event->position().toPoint()))
        m_search.setShowSearchResult(false);
    // Accepted wherever it landed, so the press does not go on to the parent widget.
    event->accept();
}

// Follows the search's flag both ways. On showing, the geometry, chip, count and selection are
// brought up to date again; a panel that has just been hidden needs none of it.
void SearchBarResultView::showShown() {
    const bool shown = m_search.isShowSearchResult();
    setVisible(shown);
    if (!shown)
        return;
    followHost();
    showScope();
    showCount();
    giveSelection();
    // The field exists on screen on the next turn.
    QTimer::singleShot(0, this, [this] {
        // The panel may have been closed again before this turn came.
        if (isVisible())
            m_field->setFocus(Qt::OtherFocusReason);
    });
}

// The group is asked for only when the setting keeps the search to it. With the setting on but no
// group chosen, the chip names all projects, just as with the setting off.
void SearchBarResultView::showScope() {
    const std::optional<RProjectGroup> group =
        SettingsStore::read(SettingsKey::search_current_group_only) ? m_search.selectedGroup() : std::nullopt;
    m_chip->setText(group ? group->groupName : QStringLiteral("🏡 ") + Texts::textAllProjects());
}

void SearchBarResultView::showCount() {
    m_count->setText(MText::sysResult() + QStringLiteral(": ") + Texts::counted("textNRows", m_search.hitCount()));
}

// Setting the indicator from code does not emit sectionClicked, so showing the order does not ask
// for another sort.
void SearchBarResultView::showSortIndicator() {
    const auto [column, order] = m_model->sortIndicator(m_search.stSortOrder());
    m_table->header()->setSortIndicator(column, order);
}

void SearchBarResultView::takeSelection() {
    // This change came from giveSelection, so the search has these ids already.
    if (m_syncingSelection)
        return;
    QSet<qint64> ids;
    // Reads the complete set of chosen rows rather than the change the signal carries, and turns
    // it into ids, since row numbers shift whenever the hits are sorted anew.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        ids.insert(m_model->idAt(index.row()));
    m_syncingSelection = true;
    m_search.setStSelection(ids);
    m_syncingSelection = false;
}

void SearchBarResultView::giveSelection() {
    // The search's selection outlives the hits: the lines of the ids that
    // are hits now are chosen again.
    QItemSelection selection;
    for (const qint64 id : m_search.stSelection()) {
        const qsizetype row = m_search.sortedPositionOf(id);
        // A negative position means the id is not among the present hits. The range spans all
        // columns, because selectedRows() counts a row only when each of its columns is chosen.
        if (row >= 0)
            selection.select(m_model->index(int(row), 0), m_model->index(int(row), m_model->columnCount() - 1));
    }
    m_syncingSelection = true;
    // Replaces the table's selection in one step; when no chosen id is a hit, the empty selection
    // simply clears it.
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncingSelection = false;
}

void SearchBarResultView::openDoubleClicked(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // A double-click on one of several chosen lines targets them all: no
    // single row to open.
    const QModelIndexList chosen = m_table->selectionModel()->selectedRows();
    if (chosen.size() > 1 && m_table->selectionModel()->isRowSelected(index.row(), QModelIndex()))
        return;
    std::optional<RSubtitle> row;
    try {
        row = ObjectStore::object<RSubtitle>(m_model->idAt(index.row()));
    } catch (const ObjectStoreError&) {
        // A failed read opens nothing, and neither does a read that finds no row.
        return;
    }
    if (row)
        m_search.jump(*row);
}

// The plan depends on the number of ids in the search's selection, not on the lines chosen in the
// table; ids that are no longer hits count as well. The caller owns the menu.
std::unique_ptr<QMenu> SearchBarResultView::makeContextMenu() {
    auto menu = std::make_unique<QMenu>();
    menu->setToolTipsVisible(true);
    for (const SearchMenuEntry& entry : searchResultMenuPlan(m_search.stSelection().size())) {
        if (entry.kind == SearchMenuEntry::Kind::separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(MIcons::symbolIcon(entry.icon), entry.text);
        action->setToolTip(entry.tip);
        switch (entry.action) {
        case SearchMenuAction::openInEditor:
            connect(action, &QAction::triggered, this, [this] {
                // Read when the entry is clicked, not when the menu was built, and the result may
                // be empty.
                const QList<RSubtitle> rows = m_search.selectedSubtitles();
                if (!rows.isEmpty())
                    m_search.jump(rows.first());
            });
            break;
        case SearchMenuAction::toggleMark:
            connect(action, &QAction::triggered, this, [this] { m_search.toggleMarkOfSelected(); });
            break;
        case SearchMenuAction::saveAudioClips:
            connect(action, &QAction::triggered, this, [this] { m_search.saveSelectedAudioClips(); });
            break;
        // Such an entry is still listed, but choosing it does nothing.
        case SearchMenuAction::none:
            break;
        }
    }
    return menu;
}
